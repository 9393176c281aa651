# The editions, read from the table in quiz/editions.h so that the table
# stays the one place where an edition is added or changed: every program,
# picture set, desktop entry, manual page line and end-to-end test is made
# for the keys in NAZWIJ_EDITION_KEYS. A small program compiled from that
# header prints the table as CMake (cmake/edition_table.cpp says what it
# sets); an edit of the table configures the build again.
include_guard(GLOBAL)

set(nazwij_quiz_dir ${CMAKE_CURRENT_LIST_DIR}/../quiz)
cmake_path(NORMAL_PATH nazwij_quiz_dir)
set(NAZWIJ_EDITIONS_FILE ${CMAKE_BINARY_DIR}/editions.cmake)
# A cross build cannot run what it compiles, or only slowly through an
# emulator: it takes the table that a build for this machine has printed
# (-DNAZWIJ_HOST_BUILD=<that build's folder>).
set(NAZWIJ_HOST_BUILD "" CACHE PATH "A build for this machine, whose tools and editions table a cross build uses")
if(CMAKE_CROSSCOMPILING AND (NAZWIJ_HOST_BUILD OR NOT CMAKE_CROSSCOMPILING_EMULATOR))
    if(NOT EXISTS "${NAZWIJ_HOST_BUILD}/editions.cmake")
        message(FATAL_ERROR "A cross build needs -DNAZWIJ_HOST_BUILD=<a configured build for this machine>: "
                            "its editions.cmake is the editions table")
    endif()
    configure_file(${NAZWIJ_HOST_BUILD}/editions.cmake ${NAZWIJ_EDITIONS_FILE} COPYONLY)
    include(${NAZWIJ_EDITIONS_FILE})
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${NAZWIJ_HOST_BUILD}/editions.cmake)
    return()
endif()
try_run(nazwij_table_status nazwij_table_compiled
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/edition_table.cpp
    NO_CACHE
    CMAKE_FLAGS "-DINCLUDE_DIRECTORIES=${nazwij_quiz_dir}"
    CXX_STANDARD 20
    CXX_STANDARD_REQUIRED ON
    CXX_EXTENSIONS OFF
    COMPILE_OUTPUT_VARIABLE nazwij_table_compile_output
    RUN_OUTPUT_STDOUT_VARIABLE nazwij_table
    RUN_OUTPUT_STDERR_VARIABLE nazwij_table_errors)
if(NOT nazwij_table_compiled)
    message(FATAL_ERROR "The editions table in quiz/editions.h does not compile:\n${nazwij_table_compile_output}")
endif()
if(NOT nazwij_table_status EQUAL 0)
    message(FATAL_ERROR "The editions table in quiz/editions.h is refused: ${nazwij_table_errors}")
endif()
file(CONFIGURE OUTPUT ${NAZWIJ_EDITIONS_FILE} CONTENT "${nazwij_table}" @ONLY)
include(${NAZWIJ_EDITIONS_FILE})
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${nazwij_quiz_dir}/editions.h ${nazwij_quiz_dir}/quiz_state.h
             ${CMAKE_CURRENT_LIST_DIR}/edition_table.cpp)
if(NOT NAZWIJ_EDITION_KEYS)
    message(FATAL_ERROR "The editions table in quiz/editions.h has no rows")
endif()
unset(nazwij_table)
unset(nazwij_table_errors)
unset(nazwij_table_compile_output)
