// Texts between the core's UTF-32 and the UTF-16 that Windows' W functions
// and a browser's strings hold.
#pragma once

#include "quiz_state.h"

#include <string>
#include <string_view>

namespace nazwij {

// A code point past U+10FFFF, or a lone surrogate, becomes U+FFFD.
std::u16string Utf16(std::u32string_view text);

// A pair of surrogates becomes its code point; a lone surrogate stays as it
// is, so it can never equal an answer word.
TText FromUtf16(std::u16string_view text);

} // namespace nazwij
