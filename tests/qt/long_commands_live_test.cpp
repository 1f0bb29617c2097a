// Long commands on a large network in the windowed program: the event loop
// turns often while each runs, and "#" typed in the Report stops one.
#include "draw/draw_fixture.h"
#include "macro/macro_context.h"
#include "macro/macro_runner.h"
#include "mainwindow/program_windows.h"
#include "platform/message_pump.h"
#include "platform/random.h"
#include "platform/scripted_dialogs.h"
#include "qt/form_window.h"
#include "qt/qt_message_pump.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace vanzo {
namespace {

class LongCommandsLive : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        TestApp();
        s.clock = nullptr; // progress and stops need the real time
        window = &renderer.Render(report);
        InstallQtMessagePump(renderer);
        SetMessagePass([this] { LetMessagesThrough(s); });
        report.Show();
        renderer.SyncAll();
        form.L.random->Seed(7);
        form.L.random->FixClockSeeds(7);
    }
    void TearDown() override {
        SetMessagePump(nullptr);
        DrawTest::TearDown();
    }

    // A random network of n vertices and m arcs.
    net1& RandomNetwork(vint n, std::int64_t m, bool edges) {
        net1& net = Network(n);
        Random random(5);
        for (std::int64_t k = 0; k < m; ++k)
            AddLine(s, net, static_cast<vint>(random.Below(n)) + 1,
                    static_cast<vint>(random.Below(n)) + 1, 1, 1, 1, edges);
        return net;
    }
    bool Replay(const std::string& line) { return RunMacro(ctx, "", RoleOffsets{}, line); }

    struct Turns {
        qint64 longestGap = 0;
        qint64 took = 0;
    };
    // Runs work with a timer of 5 ms counting the event loop's turns.
    Turns Watched(const std::function<void()>& work) {
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        Turns t;
        QTimer live;
        QObject::connect(&live, &QTimer::timeout, [&] {
            t.longestGap = std::max(t.longestGap, clock.elapsed() - last);
            last = clock.elapsed();
        });
        live.start(5);
        last = clock.elapsed();
        work();
        live.stop();
        t.took = clock.elapsed();
        t.longestGap = std::max(t.longestGap, t.took - last);
        return t;
    }

    QtRenderer renderer;
    FormWindow* window = nullptr;
    MacroContext ctx{s};
};

TEST_F(LongCommandsLive, EventsPassWhileLongCommandsRun) {
    net1& net = RandomNetwork(1000000, 3000000, false);
    // One pair of multiple arcs for certain, for the simplification.
    AddLine(s, net, 1, 2, 1, 1, 1, false);
    AddLine(s, net, 1, 2, 1, 1, 1, false);
    // Components, cores, clustering coefficients and k-neighbours work
    // beside the windows; the simplification, in place, lets messages
    // through from its loops. The clustering runs on the simplified copy,
    // which has no multiple lines.
    // Writing the network file lets messages through too, every 4096 lines;
    // reading it back, while its blocks are read and its vertices and lines
    // made.
    // The writer is given a wider bound: its longest stretch without events
    // on a loaded machine.
    const std::string file = Path("big.net");
    const struct {
        std::string line;
        qint64 bound;
    } rows[] = {{"C 1 COMP 1 [1] [1]", 500},
                {"C 2 COMP 1 [2] [1]", 500},
                {"C 3 CORE 1 [2]", 500},
                {"N 2 SIMPLD 1 (1000000)", 500},
                {"V 2 CLUSTCOEFF 2 (1000000)", 500},
                {"C 5 NEIG 2 [1,0,2] (1000000)", 500},
                {"N 1 WN \"" + file + "\" 0 (1000000)", 750},
                {"N 4 RDN \"" + file + "\" (1000000)", 500}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        bool ok = false;
        const Turns t = Watched([&] { ok = Replay(row.line); });
        std::printf("%-30.30s %6lld ms, longest time without events %4lld ms\n", row.line.c_str(),
                    static_cast<long long>(t.took), static_cast<long long>(t.longestGap));
        EXPECT_TRUE(ok);
        // Messages go through every 50 ms; the margin is for a machine
        // loaded by parallel builds, where the gaps grow fourfold.
        EXPECT_LT(t.longestGap, row.bound);
    }
}

