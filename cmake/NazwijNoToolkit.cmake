# Fails when one of the given sources includes a Qt header: the quiz core is
# plain C++, so that its rules can be built and tested without a toolkit.
# Run as: cmake -DSOURCES=a.h;b.cpp -DSTAMP=file -P NazwijNoToolkit.cmake
set(found "")
foreach(source IN LISTS SOURCES)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q")
    foreach(line IN LISTS includes)
        string(APPEND found "\n  ${source}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "The quiz core includes a Qt header; it is to stay free of any toolkit:${found}")
endif()
file(TOUCH ${STAMP})
