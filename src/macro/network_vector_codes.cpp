// The lines of the commands that combine a network with vectors, compute
// partitions from a network, change a network by vectors and scalars, and
// seriate and clump: N, C, P and V rows. Every row checks what its line
// carries as strictly as the menu command checks the current objects, since
// the procedures themselves read the objects unchecked.
#include "core/command_frame.h"
#include "core/number_text.h"
#include "core/partition_arrays.h"
#include "core/session.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"
#include "partitionops/network_vectors.h"

namespace vanzo {

namespace {

constexpr std::optional<MacroRole> None = std::nullopt;

bool Refuse(MacroCall& c, const std::string& text) {
    ShowWarning(c.s, text);
    return false;
}

template <class T> T* Numbered(T* head, std::int64_t number) {
    for (; head != nullptr; head = head->nasl)
        if (head->oznaka_tabele == number)
            return head;
    return nullptr;
}

// The direction token; the direction mode keeps it after the line.
void Direction(MacroCall& c, std::size_t at) {
    c.s.DirectionMode = static_cast<std::uint8_t>(c.arg(at).whole);
}

bool VectorOfNetworkSize(MacroCall& c) {
    return c.s.CurrentVector->dimen == c.s.CurrentNetwork->dimen ||
           Refuse(c, "Network and Vector of equal size needed.");
}

// ---- V: network and vector.

template <bool IsMax> bool VecMinMax(MacroCall& c) {
    if (!VectorOfNetworkSize(c))
        return false;
    Direction(c, 2);
    NeighboursMinMax(c.s, c.arg(3).truth, IsMax, true);
    return true;
}
bool VecSum(MacroCall& c) {
    if (!VectorOfNetworkSize(c))
        return false;
    Direction(c, 2);
    NeighboursSum(c.s, c.arg(3).truth, true);
    return true;
}
bool LineSum(MacroCall& c) {
    Direction(c, 1);
    NeighboursSum(c.s, false, false);
    return true;
}
template <bool IsMax> bool LineMinMax(MacroCall& c) {
    Direction(c, 1);
    NeighboursMinMax(c.s, false, IsMax, false);
    return true;
}
bool GetCoord(MacroCall& c) {
    const std::int64_t axis = c.arg(1).whole;
    if (axis < 1 || axis > 3)
        return Refuse(c, "Coordinate must be 1 (x), 2 (y) or 3 (z).");
    return GetCoordinate(c.s, static_cast<int>(axis)) ||
           Refuse(c, "Network with vertex coordinates needed.");
}
bool GetAllCoord(MacroCall& c) {
    return GetAllCoordinates(c.s) || Refuse(c, "Network with vertex coordinates needed.");
}
bool GetLoopsRow(MacroCall& c) {
    GetLoops(c.s);
    return true;
}
bool NetVec(MacroCall& c) {
    const net1& net = *c.s.CurrentNetwork;
    const vint needed = net.dimen2 > 0 ? net.dimen - net.dimen2 : net.dimen;
    if (c.s.CurrentVector->dimen != needed)
        return Refuse(c, "Network and compatible Vector needed.");
    MultiplyNetworkByVector(c.s, static_cast<vint>(c.arg(2).whole));
    return true;
}
bool HarmFunc(MacroCall& c) {
    const Session& s = c.s;
    const vint n = s.CurrentNetwork->dimen;
    if (s.CurrentVector->dimen != n || s.CurrentPermutation->dimen != n ||
        s.CurrentPartition->dimen != n)
        return Refuse(c, "Network, Vector, Partition and Permutation of equal size needed.");
    if (!IsPermutation(s.CurrentPermutation->p, n))
        return Refuse(c, "This is not a valid Permutation.");
    Direction(c, 4);
    HarmonicFunction(c.s, c.arg(5).truth, c.arg(6).truth);
    return true;
}
bool AssortVec(MacroCall& c) {
    vec* first = Numbered(c.s.VectorList, c.arg(1).whole);
    vec* second = Numbered(c.s.VectorList, c.arg(2).whole);
    if (first == nullptr || second == nullptr || first->dimen != second->dimen)
        return false;
    if (first->dimen != c.s.CurrentNetwork->dimen)
        return Refuse(c, "Network and (two) Vector(s) of equal size needed.");
    AssortativityByVectors(c.s, *first, *second);
    return true;
}

// ---- C: network and vector.

bool Diffus(MacroCall& c) {
    const Session& s = c.s;
    const vint n = s.CurrentNetwork->dimen;
    const skupina& cluster = *s.CurrentCluster;
    if (s.CurrentVector->dimen != n || cluster.k == nullptr)
        return Refuse(c, "Network, Vector (of equal size) and nonempty Cluster needed.");
    for (const stacktype* node = cluster.k->nasl;; node = node->nasl) {
        if (node->id < 1 || node->id > n)
            return Refuse(c, "Value in Cluster: " + IntToString(node->id) +
                                 " larger than dimension of Network.");
        if (node == cluster.k)
            break;
    }
    DiffusionPartition(c.s);
    return true;
}

constexpr MacroCommandRow VectorRows[] = {
    {NeighboursSumCode.word, CodeMatch::Whole, 0, "net vec byte TRUEany", None, &VecSum},
    {NeighboursMinCode.word, CodeMatch::Whole, 0, "net vec byte TRUEany", None, &VecMinMax<false>},
    {NeighboursMaxCode.word, CodeMatch::Whole, 0, "net vec byte TRUEany", None, &VecMinMax<true>},
    {LineSumCode.word, CodeMatch::Whole, 0, "net byte", None, &LineSum},
    {LineMinCode.word, CodeMatch::Whole, 0, "net byte", None, &LineMinMax<false>},
    {LineMaxCode.word, CodeMatch::Whole, 0, "net byte", None, &LineMinMax<true>},
    {GetLoopsCode.word, CodeMatch::Whole, 0, "net", None, &GetLoopsRow},
    {GetCoordinateCode.word, CodeMatch::Whole, 0, "net byte", None, &GetCoord},
    {GetAllCoordinatesCode.word, CodeMatch::Whole, 0, "net int", None, &GetAllCoord},
    {NetworkTimesVectorCode.word, CodeMatch::Whole, 0, "net vec int", None, &NetVec},
    {HarmonicFunctionCode.word, CodeMatch::Whole, 0, "net vec perm part byte TRUEany TRUEany", None,
     &HarmFunc},
    {AssortativityByVectorsCode.word, CodeMatch::Whole, 0, "net vec vec2", None, &AssortVec},
};

constexpr MacroCommandRow PartitionRows[] = {
    {DiffusionPartitionCode.word, CodeMatch::Whole, 0, "net vec clu", None, &Diffus},
};

} // namespace

std::span<const MacroCommandRow> NetworkVectorRows(char kind) {
    switch (kind) {
    case 'C':
        return PartitionRows;
    case 'V':
        return VectorRows;
    default:
        return {};
    }
}

} // namespace vanzo
