// How long reading and playing take for a picture like the editions' own:
// a 16000-unit window, a few hundred filled shapes with outlines.
//   metafile_bench [--benchmark_filter=...]
#include "metafile.h"
#include "metafile_player.h"
#include "metafile_writer.h"
#include "wmf_format.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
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
        const int pen = writer.CreatePenIndirect(nazwij::wmf::PenSolid, static_cast<std::int16_t>(shape % 3 * 20),
                                                 {0, 0, shade});
        const int brush = writer.CreateBrushIndirect(nazwij::wmf::BrushSolid, {shade, 128, 64});
        writer.SelectObject(pen);
        writer.SelectObject(brush);
        const double x = 1000 + (shape * 523) % 14000;
        const double y = 1000 + (shape * 311) % 9300;
        if (shape % 6 == 0)
            writer.PolyPolygon({Blob(x, y, 900, 48, shape), Blob(x, y, 300, 24, shape + 1)});
        else if (shape % 6 == 1)
            writer.Polyline(Blob(x, y, 600, 32, shape));
        else
            writer.Polygon(Blob(x, y, 700, 40, shape));
        writer.DeleteObject(pen);
        writer.DeleteObject(brush);
    }
    return writer.Finish();
}

const std::vector<std::uint8_t>& Picture()
{
    static const auto bytes = RealisticPicture();
    return bytes;
}

void Read(benchmark::State& state)
{
    const auto& bytes = Picture();
    for (auto _ : state) {
        auto result = nazwij::TMetafile::Read(bytes);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(Read);

void Play(benchmark::State& state)
{
    const double ratio = static_cast<double>(state.range(0));
    const auto metafile = nazwij::TMetafile::Read(Picture()).TakeValue();
    const auto size = metafile.NaturalSize(96);
    QImage image(QSize(size.Width, size.Height) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        nazwij::PlayMetafile(metafile, painter, QRectF(0, 0, size.Width, size.Height));
    }
    state.counters["shapes"] = static_cast<double>(metafile.Shapes().size());
    state.counters["points"] = static_cast<double>(metafile.Points().size());
}
// Device pixel ratio 1 (an ordinary screen) and 2 (a high-density one).
BENCHMARK(Play)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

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
