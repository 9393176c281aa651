# The folders' edges: which folder's headers each folder's files may
# include. Every build reads every `#include "..."` of every C and C++
# source and header of the project, the tests' included, and fails on an
# include that crosses an edge the table below does not have. The layering,
# top to bottom:
#
#   window layers (qt, win32, headless, web)  ->  form  ->  quiz
#                                                  \--->  metafile
#
# form may use metafile, and metafile and quiz use nothing of the project.
#
# One line a folder: the folder, a colon, the folders whose headers its
# files may include. A folder may always include its own headers. A new
# folder is a new line; a folder with C or C++ files and no line fails the
# build until it has one.
#
# tests/<folder> needs no line of its own when <folder> has one: it may
# include what <folder> may, <folder> itself and tests/support. The test
# folders that check the programs as a whole, and the folders of the
# authors' tools and benchmarks, have their own lines.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

set(NAZWIJ_FOLDER_EDGES
    "quiz                 :"
    "metafile             :"
    "form                 : quiz metafile"
    "qt                   : form quiz metafile"
    "win32                : form quiz metafile"
    "headless             : form quiz metafile"
    "web                  : form quiz metafile"
    # The editions table, printed for the build by a small program, and the
    # table of text places, laid out by Qt with the Qt layer's fonts.
    "cmake                : qt form quiz"
    # Authors' commands and benchmarks draw with the Qt layer's player.
    "tools                : qt form quiz metafile"
    "bench                : qt form quiz metafile"
    # Helpers shared by the test folders; a test folder reaches through
    # them only what it links.
    "tests/support        : qt form quiz metafile"
    # The programs as a whole.
    "tests/e2e            : qt form quiz metafile tests/support"
    "tests/accessibility  : qt form quiz metafile tests/support"
    "tests/storm          : qt form quiz metafile tests/support"
    # The built-in pictures, against the converter that made them.
    "tests/assets         : qt form quiz metafile tools tests/support"
)

# Run as a script:
#   cmake -DROOT=<source folder> -DSTAMP=<file> -P NazwijFolderEdges.cmake
# checks every file below ROOT and touches STAMP when every edge is allowed.
# Included, it gives nazwij_folder_edge_sources(<root> <var>), the files it
# checks.

set(nazwij_source_extensions c cc cpp cxx h hh hpp hxx)

# The folders that hold the project's sources: those of the table and every
# folder at the top that the build adds (that has a CMakeLists.txt), so that
# a new one is checked before it has a line.
function(nazwij_folder_edge_roots root out_var)
    set(roots "")
    foreach(entry IN LISTS NAZWIJ_FOLDER_EDGES)
        string(REGEX REPLACE "^[ \t]*([^ \t:/]+).*" "\\1" top "${entry}")
        list(APPEND roots ${top})
    endforeach()
    file(GLOB tops LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
    foreach(top IN LISTS tops)
        if(IS_DIRECTORY ${root}/${top} AND EXISTS ${root}/${top}/CMakeLists.txt)
            list(APPEND roots ${top})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES roots)
    list(SORT roots)
    set(${out_var} ${roots} PARENT_SCOPE)
endfunction()

