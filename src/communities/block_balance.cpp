/*
 * Runs the four balance partitioning commands and computes the inconsistency measure of a given
 * partition. Each command validates the current network and partition, derives the cluster counts
 * from the partition's values, fills a BlockBalanceSetup, writes its parameters to the report,
 * hands the search to RunBlockBalance and logs itself. The prespecified commands also check and
 * report their constraints before the search. The measuring functions build their setup with the
 * same helpers but go straight to BlockBalanceSearch, without a session, messages or input checks.
 */
#include "communities/block_balance.h"

#include "communities/block_balance_search.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"

#include <algorithm>

namespace vanzo {

namespace {

std::string Real(double x, int decimals) {
    return RealToString(x, 0, decimals);
}

// Returns false so that a check can be written as condition || Refuse(...), with the warning shown
// only when the condition fails.
bool Refuse(Session& s, const std::string& text) {
    ShowWarning(s, text);
    return false;
}

bool CheckRepetitions(Session& s, std::int64_t repetitions) {
    return repetitions >= 1 || Refuse(s, "Number of repetitions must be at least 1.");
}

bool CheckBlocks(Session& s, vint rows, vint columns) {
    // Multiplied as doubles so that two large cluster counts cannot overflow vint. 1000 by 1000
    // just fits the limit; 1001 by 1001 gives 1002001 and is refused.
    return static_cast<double>(rows) * static_cast<double>(columns) <=
               static_cast<double>(MaxBalanceBlocks) ||
           Refuse(s, "Too many clusters: at most " + IntToString(MaxBalanceBlocks) +
                         " blocks can be valued.");
}

// The largest cluster number of a one-mode start partition; 0 when a value
// is not a cluster number.
vint OneModeClusters(Session& s) {
    const clu1& p = *s.CurrentPartition;
    // Starting at 1 keeps a valid result apart from the 0 that reports a bad value. The result is
    // the highest number, not the count of clusters in use: values 1, 1, 4 give 4, with clusters 2
    // and 3 empty.
    vint k = 1;
    for (vint v = 1; v <= p.dimen; ++v) {
        if (p.p[v] < 1) {
            ShowWarning(s, "Value 0 in Partition not allowed.");
            return 0;
        }
        k = std::max(k, p.p[v]);
    }
    return k;
}

bool OneModeInput(Session& s, std::int64_t repetitions, vint& k) {
    // The null tests come first because the dimension test dereferences both objects.
    if (s.CurrentNetwork == nullptr || s.CurrentPartition == nullptr ||
        s.CurrentPartition->dimen != s.CurrentNetwork->dimen)
        return Refuse(s, "Network and Partition of equal size needed.");
    k = OneModeClusters(s);
    // A k of 0 has already been reported, so testing it first avoids a second warning.
    return k > 0 && CheckRepetitions(s, repetitions) && CheckBlocks(s, k, k);
}

// Rows 1..k1, columns k1 + 1..k1 + k2; every line between a row and a column.
bool TwoModeInput(Session& s, std::int64_t repetitions, vint& k1, vint& k2) {
    if (s.CurrentNetwork == nullptr || s.CurrentPartition == nullptr ||
        s.CurrentPartition->dimen != s.CurrentNetwork->dimen)
        return Refuse(s, "Network and Partition of equal size needed.");
    const net1& net = *s.CurrentNetwork;
    const clu1& p = *s.CurrentPartition;
    const vint rows = net.dimen2, n = net.dimen;
    // With rows equal to n there would be no column vertices, so both modes must hold at least one
    // vertex.
    if (rows < 1 || rows >= n || !IsTwoModeConsistent(net))
        return Refuse(s, "2-Mode Network with lines between the two modes needed.");
    k1 = 1;
    vint top = 1;
    // One pass finds the highest row value in k1 and the highest column value in top; the
    // conditional picks which of the two is updated. Row values 1, 2 and column values 3, 4, 3
    // give k1 2 and top 4, hence k2 2.
    for (vint v = 1; v <= n; ++v) {
        if (p.p[v] < 1)
            return Refuse(s, "Value 0 in Partition not allowed.");
        (v <= rows ? k1 : top) = std::max(v <= rows ? k1 : top, p.p[v]);
    }
    // Needs a second pass, since k1 is final only after all rows are read. Any column value up to
    // k1 would put a column vertex into a row cluster. As there is at least one column, passing
    // this also guarantees that k2 is at least 1.
    for (vint v = rows + 1; v <= n; ++v)
        if (p.p[v] <= k1)
            return Refuse(s, "Partition is not compatible with selected 2-mode network.");
    k2 = top - k1;
    return CheckRepetitions(s, repetitions) && CheckBlocks(s, k1, k2);
}

// Leaves the square bracket open so that a caller can append further fields; Dimension closes it.
std::string Tail(const Session& s, const clu1& start, double alpha, double best) {
    return IntToString(s.CurrentNetwork->oznaka_tabele) + " starting with C" +
           IntToString(start.oznaka_tabele) + " [alpha=" + Real(alpha, 2) +
           ", err=" + Real(best, 2);
}

std::string Dimension(const Session& s) {
    return "] (" + IntToString(s.CurrentPartition->dimen) + ")";
}

// Has to follow the search: the head takes the number of the partition that is current by then,
// while start still names the one the run began from.
void Log(Session& s, const CommandCode& code, const clu1& start, const std::string& numbers) {
    s.Hooks.Log(code.Head(IntToString(s.CurrentPartition->oznaka_tabele)) +
                IntToString(s.CurrentNetwork->oznaka_tabele) + " " +
                IntToString(start.oznaka_tabele) + " [" + numbers + Dimension(s));
}

// Leaves nullBlocks, location and diagonalPositive at their defaults. The relaxed callers set them
// afterwards, and the prespecified ones supply a grid instead.
BlockBalanceSetup OneModeSetup(vint k, const RelaxedBalanceParams& p) {
    BlockBalanceSetup u;
    u.k1 = u.k2 = k;
    u.alpha = p.alpha;
    u.penalty = p.penalty;
    u.minimum = p.minimum;
    return u;
}

BlockBalanceSetup TwoModeSetup(const net1& net, vint k1, vint k2, const TwoModeBalanceParams& p) {
    BlockBalanceSetup u;
    u.twoMode = true;
    // Vertices 1..dimen2 are the rows and the remaining ones the columns, the same split that
    // TwoModeInput validates.
    u.rows = net.dimen2;
    u.k1 = k1;
    u.k2 = k2;
    u.alpha = p.alpha;
    u.penalty = p.penalty;
    u.minimum = p.minimumRows;
    u.minimumColumns = p.minimumColumns;
    return u;
}

// Each entry is first vertex, last vertex, cluster offset and cluster count. With 3 rows among 8
// vertices, k1 2 and k2 3, this gives {1, 3, 0, 2} and {4, 8, 2, 3}, so columns may use clusters 3
// to 5.
std::vector<ConstraintMode> Modes(const BlockBalanceSetup& u, vint n) {
    if (u.twoMode)
        return {{1, u.rows, 0, u.k1}, {u.rows + 1, n, u.k1, u.k2}};
    return {{1, n, 0, u.k1}};
}

// The block values must be counted before Total is asked for. No vertex is relocated: the
// partition is const and is measured as it stands.
double Measure(const net1& net, const IntArray& partition, const BlockBalanceSetup& u) {
    BlockBalanceSearch search(net, u);
    search.CountBlockValues(partition);
    return search.Total();
}

} // namespace

bool PartitionByRelaxedBalance(Session& s, Random& random, const RelaxedBalanceParams& p) {
    vint k = 0;
    if (!OneModeInput(s, p.repetitions, k))
        return false;
    // Bound before the run because the search changes which partition is current; titles and log
    // still need the original one.
    clu1& start = *s.CurrentPartition;
    BlockBalanceSetup u = OneModeSetup(k, p);
    u.nullBlocks = p.nullBlocks;
    u.location = p.location;
    u.diagonalPositive = p.diagonalPositive;
    // Opened only once the input is accepted, so a refusal leaves no command frame behind. From
    // here on each way out must pass EndCommandWithTime.
    BeginCommand(s, "Partitioning Signed Networks according to Relaxed Balance");
    ReportLine(s, " Number of clusters: " + IntToString(k));
    ReportLine(s, " Alpha: " + Real(p.alpha, 3));
    ReportLine(s, " Min size of clusters: " + IntToString(p.minimum));
    ReportLine(s, " Number of Null blocks: " + IntToString(p.nullBlocks));
    // Penalty and location are reported only when null blocks are requested.
    if (p.nullBlocks > 0) {
        ReportLine(s, " Penalty for small Null blocks: " + Real(p.penalty, 3));
        ReportLine(s, p.location == NullOnDiagonal ? " Null blocks located only on the diagonal."
                      : p.location == NullOffDiagonal
                          ? " Null blocks located only off the diagonal."
                          : " Null blocks located anywhere.");
    }
    BlockBalanceRun run;
    run.repetitions = p.repetitions;
    // Captures by reference, which holds because the run is used only inside this call. The count
    // of null blocks goes in before Dimension closes the bracket.
    run.title = [&](std::int64_t number, double best, const std::string& suffix) {
        return IntToString(number) + ". Balancing (Pos/Neg/Null) N" +
               Tail(s, start, p.alpha, best) + ", null=" + IntToString(p.nullBlocks) + suffix +
               Dimension(s);
    };
    RunBlockBalance(s, random, u, run, start);
    // The diagonalPositive choice is recorded through the command code alone; it is not among the
    // logged numbers.
    Log(s, p.diagonalPositive ? RelaxedBalanceDiagonalCode : RelaxedBalanceCode, start,
        IntToString(p.repetitions) + " " + Real(p.alpha, 3) + " " + IntToString(p.nullBlocks) +
            " " + IntToString(p.minimum) + " " + IntToString(p.location) + " " +
            Real(p.penalty, 5));
    EndCommandWithTime(s);
    return true;
}

bool PartitionByPrespecifiedBalance(Session& s, Random& random, const RelaxedBalanceParams& p,
                                    const PrespecificationGrid& grid,
                                    const BalanceConstraints& constraints) {
    vint k = 0;
    if (!OneModeInput(s, p.repetitions, k))
        return false;
    clu1& start = *s.CurrentPartition;
    BlockBalanceSetup u = OneModeSetup(k, p);
    // The setup keeps pointers to the caller's grid and constraints, so both must stay alive until
    // RunBlockBalance returns.
    u.grid = &grid;
    u.constraints = &constraints;
    const vint n = s.CurrentNetwork->dimen;
    BeginCommand(s, "Prespecified Partitioning Signed Networks according to Relaxed Balance");
    ReportLine(s, " Number of clusters: " + IntToString(k));
    ReportLine(s, " Alpha: " + Real(p.alpha, 3));
    ReportLine(s, " Min size of clusters: " + IntToString(p.minimum));
    ReportLine(s, " Penalty for small Null blocks: " + Real(p.penalty, 3));
    // The frame is already open here, so a failed check closes it before leaving. The constraint
    // report must come after this check because it dereferences the active objects.
    if (!CheckBalanceConstraints(s, constraints, n, k, Modes(u, n))) {
        EndCommandWithTime(s);
        return false;
    }
    ReportBalanceConstraints(s, constraints, n, k);
    BlockBalanceRun run;
    run.repetitions = p.repetitions;
    run.title = [&](std::int64_t number, double best, const std::string& suffix) {
        return IntToString(number) + ". Balancing (prespecified) N" +
               Tail(s, start, p.alpha, best) + suffix + Dimension(s);
    };
    RunBlockBalance(s, random, u, run, start);
    Log(s, PrespecifiedBalanceCode, start,
        IntToString(p.repetitions) + " " + Real(p.alpha, 3) + " " + IntToString(p.minimum) +
            " 0 0 " + Real(p.penalty, 5));
    EndCommandWithTime(s);
    return true;
}

namespace {

void TwoModeParameterLines(Session& s, vint k1, vint k2, const TwoModeBalanceParams& p,
                           bool withNullBlocks) {
    ReportLine(s, " Number of ROW clusters: " + IntToString(k1));
    ReportLine(s, " Number of COL clusters: " + IntToString(k2));
    ReportLine(s, " Alpha: " + Real(p.alpha, 3));
    ReportLine(s, " Min size of ROW clusters: " + IntToString(p.minimumRows));
    ReportLine(s, " Min size of COL clusters: " + IntToString(p.minimumColumns));
    if (withNullBlocks)
        ReportLine(s, " Number of Null blocks: " + IntToString(p.nullBlocks));
    ReportLine(s, " Penalty for small Null blocks: " + Real(p.penalty, 3));
}

// The null block count is a separate argument so that the prespecified command can log 0 in the
// same layout, whatever p.nullBlocks holds.
std::string TwoModeNumbers(const TwoModeBalanceParams& p, vint nullBlocks) {
    return IntToString(p.repetitions) + " " + Real(p.alpha, 3) + " " + IntToString(nullBlocks) +
           " " + IntToString(p.minimumRows) + " " + IntToString(p.minimumColumns) + " " +
           Real(p.penalty, 5);
}

} // namespace

bool PartitionTwoModeByBalance(Session& s, Random& random, const TwoModeBalanceParams& p) {
    vint k1 = 0, k2 = 0;
    if (!TwoModeInput(s, p.repetitions, k1, k2))
        return false;
    clu1& start = *s.CurrentPartition;
    BlockBalanceSetup u = TwoModeSetup(*s.CurrentNetwork, k1, k2, p);
    // Only the null block count is added here; TwoModeBalanceParams has no location or diagonal
    // option.
    u.nullBlocks = p.nullBlocks;
    BeginCommand(s, "Partitioning Signed 2-Mode Networks");
    TwoModeParameterLines(s, k1, k2, p, true);
    BlockBalanceRun run;
    run.repetitions = p.repetitions;
    run.closingWithMeasure = false;
    run.title = [&](std::int64_t number, double best, const std::string& suffix) {
        return IntToString(number) + ". 2-Mode Balancing N" + Tail(s, start, p.alpha, best) +
               ", null=" + IntToString(p.nullBlocks) + suffix + Dimension(s);
    };
    RunBlockBalance(s, random, u, run, start);
    Log(s, TwoModeBalanceCode, start, TwoModeNumbers(p, p.nullBlocks));
    EndCommandWithTime(s);
    return true;
}

bool PartitionTwoModeByPrespecifiedBalance(Session& s, Random& random,
                                           const TwoModeBalanceParams& p,
                                           const PrespecificationGrid& grid,
                                           const BalanceConstraints& constraints) {
    vint k1 = 0, k2 = 0;
    if (!TwoModeInput(s, p.repetitions, k1, k2))
        return false;
    clu1& start = *s.CurrentPartition;
    BlockBalanceSetup u = TwoModeSetup(*s.CurrentNetwork, k1, k2, p);
    u.grid = &grid;
    u.constraints = &constraints;
    const vint n = s.CurrentNetwork->dimen;
    BeginCommand(s, "Prespecified Partitioning Signed 2-Mode Networks");
    // Size vectors need one entry per cluster over both modes: with k1 2 and k2 3 they hold 5, the
    // first two for row clusters and the rest for column clusters.
    if (!CheckBalanceConstraints(s, constraints, n, k1 + k2, Modes(u, n))) {
        EndCommandWithTime(s);
        return false;
    }
    TwoModeParameterLines(s, k1, k2, p, false);
    ReportBalanceConstraints(s, constraints, n, k1 + k2);
    BlockBalanceRun run;
    run.repetitions = p.repetitions;
    run.title = [&](std::int64_t number, double best, const std::string& suffix) {
        return IntToString(number) + ". 2-Mode Prespecified Balancing N" +
               Tail(s, start, p.alpha, best) + suffix + Dimension(s);
    };
    RunBlockBalance(s, random, u, run, start);
    Log(s, TwoModePrespecifiedBalanceCode, start, TwoModeNumbers(p, 0));
    EndCommandWithTime(s);
    return true;
}

// Sets the same fields as PartitionByRelaxedBalance, so the measure follows the rules that command
// searches under. An option added there must be added here too.
double RelaxedInconsistency(const net1& net, const IntArray& partition, vint k,
                            const RelaxedBalanceParams& p) {
    BlockBalanceSetup u = OneModeSetup(k, p);
    u.nullBlocks = p.nullBlocks;
    u.location = p.location;
    u.diagonalPositive = p.diagonalPositive;
    return Measure(net, partition, u);
}

double PrespecifiedInconsistency(const net1& net, const IntArray& partition, vint k,
                                 const RelaxedBalanceParams& p, const PrespecificationGrid& grid) {
    BlockBalanceSetup u = OneModeSetup(k, p);
    u.grid = &grid;
    return Measure(net, partition, u);
}

// A null grid selects the relaxed rules with p.nullBlocks; with a grid that count is dropped, as
// in the prespecified command. The partition must use the run's numbering, with column clusters
// starting at k1 + 1.
double TwoModeInconsistency(const net1& net, const IntArray& partition, vint k1, vint k2,
                            const TwoModeBalanceParams& p, const PrespecificationGrid* grid) {
    BlockBalanceSetup u = TwoModeSetup(net, k1, k2, p);
    u.nullBlocks = grid == nullptr ? p.nullBlocks : 0;
    u.grid = grid;
    return Measure(net, partition, u);
}

} // namespace vanzo
