/*
 * Connects the vertex renumbering operations to the command frame: checks decide whether a command
 * may run, and the run functions unpack selections, texts and numeric values into the operation's
 * arguments. The vertex for the arcs travels as a double in values[0].
 */
#include "transform/vertex_renumbering_commands.h"

#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"

namespace vanzo {

bool HasNetworkAndPermutationOfItsSize(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentPermutation != nullptr &&
           s.CurrentPermutation->dimen == s.CurrentNetwork->dimen;
}

bool RunReorderNetwork(CommandRun& r, std::span<const double>) {
    ReorderNetwork(r.s);
    return true;
}

bool RunRemoveVertices(CommandRun& r, std::span<const double> values) {
    RemoveVertices(r.s, r.selections[0], values[0] != 0);
    return true;
}

bool RunExtractTwoMode(CommandRun& r, std::span<const double>) {
    ExtractTwoMode(r.s, r.texts[0], r.texts[1]);
    return true;
}

bool AskArcsVertex(Session& s, std::span<double> values, bool) {
    auto v = static_cast<vint>(values[0]);
    // Takes the proposed number in and gives the chosen one back in v; when it fails, values[0]
    // keeps the proposal.
    if (!InputVertexNumber(s, v, "Select vertex"))
        return false;
    values[0] = static_cast<double>(v);
    return true;
}

std::optional<std::string> RefuseArcsVertex(const Session& s, std::span<const double> values) {
    // Needs a current network. The bounds are inclusive: with 10 vertices, 1 and 10 pass, while 0
    // and 11 are refused.
    if (values[0] < 1 || values[0] > static_cast<double>(s.CurrentNetwork->dimen))
        return std::string{};
    return std::nullopt;
}

bool RunArcsFromVertex(CommandRun& r, std::span<const double> values) {
    AddArcsVertexCluster(r.s, static_cast<vint>(values[0]), true);
    return true;
}

bool RunArcsToVertex(CommandRun& r, std::span<const double> values) {
    AddArcsVertexCluster(r.s, static_cast<vint>(values[0]), false);
    return true;
}

} // namespace vanzo
