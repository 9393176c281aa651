// Reading the seven pictures of an edition. They are read once, while the
// window is made; a picture that cannot be read stops the program before the
// window shows.
#pragma once

#include "metafile.h"
#include "quiz_state.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace nazwij {

// The bytes of picture k, k = 1..7; empty when there is no such picture.
using TPictureSource = std::function<std::vector<std::uint8_t>(int k)>;

struct TPictureFault {
    int Picture = 0; // 1..7
    TMetafileError Error;
};

struct TReadPictures {
    std::vector<TMetafile> Pictures; // seven, in picture order, when Fault is empty
    std::optional<TPictureFault> Fault;
};

// Reads pictures 1..7 in order and stops at the first that is refused.
TReadPictures ReadPictures(const TPictureSource& source);

} // namespace nazwij
