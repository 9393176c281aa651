# The table of form/text_places.h: where each letter of every text the
# windows draw themselves starts, the width of each text that fits itself,
# and where the Linux window puts the texts' baselines and how it hints
# their letters. A program of this build, text-places (cmake/text_places.cpp),
# lays the texts out with Qt over the built-in faces and writes the table as
# C++ when the programs are built; every window layer compiles it in.
#
#   nazwij_add_text_places()
#       in form/: the library text_places, the header over the generated
#       table. A build with the Qt layer makes text-places itself; another
#       (a cross build, or the core alone) runs the one of a build for this
#       machine, NAZWIJ_HOST_BUILD. Without either there is no table, and
#       neither a window layer nor the table's tests can be built. The
#       same run writes the letters' outlines in the built-in faces, the
#       table behind form/built_in_outlines.h, as NAZWIJ_OUTLINES_TABLE.
include_guard(GLOBAL)
include(NazwijFaces)

function(nazwij_add_text_places)
    if(NAZWIJ_WINDOW_LAYER STREQUAL "qt" AND NOT CMAKE_CROSSCOMPILING)
        # The fonts exactly as the Qt window makes them: its own fonts.cpp,
        # with the faces built in the same way.
        set(qt_dir ${PROJECT_SOURCE_DIR}/qt)
        add_executable(text-places ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/text_places.cpp ${qt_dir}/fonts.cpp)
        target_include_directories(text-places PRIVATE ${qt_dir} ${CMAKE_CURRENT_SOURCE_DIR})
        find_package(PkgConfig REQUIRED)
        pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
        # FreeType, which draws Qt's letters, tells how its light hinting
        # moves them.
        find_package(Freetype REQUIRED)
        target_link_libraries(text-places PRIVATE form Qt6::Gui PkgConfig::FONTCONFIG Freetype::Freetype)
        qt_add_resources(text-places text_places_fonts
            PREFIX /fonts
            BASE ${NAZWIJ_FACES_DIR}
            OPTIONS --no-compress
            FILES ${NAZWIJ_FACE_REGULAR} ${NAZWIJ_FACE_BOLD})
    elseif(NAZWIJ_HOST_BUILD AND EXISTS "${NAZWIJ_HOST_BUILD}/bin/text-places")
        add_executable(text-places IMPORTED GLOBAL)
        set_target_properties(text-places PROPERTIES IMPORTED_LOCATION "${NAZWIJ_HOST_BUILD}/bin/text-places")
    else()
        if(NOT NAZWIJ_WINDOW_LAYER STREQUAL "none")
            message(FATAL_ERROR "The texts' places are laid out by text-places of a build for this machine with "
                                "the Qt layer: give it as NAZWIJ_HOST_BUILD (no ${NAZWIJ_HOST_BUILD}/bin/text-places)")
        endif()
        message(STATUS "No table of text places: the core is built without it (give NAZWIJ_HOST_BUILD to add it)")
        return()
    endif()

    set(table ${CMAKE_CURRENT_BINARY_DIR}/text_places_table.cpp)
    set(outlines ${CMAKE_CURRENT_BINARY_DIR}/built_in_outlines_table.cpp)
    add_custom_command(
        OUTPUT ${table} ${outlines}
        COMMAND text-places ${table} ${outlines}
        DEPENDS text-places
        COMMENT "Laying out the window's texts in the built-in faces"
        VERBATIM)
    add_library(text_places STATIC text_places.h text_places.cpp ${table})
    target_link_libraries(text_places PUBLIC form)
    nazwij_keep_toolkit_free(text_places text_places.h text_places.cpp)
    set(NAZWIJ_OUTLINES_TABLE ${outlines} PARENT_SCOPE)
endfunction()
