# nazwij_add_subfolders(): adds every folder below the current one that has a
# CMakeLists.txt, in name order, so a new test suite, tool or benchmark needs
# no line elsewhere.
function(nazwij_add_subfolders)
    file(GLOB folders LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT folders)
    foreach(folder IN LISTS folders)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()
