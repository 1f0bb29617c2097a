// The Draw window's redraw of a laid-out network of 100,000 vertices and
// 1,000,000 lines (half of them edges, or all arcs) into a Qt picture of
// 1000 x 800, as the Release speed test draws it (tests/qt). Prints a hash
// of each picture's pixels, so that a change of the drawing code can be
// checked to leave the picture as it was.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "draw/draw_window.h"
#include "export/palette.h"
#include "platform/random.h"
#include "platform/scripted_dialogs.h"
#include "qt/qt_canvas.h"
#include "support/laid_out_network.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using namespace vanzo;

struct Window {
    Session s;
    ScriptedDialogs dialogs;
    TForm8 form{s};
    Window() {
        s.dialogs = &dialogs;
        BuildPaletteOrders(s);
        s.PartitionSymbols = "\u25A0\u25CF\u25C6\u2605";
        form.MakeSurface = MakeQtSurface;
        form.SetClientWidth(1000);
        form.SetClientHeight(800);
        form.Options.MarkVerticesUsing = MarkMode::NoLabels;
    }
    // The speed test's network.
    void Build(vint n, std::int64_t m, bool alsoEdges) {
        Random random(7);
        BuildLaidOutNetwork(s, random, n, m, alsoEdges);
    }
    std::uint64_t PictureHash() const {
        const QImage& image = static_cast<const QtSurface&>(*form.Picture).Image();
        std::uint64_t h = 1469598103934665603ULL;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                h = (h ^ row[x]) * 1099511628211ULL;
        }
        return h;
    }
};

void Redraw(benchmark::State& state, bool alsoEdges) {
    Window w;
    w.Build(100000, 1000000, alsoEdges);
    w.form.RedrawNetwork(MarkMode::NoLabels, false);
    for (auto _ : state)
        w.form.RedrawNetwork(MarkMode::NoLabels, false);
    std::printf("picture hash %s: %016llx\n", alsoEdges ? "edges and arcs" : "arcs",
                static_cast<unsigned long long>(w.PictureHash()));
}

// Pictures where every line and arrow shows: hashes only, to check that a
// change leaves them as they were.
void SparsePictures(benchmark::State& state) {
    for (auto _ : state) {
        for (const bool alsoEdges : {true, false}) {
            Window w;
            w.Build(3000, 6000, alsoEdges);
            w.form.RedrawNetwork(MarkMode::NoLabels, false);
            std::printf("sparse picture hash %s: %016llx\n", alsoEdges ? "edges and arcs" : "arcs",
                        static_cast<unsigned long long>(w.PictureHash()));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("RedrawEdgesAndArcs", Redraw, true)
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RedrawArcs", Redraw, false)
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SparsePictures", SparsePictures)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
