#include "analysis/object_info_commands.h"

#include "analysis/cluster_info.h"
#include "analysis/partition_info.h"
#include "analysis/permutation_info.h"
#include "analysis/vector_info.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "platform/dialogs.h"

#include <cstdint>

namespace vanzo {

namespace {

int WholeOf(double value) {
    return static_cast<int>(static_cast<std::int64_t>(value));
}

// A line of the variant that names a network after the object: the network
// must be in memory (now current) and of the object's dimension; false,
// having said so, when it is not.
bool LineNetworkFits(CommandRun& r, vint dimension, const char* message) {
    if (r.codeAsRead.empty() || !CarriedOnLine(object_info_params::InfoNetwork[0], r.codeAsRead))
        return true;
    if (r.networks[0] != nullptr && r.s.CurrentNetwork != nullptr &&
        r.s.CurrentNetwork->dimen == dimension)
        return true;
    DialogsOf(r.s).ShowMessage(message);
    return false;
}

// The answer of highest/lowest values that reads back as this count and
// first rank.
std::string HighestLowestText(int count, int first) {
    if (count == 0 || first <= 1)
        return IntToString(count);
    return IntToString(first) + " " + IntToString(count);
}

} // namespace

bool HasNonEmptyPermutation(const Session& s) {
    return s.CurrentPermutation != nullptr && s.CurrentPermutation->dimen > 0;
}

bool HasNonEmptyCluster(const Session& s) {
    return s.CurrentCluster != nullptr && s.CurrentCluster->dimen >= 1;
}

bool RunPermutationInfo(CommandRun& r, std::span<const double>) {
    PermutationInfoCommand(r.s, *r.s.CurrentPermutation);
    return true;
}

bool RunVertexIdInfo(CommandRun& r, std::span<const double>) {
    VertexIdInfoCommand(r.s, *r.s.CurrentPermutation);
    return true;
}

bool RunClusterInfo(CommandRun& r, std::span<const double>) {
    ClusterInfoCommand(r.s, *r.s.CurrentCluster);
    return true;
}

bool HasNonEmptyHierarchy(const Session& s) {
    return s.CurrentHierarchy != nullptr && s.CurrentHierarchy->dimen > 0;
}

// The line's report counts and starts as its lines always have (11); the
// menu's, asking the minimum frequency, from 0.
bool RunHierarchyInfo(CommandRun& r, std::span<const double> values) {
    const int from = r.fromMenu ? 0 : 11;
    HierarchyInfoCommand(r.s, from, from, static_cast<int>(values[0]));
    return true;
}

bool HasNonEmptyPartition(const Session& s) {
    return s.CurrentPartition != nullptr && s.CurrentPartition->dimen >= 1;
}

bool HasNonEmptyVector(const Session& s) {
    return s.CurrentVector != nullptr && s.CurrentVector->dimen >= 1;
}

bool AskPartitionInfoValues(Session& s, std::span<double> values, bool) {
    PartitionInfoAnswers answers{WholeOf(values[2]),
                                 HighestLowestText(WholeOf(values[0]), WholeOf(values[1]))};
    int count = 0;
    int first = 1;
    int minFrequency = 1;
    if (!AskPartitionInfo(s, answers, count, first, minFrequency))
        return false;
    values[0] = count;
    values[1] = first;
    values[2] = minFrequency;
    return true;
}

bool RunPartitionInfo(CommandRun& r, std::span<const double> values) {
    const clu1& partition = *r.s.CurrentPartition;
    if (!LineNetworkFits(r, partition.dimen,
                         "Network of same dimension as partition must be selected!"))
        return false;
    PartitionInfoCommand(r.s, partition, WholeOf(values[0]), WholeOf(values[1]),
                         WholeOf(values[2]));
    return true;
}

// The line's intervals become the shared text ("#1" for none); the menu
// item's report asks them, whatever a replayed line left.
bool RunVectorInfo(CommandRun& r, std::span<const double> values) {
    const vec& v = *r.s.CurrentVector;
    if (!LineNetworkFits(r, v.dimen, "Network of same dimension as vector must be selected!"))
        return false;
    r.s.LineBuffer.clear();
    if (!r.fromMenu)
        r.s.LineBuffer = r.texts[0].empty() ? "#1" : r.texts[0];
    VectorInfoCommand(r.s, v, WholeOf(values[0]), WholeOf(values[1]));
    return true;
}

} // namespace vanzo
