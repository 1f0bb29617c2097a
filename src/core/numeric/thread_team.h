// A team of threads kept for one piece of work that runs many short steps
// side by side (a breadth-first search's levels): starting threads for each
// step costs a few hundred microseconds, a waiting team a few. Between steps
// the members spin for a while, then sleep until the next step.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vanzo {

class ThreadTeam {
public:
    // size threads in all: the caller and size - 1 members (fewer when the
    // system starts no more: the parts are shared among those there are).
    explicit ThreadTeam(std::size_t size);
    // The members are told to go and not waited for.
    ~ThreadTeam();
    ThreadTeam(const ThreadTeam&) = delete;
    ThreadTeam& operator=(const ThreadTeam&) = delete;

    // The size asked for (at least 1): what work is cut into, so that how
    // it is cut does not depend on the threads the system gave.
    std::size_t Size() const { return size_; }

    // Runs fn(part) for part 0..parts-1 and returns when all are done; the
    // caller and the members take parts in turn, so parts must not wait for
    // one another. fn must not throw, nor run a step of the same team.
    template <class Fn> void Run(std::size_t parts, Fn&& fn) {
        if (parts <= 1 || members_ == 0) {
            for (std::size_t part = 0; part < parts; ++part)
                fn(part);
            return;
        }
        Start(parts, &fn, [](void* f, std::size_t part) { (*static_cast<Fn*>(f))(part); });
    }

    using Call = void (*)(void*, std::size_t);
    // What the caller and the members share; the members hold it as long
    // as they run.
    struct Shared {
        // The step (high 32 bits), its part count (next 16) and the next
        // part to take (low 16) in one word, so that a part is only ever
        // taken from the step it belongs to.
        std::atomic<std::uint64_t> work{0};
        std::atomic<std::size_t> done{0};
        void* fn = nullptr;
        Call call = nullptr;
        std::atomic<bool> stop{false};
    };

private:
    void Start(std::size_t parts, void* fn, Call call);

    std::size_t size_ = 1, members_ = 0;
    std::shared_ptr<Shared> shared_;
};

} // namespace vanzo
