/*
 * Connects commands, whose parameters arrive as a list of doubles, to the generators, which take
 * typed arguments. The Run functions convert the values by position and pass on the generator's
 * result. The other functions supply proposals, upper bounds and refusal texts, and several depend
 * on the values before the one in question. The order of the parameters is therefore a contract
 * shared by all of them.
 */
#include "transform/generator_commands.h"

#include "core/base/edition.h"
#include "core/text/number_text.h"
#include "transform/generated_network.h"

namespace vanzo {

namespace {

// The number of vertices; 0, which the generators refuse, for one beyond
// the numbers of vertices.
vint Size(std::span<const double> values) {
    const double n = values[0];
    // The range is tested while the number is still a double, because converting one too large for
    // vint is undefined. A fraction is cut off: 5.9 gives 5, while 0.5 gives 0.
    return n < 1 || n > static_cast<double>(Infinity - 2) ? vint{0} : static_cast<vint>(n);
}

} // namespace

double LargestVertexCount(const Session&, std::span<const double>) {
    return static_cast<double>(Infinity - 2);
}

// The given number is used only when the session has no current object to take a size from.
double ProposedSize(const Session& s, double given) {
    return static_cast<double>(ProposedVertexCount(s, static_cast<vint>(given)));
}

std::string VertexCountRefusalOf(const Session&, std::span<const double>) {
    return VertexCountRefusal();
}

bool GetsArcs(std::span<const double> before) {
    return before[1] > 0;
}

bool GetsArcsFromVertices(std::span<const double> before) {
    return before[1] > 0 || before[2] > 0;
}

bool RunEmptyNetwork(CommandRun& r, std::span<const double> values) {
    return GenerateEmptyNetwork(r.s, Size(values));
}

// This and the undirected variant share one generator; the last argument chooses between them.
bool RunCompleteDirectedNetwork(CommandRun& r, std::span<const double> values) {
    return GenerateCompleteNetwork(r.s, Size(values), true);
}

bool RunCompleteUndirectedNetwork(CommandRun& r, std::span<const double> values) {
    return GenerateCompleteNetwork(r.s, Size(values), false);
}

// The line count is converted to 64 bits, as it can far exceed the number of vertices. Any nonzero
// last value counts as yes.
bool RunFixedArcs(CommandRun& r, std::span<const double> values) {
    return GenerateErdosRenyiFixedLines(r.s, r.random, Size(values),
                                        static_cast<std::int64_t>(values[1]), values[2] != 0);
}

bool RunFixedOutDegree(CommandRun& r, std::span<const double> values) {
    return GenerateRandomFixedOutDegree(r.s, r.random, Size(values),
                                        static_cast<std::int64_t>(values[1]),
                                        static_cast<std::int64_t>(values[2]), values[3] != 0);
}

// Positions 1 to 5 are m0, k, pAdd, pRewire and simple. The bounds in extended_model_bounds read
// the same positions, so a change of order must be made in both places.
bool RunExtendedModel(CommandRun& r, std::span<const double> values) {
    return GenerateExtendedRandomNetwork(r.s, r.random, Size(values), static_cast<vint>(values[1]),
                                         static_cast<vint>(values[2]), values[3], values[4],
                                         values[5] != 0);
}

bool RunSmallWorld(CommandRun& r, std::span<const double> values) {
    return GenerateSmallWorld(r.s, r.random, Size(values), static_cast<std::int64_t>(values[1]),
                              values[2]);
}

namespace small_world_bounds {

// The bound depends on the number of vertices, which must already stand in before[0].
double NeighboursHigh(const Session&, std::span<const double> before) {
    return static_cast<double>(MostLinkedNeighbours(static_cast<std::int64_t>(before[0])));
}
// Takes its limit from NeighboursHigh, so the text and the bound cannot drift apart.
std::string NeighboursRefusal(const Session& s, std::span<const double> before) {
    return "Input Number of Linked Neighbors [1.." +
           IntToString(static_cast<std::int64_t>(NeighboursHigh(s, before))) + "].";
}
std::optional<std::string> ProbabilityRefused(const Session&, std::span<const double>, double p) {
    // Both ends are excluded: 0.5 passes, 0 and 1 are refused. A value that is not a number fails
    // both comparisons and is refused too.
    if (p > 0 && p < 1)
        return std::nullopt;
    return std::string("Input Replacement Probability (0..1).");
}

} // namespace small_world_bounds

namespace extended_model_bounds {

// No more vertices to start with than the finished network has: for n = 100 the bound is 100.
double StartHigh(const Session&, std::span<const double> before) {
    return before[0];
}
std::string StartRefusal(const Session&, std::span<const double> before) {
    return "Input Number of Isolated Vertices to Start (0.." +
           IntToString(static_cast<std::int64_t>(before[0])) + "].";
}
// The arcs per step are bounded by the number of starting vertices, before[1], not by n.
double StepHigh(const Session&, std::span<const double> before) {
    return before[1];
}
std::string StepRefusal(const Session&, std::span<const double> before) {
    return "Input Number of Lines to Add in each Step [1.." +
           IntToString(static_cast<std::int64_t>(before[1])) + "].";
}
// Keeps pAdd and pRewire together at 1 or less; what is left is the share of steps that add a
// vertex. With pAdd = 0.3 the bound is 0.7.
double RewireHigh(const Session&, std::span<const double> before) {
    return 1 - before[3];
}
std::string RewireRefusal(const Session&, std::span<const double> before) {
    return "Input Probability to Rewire Lines [0.." + RealToString(1 - before[3], 0, 6) + "].";
}
std::string VertexRefusal(const Session&, std::span<const double>) {
    return "Input Number of Vertices [1.." + IntToString(Infinity - 2) + "]";
}

} // namespace extended_model_bounds

} // namespace vanzo
