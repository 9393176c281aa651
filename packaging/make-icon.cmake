# Turns one of an edition's pictures into a square scalable icon: the
# drawing stays as it is, only the root element gets a square view box
# centred on the picture. Run as: cmake -DSOURCE=... -DTARGET=... -P make-icon.cmake
file(READ "${SOURCE}" svg)
if(NOT svg MATCHES "viewBox=\"0 0 ([0-9]+) ([0-9]+)\"")
    message(FATAL_ERROR "${SOURCE}: no viewBox of the form \"0 0 W H\"")
endif()
set(width ${CMAKE_MATCH_1})
set(height ${CMAKE_MATCH_2})
if(width GREATER height)
    set(side ${width})
else()
    set(side ${height})
endif()
math(EXPR left "(${width} - ${side}) / 2")
math(EXPR top "(${height} - ${side}) / 2")
string(REGEX REPLACE "<svg [^>]*>"
       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"${left} ${top} ${side} ${side}\">"
       svg "${svg}")
file(WRITE "${TARGET}" "${svg}")
