# Turns one of an edition's pictures into the program's Windows icon: the
# picture drawn by the build machine's renderer, centred on a transparent
# square and stored at 256, 48, 32 and 16 pixels. Run as:
#   cmake -DRENDER=wmf-render -DCONVERT=convert -DPICTURE=k.wmf -DWORK=dir -DTARGET=x.ico -P make-icon.cmake
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${RENDER} --scale 3 ${PICTURE} ${WORK}/picture.png
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${RENDER} could not draw ${PICTURE}")
endif()
execute_process(COMMAND ${CONVERT} ${WORK}/picture.png -background none -gravity center -resize 256x256
                        -extent 256x256 -define icon:auto-resize=256,48,32,16 ${TARGET}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CONVERT} could not make ${TARGET}")
endif()
