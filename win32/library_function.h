// A function of a library loaded at run time (LoadLibraryW), as its own
// type: the libraries a screen reader needs are loaded only when one asks,
// so that every start spares their loading.
#pragma once

#include <windows.h>

namespace nazwij::win32 {

// Null when the library has no function of that name.
template <class TFunction>
TFunction LibraryFunction(HMODULE library, const char* name)
{
    return reinterpret_cast<TFunction>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

} // namespace nazwij::win32
