# The two faces of Liberation Sans that every program carries, from Debian's
# fonts-liberation, so that every machine shows the same texts at the same
# widths:
#   NAZWIJ_FACES_DIR       the folder that holds them
#   NAZWIJ_FACE_REGULAR    the regular face's file
#   NAZWIJ_FACE_BOLD       the bold face's file
set(NAZWIJ_FACES_DIR /usr/share/fonts/truetype/liberation)
set(NAZWIJ_FACE_REGULAR ${NAZWIJ_FACES_DIR}/LiberationSans-Regular.ttf)
set(NAZWIJ_FACE_BOLD ${NAZWIJ_FACES_DIR}/LiberationSans-Bold.ttf)
foreach(face_file ${NAZWIJ_FACE_REGULAR} ${NAZWIJ_FACE_BOLD})
    if(NOT EXISTS ${face_file})
        message(FATAL_ERROR "${face_file} is missing: install fonts-liberation (scripts/setup)")
    endif()
endforeach()
