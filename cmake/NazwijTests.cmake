# Test programs. Every test's ctest name starts with the prefix of the folder
# it is declared in: tests/qt gives "qt.", tests/tools/svg2wmf gives
# "tools.svg2wmf.", so `ctest -R qt` selects the Qt layer's tests.
#
#   nazwij_test_prefix(<var>)
#       the prefix of the current folder, with its trailing dot
#
#   nazwij_add_qt_test(<target>
#       SOURCES <file>...              the test program's sources
#       [LIBRARIES <library>...]       what it links
#       [GOOGLETEST]                   each GoogleTest case is one ctest
#                                      (gtest_discover_tests); otherwise the
#                                      program is one ctest (a QtTest program)
#       [DISCOVERY_MODE <mode>]        GOOGLETEST: POST_BUILD (default) or PRE_TEST
#       [NAME <name>]                  not GOOGLETEST: the ctest's name after the
#                                      prefix, <target> unless given
#       [ARGS <argument>...]           not GOOGLETEST: the program's arguments
#       [ENVIRONMENT <var=value>...]   not GOOGLETEST: more environment
#       [PROPERTIES <name> <value>...] more test properties
#       [NO_TEST])                     builds the program only, for runs added
#                                      with nazwij_add_qt_test_run
#
#   nazwij_add_qt_test_run(<name> <target> [ARGS ...] [ENVIRONMENT ...] [PROPERTIES ...])
#       one more ctest <prefix><name> of a test program
#
#   nazwij_add_core_test(<target> SOURCES <file>... [LIBRARIES <library>...])
#       a GoogleTest program of the toolkit-free core, each case one ctest;
#       it runs wherever the core is built, with no toolkit and no display
#
# Every test of nazwij_add_qt_test runs on Qt's offscreen platform: no
# display, no window manager, the same pixels on every machine.
include_guard(GLOBAL)
include(GoogleTest)

set(NAZWIJ_TESTS_DIR ${PROJECT_SOURCE_DIR}/tests)
set(NAZWIJ_TEST_PLATFORM QT_QPA_PLATFORM=offscreen)

function(nazwij_test_prefix out_var)
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${NAZWIJ_TESTS_DIR} OUTPUT_VARIABLE folder)
    if(folder STREQUAL "." OR folder MATCHES "^\\.\\.")
        message(FATAL_ERROR "Tests are declared in a folder below ${NAZWIJ_TESTS_DIR}, not in ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    string(REGEX REPLACE "/+$" "" folder "${folder}")
    string(REPLACE "/" "." prefix "${folder}")
    set(${out_var} "${prefix}." PARENT_SCOPE)
endfunction()

function(nazwij_add_core_test target)
    cmake_parse_arguments(PARSE_ARGV 1 test "" "" "SOURCES;LIBRARIES")
    if(test_UNPARSED_ARGUMENTS OR NOT test_SOURCES)
        message(FATAL_ERROR "nazwij_add_core_test(${target}): SOURCES and LIBRARIES only, SOURCES given")
    endif()
    add_executable(${target} ${test_SOURCES})
    target_link_libraries(${target} PRIVATE ${test_LIBRARIES} GTest::gtest_main)
    nazwij_test_prefix(prefix)
    # Listed when the tests run, so that a cross build can list them through
    # its emulator.
    gtest_discover_tests(${target} TEST_PREFIX ${prefix} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
endfunction()

function(nazwij_add_qt_test_run name target)
    cmake_parse_arguments(PARSE_ARGV 2 run "" "" "ARGS;ENVIRONMENT;PROPERTIES")
    if(run_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "nazwij_add_qt_test_run(${name}): unknown arguments ${run_UNPARSED_ARGUMENTS}")
    endif()
    nazwij_test_prefix(prefix)
    set(environment ${NAZWIJ_TEST_PLATFORM} ${run_ENVIRONMENT})
    add_test(NAME ${prefix}${name} COMMAND ${target} ${run_ARGS})
    set_tests_properties(${prefix}${name} PROPERTIES ENVIRONMENT "${environment}" ${run_PROPERTIES})
endfunction()

function(nazwij_add_qt_test target)
    cmake_parse_arguments(PARSE_ARGV 1 test "GOOGLETEST;NO_TEST" "NAME;DISCOVERY_MODE"
                          "SOURCES;LIBRARIES;ARGS;ENVIRONMENT;PROPERTIES")
    if(test_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "nazwij_add_qt_test(${target}): unknown arguments ${test_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT test_SOURCES)
        message(FATAL_ERROR "nazwij_add_qt_test(${target}): no SOURCES")
    endif()
    add_executable(${target} ${test_SOURCES})
    target_link_libraries(${target} PRIVATE ${test_LIBRARIES})
    if(NOT test_GOOGLETEST)
        # QtTest programs include their own moc output.
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
    endif()
    if(test_NO_TEST)
        return()
    endif()
    nazwij_test_prefix(prefix)

    if(test_GOOGLETEST)
        if(test_NAME OR test_ARGS OR test_ENVIRONMENT)
            message(FATAL_ERROR "nazwij_add_qt_test(${target}): NAME, ARGS and ENVIRONMENT are for a program that is one test")
        endif()
        if(NOT test_DISCOVERY_MODE)
            set(test_DISCOVERY_MODE POST_BUILD)
        endif()
        gtest_discover_tests(${target}
            TEST_PREFIX ${prefix}
            DISCOVERY_MODE ${test_DISCOVERY_MODE}
            PROPERTIES ENVIRONMENT ${NAZWIJ_TEST_PLATFORM} ${test_PROPERTIES})
        return()
    endif()

    if(test_DISCOVERY_MODE)
        message(FATAL_ERROR "nazwij_add_qt_test(${target}): DISCOVERY_MODE is for GOOGLETEST")
    endif()
    if(NOT test_NAME)
        set(test_NAME ${target})
    endif()
    nazwij_add_qt_test_run(${test_NAME} ${target}
        ARGS ${test_ARGS} ENVIRONMENT ${test_ENVIRONMENT} PROPERTIES ${test_PROPERTIES})
endfunction()

# Fails the configuration when a test added in a folder below tests/ does
# not carry that folder's prefix (the tests that gtest_discover_tests finds
# get theirs from nazwij_add_qt_test).
function(nazwij_check_test_prefixes directory)
    get_property(folders DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(folder IN LISTS folders)
        get_property(tests DIRECTORY ${folder} PROPERTY TESTS)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${NAZWIJ_TESTS_DIR} OUTPUT_VARIABLE relative)
        string(REPLACE "/" "." prefix "${relative}.")
        foreach(test IN LISTS tests)
            string(FIND "${test}" "${prefix}" at)
            if(NOT at EQUAL 0)
                message(FATAL_ERROR "The test '${test}' in ${folder} does not start with '${prefix}'")
            endif()
        endforeach()
        nazwij_check_test_prefixes(${folder})
    endforeach()
endfunction()
