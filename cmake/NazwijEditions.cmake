# The edition keys, read from the table in quiz/editions.h so that the table
# stays the one place where an edition is added: every program, picture set,
# desktop entry and end-to-end test is made for the keys in this list.
file(READ ${CMAKE_CURRENT_LIST_DIR}/../quiz/editions.h nazwij_editions_header)
string(REGEX MATCHALL "\n    {\"[a-z]+\", U\"" nazwij_edition_rows "${nazwij_editions_header}")
set(NAZWIJ_EDITION_KEYS "")
foreach(row IN LISTS nazwij_edition_rows)
    string(REGEX REPLACE "^\n    {\"([a-z]+)\".*" "\\1" key "${row}")
    list(APPEND NAZWIJ_EDITION_KEYS ${key})
endforeach()
if(NOT NAZWIJ_EDITION_KEYS)
    message(FATAL_ERROR "No edition rows found in quiz/editions.h")
endif()
unset(nazwij_editions_header)
unset(nazwij_edition_rows)
