// Work over the vertices 1..n shared out to threads in chunks taken in turn,
// so that a few costly vertices do not hold one thread up.
#pragma once

#include "core/base/edition.h"
#include "core/numeric/side_by_side.h"
#include "platform/processors.h"

#include <algorithm>
#include <atomic>
#include <functional>

namespace vanzo {

// The number of threads worth starting for work of about `work` steps.
inline std::size_t ThreadsFor(double work) {
    if (work < 4e6)
        return 1;
    return TeamSize(16);
}

// work(part, v) for every vertex v 1..n, each exactly once; progress(v) is
// called now and then on the calling thread only (part 0).
template <class Work>
void ForVerticesInChunks(vint n, std::size_t parts, Work work,
                         const std::function<void(vint)>& progress = {}) {
    constexpr vint Chunk = 256;
    std::atomic<vint> next{1};
    SideBySide(parts, [&](std::size_t part) {
        for (;;) {
            const vint first = next.fetch_add(Chunk, std::memory_order_relaxed);
            if (first > n)
                return;
            const vint last = std::min<vint>(n, first + Chunk - 1);
            for (vint v = first; v <= last; ++v)
                work(part, v);
            if (part == 0 && progress)
                progress(last);
        }
    });
}

} // namespace vanzo
