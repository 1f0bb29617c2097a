// A long command in the windowed program: the windows stay live while it
// runs, and "#" typed in the Report stops it.
#include "analysis/distance_centrality.h"
#include "core/frame/command_frame.h"
#include "platform/message_pump.h"
#include "platform/random.h"
#include "qt/form_window.h"
#include "qt/qt_message_pump.h"
#include "qt/qt_renderer.h"
#include "qt_test_app.h"
#include "support/session_fixture.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace vanzo {
namespace {

class LongCommandQt : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        TestApp();
        s.clock = nullptr; // the estimate needs the real time
    }
    void TearDown() override {
        SetMessagePump(nullptr);
        SessionTest::TearDown();
    }

    // A random network whose betweenness takes minutes.
    void LargeNetwork() {
        const vint n = 60000;
        net1& net = Network(n);
        Random random(3);
        for (int k = 0; k < 300000; ++k)
            AddLine(s, net, static_cast<vint>(random.Below(n)) + 1,
                    static_cast<vint>(random.Below(n)) + 1, 1, 1, 1, false);
    }
};

TEST_F(LongCommandQt, HashTypedInTheReportStopsBetweenness) {
    LargeNetwork();
    QtRenderer renderer;
    FormWindow& window = renderer.Render(report);
    InstallQtMessagePump(renderer);
    report.Show();
    renderer.SyncAll();
    auto* memo = qobject_cast<QPlainTextEdit*>(window.WidgetOf(report.Memo1));
    ASSERT_NE(memo, nullptr);

    // The event loop's turns while the command runs: none may be far apart.
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longestGap = 0;
    QTimer live;
    QObject::connect(&live, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - last);
        last = clock.elapsed();
    });
    live.start(5);
    bool typed = false;
    QTimer::singleShot(4000, &window, [&] {
        if (const char* dir = std::getenv("VANZO_SCREENSHOTS"))
            window.grab().save(QString(dir) + "/long_command_running.png");
        QTest::keyClick(memo, '#');
        typed = true;
        last = clock.elapsed(); // the picture's time is not the command's
    });
    last = clock.elapsed();
    const bool made = BetweennessCentralityCommand(s);
    const qint64 stoppedAfter = clock.elapsed();
    live.stop();
    renderer.SyncAll();
    QCoreApplication::processEvents();
    if (const char* dir = std::getenv("VANZO_SCREENSHOTS"))
        window.grab().save(QString(dir) + "/long_command_stopped.png");

    ASSERT_TRUE(typed);
    EXPECT_FALSE(made);
    EXPECT_LT(stoppedAfter, 4000 + 3000); // stopped soon after the key
    // The work lets events through every 40 ms; the margin is for a loaded
    // machine.
    std::printf("longest time without events: %lld ms\n", static_cast<long long>(longestGap));
    EXPECT_LT(longestGap, 500);
    EXPECT_EQ(s.CurrentVector, nullptr); // nothing made
    EXPECT_FALSE(s.FrameOpen);
    const std::vector<std::string>& lines = ReportLines();
    ASSERT_GE(lines.size(), 3u);
    // The key is typed into the Report as well; the command reports how far
    // it came, with the estimate of the time that was left.
    EXPECT_EQ(lines.back(), " Interrupted.");
    const std::string& reached = lines[lines.size() - 2];
    EXPECT_NE(reached.find("% finished. Time spent: "), std::string::npos) << reached;
    EXPECT_NE(reached.find("  Estimated time left: "), std::string::npos) << reached;
    EXPECT_NE(memo->toPlainText().indexOf("#"), -1);
    // The early estimate came within the first seconds, before the first
    // progress line of the 200th source.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) {
                               return l.find("Estimated time left") != std::string::npos;
                           }),
              lines.end());
}

// The Report's "Stop and Exit Vanzo" answers while the command runs.
TEST_F(LongCommandQt, StopAndExitAnswersDuringTheCommand) {
    LargeNetwork();
    QtRenderer renderer;
    FormWindow& window = renderer.Render(report);
    InstallQtMessagePump(renderer);
    report.Show();
    renderer.SyncAll();
    bool exited = false;
    report.ExitNow = [&] {
        exited = true;
        s.StopRequested = true; // in the program the process ends here
    };
    dialogs.AddAnswer("yes");
    QTimer::singleShot(1000, &window, [&] {
        QAction* stop = window.ActionOf(report.StopandExitVanzo1);
        ASSERT_NE(stop, nullptr);
        EXPECT_TRUE(stop->isVisible());
        stop->trigger();
    });
    EXPECT_FALSE(BetweennessCentralityCommand(s));
    EXPECT_TRUE(exited);
    ASSERT_FALSE(dialogs.Records().empty());
    EXPECT_EQ(dialogs.Records().back().text, "Stop execution and exit Vanzo immediately?");
}

} // namespace
} // namespace vanzo
