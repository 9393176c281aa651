# Prints the edition keys, one a line, as the build reads them from the
# table in quiz/editions.h:   cmake -P scripts/lib/edition-keys.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/NazwijEditions.cmake)
foreach(key IN LISTS NAZWIJ_EDITION_KEYS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${key})
endforeach()
