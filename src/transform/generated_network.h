// What every generator of new networks shares: the proposed number of
// vertices, the check of the memory a requested size needs, and the new
// network itself with its vertex records.
#pragma once

#include "core/base/edition.h"
#include "core/model/network.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vanzo {

struct Session;
class Random;

// The number of vertices a generator's dialog proposes: that of the current
// network, else of the current partition, permutation (VertexID) or vector,
// else fallback.
vint ProposedVertexCount(const Session& s, vint fallback);

// True when a network of n vertices and m lines (and extraBytes of working
// storage) fits in memory; otherwise "Not enough memory ..." is shown.
[[nodiscard]] bool CheckGeneratedSize(Session& s, std::int64_t n, std::int64_t m,
                                      std::int64_t extraBytes = 0);

// Where the vertices of a new network stand.
enum class Placement { Origin, Circle };

// A new network of n vertices that becomes the current network, without
// lines; in the standard edition every vertex gets its record "v<i>",
// placed as asked, all sharing one empty description.
net1& MakeGeneratedNetwork(Session& s, vint n, Placement placement, vint firstModeSize = 0);
// The records of vertices from..to placed on the circle of `points` points.
void PlaceOnCircle(net1& net, vint from, vint to, vint points);

// Adds a line of value 1, relation 1, mark 1 and no label.
inline linesp AddGeneratedLine(net1& net, vint from, vint to, bool isEdge) {
    return AddLine(net, from, to, 1, 1, 1.0, isEdge);
}

// The input dialog of a generator: shows the fields with their texts until
// check finds them valid (nothing) or the user cancels (false). A refusal is
// shown as a warning and the dialog comes back with the texts as typed.
using FieldsCheck = std::function<std::optional<std::string>(const std::vector<std::string>&)>;
bool AskGeneratorFields(Session& s, const std::string& caption,
                        const std::vector<std::string>& prompts, std::vector<std::string>& values,
                        const FieldsCheck& check);

// The refusal of a number of vertices outside 1 .. infinity - 2.
std::string VertexCountRefusal();

// Adds many lines of value 1 (relation 1, mark 1, no label) in the order
// given, as AddGeneratedLine would one by one. The lines wait in a small
// buffer, so that the rings they join are fetched from memory ahead of
// their turn: large random networks are memory-bound, not compute-bound.
class GeneratedLines {
public:
    GeneratedLines(net1& net, bool isEdge) : net_(net), isEdge_(isEdge) {}
    GeneratedLines(const GeneratedLines&) = delete;
    GeneratedLines& operator=(const GeneratedLines&) = delete;
    ~GeneratedLines() { Flush(); }

    void Add(vint from, vint to) {
        pending_[count_++] = {from, to};
        if (count_ == Capacity)
            Flush();
    }
    // Adds the lines still waiting.
    void Flush();

private:
    static constexpr int Capacity = 256;
    net1& net_;
    bool isEdge_;
    struct Pair {
        vint from, to;
    };
    Pair pending_[Capacity];
    int count_ = 0;
};

// The generators that reseed do it from the clock, so that a replayed line
// makes another network with the same parameters.
void Reseed(Random& random);

} // namespace vanzo
