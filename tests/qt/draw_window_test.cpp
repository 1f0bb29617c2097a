// The Draw window as Qt shows it: the painted picture in the view, pictures
// saved as bitmap and JPEG files of the window's size, the speed of a
// redraw and of a drag (printed). With VANZO_SCREENSHOTS set to a folder, a
// picture of each drawing mode is saved there.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "draw/draw_window.h"
#include "export/palette.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/random.h"
#include "platform/scripted_dialogs.h"
#include "qt/draw_view.h"
#include "qt/form_window.h"
#include "qt/qt_canvas.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"
#include "support/laid_out_network.h"

#include <QAction>
#include <QImageReader>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#ifndef VANZO_DRAW_BENCH_N
// Both defaults stand behind the one check, so a build that sets VANZO_DRAW_BENCH_N must set
// VANZO_DRAW_BENCH_M too.
#define VANZO_DRAW_BENCH_N 100000
#define VANZO_DRAW_BENCH_M 1000000
#endif

namespace vanzo {
namespace {

// Gives each test a fresh session and a draw form of 400 x 400 pixels that paints on Qt surfaces.
// The session must stay declared before the form, which is built from it.
class DrawWindowQt : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        s.dialogs = &dialogs;
        BuildPaletteOrders(s);
        SetSymbols();
        form.SetClientWidth(400);
        form.SetClientHeight(400);
        // Image() relies on this: its cast to QtSurface is right only for surfaces made here.
        form.MakeSurface = MakeQtSurface;
    }
    void SetSymbols() { s.PartitionSymbols = "\u25A0\u25CF\u25C6\u2605"; }
    // Fills the session with eight vertices, eight lines, a partition and a vector. The network
    // must be made first, since net refers to the session's current one.
    void Sample() {
        NewCurrentNetwork(s, 8, 0);
        net1& net = *s.CurrentNetwork;
        net.vsebina = "1. Sample (8)";
        // Places are fractions of the unit square. Row v - 1 belongs to vertex v, because vertices
        // count from 1 and these arrays from 0.
        const double xy[8][2] = {{0.15, 0.2}, {0.5, 0.1}, {0.85, 0.2}, {0.2, 0.6},
                                 {0.5, 0.5},  {0.8, 0.6}, {0.35, 0.9}, {0.7, 0.9}};
        const char* shapes[8] = {"", " box",        " diamond", " triangle",
                                 "", " box ic Red", "",         " empty"};
        for (vint v = 1; v <= 8; ++v) {
            datav& d = *net.vd[static_cast<std::size_t>(v)];
            d.x = xy[v - 1][0];
            d.y = xy[v - 1][1];
            d.opis = std::make_shared<std::string>(shapes[v - 1]);
        }
        const int arcs[][2] = {{1, 2}, {2, 3}, {3, 6}, {6, 5}, {5, 1}};
        for (auto [a, b] : arcs)
            AddLine(s, net, a, b, 1, 1, a + 0.5, false);
        AddLine(s, net, 4, 5, 1, 2, -2, true);
        AddLine(s, net, 4, 7, 1, 3, 3, true);
        AddLine(s, net, 7, 8, 1, 1, 1, true);
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 8, true);
        // Gives the clusters 1, 2, 3, 0, 1, 2, 3, 0, so each of the four holds two vertices.
        for (vint v = 1; v <= 8; ++v)
            s.CurrentPartition->p[static_cast<std::size_t>(v)] = v % 4;
        NewVector(s, s.VectorList, s.CurrentVector, 8);
        // The values rise from 0.75 at vertex 1 to 2.5 at vertex 8, so no two vertices share one.
        for (vint v = 1; v <= 8; ++v)
            s.CurrentVector->p[static_cast<std::size_t>(v)] = 0.5 + v * 0.25;
    }
    // Needs a picture to be there already: Picture is dereferenced without a check, so a redraw
    // has to come first.
    const QImage& Image() const { return static_cast<const QtSurface&>(*form.Picture).Image(); }
    // Does nothing when the variable is not set. The folder must exist, as QImage::save does not
    // create it.
    void Shot(const char* name) {
        if (const char* dir = std::getenv("VANZO_SCREENSHOTS"))
            Image().save(QString(dir) + "/" + name);
    }
    Session s;
    ScriptedDialogs dialogs;
    TForm8 form{s};
};