# Every C and C++ file below the roots, relative to `root`.
function(nazwij_folder_edge_sources root out_var)
    nazwij_folder_edge_roots(${root} roots)
    set(patterns "")
    foreach(top IN LISTS roots)
        foreach(extension IN LISTS nazwij_source_extensions)
            list(APPEND patterns ${root}/${top}/*.${extension})
        endforeach()
    endforeach()
    set(files "")
    if(patterns)
        file(GLOB_RECURSE files RELATIVE ${root} ${ARGN} ${patterns})
    endif()
    list(SORT files)
    set(${out_var} ${files} PARENT_SCOPE)
endfunction()

# The table as variables: nazwij_folders (the folders with lines) and
# nazwij_edges_<folder> (what each may include).
macro(nazwij_read_folder_edges)
    set(nazwij_folders "")
    foreach(entry IN LISTS NAZWIJ_FOLDER_EDGES)
        if(NOT entry MATCHES "^[ \t]*([^ \t:]+)[ \t]*:(.*)$")
            message(FATAL_ERROR "cmake/NazwijFolderEdges.cmake: the line '${entry}' is not 'folder : folders...'")
        endif()
        set(folder ${CMAKE_MATCH_1})
        string(STRIP "${CMAKE_MATCH_2}" allowed)
        separate_arguments(allowed UNIX_COMMAND "${allowed}")
        list(APPEND nazwij_folders ${folder})
        set(nazwij_edges_${folder} ${allowed})
    endforeach()
endmacro()

# The folder of the table a file belongs to, and what it may include:
# the line of the longest folder that holds the file, or for
# tests/<folder>/..., <folder>'s line with <folder> and tests/support added.
# Empty when no line applies.
function(nazwij_folder_of file folder_var allowed_var)
    set(best "")
    foreach(folder IN LISTS nazwij_folders)
        string(LENGTH "${folder}" length)
        string(LENGTH "${best}" best_length)
        string(FIND "${file}" "${folder}/" at)
        if(at EQUAL 0 AND length GREATER best_length)
            set(best ${folder})
        endif()
    endforeach()
    if(best)
        set(${folder_var} ${best} PARENT_SCOPE)
        set(${allowed_var} ${nazwij_edges_${best}} PARENT_SCOPE)
        return()
    endif()
    if(file MATCHES "^tests/([^/]+)/" AND CMAKE_MATCH_1 IN_LIST nazwij_folders)
        set(tested ${CMAKE_MATCH_1})
        set(${folder_var} tests/${tested} PARENT_SCOPE)
        set(${allowed_var} ${nazwij_edges_${tested}} ${tested} tests/support PARENT_SCOPE)
        return()
    endif()
    set(${folder_var} "" PARENT_SCOPE)
    set(${allowed_var} "" PARENT_SCOPE)
endfunction()

function(nazwij_check_folder_edges root)
    nazwij_read_folder_edges()
    nazwij_folder_edge_sources(${root} files)
    # Each file's folder, once.
    foreach(file IN LISTS files)
        nazwij_folder_of(${file} folder allowed)
        string(MAKE_C_IDENTIFIER "${file}" id)
        set(folder_of_${id} "${folder}")
        set(allowed_of_${id} "${allowed}")
    endforeach()

    set(faults "")
    foreach(file IN LISTS files)
        string(MAKE_C_IDENTIFIER "${file}" id)
        set(from "${folder_of_${id}}")
        if(NOT from)
            string(REGEX REPLACE "/[^/]*$" "" where "${file}")
            string(APPEND faults "\n  ${file}: ${where} has no line in the table of cmake/NazwijFolderEdges.cmake")
            continue()
        endif()
        cmake_path(GET file PARENT_PATH directory)
        file(STRINGS ${root}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" name "${line}")
            # The compiler looks beside the including file first (where a
            # name that climbs out of the folder, "../x.h", lands too), then
            # in the folders on the include path: any project file whose
            # path ends in the name. None: not a header of the project (a
            # generated file, a toolkit's), so no edge.
            set(beside ${directory}/${name})
            cmake_path(NORMAL_PATH beside)
            if(EXISTS ${root}/${beside})
                set(candidates ${beside})
                list(FILTER candidates INCLUDE REGEX "^[^.]")
            else()
                string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" pattern "${name}")
                set(candidates ${files})
                list(FILTER candidates INCLUDE REGEX "(^|/)${pattern}$")
            endif()
            if(NOT candidates)
                continue()
            endif()
            set(reached "")
            set(ok FALSE)
            foreach(candidate IN LISTS candidates)
                string(MAKE_C_IDENTIFIER "${candidate}" candidate_id)
                if(NOT DEFINED folder_of_${candidate_id})
                    # A header the check does not read itself (not C or C++
                    # by its name), or one in a folder with no line.
                    nazwij_folder_of(${candidate} to unused)
                    if(NOT to)
                        string(REGEX REPLACE "/[^/]*$" "" to "${candidate}")
                    endif()
                    set(folder_of_${candidate_id} "${to}")
                endif()
                set(to "${folder_of_${candidate_id}}")
                if(to STREQUAL from OR to IN_LIST allowed_of_${id})
                    set(ok TRUE)
                endif()
                list(APPEND reached "${candidate} (${to})")
            endforeach()
            if(NOT ok)
                list(GET candidates 0 first)
                string(MAKE_C_IDENTIFIER "${first}" first_id)
                list(JOIN allowed_of_${id} ", " may)
                if(NOT may)
                    set(may "nothing of the project")
                endif()
                list(JOIN reached ", " reached)
                string(APPEND faults "\n  ${file}: #include \"${name}\" is ${reached}: the edge "
                                     "${from} -> ${folder_of_${first_id}} is not in the table "
                                     "(${from} may include, besides its own headers: ${may})")
            endif()
        endforeach()
    endforeach()
    if(faults)
        message(FATAL_ERROR "An include crosses the folders' edges (cmake/NazwijFolderEdges.cmake):${faults}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT ROOT OR NOT STAMP)
        message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -DSTAMP=<file> -P NazwijFolderEdges.cmake")
    endif()
    nazwij_check_folder_edges(${ROOT})
    file(TOUCH ${STAMP})
endif()
