/*
 * Runs the random cluster command and, for a line played in macro mode, asks its values again
 * first. Throughout, the value at index 0 is the maximum and the one at index 1 the number of
 * vertices. The functions in random_cluster_params supply the second value's upper bound, its
 * refusal text and the text kept for the maximum.
 */
#include "objects/random_cluster_commands.h"

#include "core/base/edition.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "objects/cluster_commands.h"

#include <cstdint>

namespace vanzo {

namespace {

constexpr const char* Caption = "Creating Random Cluster";

// The line's value asked again, the line's proposed; false on Cancel.
bool AskAgain(Session& s, const std::string& prompt, double& value) {
    // InputInteger edits a whole number, so the question works on a copy and value stays as it was
    // on Cancel.
    auto x = static_cast<std::int64_t>(value);
    if (!InputInteger(s, Caption, prompt, x))
        return false;
    value = static_cast<double>(x);
    return true;
}

// A dimension token that names the size of a current object.
bool NamedByLetter(const std::string& token) {
    return token == "N" || token == "C" || token == "P" || token == "V";
}

} // namespace

bool RunRandomCluster(CommandRun& r, std::span<const double> values) {
    CreateRandomCluster(r.s, r.random, static_cast<vint>(values[0]), static_cast<vint>(values[1]));
    return true;
}

bool AskRandomClusterAgain(Session& s, std::span<double> values,
                           std::span<const std::string> tokens, std::span<std::string>) {
    // Returning true without a question accepts the line's values as they are.
    if (!s.MacroMode)
        return true;
    // The letter test comes first and skips the question: after "N" only the number of vertices is
    // asked.
    if (!NamedByLetter(tokens[0]) &&
        !AskAgain(s, "Maximum Value (Dimension of Network)", values[0]))
        return false;
    return AskAgain(s, "Number of Random Vertices", values[1]);
}

namespace random_cluster_params {

double UpToMaximum(const Session&, std::span<const double> before) {
    // Once a maximum of 50 is accepted the number may be at most 50, and the refusal then ends in
    // "[1..50]."
    return before.empty() ? static_cast<double>(Infinity - 2) : before[0];
}

std::string NumberRefusal(const Session& s, std::span<const double> before) {
    return "Input Number of Random Vertices [1.." +
           IntToString(static_cast<std::int64_t>(UpToMaximum(s, before))) + "].";
}

std::string KeptMaximum(const Session&, double maximum) {
    return IntToString(static_cast<std::int64_t>(maximum));
}

} // namespace random_cluster_params

} // namespace vanzo
