# Pictures: each edition's seven SVG drawings in assets/<key>/, named
# <k>-<word>.svg (k = 1..7), are converted at build time by the svg2wmf tool
# into <build>/pictures/<key>/<k>.wmf and embedded in a program as the Qt
# resources :/pictures/<key>/<k>.wmf.
#
#   nazwij_convert_pictures(<key>)        rules and the target pictures_<key>
#   nazwij_add_pictures(<target> <key>)   embeds the seven pictures in <target>
#
# The target `pictures` (made in assets/) converts all nine editions.

set(NAZWIJ_PICTURE_COUNT 7)
include(NazwijEditions)
set(NAZWIJ_ASSETS_DIR ${CMAKE_CURRENT_LIST_DIR}/../assets)
cmake_path(NORMAL_PATH NAZWIJ_ASSETS_DIR)

# The seven sources of an edition, in picture order; a configure error names
# a number that has no file or more than one.
function(nazwij_picture_sources key out_var)
    set(sources "")
    set(source_dir ${NAZWIJ_ASSETS_DIR}/${key})
    if(NOT IS_DIRECTORY ${source_dir})
        message(FATAL_ERROR "Pictures of '${key}': there is no folder ${source_dir}")
    endif()
    file(GLOB all_svg CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*.svg)
    foreach(k RANGE 1 ${NAZWIJ_PICTURE_COUNT})
        set(matches "")
        foreach(name IN LISTS all_svg)
            if(name MATCHES "^${k}-[a-z]+\\.svg$")
                list(APPEND matches ${name})
            endif()
        endforeach()
        list(LENGTH matches count)
        if(count EQUAL 0)
            message(FATAL_ERROR "Pictures of '${key}': no ${k}-<word>.svg in ${source_dir}")
        elseif(count GREATER 1)
            message(FATAL_ERROR "Pictures of '${key}': picture ${k} is there more than once: ${matches}")
        endif()
        list(APPEND sources ${source_dir}/${matches})
    endforeach()
    # Anything else numbered (8-x.svg, 1-Mucha.svg, 01-x.svg) is a mistake too.
    foreach(name IN LISTS all_svg)
        if(NOT name MATCHES "^[1-7]-[a-z]+\\.svg$")
            message(FATAL_ERROR "Pictures of '${key}': ${name} is not named <1..7>-<word>.svg")
        endif()
    endforeach()
    set(${out_var} ${sources} PARENT_SCOPE)
endfunction()

# The build folder of an edition's converted pictures.
function(nazwij_pictures_dir key out_var)
    set(${out_var} ${CMAKE_BINARY_DIR}/pictures/${key} PARENT_SCOPE)
endfunction()

function(nazwij_convert_pictures key)
    if(TARGET pictures_${key})
        return()
    endif()
    # A cross build converts with the tool of a build for this machine.
    if(NOT TARGET svg2wmf AND NAZWIJ_HOST_BUILD AND EXISTS "${NAZWIJ_HOST_BUILD}/bin/svg2wmf")
        add_executable(svg2wmf IMPORTED GLOBAL)
        set_target_properties(svg2wmf PROPERTIES IMPORTED_LOCATION "${NAZWIJ_HOST_BUILD}/bin/svg2wmf")
    endif()
    if(NOT TARGET svg2wmf)
        message(FATAL_ERROR "Pictures of '${key}': there is no svg2wmf tool yet: build tools/ first, "
                            "or give a build for this machine that has it as NAZWIJ_HOST_BUILD")
    endif()
    nazwij_picture_sources(${key} sources)
    nazwij_pictures_dir(${key} out_dir)
    set(outputs "")
    set(k 1)
    foreach(source IN LISTS sources)
        set(output ${out_dir}/${k}.wmf)
        cmake_path(GET source FILENAME source_name)
        add_custom_command(
            OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
            COMMAND svg2wmf ${source} ${output}
            DEPENDS svg2wmf ${source}
            COMMENT "Converting picture ${key}/${source_name}"
            VERBATIM)
        list(APPEND outputs ${output})
        math(EXPR k "${k} + 1")
    endforeach()
    add_custom_target(pictures_${key} DEPENDS ${outputs})
    set_property(GLOBAL PROPERTY NAZWIJ_PICTURES_${key} ${outputs})
endfunction()

function(nazwij_add_pictures target key)
    nazwij_convert_pictures(${key})
    get_property(outputs GLOBAL PROPERTY NAZWIJ_PICTURES_${key})
    nazwij_pictures_dir(${key} out_dir)
    set_source_files_properties(${outputs} PROPERTIES GENERATED TRUE)
    qt_add_resources(${target} nazwij_pictures_${key}
        PREFIX /pictures/${key}
        BASE ${out_dir}
        FILES ${outputs})
    add_dependencies(${target} pictures_${key})
endfunction()
