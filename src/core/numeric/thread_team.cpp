#include "core/numeric/thread_team.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace vanzo {

namespace {

using Shared = ThreadTeam::Shared;

constexpr std::uint64_t StepOf(std::uint64_t work) {
    return work >> 32;
}
constexpr std::uint64_t PartsOf(std::uint64_t work) {
    return (work >> 16) & 0xffff;
}
constexpr std::uint64_t NextOf(std::uint64_t work) {
    return work & 0xffff;
}

// How long a member spins for the next step before it sleeps: a thread
// woken from sleep can take milliseconds to run again (in a virtual
// machine), longer than most steps take.
constexpr auto SpinTime = std::chrono::milliseconds(50);

void Pause() {
#if defined(__x86_64__)
    _mm_pause();
#endif
}

// Takes and runs parts of the step numbered step while there are any.
void TakeParts(Shared& s, std::uint64_t step) {
    std::uint64_t work = s.work.load(std::memory_order_acquire);
    for (;;) {
        if (StepOf(work) != step || NextOf(work) >= PartsOf(work))
            return;
        if (!s.work.compare_exchange_weak(work, work + 1, std::memory_order_acquire))
            continue;
        s.call(s.fn, static_cast<std::size_t>(NextOf(work)));
        s.done.fetch_add(1, std::memory_order_release);
        work = s.work.load(std::memory_order_acquire);
    }
}

void Member(std::shared_ptr<Shared> shared) {
    Shared& s = *shared;
    std::uint64_t seen = 0;
    for (;;) {
        std::uint64_t work = s.work.load(std::memory_order_acquire);
        const auto until = std::chrono::steady_clock::now() + SpinTime;
        for (std::size_t spins = 0; StepOf(work) == StepOf(seen); ++spins) {
            if (spins % 1024 == 1023 && std::chrono::steady_clock::now() > until)
                s.work.wait(work, std::memory_order_acquire);
            else
                Pause();
            work = s.work.load(std::memory_order_acquire);
        }
        seen = work;
        if (s.stop.load())
            return;
        TakeParts(s, StepOf(work));
    }
}

} // namespace

ThreadTeam::ThreadTeam(std::size_t size)
    : size_(std::max<std::size_t>(size, 1)), shared_(std::make_shared<Shared>()) {
    for (std::size_t m = 1; m < size_; ++m) {
        try {
            std::thread(Member, shared_).detach();
            ++members_;
        } catch (const std::system_error&) {
            break;
        }
    }
}

ThreadTeam::~ThreadTeam() {
    Shared& s = *shared_;
    s.stop.store(true);
    // A new step wakes the members to see stop.
    s.work.fetch_add(std::uint64_t{1} << 32);
    s.work.notify_all();
}

void ThreadTeam::Start(std::size_t parts, void* fn, Call call) {
    Shared& s = *shared_;
    // Parts beyond the 16 bits of a step run as further steps.
    for (std::size_t first = 0; first < parts; first += 0xffff) {
        const std::size_t count = std::min<std::size_t>(parts - first, 0xffff);
        struct Shifted {
            void* fn;
            Call call;
            std::size_t first;
        } shifted{fn, call, first};
        s.fn = first == 0 ? fn : &shifted;
        s.call = first == 0 ? call : [](void* f, std::size_t part) {
            const Shifted& h = *static_cast<Shifted*>(f);
            h.call(h.fn, h.first + part);
        };
        s.done.store(0, std::memory_order_relaxed);
        const std::uint64_t step = StepOf(s.work.load(std::memory_order_relaxed)) + 1;
        s.work.store(step << 32 | std::uint64_t{count} << 16, std::memory_order_release);
        s.work.notify_all();
        TakeParts(s, step);
        while (s.done.load(std::memory_order_acquire) < count)
            Pause();
    }
}

} // namespace vanzo