// File > Network > Read in the main window, as a user reads a large file,
// then the multiple lines removed into a new network: the windows stay live
// from the dialog to the refreshed selectors.
TEST_F(LongCommandsLive, ReadingANetworkFromTheMenuLetsEventsThrough) {
    RandomNetwork(1000000, 3000000, false);
    const std::string file = Path("big.net");
    ASSERT_TRUE(Replay("N 1 WN \"" + file + "\" 0 (1000000)"));
    Session user;
    ScriptedDialogs dialogs;
    dialogs.AddAnswer(file);
    ProgramWindows windows(user, dialogs);
    QtRenderer shown;
    for (Form* f : windows.InOrder())
        shown.Render(*f);
    shown.SetMainForm(windows.Form1);
    InstallQtMessagePump(shown);
    SetMessagePass([&user] { LetMessagesThrough(user); });
    ASSERT_TRUE(windows.Create());
    windows.Form1.Show();
    shown.SyncAll();
    QApplication::processEvents();
    const Turns t = Watched([&] { windows.Form1.Commands[ObjectKind::Network].Read(); });
    std::printf("File > Network > Read %6lld ms, longest time without events %4lld ms\n",
                static_cast<long long>(t.took), static_cast<long long>(t.longestGap));
    ASSERT_NE(user.CurrentNetwork, nullptr);
    EXPECT_EQ(user.CurrentNetwork->dimen, 1000000);
    EXPECT_LT(t.longestGap, 500);
    // Network > Remove > Multiple Lines > Sum Values into a new network: the
    // copy and the merge both let events through.
    MenuItem* sum = windows.Form1.FindMenuItem("SumValues1");
    ASSERT_NE(sum, nullptr);
    dialogs.AddAnswer("Yes");
    const net1* read = user.CurrentNetwork;
    const Turns merged = Watched([&] { sum->OnClick(); });
    std::printf("Remove > Multiple Lines > Sum %6lld ms, longest time without events %4lld ms\n",
                static_cast<long long>(merged.took), static_cast<long long>(merged.longestGap));
    EXPECT_NE(user.CurrentNetwork, read);
    EXPECT_LT(merged.longestGap, 500);
    // The fixture's pump goes back to its own windows.
    InstallQtMessagePump(renderer);
    SetMessagePass([this] { LetMessagesThrough(s); });
}

TEST_F(LongCommandsLive, HashTypedInTheReportStopsLongCommands) {
    RandomNetwork(3000000, 9000000, false);
    auto* memo = qobject_cast<QPlainTextEdit*>(window->WidgetOf(report.Memo1));
    ASSERT_NE(memo, nullptr);
    // Strong components end at their next step, the clustering coefficients
    // between the stages and chunks of their threads' work.
    for (const char* line : {"C 1 COMP 1 [1] [1]", "V 2 CLUSTCOEFF 1 (3000000)"}) {
        SCOPED_TRACE(line);
        clu1* before = s.CurrentPartition;
        vec* vectorBefore = s.CurrentVector;
        const std::size_t logged = LogLines().size();
        QTimer::singleShot(300, [&] { QTest::keyClick(memo, '#'); });
        bool ok = false;
        const Turns t = Watched([&] { ok = Replay(line); });
        EXPECT_TRUE(ok); // a stop is no failure: a macro goes on with its next line
        EXPECT_EQ(s.CurrentPartition, before); // nothing half-made is kept
        EXPECT_EQ(s.CurrentVector, vectorBefore);
        EXPECT_FALSE(s.FrameOpen);
        ASSERT_FALSE(ReportLines().empty());
        EXPECT_EQ(ReportLines().back(), " Interrupted.");
        EXPECT_EQ(LogLines().size(), logged);
        // The same line unstopped runs longer (the clustering coefficients
        // refuse the network's multiple lines once its table is built).
        const Turns whole = Watched([&] { Replay(line); });
        EXPECT_LT(t.took, whole.took);
    }
    // The next command is not stopped by the old key.
    EXPECT_TRUE(Replay("C 1 COMP 1 [2] [1]"));
    EXPECT_NE(s.CurrentPartition, nullptr);
}

// Louvain moves vertices on the program's thread: it lets events through as
// it goes, and "#" ends it before it adds its partition.
TEST_F(LongCommandsLive, LouvainLetsEventsThroughAndStopsOnHash) {
    RandomNetwork(300000, 1500000, true);
    bool ok = false;
    const Turns whole = Watched([&] { ok = Replay("C 1 MODULARITY 1 20 50 1 1 0.5"); });
    std::printf("Louvain %6lld ms, longest time without events %4lld ms\n",
                static_cast<long long>(whole.took), static_cast<long long>(whole.longestGap));
    EXPECT_TRUE(ok);
    EXPECT_LT(whole.longestGap, 500);
    ASSERT_NE(s.CurrentPartition, nullptr);

    auto* memo = qobject_cast<QPlainTextEdit*>(window->WidgetOf(report.Memo1));
    ASSERT_NE(memo, nullptr);
    clu1* before = s.CurrentPartition;
    const std::size_t logged = LogLines().size();
    QTimer::singleShot(whole.took / 3, [&] { QTest::keyClick(memo, '#'); });
    const Turns stopped = Watched([&] { ok = Replay("C 1 MODULARITYML 1 20 50 1 20 1 0.5"); });
    EXPECT_TRUE(ok);
    EXPECT_LT(stopped.took, whole.took / 3 + 1000);
    EXPECT_EQ(s.CurrentPartition, before);
    EXPECT_FALSE(s.FrameOpen);
    ASSERT_FALSE(ReportLines().empty());
    EXPECT_EQ(ReportLines().back(), " Interrupted.");
    EXPECT_EQ(LogLines().size(), logged);
}

} // namespace
} // namespace vanzo
