# The two faces of Liberation Sans that every program carries, from Debian's
# fonts-liberation, so that every machine shows the same texts at the same
# widths:
#   NAZWIJ_FACES_DIR       the folder that holds them
#   NAZWIJ_FACE_REGULAR    the regular face's file
#   NAZWIJ_FACE_BOLD       the bold face's file
#   NAZWIJ_FACES_LICENCE   their licence, named as its text is under
#                          packaging/copyright: faces-<licence>
#   NAZWIJ_FACES_VERSION   their version, as their name table gives it
# Run as a script (cmake -P), it prints the licence and the version, for
# scripts/package-windows.
set(NAZWIJ_FACES_DIR /usr/share/fonts/truetype/liberation)
set(NAZWIJ_FACE_REGULAR ${NAZWIJ_FACES_DIR}/LiberationSans-Regular.ttf)
set(NAZWIJ_FACE_BOLD ${NAZWIJ_FACES_DIR}/LiberationSans-Bold.ttf)
foreach(face_file ${NAZWIJ_FACE_REGULAR} ${NAZWIJ_FACE_BOLD})
    if(NOT EXISTS ${face_file})
        message(FATAL_ERROR "${face_file} is missing: install fonts-liberation (scripts/setup)")
    endif()
endforeach()

# fonts-liberation holds Liberation 1.07 under Red Hat's licence (the GPL 2
# with a font exception) on Debian 12 and Liberation 2.1 under the SIL Open
# Font License 1.1 on Debian 13: the faces' own name table says which.
set(NAZWIJ_FACES_LICENCE "")
foreach(face_file ${NAZWIJ_FACE_REGULAR} ${NAZWIJ_FACE_BOLD})
    file(STRINGS ${face_file} face_strings REGEX "^(Licensed under|Version [0-9])")
    if(face_strings MATCHES "Licensed under the SIL Open Font License, Version 1\\.1")
        set(face_licence ofl-1.1)
    elseif(face_strings MATCHES "Licensed under the Liberation Fonts license")
        set(face_licence liberation-1)
    else()
        message(FATAL_ERROR "${face_file} names a licence that packaging/copyright "
                            "has no text for: ${face_strings}")
    endif()
    if(NAZWIJ_FACES_LICENCE AND NOT face_licence STREQUAL NAZWIJ_FACES_LICENCE)
        message(FATAL_ERROR "the faces of Liberation Sans in ${NAZWIJ_FACES_DIR} are under different licences")
    endif()
    set(NAZWIJ_FACES_LICENCE ${face_licence})
    if(NOT face_strings MATCHES "Version ([0-9.]+)")
        message(FATAL_ERROR "${face_file} names no version")
    endif()
    set(NAZWIJ_FACES_VERSION ${CMAKE_MATCH_1})
endforeach()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${NAZWIJ_FACES_LICENCE} ${NAZWIJ_FACES_VERSION}")
endif()
