// Work that threads do while the calling thread watches over it: the
// calling thread stays free to let window messages through, to write
// progress and to pass on a stop, however long one piece of the work takes.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace vanzo {

// How often the calling thread looks in while the threads work.
inline constexpr std::chrono::milliseconds WatchInterval{40};

// Runs work(part) for part 0..parts-1 on threads of their own while the
// calling thread calls watch() every WatchInterval; a watch that returns
// false raises stop, which the work reads to end early. A part whose thread
// cannot be started runs on the calling thread afterwards, unwatched. An
// exception of the work (memory running out) stops the other parts and is
// thrown again on the calling thread. Returns false when the work was
// stopped.
template <class Work, class Watch>
bool WatchedSideBySide(std::size_t parts, std::atomic<bool>& stop, Work work, Watch watch) {
    std::mutex m;
    std::condition_variable finished;
    std::size_t running = 0;
    std::exception_ptr failure;
    std::vector<std::thread> workers;
    std::vector<std::size_t> left;
    workers.reserve(parts);
    left.reserve(parts);
    for (std::size_t part = 0; part < parts; ++part) {
        try {
            {
                const std::lock_guard<std::mutex> lock(m);
                ++running;
            }
            workers.emplace_back([&, part] {
                try {
                    work(part);
                } catch (...) {
                    // Passed on to the calling thread (memory running out).
                    const std::lock_guard<std::mutex> lock(m);
                    if (!failure)
                        failure = std::current_exception();
                    stop = true;
                }
                const std::lock_guard<std::mutex> lock(m);
                --running;
                finished.notify_all();
            });
        } catch (const std::system_error&) {
            const std::lock_guard<std::mutex> lock(m);
            --running;
            left.push_back(part);
        }
    }
    {
        std::unique_lock<std::mutex> lock(m);
        while (running > 0) {
            if (finished.wait_for(lock, WatchInterval, [&] { return running == 0; }))
                break;
            lock.unlock();
            try {
                if (!watch())
                    stop = true;
            } catch (...) {
                // The threads end first: they use what this frame holds.
                stop = true;
                lock.lock();
                if (!failure)
                    failure = std::current_exception();
                continue;
            }
            lock.lock();
        }
    }
    for (std::thread& worker : workers)
        worker.join();
    if (failure)
        std::rethrow_exception(failure);
    for (std::size_t part : left)
        if (!stop)
            work(part);
    return !stop;
}

// fn() on a thread of its own while the calling thread calls watch() every
// WatchInterval (for a step that cannot stop, such as building the
// adjacency lists of a large network before its searches).
template <class Fn, class Watch> void WatchedCall(Fn fn, Watch watch) {
    std::atomic<bool> stop{false};
    WatchedSideBySide(
        1, stop, [&](std::size_t) { fn(); },
        [&] {
            watch();
            return true;
        });
}

} // namespace vanzo
