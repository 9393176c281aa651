# nazwij_add_subfolders([EXCEPT folder...]): adds every folder below the
# current one that has a CMakeLists.txt, in name order, so a new test suite,
# tool or benchmark needs no line elsewhere; the folders after EXCEPT are
# left for another build to add.
function(nazwij_add_subfolders)
    cmake_parse_arguments(PARSE_ARGV 0 add "" "" "EXCEPT")
    file(GLOB folders LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT folders)
    foreach(folder IN LISTS folders)
        if(folder IN_LIST add_EXCEPT)
            continue()
        endif()
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()