TEST_F(DrawWindowQt, EachDrawingModePaintsThePicture) {
    Sample();
    // The modes build on each other, since the form is not reset between them. PartitionShown, for
    // instance, is switched on by the fourth and not switched off by a later one. Changing their
    // order therefore changes the pictures.
    struct Mode {
        const char* file;
        std::function<void()> set;
    } modes[] = {
        {"draw_labels.png", [&] { form.Options.MarkVerticesUsing = MarkMode::Labels; }},
        {"draw_numbers.png", [&] { form.Options.MarkVerticesUsing = MarkMode::Numbers; }},
        {"draw_no_labels.png", [&] { form.Options.MarkVerticesUsing = MarkMode::NoLabels; }},
        {"draw_partition.png",
         [&] { form.Options.MarkVerticesUsing = MarkMode::Labels, form.PartitionShown = true; }},
        {"draw_vectors.png", [&] { form.VectorShown = true, form.VectorValues1.Checked = true; }},
        {"draw_symbols.png",
         [&] {
             s.SecondPartition = s.CurrentPartition;
             form.ShapesBelongingtoPartitionClusters1.Checked = true;
         }},
        {"draw_values_relations.png",
         [&] {
             form.withValues1.Checked = true;
             form.No3.Checked = false;
             form.Options.EdgeColorsFrom = LineColorSource::RelationNumber;
             form.Options.ArcColorsFrom = LineColorSource::RelationNumber;
         }},
        {"draw_dark_theme.png", [&] { form.ApplyTheme(1); }},
    };
    for (const Mode& m : modes) {
        m.set();
        form.RedrawNetwork(form.Options.MarkVerticesUsing, false);
        ASSERT_TRUE(form.Picture);
        EXPECT_EQ(Image().width(), 400);
        EXPECT_EQ(Image().height(), 400);
        // The background is not all there is.
        int other = 0;
        // The colour near the corner stands for the background, which lets the same check serve
        // the dark theme. Every fourth pixel both ways makes 100 x 100 = 10,000 samples, and more
        // than 30 of them must differ from it.
        const QRgb back = Image().pixel(1, 1);
        for (int y = 0; y < 400; y += 4)
            for (int x = 0; x < 400; x += 4)
                other += Image().pixel(x, y) != back;
        EXPECT_GT(other, 30) << m.file;
        Shot(m.file);
    }
}

TEST_F(DrawWindowQt, SavedPicturesHaveTheWindowsSize) {
    Sample();
    const std::string dir = std::filesystem::temp_directory_path().string();
    for (const char* name : {"/vanzo-draw-test.bmp", "/vanzo-draw-test.jpg"}) {
        const std::string path = dir + name;
        // The redraw writes the picture to this file while the name is set. The name is cleared
        // right afterwards so that it does not stay in force beyond this one redraw.
        form.PendingPictureFile = path;
        form.RedrawNetwork(form.Options.MarkVerticesUsing, false);
        form.PendingPictureFile.clear();
        QImageReader reader(QString::fromStdString(path));
        EXPECT_EQ(reader.size(), QSize(400, 400)) << path;
        std::filesystem::remove(path);
    }
}

TEST_F(DrawWindowQt, ViewShowsThePicture) {
    Sample();
    QtRenderer renderer;
    FormWindow& window = renderer.Render(form);
    DrawView* view = AttachDrawView(window, form);
    form.RedrawNetwork(MarkMode::Labels, true);
    LetEventsThrough();
    EXPECT_EQ(view->width(), form.ClientWidth());
    const QImage shown = view->grab().toImage();
    // Vertex 1 lies at (0.15, 0.2), which times 400 is (60, 80), so the comparison aims at the
    // drawing and not at an empty corner.
    EXPECT_EQ(shown.pixelColor(60, 80), Image().pixelColor(60, 80));
}

