// How long reading and playing take for a picture like the editions' own
// (a 16000-unit window, a few hundred filled shapes with outlines), for the
// heaviest built-in pictures, and for the worst file the reader's limits
// still accept; with QPainter and with the software player.
//   metafile_bench [--benchmark_filter=...]
#include "metafile.h"
#include "metafile_player.h"
#include "metafile_writer.h"
#include "raster_player.h"
#include "wmf_format.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using nazwij::TPoint16;

// A wobbly closed outline of `count` points around a centre.
std::vector<TPoint16> Blob(double centreX, double centreY, double radius, int count, int seed)
{
    std::vector<TPoint16> points;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        const double wobble = 1.0 + 0.15 * std::sin(angle * (3 + seed % 5) + seed);
        points.push_back({static_cast<std::int16_t>(centreX + radius * wobble * std::cos(angle)),
                          static_cast<std::int16_t>(centreY + radius * wobble * std::sin(angle))});
    }
    return points;
}

std::vector<std::uint8_t> RealisticPicture()
{
    // 2270 x 1607 units at 1000 per inch: 218 x 154 pixels, the widest picture.
    nazwij::TMetafileWriter writer(0, 0, 2270, 1607, 1000);
    writer.SetWindowOrg(0, 0);
    writer.SetWindowExt(16000, 11327);
    writer.Record(nazwij::wmf::record::SetMapMode, {nazwij::wmf::MapModeAnisotropic});
    writer.SetPolyFillMode(nazwij::wmf::FillWinding);
    for (int shape = 0; shape < 300; ++shape) {
        const std::uint8_t shade = static_cast<std::uint8_t>(shape * 37);
        const int pen =
            writer.CreatePenIndirect(nazwij::wmf::PenSolid, static_cast<std::int16_t>(shape % 3 * 20), {0, 0, shade});
        const int brush = writer.CreateBrushIndirect(nazwij::wmf::BrushSolid, {shade, 128, 64});
        writer.SelectObject(pen);
        writer.SelectObject(brush);
        const double x = 1000 + (shape * 523) % 14000;
        const double y = 1000 + (shape * 311) % 9300;
        if (shape % 6 == 0)
            writer.PolyPolygon({Blob(x, y, 900, 24, shape), Blob(x, y, 300, 12, shape + 1)});
        else if (shape % 6 == 1)
            writer.Polyline(Blob(x, y, 600, 16, shape));
        else
            writer.Polygon(Blob(x, y, 700, 20, shape));
        writer.DeleteObject(pen);
        writer.DeleteObject(brush);
    }
    return writer.Finish();
}

// The costliest drawing the limits allow, drawn into the programs' picture
// box: every point the file may hold, in rings of the largest size, each
// edge short (the outline budget spread evenly over all of them) and drawn
// with the widest pen, filled with the winding rule. Many short edges under
// a wide pen cost the most: each adds a round join the width of the pen.
std::vector<std::uint8_t> WorstAcceptedPicture()
{
    using Limits = nazwij::TMetafileLimits;
    // 2410 x 1770 units at 960 per inch: 241 x 177 pixels.
    nazwij::TMetafileWriter writer(0, 0, 2410, 1770, 960);
    constexpr int Extent = 32000;
    writer.SetWindowOrg(0, 0);
    writer.SetWindowExt(Extent, Extent);
    writer.SetPolyFillMode(nazwij::wmf::FillWinding);
    writer.SelectObject(writer.CreatePenIndirect(nazwij::wmf::PenSolid, Extent / Limits::PenWidthDivisor, {0, 0, 0}));
    writer.SelectObject(writer.CreateBrushIndirect(nazwij::wmf::BrushSolid, {200, 0, 0}));
    constexpr int PerRing = Limits::MaxPointsPerPolygon;
    constexpr int Rings = Limits::MaxPointsTotal / PerRing;
    // Just under the budget, after rounding to whole units.
    const double edge = Limits::MaxOutlineExtents / Limits::MaxPointsTotal * 0.95;
    for (int ring = 0; ring < Rings; ++ring) {
        std::vector<TPoint16> points;
        for (int i = 0; i < PerRing; ++i)
            points.push_back({static_cast<std::int16_t>(std::lround((0.5 + (i % 2 - 0.5) * edge) * Extent)),
                              static_cast<std::int16_t>(std::lround(double(i) / PerRing * Extent))});
        writer.Polygon(points);
    }
    return writer.Finish();
}

