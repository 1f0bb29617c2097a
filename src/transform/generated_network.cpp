/*
 * Provides the steps a generator takes around its own algorithm: ask for parameters, check the
 * memory, make an empty current network and fill it with lines. The size check belongs before
 * MakeGeneratedNetwork, which does no check itself. GeneratedLines holds lines back in a buffer,
 * so the network is complete only after Flush or the destructor has run.
 */
#include "transform/generated_network.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/numeric/geometry.h"
#include "core/text/number_text.h"
#include "platform/random.h"

#include <memory>
#include <string>

namespace vanzo {

vint ProposedVertexCount(const Session& s, vint fallback) {
    if (s.CurrentNetwork != nullptr)
        return s.CurrentNetwork->dimen;
    if (s.CurrentPartition != nullptr)
        return s.CurrentPartition->dimen;
    if (s.CurrentPermutation != nullptr)
        return s.CurrentPermutation->dimen;
    if (s.CurrentVector != nullptr)
        return s.CurrentVector->dimen;
    return fallback;
}

// The sum is formed in double because the products could overflow 64-bit integers.
bool CheckGeneratedSize(Session& s, std::int64_t n, std::int64_t m, std::int64_t extraBytes) {
    // One figure: the vertices, the lines and the working storage in bytes.
    const double bytes =
        (static_cast<double>(n) + 1) * static_cast<double>(BytesPerNetworkVertex()) +
        static_cast<double>(m) * static_cast<double>(LineRecordSize()) +
        static_cast<double>(extraBytes);
    const std::string message = "Not enough memory for a network of " + IntToString(n) +
                                " vertices and " + IntToString(m) + " lines!";
    // The bound lies below the largest 64-bit integer, about 9.22e18, so the conversion further
    // down stays in range. Negative counts get the same warning.
    if (n < 0 || m < 0 || bytes > 9.0e18) {
        ShowWarning(s, message);
        return false;
    }
    return CheckMemoryFor(s, static_cast<std::int64_t>(bytes), 1, message);
}

void PlaceOnCircle(net1& net, vint from, vint to, vint points) {
    if (FullVertexData) {
        for (vint v = from; v <= to; ++v) {
            datav& record = *net.vd[static_cast<std::size_t>(v)];
            record.x = ShadeCos(v, points);
            record.y = ShadeSin(v, points);
        }
    }
}

// The network becomes current only after its rings are cleared and its records filled in. The
// returned reference is to that same network.
net1& MakeGeneratedNetwork(Session& s, vint n, Placement placement, vint firstModeSize) {
    net1* made = nullptr;
    NewNetwork(s, made, n, firstModeSize);
    ClearAdjacency(*made);
    SetDefaultVertexData(*made, std::string());
    if (placement == Placement::Circle)
        PlaceOnCircle(*made, 1, n, n);
    s.CurrentNetwork = made;
    return *made;
}

bool AskGeneratorFields(Session& s, const std::string& caption,
                        const std::vector<std::string>& prompts, std::vector<std::string>& values,
                        const FieldsCheck& check) {
    // Each round copies the texts as last typed into the session's dialog values, as far as both
    // lists reach, so a refused entry can be corrected instead of retyped.
    for (;;) {
        for (std::size_t i = 0; i < values.size() && i < s.DialogValues.size(); ++i)
            s.DialogValues[i] = values[i];
        if (!InputQueryDialog(s, caption, prompts, values))
            return false;
        const std::optional<std::string> refusal = check(values);
        if (!refusal)
            return true;
        ShowWarning(s, *refusal);
    }
}

std::string VertexCountRefusal() {
    return "Input Number of Vertices [1.." + IntToString(Infinity - 2) + "].";
}

void GeneratedLines::Flush() {
    // Two steps ahead: first the ring entries of both ends, then the lines
    // they point to (the lines a new line is linked behind).
    constexpr int entries = 32;
    constexpr int rings = 16;
    for (int k = 0; k < count_; ++k) {
        if (k + entries < count_) {
            __builtin_prefetch(&net_.vl[static_cast<std::size_t>(pending_[k + entries].from)]);
            __builtin_prefetch(&net_.vl[static_cast<std::size_t>(pending_[k + entries].to)]);
        }
        if (k + rings < count_) {
            // An empty ring has no line to fetch.
            if (const lines* e = net_.vl[static_cast<std::size_t>(pending_[k + rings].from)])
                __builtin_prefetch(e, 1);
            if (const lines* e = net_.vl[static_cast<std::size_t>(pending_[k + rings].to)])
                __builtin_prefetch(e, 1);
        }
        AddGeneratedLine(net_, pending_[k].from, pending_[k].to, isEdge_);
    }
    // Without this reset the destructor would add the same lines a second time.
    count_ = 0;
}

void Reseed(Random& random) {
    random.SeedFromClock();
}

} // namespace vanzo
