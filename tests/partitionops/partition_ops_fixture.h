// The session fixture with readers of the objects the partition commands make.
#pragma once

#include "support/session_fixture.h"

#include "platform/random.h"

#include <vector>

namespace vanzo {

// Copies model objects into plain vectors that tests can compare with literals. Element 0 of the
// stored arrays is skipped, so vertex 1 lands at index 0. The readers of current objects follow
// the session's pointers unchecked, so a command must have made one first.
class PartitionOpsTest : public SessionTest {
protected:
    static std::vector<vint> Values(const clu1* p) { return {p->p.begin() + 1, p->p.end()}; }
    static std::vector<double> Values(const vec* v) { return {v->p.begin() + 1, v->p.end()}; }
    std::vector<vint> CurrentValues() const { return Values(s.CurrentPartition); }
    std::vector<vint> PermutationValues() const { return Values(s.CurrentPermutation); }
    static std::vector<vint> Members(const skupina& c) {
        std::vector<vint> m;
        if (c.k == nullptr)
            return m;
        // The list is circular and is read from the node after the stored one. The test comes
        // after the step because the start is also the end.
        const stacktype* node = c.k->nasl;
        do {
            m.push_back(node->id);
            node = node->nasl;
        } while (node != c.k->nasl);
        return m;
    }
    Random rng{7};
};

using Ints = std::vector<vint>;
using Lines = std::vector<std::string>;

} // namespace vanzo
