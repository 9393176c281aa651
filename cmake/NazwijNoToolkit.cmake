# Fails when one of the given sources includes a header of a windowing
# toolkit (Qt's, or Windows'): the core (the quiz, the form's layout and
# behaviour, the metafile reader) is plain C++, so that every window layer
# shares it and its rules can be built and tested without a toolkit.
# Run as: cmake -DSOURCES=a.h;b.cpp -DSTAMP=file -P NazwijNoToolkit.cmake
set(found "")
# Qt's headers start with a capital Q. Windows' are windows.h and the
# headers of its windowing, drawing and accessibility services, named in
# any case (Windows.h, WinUser.h).
set(windows_headers "(windows|windef|winbase|winuser|wingdi|winnt|commctrl|commdlg|shellapi|shlobj|gdiplus|uxtheme|dwmapi|objbase|ole2|oleacc|uiautomation)\\.h")
foreach(source IN LISTS SOURCES)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
        string(TOLOWER "${line}" lower)
        if(line MATCHES "include[ \t]*[<\"]Q" OR lower MATCHES "include[ \t]*[<\"](.*/)?${windows_headers}[\">]")
            string(APPEND found "\n  ${source}: ${line}")
        endif()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "The core includes a toolkit header; it is to stay free of any toolkit:${found}")
endif()
file(TOUCH ${STAMP})
