/*
 * Connects the shrink commands to their dialogs, command lines and the shrinking itself. The
 * connection type in the session's options decides whether a minimum, a density or nothing is
 * asked, and any type but the minimum turns into a negative rule. The Ask and Read functions fill
 * an array of values that the Run function of the same command unpacks by position, so an order
 * must be changed on both sides together.
 */
#include "transform/shrink_commands.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "transform/multiple_lines.h"
#include "transform/shrink_rules.h"

namespace vanzo {

namespace {

// The Options window's first type of connection, "Min Number of Links": the
// rule is the asked minimum; the others are a ShrinkConnection's numbers.
constexpr int MinimumLinksConnection = 0;

bool ConnectsBy(const Session& s, ShrinkConnection type) {
    return s.Options.ConnectionType == static_cast<int>(type);
}

// The rule of a line, its sign restored from a "-" anywhere in the line (the
// token's own is lost to the reader), and the density that follows rule -10
// only (0 for the other rules).
std::optional<std::string> ReadRule(std::string_view line, std::size_t& cursor, double& rule,
                                    double& density) {
    // In "-3 0 1" the token gives 3 and the sign makes it -3. The upper limit, 32765, is the
    // highest count a merged line reaches, so every accepted minimum can be met. A refusal leaves
    // rule and density untouched.
    std::int64_t read = LeadingWholeNumber(ReadToken(line, cursor));
    if (line.find('-') != std::string_view::npos)
        read = -read;
    if (read < -10 || read > LargestLineMark - 1)
        return std::string(shrink_params::Minimum.refusal);
    rule = static_cast<double>(read);
    // The density token is consumed for -10 alone; for other rules the cursor already stands at
    // the kept cluster.
    density = read == -10 ? StringToDouble(ReadToken(line, cursor)) : 0;
    return std::nullopt;
}

// The kept cluster and the partition choice (1 makes one).
void ReadKeptAndPartition(std::string_view line, std::size_t& cursor, double& kept,
                          double& makePartition) {
    kept = static_cast<double>(LeadingWholeNumber(ReadToken(line, cursor)));
    // Any number but 1 means no partition; the shrink log writes 2 for that.
    makePartition = LeadingWholeNumber(ReadToken(line, cursor)) == 1 ? 1 : 0;
}

// The density box: 0.5 proposed the first time, asked again until in 0..1.
bool AskDensity(Session& s, std::string_view caption, double& density) {
    // The hierarchy command uses this parameter as well, so its prompt and bounds serve both
    // dialogs.
    const CommandParam& p = shrink_params::ByVertexIdsParams[1];
    for (;;) {
        if (!InputReal(s, std::string(caption), std::string(p.prompt), density, p.proposedDecimals))
            return false;
        if (density >= p.low && density <= p.high)
            return true;
    }
}

} // namespace

bool MinimumAsked(const Session& s) {
    return s.Options.ConnectionType == MinimumLinksConnection;
}

bool DensityAsked(const Session& s) {
    return ConnectsBy(s, ShrinkConnection::DegreeDensity);
}

bool NeverAskedByVertexIds(const Session&) {
    return false;
}

// Connection type 3 becomes rule -3; the sign is what sends BuildShrunkNetwork to the connection
// types.
double RuleOfConnection(const Session& s, double minimum) {
    return MinimumAsked(s) ? minimum : -s.Options.ConnectionType;
}

// No minimum is asked for this command, so it is 1, which keeps every merged line.
double RuleOfVertexIds(const Session& s, double) {
    return MinimumAsked(s) ? 1 : -s.Options.ConnectionType;
}

// BuildShrunkNetwork refuses cluster values from MissingValue up, so a larger kept cluster could
// match no vertex.
double LargestKeptCluster(const Session&, std::span<const double>) {
    return static_cast<double>(MissingValue) - 1;
}

bool HasNetworkAndVertexIdsOfItsSize(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentPermutation != nullptr &&
           s.CurrentPermutation->dimen == s.CurrentNetwork->dimen;
}

bool HasNetworkWithVerticesAndHierarchy(const Session& s) {
    return s.CurrentHierarchy != nullptr && s.CurrentNetwork != nullptr &&
           s.CurrentNetwork->dimen >= 1;
}

// Returns true on every path: neither a "no" nor a failed removal stops the shrink that follows.
bool OfferSimpleNetwork(Session& s) {
    if (MinimumAsked(s) ||
        !AskYesNo(s, "Shrinking works OK if graph is simple. Do you want to make it simple?"))
        return true;
    net1* net = s.CurrentNetwork;
    net1* before = net;
    // After a failed step net goes back to the network the step started from, and the work
    // continues with that one.
    if (!RemoveLoopsOrMultipleLines(s, net, false, false, 1, true))
        net = before;
    if (ConnectsBy(s, ShrinkConnection::Complete)) {
        before = net;
        if (!RemoveLoopsOrMultipleLines(s, net, false, true, 1, true))
            net = before;
    }
    s.CurrentNetwork = net;
    return true;
}

// Fills values[0] with the minimum or values[1] with the density, where RunShrinkByHierarchy reads
// them. Other connection types open no box and succeed at once; cancelling a box returns false.
bool AskShrinkByHierarchy(Session& s, std::span<double> values, bool) {
    const std::string caption(ShrinkByHierarchyCommand.caption);
    if (MinimumAsked(s)) {
        const CommandParam& p = shrink_params::ByHierarchyParams[0];
        const auto [low, high] = WholeNumberBounds(s, p);
        auto minimum = static_cast<std::int64_t>(values[0]);
        if (!InputWholeNumber(s, caption, std::string(p.prompt), minimum, low, high))
            return false;
        values[0] = static_cast<double>(minimum);
        return true;
    }
    return !DensityAsked(s) || AskDensity(s, caption, values[1]);
}

bool AskShrinkByVertexIds(Session& s, std::span<double> values, bool) {
    return !DensityAsked(s) || AskDensity(s, ShrinkByVertexIdsCommand.caption, values[1]);
}

// The line holds rule, density, kept cluster and partition choice, but the values go rule, kept,
// density, choice, as RunShrinkByPartition takes them. "-10 0.5 0 1" gives -10, 0, 0.5, 1.
std::optional<std::string> ReadShrinkLine(std::string_view line, std::size_t& cursor,
                                          std::span<double> values) {
    std::optional<std::string> refusal = ReadRule(line, cursor, values[0], values[2]);
    if (!refusal)
        ReadKeptAndPartition(line, cursor, values[1], values[3]);
    return refusal;
}

// Here the values keep the order of the line: density at 1 and the kept cluster at 2.
std::optional<std::string> ReadShrinkByVertexIdsLine(std::string_view line, std::size_t& cursor,
                                                     std::span<double> values) {
    std::optional<std::string> refusal = ReadRule(line, cursor, values[0], values[1]);
    if (!refusal)
        ReadKeptAndPartition(line, cursor, values[2], values[3]);
    return refusal;
}

std::optional<std::string> ReadShrinkByHierarchyLine(std::string_view line, std::size_t& cursor,
                                                     std::span<double> values) {
    return ReadRule(line, cursor, values[0], values[1]);
}

bool RunShrinkByPartition(CommandRun& r, std::span<const double> values) {
    Session& s = r.s;
    return ShrinkByPartition(s, s.CurrentNetwork, static_cast<int>(values[0]), values[2],
                             static_cast<vint>(values[1]), values[3] != 0, true, true);
}

bool RunShrinkByVertexIds(CommandRun& r, std::span<const double> values) {
    // The VertexID stands as the partition for the call.
    Session& s = r.s;
    clu1* partition = s.CurrentPartition;
    s.CurrentPartition = s.CurrentPermutation;
    const bool done =
        ShrinkByPartition(s, s.CurrentNetwork, static_cast<int>(values[0]), values[1],
                          static_cast<vint>(values[2]), values[3] != 0, true, true, true);
    // The former partition comes back whether or not the shrink succeeded.
    s.CurrentPartition = partition;
    return done;
}

bool RunShrinkByHierarchy(CommandRun& r, std::span<const double> values) {
    Session& s = r.s;
    return ShrinkByHierarchy(s, s.CurrentNetwork, static_cast<int>(values[0]), values[1]);
}

} // namespace vanzo
