/*
 * Hands the numbers a command has collected to the two label propagation runners. Two templates
 * unpack the values and fix the random start and signed flags at compile time; each exported
 * function is one instance of them, with a plain address that a CommandDefinition can store. The
 * runner's result is passed back unchanged.
 */
#include "communities/label_propagation_commands.h"

#include "analysis/partition_indices.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"

namespace vanzo {

namespace {

// The values come as maximum, tie rule, loop iteration, but the runner takes the loop iteration
// before the tie rule: {100, 1, 5} means at most 100 iterations, tie rule 1 and loops from
// iteration 5.
template <bool RandomStart, bool Signed> bool Standard(CommandRun& r, std::span<const double> v) {
    return RunLabelPropagation(r.s, r.random, RandomStart, static_cast<std::int64_t>(v[0]),
                               static_cast<std::int64_t>(v[2]), static_cast<int>(v[1]), Signed);
}

template <bool RandomStart, bool Signed> bool Fast(CommandRun& r, std::span<const double> v) {
    return RunFastLabelPropagation(r.s, r.random, RandomStart, static_cast<std::int64_t>(v[0]),
                                   Signed);
}

} // namespace

bool RunStandardLabelPropagation(CommandRun& r, std::span<const double> values) {
    return Standard<true, false>(r, values);
}
bool RunStandardLabelPropagationOptimize(CommandRun& r, std::span<const double> values) {
    return Standard<false, false>(r, values);
}
bool RunStandardLabelPropagationSigned(CommandRun& r, std::span<const double> values) {
    return Standard<true, true>(r, values);
}
bool RunStandardLabelPropagationOptimizeSigned(CommandRun& r, std::span<const double> values) {
    return Standard<false, true>(r, values);
}
bool RunFastLabelPropagationRandom(CommandRun& r, std::span<const double> values) {
    return Fast<true, false>(r, values);
}
bool RunFastLabelPropagationOptimize(CommandRun& r, std::span<const double> values) {
    return Fast<false, false>(r, values);
}
bool RunFastLabelPropagationSigned(CommandRun& r, std::span<const double> values) {
    return Fast<true, true>(r, values);
}
bool RunFastLabelPropagationOptimizeSigned(CommandRun& r, std::span<const double> values) {
    return Fast<false, true>(r, values);
}

std::string WholeNumberText(const Session&, double x) {
    return IntToString(static_cast<std::int64_t>(x));
}

// Without a current network the answer is false; the null test must come before the dereference.
bool HasNegativeLineIn(const Session& s) {
    return s.CurrentNetwork != nullptr && HasNegativeLine(*s.CurrentNetwork);
}

} // namespace vanzo
