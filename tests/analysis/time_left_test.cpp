// The estimate of the time left in the progress lines of the commands over
// every pair of vertices.
#include "analysis/geodesics.h"
#include "analysis/long_computation.h"
#include "platform/message_pump.h"
#include "support/session_fixture.h"

#include <algorithm>
#include <chrono>

namespace vanzo {
namespace {

using std::chrono::milliseconds;

class TimeLeftTest : public SessionTest {
protected:
    void TearDown() override {
        SetMessagePump(nullptr);
        SessionTest::TearDown();
    }
};

TEST_F(TimeLeftTest, EstimateFromTheTimeSpentAndTheShareDone) {
    struct Case {
        std::int64_t spent, done, all;
        const char* text;
    };
    const Case cases[] = {
        {999, 1, 10, ""}, // the first second: short runs keep their lines
        {2000, 0, 10, ""},
        {2000, 10, 10, ""},
        {2000, 1, 4, "  Estimated time left: 0:00:06"},
        {38000, 200, 1000000, "  Estimated time left: 52:46:02"}, // hours past a day
    };
    for (const Case& c : cases) {
        s.CommandStartTime = 0;
        clock.SetMonotonicMilliseconds(c.spent);
        EXPECT_EQ(TimeLeftText(s, c.done, c.all), c.text) << c.spent << " " << c.done;
    }
}

TEST_F(TimeLeftTest, GeodesicsProgressLinesGiveTheEstimate) {
    const vint n = 30;
    net1& net = Network(n);
    for (vint v = 1; v < n; ++v)
        AddLine(s, net, v, v + 1, 1, 1, 1, false);
    // Every pass of window messages takes a second of the run's clock.
    SetMessagePump([this] { clock.Advance(milliseconds(1000)); });
    ASSERT_TRUE(GeodesicsMatricesCommand(s));
    const std::vector<std::string>& lines = ReportLines();
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("% finished.") != std::string::npos;
    });
    ASSERT_NE(first, lines.end());
    // No estimate in the first second; then from the time and share done.
    EXPECT_EQ(*first, "33.33% finished. Time spent: 0:00:00");
    EXPECT_EQ(*(first + 1), "66.67% finished. Time spent: 0:00:02  Estimated time left: 0:00:01");
    EXPECT_EQ(*(first + 2), "100.00% finished. Time spent: 0:00:04");
}

TEST_F(TimeLeftTest, ShortRunsKeepTheirProgressLines) {
    const vint n = 30;
    net1& net = Network(n);
    for (vint v = 1; v < n; ++v)
        AddLine(s, net, v, v + 1, 1, 1, 1, false);
    ASSERT_TRUE(GeodesicsMatricesCommand(s));
    const std::vector<std::string>& lines = ReportLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "33.33% finished. Time spent: 0:00:00"),
              lines.end());
}

} // namespace
} // namespace vanzo
