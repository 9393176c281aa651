# The check of the folders' edges (cmake/NazwijFolderEdges.cmake), run on a
# tree of a few files written for each case, with the project's own table:
# whether it passes, and what its message names when it fails.
#   cmake -DCHECK=<NazwijFolderEdges.cmake> -DWORK=<folder> -P folder_edges_test.cmake
cmake_minimum_required(VERSION 3.25)

set(failures 0)

# check_case(<name> PASSES|FAILS [SAYING <text>...] FILES <path> <content> ...)
# writes the files into a fresh tree, runs the check on it and compares.
# (A content is never empty: a list loses its empty elements, and the paths
# and contents would pair up wrongly.)
function(check_case name outcome)
    cmake_parse_arguments(PARSE_ARGV 2 case "" "" "SAYING;FILES")
    set(tree ${WORK}/${name})
    file(REMOVE_RECURSE ${tree})
    set(rest ${case_FILES})
    while(rest)
        list(POP_FRONT rest path content)
        file(WRITE ${tree}/${path} "${content}\n")
    endwhile()
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -DSTAMP=${tree}.stamp -P ${CHECK}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    # CMake wraps a long message; the texts are looked for in one line.
    string(REGEX REPLACE "[ \t]*\n[ \t]*" " " output "${output}")
    set(wrong "")
    if(outcome STREQUAL "PASSES" AND NOT status EQUAL 0)
        set(wrong "it failed")
    elseif(outcome STREQUAL "FAILS" AND status EQUAL 0)
        set(wrong "it passed")
    endif()
    foreach(text IN LISTS case_SAYING)
        string(FIND "${output}" "${text}" at)
        if(at EQUAL -1)
            list(APPEND wrong "its message lacks '${text}'")
        endif()
    endforeach()
    if(wrong)
        list(JOIN wrong "; " wrong)
        message("FAIL ${name}: ${wrong}\n  output: ${output}")
        math(EXPR count "${failures} + 1")
        set(failures ${count} PARENT_SCOPE)
    else()
        message("ok   ${name}")
    endif()
endfunction()

check_case(a-layer-may-use-the-form-the-quiz-and-metafile PASSES FILES
    form/layout.h "#include \"quiz_state.h\"\n#include \"metafile.h\""
    quiz/quiz_state.h "#include <string>"
    metafile/metafile.h "#include \"metafile_limits.h\""
    metafile/metafile_limits.h "#pragma once"
    qt/window.cpp "#include \"layout.h\"\n#include \"quiz_state.h\"\n#include \"metafile.h\"")

check_case(a-test-file-including-the-layout-in-the-quiz-tests FAILS
    SAYING "tests/quiz/quiz_test.cpp: #include \"layout.h\" is form/layout.h"
           "the edge tests/quiz -> form is not in the table"
    FILES
    form/layout.h "#pragma once"
    quiz/quiz_state.h "#pragma once"
    tests/quiz/quiz_test.cpp "#include \"quiz_state.h\"\n#include \"layout.h\"")

check_case(the-reader-knows-no-edition FAILS
    SAYING "metafile/pictures.h: #include \"quiz_state.h\"" "the edge metafile -> quiz"
           "metafile may include, besides its own headers: nothing of the project"
    FILES
    quiz/quiz_state.h "#pragma once"
    metafile/pictures.h "#pragma once\n#include \"quiz_state.h\"")

check_case(the-form-uses-no-window-layer FAILS SAYING "the edge form -> qt" FILES
    qt/controls.h "#pragma once"
    form/layout.h "#include \"controls.h\"")

check_case(tests-use-their-folder-what-it-may-and-the-support PASSES FILES
    form/layout.h "#pragma once"
    quiz/quiz_state.h "#pragma once"
    tests/support/fixtures.h "#include \"quiz_state.h\""
    tests/form/layout_test.cpp "#include \"layout.h\"\n#include \"quiz_state.h\"\n#include \"fixtures.h\""
    tests/form/deeper/more_test.cpp "#include \"layout_test.h\""
    tests/form/layout_test.h "#pragma once")

check_case(a-test-folder-uses-no-other-test-folder FAILS SAYING "the edge tests/qt -> tests/metafile" FILES
    tests/metafile/cases.h "#pragma once"
    tests/qt/player_test.cpp "#include \"cases.h\"")

check_case(the-header-beside-the-file-comes-first PASSES FILES
    qt/accessibility.h "#pragma once"
    win32/accessibility.h "#pragma once"
    win32/form_window.cpp "#include \"accessibility.h\"")

check_case(only-quoted-includes-of-project-headers-are-edges PASSES FILES
    form/layout.h "#pragma once"
    form/window_image.h "#pragma once"
    quiz/rules.cpp
        "// #include \"layout.h\" in a comment\n#include <layout.h>\n#include \"rules.moc\"\n#include \"QtCore/qlist.h\"\n#include \"image.h\"")

check_case(an-include-that-climbs-out-of-its-folder-is-checked-where-it-lands FAILS
    SAYING "tests/quiz/quiz_test.cpp: #include \"../../form/layout.h\" is form/layout.h" "the edge tests/quiz -> form"
    FILES
    form/layout.h "#pragma once"
    tests/quiz/quiz_test.cpp "#include \"../../form/layout.h\"")

check_case(a-header-the-check-does-not-read-still-has-its-folder FAILS SAYING "the edge quiz -> form" FILES
    form/table.inc "// rows"
    quiz/rules.cpp "#include \"../form/table.inc\"")

check_case(a-folder-with-no-line-fails-until-it-has-one FAILS
    SAYING "android/main.cpp: android has no line in the table" FILES
    android/CMakeLists.txt "#pragma once"
    android/main.cpp "#pragma once")

check_case(a-header-in-a-subfolder-is-its-folders FAILS SAYING "is tools/svg2wmf/clip.h" "the edge qt -> tools" FILES
    tools/svg2wmf/clip.h "#pragma once"
    qt/window.cpp "#include \"clip.h\"")

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} cases of the folders' edges check failed")
endif()