// A zoom rectangle dragged with the right button over a network drawn
// alone: the zoom shows ZoomOut in the menu bar, where it does not fit and
// goes behind the bar's extension button, and hides Spin. The window lives
// on and its menus follow the model.
TEST_F(DrawWindowQt, RightDragZoomsAndTheMenusFollow) {
    Sample();
    QtRenderer renderer;
    FormWindow& window = renderer.Render(form);
    DrawView* view = AttachDrawView(window, form);
    form.RedrawNetwork(MarkMode::Labels, true);
    renderer.SyncAll();
    // The drag and the menu bar geometry below need a window that is really on the screen, so the
    // test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_FALSE(form.PartitionShown);
    // The action is fetched once and used in both rounds, so it must outlive each SyncAll: the
    // menus have to be updated in place.
    QAction* zoomOut = window.ActionOf(form.ZoomOut1);
    ASSERT_FALSE(zoomOut->isVisible());
    // The second round repeats the drag after zooming back, which shows that the view and menus
    // still work once the first zoom has changed them.
    for (int round = 0; round < 2; ++round) {
        QTest::mousePress(view, Qt::RightButton, {}, QPoint(100, 100));
        // The moves run from (115, 115) to (250, 250), the point where the button is then
        // released.
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(view, QPoint(100 + i * 15, 100 + i * 15));
        QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(250, 250));
        LetEventsThrough();
        // Menu actions are compared only after the model's state has been carried over to them.
        renderer.SyncAll();
        EXPECT_FALSE(form.ZoomWindow.IsUnitSquare());
        EXPECT_TRUE(zoomOut->isVisible());
        EXPECT_FALSE(window.ActionOf(form.Spin1)->isVisible());
        // ZoomOut lies beyond the bar's width.
        EXPECT_FALSE(window.Bar()->rect().contains(window.Bar()->actionGeometry(zoomOut)));
        Shot("draw_zoomed.png");
        // After two steps back the whole unit square must be shown again, which is also the state
        // the next round starts from.
        form.ZoomOut1Click();
        form.ZoomOut1Click();
        renderer.SyncAll();
        EXPECT_TRUE(form.ZoomWindow.IsUnitSquare());
        EXPECT_FALSE(zoomOut->isVisible());
    }
}

// The speed targets: a redraw of 100,000 vertices and 1,000,000 lines, and
// the frames per second of a drag in a 10,000-vertex layout.
TEST_F(DrawWindowQt, SpeedOfRedrawAndDrag) {
    // The fixed seed makes the random numbers repeat, so timings of different runs are for the
    // same networks.
    Random random(7);
    auto build = [&](vint n, std::int64_t m, bool alsoEdges = true) {
        BuildLaidOutNetwork(s, random, n, m, alsoEdges);
    };
    form.SetClientWidth(1000);
    form.SetClientHeight(800);
    form.Options.MarkVerticesUsing = MarkMode::NoLabels;
    build(VANZO_DRAW_BENCH_N, VANZO_DRAW_BENCH_M);
    using Clock = std::chrono::steady_clock;
    // The thread's processor time beside the wall time: on a loaded machine
    // the wall time mostly measures the others.
    auto processor = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    // This first redraw is not timed, which keeps one-time costs such as first allocations out of
    // the figure. The same is done again after each new network is built.
    form.RedrawNetwork(MarkMode::NoLabels, false);
    auto t0 = Clock::now();
    double p0 = processor();
    form.RedrawNetwork(MarkMode::NoLabels, false);
    const double redraw = std::chrono::duration<double>(Clock::now() - t0).count();
    std::printf("Redraw of 100000 vertices and 1000000 lines (edges and arcs): %.3f s "
                "(processor %.3f s)\n",
                redraw, processor() - p0);
    build(VANZO_DRAW_BENCH_N, VANZO_DRAW_BENCH_M, false);
    form.RedrawNetwork(MarkMode::NoLabels, false);
    t0 = Clock::now();
    p0 = processor();
    form.RedrawNetwork(MarkMode::NoLabels, false);
    std::printf("Redraw of 100000 vertices and 1000000 arcs: %.3f s (processor %.3f s)\n",
                std::chrono::duration<double>(Clock::now() - t0).count(), processor() - p0);

    build(10000, 20000);
    form.RedrawNetwork(MarkMode::NoLabels, false);
    const net1& net = *s.CurrentNetwork;
    // The press must land on vertex 1, so its place is turned into pixels by the form's own
    // conversion. The GraspState check then makes sure that the moves below time a real drag.
    const int x = form.WorldToScreenX(net.vd[1]->x), y = form.WorldToScreenY(net.vd[1]->y);
    form.FormMouseDown(MouseButton::Left, {}, x, y);
    ASSERT_EQ(form.GraspState, 1);
    constexpr int frames = 30;
    t0 = Clock::now();
    // Each frame moves 3 pixels right and 1 down, up to 90 and 30 in the last. The clamps keep the
    // pointer inside the 1000 x 800 client area wherever vertex 1 lies.
    for (int i = 1; i <= frames; ++i)
        form.FormMouseMove(true, false, {}, std::clamp(x + i * 3, 1, 998),
                           std::clamp(y + i, 1, 798));
    const double drag = std::chrono::duration<double>(Clock::now() - t0).count();
    form.FormMouseUp(MouseButton::Left, {}, x, y);
    // For example, 30 frames in 0.5 seconds are printed as 60.0.
    std::printf("Drag in a 10000-vertex layout: %.1f frames per second\n", frames / drag);
    // The speeds are only printed and not held against a limit, so a slow machine does not fail
    // the test.
    SUCCEED();
}

} // namespace
} // namespace vanzo
