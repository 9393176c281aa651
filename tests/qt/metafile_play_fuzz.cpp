// libFuzzer target that reads a metafile and plays every accepted one into
// a small image: run with -timeout and -rss_limit_mb, it finds files the
// reader accepts but that cost the player too much time or memory.
#include "fuzz_input.h"
#include "metafile.h"
#include "metafile_player.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// The natural size, shrunk to fit this square if it is larger: about the
// picture box of the programs.
constexpr int MaxSide = 256;

void Play(std::span<const std::uint8_t> bytes)
{
    const auto result = nazwij::TMetafile::Read(bytes);
    if (!result.Ok())
        return;
    const nazwij::TMetafile& metafile = result.Value();
    const auto natural = metafile.NaturalSize(96);
    const double shrink = std::min(1.0, double(MaxSide) / std::max(natural.Width, natural.Height));
    const QSize size(std::max(1, int(natural.Width * shrink)), std::max(1, int(natural.Height * shrink)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    nazwij::PlayMetafile(metafile, painter, QRectF(QPointF(0, 0), size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    nazwij::fuzz::ForBothChecksums({data, size}, Play);
    return 0;
}
