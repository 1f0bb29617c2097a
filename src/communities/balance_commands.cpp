/*
 * Turns the value lists of the balance commands into parameters for the partitioning functions and
 * picks the form a code word names. The Run functions read values by position, in the order of the
 * parameter tables in the header, so a table and its function must change together. The
 * prespecified forms also collect constraints from the options and from the objects handed over
 * with the run. The two Has functions are conditions checked before a run, and LocationRefusal
 * checks a value from a command line.
 */
#include "communities/balance_commands.h"

#include "communities/balance_constraints.h"
#include "core/frame/session.h"

#include <algorithm>

namespace vanzo {

namespace {

// Fills only what the relaxed and prespecified forms share; places 2 to 4 mean something different
// in each, so the callers read those.
RelaxedBalanceParams RelaxedOf(std::span<const double> values) {
    RelaxedBalanceParams p;
    p.repetitions = static_cast<std::int64_t>(values[0]);
    p.alpha = values[1];
    p.penalty = values[5];
    return p;
}

TwoModeBalanceParams TwoModeOf(std::span<const double> values) {
    TwoModeBalanceParams p;
    p.repetitions = static_cast<std::int64_t>(values[0]);
    p.alpha = values[1];
    p.penalty = values[5];
    p.minimumRows = static_cast<vint>(values[3]);
    p.minimumColumns = static_cast<vint>(values[4]);
    return p;
}

// The constraints the page's boxes turn on, with their objects.
BalanceConstraints ConstraintsOf(const CommandRun& r) {
    // In r.objects and r.vectors the order is that of ConstraintPartitions and ConstraintVectors:
    // place 0 holds the second partition and the current vector, place 1 the third partition and
    // the second vector. An object is taken only when its box is on.
    const OptionsModel& o = r.s.Options;
    BalanceConstraints c;
    c.useFixed = o.Use2ndP;
    c.useForbidden = o.Use3rdP;
    c.useMinimum = o.Use1stV;
    c.useMaximum = o.Use2ndV;
    if (c.useFixed)
        c.fixed = r.objects[0];
    if (c.useForbidden)
        c.forbidden = r.objects[1];
    if (c.useMinimum)
        c.minimum = r.vectors[0];
    if (c.useMaximum)
        c.maximum = r.vectors[1];
    return c;
}

} // namespace

// PlainParams lists alpha first, so repetitions are values[1] here but values[0] in the other
// forms.
bool RunStructuralBalance(CommandRun& r, std::span<const double> values) {
    return PartitionByStructuralBalance(r.s, r.random, static_cast<std::int64_t>(values[1]),
                                        values[0], static_cast<vint>(values[2]));
}

template <bool Diagonal> bool RunRelaxedBalance(CommandRun& r, std::span<const double> values) {
    RelaxedBalanceParams p = RelaxedOf(values);
    p.nullBlocks = static_cast<vint>(values[2]);
    p.minimum = static_cast<vint>(values[3]);
    p.location = static_cast<int>(values[4]);
    p.diagonalPositive = Diagonal;
    return PartitionByRelaxedBalance(r.s, r.random, p);
}

// The template's body is visible only in this source file, while the command definitions in the
// header take the address of both forms; without these two lines they would not link.
template bool RunRelaxedBalance<false>(CommandRun&, std::span<const double>);
template bool RunRelaxedBalance<true>(CommandRun&, std::span<const double>);

bool RunPrespecifiedBalance(CommandRun& r, std::span<const double> values) {
    RelaxedBalanceParams p = RelaxedOf(values);
    // The minimum size is the first option here, not the second as in the relaxed form; values[3]
    // and values[4] have no use.
    p.minimum = static_cast<vint>(values[2]);
    const BalanceConstraints constraints = ConstraintsOf(r);
    return PartitionByPrespecifiedBalance(r.s, r.random, p, r.s.Options.StringGrid1, constraints);
}

bool RunTwoModeBalance(CommandRun& r, std::span<const double> values) {
    TwoModeBalanceParams p = TwoModeOf(values);
    p.nullBlocks = static_cast<vint>(values[2]);
    return PartitionTwoModeByBalance(r.s, r.random, p);
}

bool RunTwoModePrespecifiedBalance(CommandRun& r, std::span<const double> values) {
    const BalanceConstraints constraints = ConstraintsOf(r);
    return PartitionTwoModeByPrespecifiedBalance(r.s, r.random, TwoModeOf(values),
                                                 r.s.Options.StringGrid1, constraints);
}

bool HasOneModeNetworkAndPartitionOfItsSize(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr &&
           s.CurrentNetwork->dimen2 == 0 && s.CurrentPartition->dimen == s.CurrentNetwork->dimen;
}

// Without a network, a partition or a second mode there is nothing to compare, and the answer is
// true. The partition's length is not checked here, so the test for equal sizes has to come first,
// as in TwoModeRunNeeds. With three row vertices in clusters 1, 2, 2, column clusters 3 and 4 fit,
// while a column vertex in cluster 2 does not.
bool HasPartitionFittingTwoModes(const Session& s) {
    const net1* net = s.CurrentNetwork;
    const clu1* p = s.CurrentPartition;
    if (net == nullptr || p == nullptr || net->dimen2 <= 0)
        return true;
    vint rows = 0;
    for (vint v = 1; v <= net->dimen2; ++v)
        rows = std::max(rows, p->p[v]);
    for (vint v = net->dimen2 + 1; v <= net->dimen; ++v)
        if (p->p[v] <= rows)
            return false;
    return true;
}

const CommandDefinition* BalanceByVariant(std::string_view code) {
    // The start is capped at the length of code, because substr throws when it lies beyond the
    // end; a shorter code leaves an empty rest and gives the plain form.
    const std::string_view rest = code.substr(std::min(code.size(), BalanceCode.word.size()));
    // The longer endings are tested first, since "2M_PRE" also starts with "2M" and would
    // otherwise be taken for the unconstrained form.
    if (rest.starts_with("2M_PRE"))
        return &TwoModePrespecifiedBalanceCommand;
    if (rest.starts_with("1M_PRE"))
        return &PrespecifiedBalanceCommand;
    if (rest.starts_with("2M"))
        return &TwoModeBalanceCommand;
    if (rest.starts_with("1M"))
        return &RelaxedBalanceCommand;
    if (rest.starts_with("1P"))
        return &RelaxedBalanceDiagonalCommand;
    return &StructuralBalanceCommand;
}

namespace balance_params {

std::optional<std::string> LocationRefusal(const Session&, std::span<const double> values) {
    // Only the upper end needs a test: Option's lower bound of 0 already refuses negative numbers.
    if (values[4] > static_cast<double>(NullOffDiagonal))
        return std::string("Location of Null blocks must be 0, 1 or 2.");
    return std::nullopt;
}

} // namespace balance_params

} // namespace vanzo
