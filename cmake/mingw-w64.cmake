# Cross build for 64-bit Windows with Debian's mingw-w64 (the POSIX thread
# model, which the C++ standard library's threads need):
#   cmake -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake ...
# scripts/build-windows does it all. The programs and tests are linked
# statically, so they need no DLL beyond Windows' own; they run here under
# Wine, which is the emulator ctest runs them with.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
find_program(NAZWIJ_WINE wine)
if(NAZWIJ_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${NAZWIJ_WINE})
endif()
# A release carries no symbols: smaller programs that load faster.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
