// Texts between the core's UTF-32 and the UTF-16 of Windows' W functions.
#pragma once

#include "quiz_state.h"

#include <string>
#include <string_view>

namespace nazwij::win32 {

std::wstring Wide(std::u32string_view text);

// The core's conversions, for the W functions' wchar_t: a lone surrogate
// stays as it is, so it can never equal an answer word.
TText Text32(std::wstring_view wide);

} // namespace nazwij::win32
