#include "core/numeric/thread_team.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace vanzo {
namespace {

// Steps one after the other with part counts below, at and above the
// team's size (and none, and one): every part of every step runs once and
// has run when Run returns, also after the members have gone to sleep.
TEST(ThreadTeam, EveryPartRunsOnceAStep) {
    for (const std::size_t size : {1, 2, 5}) {
        ThreadTeam team(size);
        EXPECT_EQ(team.Size(), size);
        std::vector<std::atomic<int>> runs(40);
        for (int step = 0; step < 3000; ++step) {
            const std::size_t parts = static_cast<std::size_t>(step % 41);
            for (std::size_t p = 0; p < parts; ++p)
                runs[p].store(0, std::memory_order_relaxed);
            team.Run(parts, [&](std::size_t part) { runs[part].fetch_add(1); });
            for (std::size_t p = 0; p < parts; ++p)
                ASSERT_EQ(runs[p].load(), 1) << size << " " << step << " " << p;
            if (step == 1000)
                std::this_thread::sleep_for(std::chrono::milliseconds(80));
        }
    }
}

// Parts that write plain memory: what they wrote is seen after Run, and
// the parts of a step run side by side when the team has the threads.
TEST(ThreadTeam, PartsRunSideBySideAndTheirWritesAreSeen) {
    ThreadTeam team(4);
    std::vector<long> sums(team.Size(), 0);
    std::atomic<std::size_t> inside{0}, most{0};
    team.Run(team.Size(), [&](std::size_t part) {
        const std::size_t now = inside.fetch_add(1) + 1;
        std::size_t seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        // Long enough for the others to start their parts.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < until && most.load() < team.Size()) {
        }
        for (long i = 1; i <= 1000; ++i)
            sums[part] += i;
        inside.fetch_sub(1);
    });
    for (long s : sums)
        EXPECT_EQ(s, 500500);
    EXPECT_EQ(most.load(), team.Size());
}

} // namespace
} // namespace vanzo
