/*
 * Turns the values a network command has collected into calls on the session's current network.
 * Each handler reads its limits and the new-network choice from the values span, calls one
 * transformation and returns whether the command succeeded; the definitions in the header hold
 * pointers to these handlers. No handler tests for a current network or for the length of the
 * span, so both must be settled before it runs. Two lookups at the end pick a definition by the
 * rule word inside a longer code word.
 */
#include "transform/transform_commands.h"

#include "core/frame/session.h"
#include "core/text/format_real.h"

namespace vanzo {

namespace {

// Fits only commands whose single value is the new-network choice; the ones with limits carry the
// choice after them, in values[1] or values[2].
bool AsNew(std::span<const double> values) {
    return values[0] != 0;
}

} // namespace

bool HasOneModeNetwork(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen2 == 0;
}

// The session's own pointer goes in by reference, so a new network can take its place as the
// current one.
bool RunTranspose(CommandRun& r, std::span<const double> values) {
    TransposeNetwork(r.s, r.s.CurrentNetwork, AsNew(values));
    return true;
}

bool RunEdgesToArcs(CommandRun& r, std::span<const double> values) {
    TransformEdgesToArcs(r.s, r.s.CurrentNetwork, AsNew(values));
    return true;
}

bool RunArcsToEdges(CommandRun& r, std::span<const double> values) {
    TransformArcsToEdges(r.s, r.s.CurrentNetwork, AsNew(values));
    return true;
}

// The first flag selects what goes: true for edges here, false for arcs in RunRemoveArcs.
bool RunRemoveEdges(CommandRun& r, std::span<const double> values) {
    RemoveAllEdgesOrArcs(r.s, r.s.CurrentNetwork, AsNew(values), true, true);
    return true;
}

bool RunRemoveArcs(CommandRun& r, std::span<const double> values) {
    RemoveAllEdgesOrArcs(r.s, r.s.CurrentNetwork, AsNew(values), false, true);
    return true;
}

bool RunRemoveLower(CommandRun& r, std::span<const double> values) {
    RemoveTriangle(r.s, r.s.CurrentNetwork, AsNew(values), false);
    return true;
}

bool RunRemoveUpper(CommandRun& r, std::span<const double> values) {
    RemoveTriangle(r.s, r.s.CurrentNetwork, AsNew(values), true);
    return true;
}

// BidirectedArcsToEdges numbers its rules 1 for the sum, 2 for the minimum and 3 for the maximum.
bool RunBidirectedToEdgesSum(CommandRun& r, std::span<const double> values) {
    BidirectedArcsToEdges(r.s, r.s.CurrentNetwork, AsNew(values), 1, true);
    return true;
}

bool RunBidirectedToEdgesMin(CommandRun& r, std::span<const double> values) {
    BidirectedArcsToEdges(r.s, r.s.CurrentNetwork, AsNew(values), 2, true);
    return true;
}

bool RunBidirectedToEdgesMax(CommandRun& r, std::span<const double> values) {
    BidirectedArcsToEdges(r.s, r.s.CurrentNetwork, AsNew(values), 3, true);
    return true;
}

// The rule numbers differ from those of the edge variant: 2 keeps the smaller value and 1 the
// larger. The callee's own result is returned, so its false reaches the caller.
bool RunBidirectedToArcMin(CommandRun& r, std::span<const double> values) {
    return BidirectedArcsToSingleArc(r.s, r.s.CurrentNetwork, AsNew(values), 2);
}

bool RunBidirectedToArcMax(CommandRun& r, std::span<const double> values) {
    return BidirectedArcsToSingleArc(r.s, r.s.CurrentNetwork, AsNew(values), 1);
}

namespace {

// For BATOESUM the five characters BATOE are skipped and SUM is returned. The length test matters
// because substr throws when its start lies past the end; a short word gives an empty rule word,
// which matches no rule.
std::string_view RuleWord(std::string_view code) {
    return code.size() > 5 ? code.substr(5, 3) : std::string_view();
}

} // namespace

const CommandDefinition* BidirectedToEdgesByRuleWord(std::string_view code) {
    const std::string_view word = RuleWord(code);
    return word == "SUM"   ? &BidirectedToEdgesSumCommand
           : word == "MIN" ? &BidirectedToEdgesMinCommand
           : word == "MAX" ? &BidirectedToEdgesMaxCommand
                           : nullptr;
}

const CommandDefinition* BidirectedToArcByRuleWord(std::string_view code) {
    const std::string_view word = RuleWord(code);
    return word == "MIN"   ? &BidirectedToArcMinCommand
           : word == "MAX" ? &BidirectedToArcMaxCommand
                           : nullptr;
}

std::string ThresholdText(const Session& s, double x) {
    return FormatReal(s, x, 0, 4, 8, 0.0001);
}

// The callee takes the choice before the threshold, the reverse of their order in values.
bool RunRemoveLowerThan(CommandRun& r, std::span<const double> values) {
    RemoveLinesLowerThan(r.s, values[1] != 0, values[0]);
    return true;
}

bool RunRemoveHigherThan(CommandRun& r, std::span<const double> values) {
    RemoveLinesHigherThan(r.s, values[1] != 0, values[0]);
    return true;
}

bool RunRemoveWithinInterval(CommandRun& r, std::span<const double> values) {
    RemoveLinesWithinInterval(r.s, values[2] != 0, values[0], values[1]);
    return true;
}

} // namespace vanzo
