// A mark of the object lists at the start of a command, so that a command
// that cannot finish (it ran out of memory) can be undone: the objects it
// appended are unlinked and freed, the current objects and the counters are
// as they were.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vanzo {

struct ObjectStore;

class ObjectsMark {
public:
    explicit ObjectsMark(const ObjectStore& s);

    // Frees every object of a list that the mark does not hold and puts the
    // current objects and counters back. Allocates nothing, so it works
    // with memory exhausted. The number of objects freed.
    std::int64_t RollBack(ObjectStore& s) const;

private:
    // The objects of each list, sorted: networks, partitions, permutations,
    // clusters, hierarchies, vectors.
    std::array<std::vector<const void*>, 6> held_;
    std::array<const void*, 9> current_{};
    std::array<std::int32_t, 6> counters_{};
};

} // namespace vanzo