std::vector<std::uint8_t> FileBytes(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

const std::vector<std::uint8_t>& Picture()
{
    static const auto bytes = RealisticPicture();
    return bytes;
}

// The built-in pictures slowest to play (farmanimals 1) and with the longest
// outline (savanna 4), from the build's converted pictures.
const std::vector<std::uint8_t>& Heaviest()
{
    static const auto bytes = FileBytes(NAZWIJ_PICTURES_DIR "/farmanimals/1.wmf");
    return bytes;
}

const std::vector<std::uint8_t>& LongestOutline()
{
    static const auto bytes = FileBytes(NAZWIJ_PICTURES_DIR "/savanna/4.wmf");
    return bytes;
}

// The picture the owady program shows sixth.
const std::vector<std::uint8_t>& Owady6()
{
    static const auto bytes = FileBytes(NAZWIJ_PICTURES_DIR "/owady/6.wmf");
    return bytes;
}

const std::vector<std::uint8_t>& WorstAccepted()
{
    static const auto bytes = WorstAcceptedPicture();
    return bytes;
}

void Read(benchmark::State& state, const std::vector<std::uint8_t>& (*picture)())
{
    const auto& bytes = picture();
    if (!nazwij::TMetafile::Read(bytes).Ok()) {
        state.SkipWithError("the picture is refused");
        return;
    }
    for (auto _ : state) {
        auto result = nazwij::TMetafile::Read(bytes);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK_CAPTURE(Read, realistic, Picture);
BENCHMARK_CAPTURE(Read, heaviest_built_in, Heaviest);
BENCHMARK_CAPTURE(Read, worst_accepted, WorstAccepted)->Unit(benchmark::kMicrosecond);

// The picture read, or nothing when the reader refuses it, which ends the
// benchmark with an error.
std::optional<nazwij::TMetafile> ReadOrSkip(benchmark::State& state, const std::vector<std::uint8_t>& bytes)
{
    auto read = nazwij::TMetafile::Read(bytes);
    if (!read.Ok()) {
        state.SkipWithError("the picture is refused");
        return std::nullopt;
    }
    return read.TakeValue();
}

void CountDrawing(benchmark::State& state, const nazwij::TMetafile& metafile)
{
    state.counters["shapes"] = static_cast<double>(metafile.Shapes().size());
    state.counters["points"] = static_cast<double>(metafile.Points().size());
}

void Play(benchmark::State& state, const std::vector<std::uint8_t>& (*picture)())
{
    const double ratio = static_cast<double>(state.range(0));
    const auto read = ReadOrSkip(state, picture());
    if (!read)
        return;
    const nazwij::TMetafile& metafile = *read;
    const auto size = metafile.NaturalSize(96);
    QImage image(QSize(size.Width, size.Height) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        nazwij::PlayMetafile(metafile, painter, QRectF(0, 0, size.Width, size.Height));
    }
    CountDrawing(state, metafile);
}
// The software player, onto the window's face, at the given device scale.
void PlayRaster(benchmark::State& state, const std::vector<std::uint8_t>& (*picture)())
{
    const double scale = static_cast<double>(state.range(0));
    const auto read = ReadOrSkip(state, picture());
    if (!read)
        return;
    const nazwij::TMetafile& metafile = *read;
    const auto size = metafile.NaturalSize(96);
    nazwij::TRasterImage image(static_cast<int>(size.Width * scale), static_cast<int>(size.Height * scale));
    const nazwij::TTargetRect target{0, 0, double(size.Width), double(size.Height)};
    for (auto _ : state) {
        image.Fill({239, 239, 239, 255});
        nazwij::PlayMetafile(metafile, image, target, scale, {0, 0, double(size.Width), double(size.Height)});
        benchmark::DoNotOptimize(image.Bytes().data());
    }
    CountDrawing(state, metafile);
}

// Device pixel ratio 1 (an ordinary screen), 2 (a high-density one) and 4
// (as wmf-render --scale 4 draws).
BENCHMARK_CAPTURE(Play, owady_6, Owady6)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayRaster, owady_6, Owady6)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayRaster, heaviest_built_in, Heaviest)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayRaster, worst_accepted, WorstAccepted)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Play, realistic, Picture)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Play, heaviest_built_in, Heaviest)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Play, longest_outline_built_in, LongestOutline)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Play, worst_accepted, WorstAccepted)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
