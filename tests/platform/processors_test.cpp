// The usable processors: a control group's limit, and a process pinned to one
// processor doing its large work on the calling thread alone.
#include "platform/processors.h"

#include "analysis/diameter.h"
#include "analysis/distance_distribution.h"
#include "analysis/geodesics.h"
#include "core/files/network_file_settings.h"
#include "networkfiles/network_file_reader.h"
#include "support/child_process.h"
#include "support/session_fixture.h"
#include "transform/merge_in_order.h"
#include "transform/multiple_lines.h"
#include "transform/network_command.h"

#include <sched.h>
#include <sys/resource.h>

#include <fstream>
#include <numeric>

namespace vanzo {
namespace {

TEST(Processors, GroupLimit) {
    struct Case {
        std::string_view cpuMax;
        std::size_t allowed;
    };
    for (const Case& c : std::vector<Case>{{"max 100000\n", 0},
                                           {"200000 100000\n", 2},
                                           {"150000 100000", 2},
                                           {"50000 100000\n", 1},
                                           {"", 0},
                                           {"garbage", 0},
                                           {"12x 100000", 0}})
        EXPECT_EQ(ProcessorsAllowed(c.cpuMax), c.allowed) << c.cpuMax;
    EXPECT_EQ(ProcessorsAllowed(-1, 100000), 0u);
    EXPECT_EQ(ProcessorsAllowed(300000, 100000), 3u);
    EXPECT_EQ(ProcessorsAllowed(1000, 100000), 1u);
    EXPECT_GE(UsableProcessors(), 1u);
    EXPECT_EQ(TeamSize(1), 1u);
    EXPECT_EQ(TeamSize(0), 1u);
}

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// Processor time of the whole process and of the calling thread.
std::pair<double, double> ProcessorTimes() {
    rusage all{}, self{};
    getrusage(RUSAGE_SELF, &all);
    getrusage(RUSAGE_THREAD, &self);
    return {Seconds(all.ru_utime) + Seconds(all.ru_stime),
            Seconds(self.ru_utime) + Seconds(self.ru_stime)};
}

class OneProcessorTest : public SessionTest {
protected:
    // Reads a large file of multiple arcs, merges them, and runs the distance
    // searches; returns the processor time other threads took, as a share of
    // the calling thread's, or -1 when some step failed (a forked child
    // cannot report a failed expectation itself).
    double OthersShare() {
        const vint n = 1000;
        {
            std::ofstream out(Path("many.net"));
            out << "*Vertices " << n << "\n*Arcs\n";
            std::uint64_t x = 12345;
            for (int k = 0; k < 200000; ++k) {
                x = x * 6364136223846793005ULL + 1442695040888963407ULL;
                out << 1 + (x >> 33) % n << ' ' << 1 + (x >> 13) % n << '\n';
            }
        }
        const auto [allBefore, selfBefore] = ProcessorTimes();
        std::uint8_t kind = 0;
        vint n1 = 0;
        if (!ReadNetworkFile(s, Path("many.net"), kind, n1, NetworkFileSettingsOf(s)))
            return -1.0;
        net1& many = *s.CurrentNetwork;
        VertexProgress progress(s, many.dimen);
        bool changed = false;
        bool ok = MergeMultipleLinesInOrder(many, SumValues, progress, changed) && changed;

        net1& sparse = Network(1500);
        for (vint v = 1; v <= 1500; ++v) {
            AddLine(s, sparse, v, v % 1500 + 1, 1, 1, 1.0, false);
            AddLine(s, sparse, v, (v * 7) % 1500 + 1, 1, 1, 1.0, false);
        }
        ok = ok && ComputeDiameter(sparse, {}).completed && ComputeGeodesics(sparse, {}).completed;
        std::vector<vint> sources(1500);
        std::iota(sources.begin(), sources.end(), 1);
        ok = ok && !ComputeDistanceDistribution(sparse, sources).stopped;
        const auto [allAfter, selfAfter] = ProcessorTimes();
        const double self = selfAfter - selfBefore;
        return ok ? (allAfter - allBefore - self) / self : -1.0;
    }
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST_F(OneProcessorTest, PinnedWorkStaysOnTheCallingThread) {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    ASSERT_EQ(sched_getaffinity(0, sizeof mask, &mask), 0);
    int first = 0;
    while (!CPU_ISSET(first, &mask))
        ++first;
    const ChildEnd end = InChild([&] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        if (sched_setaffinity(0, sizeof one, &one) != 0)
            return std::string("not pinned");
        if (UsableProcessors() != 1 || TeamSize(16) != 1)
            return std::string("teams of ") + std::to_string(UsableProcessors());
        return std::to_string(OthersShare());
    });
    ASSERT_TRUE(end.exited);
    ASSERT_NE(end.text.find_first_of("0123456789"), std::string::npos) << end.text;
    // Only a thread that gives memory back now and then runs beside it
    // (under the address sanitizer its own background thread runs too); its
    // share grows with the kernel's memory reclaim, to about 6 % on a loaded
    // machine that has been building for hours. A team would take as much as
    // the calling thread, so a quarter still tells one apart.
    const double share = std::stod(end.text);
    EXPECT_GE(share, 0.0);
    if (!kAddressSanitizer) {
        EXPECT_LT(share, 0.25);
    }
    // Unpinned, the same work is shared out: the measure sees other threads.
    if (UsableProcessors() >= 2) {
        EXPECT_GT(OthersShare(), 0.2);
    }
}

} // namespace
} // namespace vanzo
