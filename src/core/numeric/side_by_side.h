// Work cut into parts that threads do side by side, for the readers of
// large files, and memory let go beside the work.
#pragma once

#include <cstddef>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace vanzo {

// Runs fn(part) for part 0..parts-1 and returns when all are done: part 0
// on the calling thread, the others on threads of their own (or on the
// calling thread, after part 0, when no thread can be started).
template <class Fn> void SideBySide(std::size_t parts, Fn fn) {
    std::vector<std::thread> workers;
    std::vector<std::size_t> left;
    for (std::size_t part = 1; part < parts; ++part) {
        try {
            workers.emplace_back(fn, part);
        } catch (const std::system_error&) {
            left.push_back(part);
        }
    }
    if (parts > 0)
        fn(std::size_t{0});
    for (std::size_t part : left)
        fn(part);
    for (std::thread& worker : workers)
        worker.join();
}

// Lets go of a large block on a thread of its own and returns at once:
// giving that much memory back to the system takes milliseconds. Released
// here when no thread can be started.
template <class T, class D> void ReleaseAside(std::unique_ptr<T, D> block) {
    try {
        std::thread([held = std::move(block)]() mutable { held.reset(); }).detach();
    } catch (const std::system_error&) {
    }
}

} // namespace vanzo
