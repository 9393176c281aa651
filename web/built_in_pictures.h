// The editions' pictures, built into the page's program by the build
// (web/embed-pictures.cmake) from the converted metafiles.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace nazwij::web {

// Picture k, k = 1..7, of the edition with this key; empty where there is none.
std::span<const std::uint8_t> BuiltInPicture(std::string_view key, int k);

} // namespace nazwij::web
