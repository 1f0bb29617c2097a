// Limits the calling thread, and the threads it starts meanwhile, to the
// first `count` of the processors it may use, while the object lives: the
// program sizes its teams by the usable processors.
#pragma once

#include <sched.h>

namespace vanzo {

class PinnedProcessors {
public:
    explicit PinnedProcessors(int count) {
        CPU_ZERO(&all_);
        sched_getaffinity(0, sizeof all_, &all_);
        cpu_set_t some;
        CPU_ZERO(&some);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu)
            if (CPU_ISSET(cpu, &all_)) {
                CPU_SET(cpu, &some);
                ++taken;
            }
        sched_setaffinity(0, sizeof some, &some);
    }
    ~PinnedProcessors() { sched_setaffinity(0, sizeof all_, &all_); }
    PinnedProcessors(const PinnedProcessors&) = delete;
    PinnedProcessors& operator=(const PinnedProcessors&) = delete;

    // The processors the calling thread may use.
    static int Allowed() {
        cpu_set_t set;
        CPU_ZERO(&set);
        sched_getaffinity(0, sizeof set, &set);
        return CPU_COUNT(&set);
    }

private:
    cpu_set_t all_;
};

} // namespace vanzo
