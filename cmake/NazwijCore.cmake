# The core libraries (the quiz, the form, the metafile reader) are plain
# C++ shared by every window layer.
#
#   nazwij_keep_toolkit_free(<target> <source>...)
#       every build checks that none of the sources names a toolkit header
#       (cmake/NazwijNoToolkit.cmake), and once the project is configured,
#       that the target is given no Qt through its include folders or links
#
#   nazwij_check_folder_edges()
#       every build checks that no file of the project, the tests' included,
#       includes a header of a folder it may not use: the table of the
#       folders' edges is cmake/NazwijFolderEdges.cmake
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/NazwijFolderEdges.cmake)

function(nazwij_keep_toolkit_free target)
    set(sources ${ARGN})
    list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_no_toolkit.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DSOURCES=${sources}" -DSTAMP=${stamp}
                -P ${PROJECT_SOURCE_DIR}/cmake/NazwijNoToolkit.cmake
        DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/NazwijNoToolkit.cmake
        COMMENT "Checking that ${target} includes no toolkit header"
        VERBATIM)
    add_custom_target(${target}_no_toolkit DEPENDS ${stamp})
    add_dependencies(${target} ${target}_no_toolkit)
    # Checked once the whole project is configured, so that a later
    # target_link_libraries(<target> ... Qt6::Core) anywhere is caught too.
    # (A deferred call reads its variables when it runs, so the name is
    # written into it now.)
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL nazwij_check_target_has_no_toolkit [[${target}]])")
endfunction()

function(nazwij_check_target_has_no_toolkit target)
    foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(value ${target} ${property})
        if(value MATCHES "Qt")
            message(FATAL_ERROR "The core library ${target} is given Qt through ${property}: ${value}")
        endif()
    endforeach()
endfunction()

function(nazwij_check_folder_edges)
    # Listed when the project is configured, so that the check runs again
    # when a file changes; a file added or removed configures again.
    nazwij_folder_edge_sources(${PROJECT_SOURCE_DIR} files CONFIGURE_DEPENDS)
    list(TRANSFORM files PREPEND ${PROJECT_SOURCE_DIR}/)
    set(script ${PROJECT_SOURCE_DIR}/cmake/NazwijFolderEdges.cmake)
    set(stamp ${CMAKE_BINARY_DIR}/folder_edges.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp} -P ${script}
        DEPENDS ${files} ${script}
        COMMENT "Checking the folders' edges of every include"
        VERBATIM)
    add_custom_target(folder_edges ALL DEPENDS ${stamp})
endfunction()
