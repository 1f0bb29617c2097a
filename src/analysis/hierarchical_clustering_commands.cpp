/*
 * Supplies the steps by which the clustering command gets its parameters, from the Options window,
 * from input boxes or from a macro line, and the function that starts the run. They share one
 * array of values with fixed places, and the method must be in place 0 before the coefficients are
 * read from a line or asked for in a replay.
 */
#include "analysis/hierarchical_clustering_commands.h"

#include "analysis/dendrogram_commands.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"

#include <utility>

namespace vanzo {

namespace {

bool IsGeneral(double method) {
    return static_cast<int>(method) == MethodGeneral;
}

} // namespace

// Radio button indexes start at 0 and methods at 1, so index 0 gives General and 5 gives Ward^2.
double ClusteringMethodOfOptions(const Session& s, double) {
    return s.Options.RadioGroup3 + 1;
}

bool ClusteringMethodAsked(const Session&) {
    return false;
}

bool GeneralMethodChosen(const Session& s) {
    return IsGeneral(ClusteringMethodOfOptions(s, 0));
}

std::optional<std::string> RefuseClusteringMethod(const Session&, std::span<const double>,
                                                  double method) {
    // Drops the fraction just as IsGeneral does, so both judge the same method number.
    const auto number = static_cast<std::int64_t>(method);
    if (number >= MethodGeneral && number <= MethodWard2)
        return std::nullopt;
    return "Clustering method " + IntToString(number) + " not known.";
}

bool AskLanceWilliamsCoefficients(Session& s, std::span<double> values, bool replayed) {
    const bool general = replayed ? IsGeneral(values[0]) : GeneralMethodChosen(s);
    if (!general)
        return true;
    for (auto [caption, i] :
         {std::pair{"Coefficient alpha1", 1}, std::pair{"Coefficient alpha2", 2},
          std::pair{"Coefficient beta", 3}, std::pair{"Coefficient gamma", 4}})
        if (!InputRealInRange(s, caption, 0, 1, values[i]))
            return false;
    return true;
}

std::optional<std::string> ReadClusteringLine(std::string_view line, std::size_t& cursor,
                                              std::span<double> values) {
    // Other methods have no coefficients on their line: no token is read for them, and the cursor
    // stays at the labels or numbers choice.
    for (int i = 1; i <= 4; ++i)
        values[i] = IsGeneral(values[0]) ? StringToDouble(ReadToken(line, cursor)) : 0;
    values[5] = static_cast<double>(LeadingWholeNumber(ReadToken(line, cursor)));
    if ((values[5] != 1 && values[5] != 2) || NameUpToCount(line, cursor).empty())
        return std::string(dendrogram_params::OptionNeeded);
    return std::nullopt;
}

template <bool Svg> bool RunHierarchicalClustering(CommandRun& r, std::span<const double> values) {
    const LanceWilliams coefficients{values[1], values[2], values[3], values[4]};
    return HierarchicalClustering(r.s, static_cast<int>(values[0]), r.files[0],
                                  static_cast<int>(values[5]), coefficients, Svg, r.programPath);
}

// The template's body is in this source file, so both variants that the command definitions point
// to must be instantiated here.
template bool RunHierarchicalClustering<false>(CommandRun&, std::span<const double>);
template bool RunHierarchicalClustering<true>(CommandRun&, std::span<const double>);

} // namespace vanzo
