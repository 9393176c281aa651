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

// The seven pictures of an edition as one file (the web page fetches its
// edition's so): for each picture in order, its length in bytes as four
// bytes, least significant first, then its bytes in a form that a
// compressing server packs a fifth smaller, and nothing after the seventh.
// That form takes the picture as 16-bit words, least significant byte first
// (an odd last byte stays as it is, at the end), puts each word less the
// word two before it (the same coordinate of the point before, mostly),
// modulo 2^16, and then writes the low bytes of those differences, then
// their high bytes. The source gives each picture's bytes as they were, to
// be read and checked as any other; it gives no bytes for any picture of a
// file that is not of that form, so that reading it stops at picture 1.
TPictureSource PictureFileSource(std::vector<std::uint8_t> file);

} // namespace nazwij
