/*
 * Carries out one blockmodeling run on the current network, from the checks to the new partitions
 * and the report. Two kinds of output are kept apart: progress and repetition lines go to the
 * Report while the search runs, whereas tables, lists and matrices gather in one text that is
 * copied there at the end. The search calls back through hooks that add to either. Its best
 * solutions become partitions of the session, and the first of them is scored once more to get the
 * image to print. One class serves both modes, with the column count 0 in the one-mode run.
 */
#include "blockmodel/blockmodel_run.h"

#include "blockmodel/block_printers.h"
#include "blockmodel/model_file.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/report/report_services.h"
#include "core/report/report_window.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"
#include "platform/clock.h"
#include "platform/message_pump.h"
#include "platform/random.h"
#include "platform/tempfile.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace vanzo {

namespace {

void Line(std::string& out, const std::string& text = {}) {
    out += text;
    out += '\n';
}

// A request below 1 counts as 2, then the result is held to 1..min(units, 100). So 0 clusters for
// 1 unit gives 1, and 150 clusters for 400 units gives 100.
int ClampTo(int requested, vint units) {
    const int k = requested < 1 ? 2 : requested;
    return static_cast<int>(
        std::max<vint>(1, std::min<vint>({static_cast<vint>(k), units, MaxModelClusters})));
}

// The run of either variant; the two-mode run has rows (the first nr
// vertices) and columns (the others, numbered 1..nc).
class BlockRun {
public:
    // Dereferences the current network, so the callers must have ruled out null. The state and
    // settings are held by reference, p_ and model_ being parts of the state, so both must outlive
    // the run.
    BlockRun(Session& s, Random& random, const BlockmodelingState& state,
             const BlockRunSettings& settings, bool twoMode)
        : s_(s), random_(random), state_(state), p_(state.params), model_(state.model),
          settings_(settings), twoMode_(twoMode), net_(*s.CurrentNetwork) {}

    bool Run();

private:
    bool Check();
    void Header();
    void ModelTables(int rows, int cols);
    void FinalReport(const BlockSearchResult& r, BlockSearch& search);
    bool FullReport() const { return !settings_.shortReport; }
    void PrintMatrix(const std::string& heading) {
        if (twoMode_)
            PrintBlockMatrix2M(text_, matrix_, rowOrder_, colOrder_, heading);
        else
            PrintBlockMatrix1M(text_, matrix_, rowOrder_, heading);
    }
    void PrintPartition(const BlockSolution& solution, int kr, int kc) {
        PrintBlockPartition2M(text_, solution.partition, kr, nr_);
        if (twoMode_)
            PrintBlockPartition2M(text_, solution.colPartition, kc, nc_);
    }
    // A solution as a partition of the network: two-mode columns follow the rows.
    IntArray AsPartition(const BlockSolution& solution, int kr) const;
    void ProgressLine(std::int64_t finished);
    void StartLists(const BlockSearch& search);
    void CopyTextToReport();

    Session& s_;
    Random& random_;
    const BlockmodelingState& state_;
    const BlockParameters& p_;
    const BlockModel& model_;
    const BlockRunSettings& settings_;
    const bool twoMode_;
    net1& net_;
    // After Check, nr_ + nc_ = n_ in the two-mode run; in the one-mode run nr_ = n_ and nc_ = 0,
    // so loops over the columns do nothing.
    vint n_ = 0, nr_ = 0, nc_ = 0;
    BlockMatrix matrix_;
    // The units in the order the matrices are printed: first the network's own order, later
    // grouped by cluster.
    IntArray rowOrder_, colOrder_;
    // Collects the report of the run; it reaches the Report window through CopyTextToReport, after
    // the search has ended.
    std::string text_;
    std::int64_t repetitions_ = 0;
    // Stays null for a random start; Run uses that to decide whether the search gets a partition.
    clu1* given_ = nullptr;
    std::int32_t givenNumber_ = 0;
    // Number of the first partition made from a best solution, kept to make it current again and
    // to log it.
    std::int32_t firstMade_ = 0;
};

// Settles the sizes and refuses the run before anything is seeded, built or reported. With 10
// vertices of which 4 are in the first mode, nr_ is 4 and nc_ is 6.
bool BlockRun::Check() {
    n_ = net_.dimen;
    nr_ = twoMode_ ? net_.dimen2 : n_;
    nc_ = twoMode_ ? n_ - nr_ : 0;
    if (n_ < 1 || (twoMode_ && (nr_ < 1 || nc_ < 1))) {
        ShowWarning(s_, twoMode_ ? "2-Mode network needed." : "Network with vertices needed.");
        return false;
    }
    if (!settings_.randomStart) {
        given_ = s_.CurrentPartition;
        // The partition must cover rows and columns together, so in the two-mode run too its size
        // is compared with n_ and not with nr_.
        if (given_ == nullptr || given_->dimen != n_) {
            ShowWarning(s_, "Network and Partition of equal size needed.");
            return false;
        }
        const std::string problem = twoMode_ ? CheckGivenPartition2M(given_->p, nr_, nc_)
                                             : CheckGivenPartition1M(given_->p, n_);
        if (!problem.empty()) {
            ShowWarning(s_, problem);
            return false;
        }
        // Remembered now because FinalReport makes the new partitions current, while their names
        // still have to mention this one.
        givenNumber_ = given_->oznaka_tabele;
    }
    const vint cols = twoMode_ ? nc_ : n_;
    // The cast comes before the multiplication so that the product is taken in 64 bits: 60000 *
    // 60000 cells is 3.6e9, more than 32 signed bits hold.
    return CheckMemoryFor(s_, static_cast<std::int64_t>(nr_) * cols, 1,
                          "Not enough memory for the blockmodeling matrix!");
}

void BlockRun::Header() {
    Line(text_, "Model2 description: " + model_.ModelName);
    Line(text_, std::string(78, '-'));
    if (FullReport())
        PrintMatrix("Matrix:");
    if (!settings_.restrictedOptions) {
        Line(text_,
             p_.ErrorType == BlockErrorType::Size ? "Error type: size" : "Error type: constant");
        Line(text_,
             std::string(twoMode_ ? "Min. dom/fun/par size: " : "Minimal dom/fun/par size: ") +
                 IntToString(p_.MinDomFunRegSize));
        Line(text_, "Averaging rule: 0-No, 1-Ave: " + IntToString(static_cast<int>(p_.ValuesMode)));
        Line(text_);
        Line(text_, "       Weights, Priorities, Sequence");
        Line(text_);
        // The last column does not belong to type t: it shows the type that has priority t + 1, or
        // -1 where there is none. With the default priorities it simply repeats t.
        for (int t = 0; t <= p_.LastBlockType; ++t)
            Line(text_, IntToStringWidth(t, 5) + " : " +
                            RealToString(p_.BlockTypeWeight[VertexSlot(t)], 9, 3) +
                            IntToStringWidth(p_.BlockTypePriority[VertexSlot(t)], 5) +
                            IntToStringWidth(p_.BlockTypeSequence[VertexSlot(t + 1)], 5));
        if (twoMode_)
            Line(text_, "Density: " + RealToString(p_.Density, 8, 5));
        else
            Line(text_, "Density: " + RealToString(p_.DiaDensity, 8, 5) +
                            RealToString(p_.OutDensity, 9, 5));
        Line(text_);
    }
}

// Prints only the rows x cols corner of the 100 x 100 model that this run uses, so the caller must
// have settled the cluster counts first.
void BlockRun::ModelTables(int rows, int cols) {
    const auto header = [&] {
        std::string numbers = "   ";
        for (int j = 1; j <= cols; ++j)
            numbers += IntToStringWidth(j, 17);
        Line(text_, numbers);
        std::string rule = "---";
        for (int j = 1; j <= cols; ++j)
            rule += std::string(17, '-');
        Line(text_, rule);
    };
    // A cell is 17 wide because BlockSetText gives at most 15 characters and two brackets. "[com]"
    // gets 12 blanks in front, which keeps it under its column number.
    const auto padded = [](const std::string& t) {
        return t.size() >= 17 ? t : std::string(17 - t.size(), ' ') + t;
    };
    Line(text_);
    Line(text_, "Image matrix definition:");
    Line(text_);
    header();
    for (int i = 1; i <= rows; ++i) {
        std::string row = IntToStringWidth(i, 2) + ":";
        for (int j = 1; j <= cols; ++j)
            row += padded(BlockSetText(model_.Types(i, j), p_.LastBlockType));
        Line(text_, row);
    }
    Line(text_);
    Line(text_, "Image matrix penalties:");
    Line(text_);
    header();
    for (int i = 1; i <= rows; ++i) {
        std::string row = IntToStringWidth(i, 2) + ":";
        for (int j = 1; j <= cols; ++j)
            row += IntToStringWidth(model_.Penalty(i, j), 17);
        Line(text_, row);
    }
    Line(text_);
    if (!model_.constraints.empty()) {
        Line(text_, "Image matrix constraints:");
        for (const BlockConstraint& c : model_.constraints)
            Line(text_, twoMode_ ? BlockConstraintText2M(c, nr_, rows) : BlockConstraintText1M(c));
    }
}

void BlockRun::ProgressLine(std::int64_t finished) {
    const std::int64_t now = RunClock(s_).MonotonicMilliseconds();
    // Called before each repetition of a random start, but silent until more than 10 seconds have
    // passed since the last line. The time is stored only when a line is written, so quick
    // repetitions do not keep pushing the next line back.
    if (now - s_.LastProgressTime <= 10000)
        return;
    // A run of 0 repetitions still makes one: its share is taken of 1.
    const double share = 100.0 * static_cast<double>(finished) /
                         static_cast<double>(std::max<std::int64_t>(repetitions_, 1));
    // Rounded to a whole percent: 50 of 200 repetitions gives 25, and 75 of 200 gives 37.5, shown
    // as 38 in the default rounding mode.
    ReportLine(s_, " " + IntToString(static_cast<std::int64_t>(std::nearbyint(share))) +
                       "% finished. Time spent: " + ElapsedSinceCommandStart(s_));
    s_.LastProgressTime = now;
}

// The units of the starting partition in cluster order, listed in the full
// report: one-mode for a given start, two-mode at every repetition.
void BlockRun::StartLists(const BlockSearch& search) {
    const BlockClustering& rows = search.Trial();
    if (twoMode_) {
        if (FullReport()) {
            Line(text_, "Initial partition: " + IntToString(search.Repetition()));
            PrintClusterLists2M(text_, rows.of, rows.size, rowOrder_, nr_, rows.k, false);
            const BlockClustering& cols = search.TrialCols();
            PrintClusterLists2M(text_, cols.of, cols.size, colOrder_, nc_, cols.k, true);
            if (!settings_.randomStart)
                PrintMatrix("Matrix reordered according to initial partition:");
        }
        return;
    }
    // Counts across the clusters, not within one, so the order lists cluster 1 first, then cluster
    // 2, with ascending numbers inside each. The partition 2 1 2 1 gives the order 2 4 1 3.
    vint placed = 0;
    for (int c = 1; c <= rows.k; ++c)
        for (vint v = 1; v <= n_; ++v)
            if (rows.of[VertexSlot(v)] == c)
                rowOrder_[VertexSlot(++placed)] = v;
    if (settings_.randomStart || !FullReport())
        return;
    Line(text_, "Initial Partition:");
    Line(text_);
    for (int c = 1; c <= rows.k; ++c) {
        Line(text_, "Cluster " + IntToString(c) + " / " + IntToString(rows.size[VertexSlot(c)]));
        vint count = 0;
        for (vint v = 1; v <= n_; ++v)
            if (rows.of[VertexSlot(v)] == c) {
                text_ += IntToStringWidth(v, 5) + " " + PadVertexLabelTo10(s_, v);
                // Breaks the line after every fifth vertex; the check after the loop ends a line
                // left partly filled, so a cluster of exactly 5 gets no extra blank line.
                if (++count % 5 == 0)
                    text_ += '\n';
            }
        if (count % 5 != 0)
            text_ += '\n';
    }
    PrintMatrix("Matrix reordered according to initial partition:");
}

// Joins both partitions into one over all vertices, shifting column clusters past the row
// clusters: with kr = 3, column cluster 2 becomes 5. This is the numbering a given two-mode
// partition must have, so a result can serve as a later start.
IntArray BlockRun::AsPartition(const BlockSolution& solution, int kr) const {
    IntArray out = MakeIntArray(n_);
    for (vint v = 1; v <= nr_; ++v)
        out[VertexSlot(v)] = solution.partition[VertexSlot(v)];
    for (vint c = 1; c <= nc_; ++c)
        out[VertexSlot(nr_ + c)] = kr + solution.colPartition[VertexSlot(c)];
    return out;
}

// Lists the Top Ten, turns the distinct best solutions into partitions, then reports on the first
// entry. The short report skips the lists and matrices, but the partitions, the image and the
// final error are still produced.
void BlockRun::FinalReport(const BlockSearchResult& r, BlockSearch& search) {
    const int kr = r.clusters, kc = r.colClusters;
    if (FullReport()) {
        Line(text_);
        Line(text_, " Top Ten");
        Line(text_);
    }
    std::vector<IntArray> made; // renumbered, to tell new best solutions
    const std::string kind = twoMode_ ? "2-Mode BlockModel [" : "BlockModel [";
    for (int e = 1; e <= 10; ++e) {
        const BlockSolution& entry = r.topTen[VertexSlot(e)];
        // Unused entries carry EmptyTopTenError, 2e10, and are passed over here.
        if (entry.error >= 1e10)
            continue;
        if (FullReport()) {
            text_ += IntToStringWidth(entry.repetition, 6) + ":";
            PrintPartition(entry, kr, kc);
            Line(text_, "Error = " + RealToString(entry.error, 10, 3));
        }
        // The comparison is exact: an entry whose error differs from the best only beyond the
        // three printed decimals is listed above but makes no partition.
        if (entry.error != r.topTen[1].error)
            continue;
        const IntArray values = AsPartition(entry, kr);
        IntArray renumbered = MakeIntArray(n_);
        RenumberClustersPlain(values, renumbered, n_);
        // Solutions are compared in renumbered form, so that one clustering found twice with other
        // cluster numbers need not be made twice. The partition itself gets the values as found,
        // because the model's blocks are tied to the cluster numbers.
        if (std::find(made.begin(), made.end(), renumbered) != made.end())
            continue;
        made.push_back(renumbered);
        // The new node is the current partition after this call, and the lines below fill and name
        // it through that pointer.
        AppendPartitionNode(s_, s_.PartitionList, s_.CurrentPartition, n_, true);
        clu1& p = *s_.CurrentPartition;
        std::copy(values.begin(), values.end(), p.p.begin());
        const std::string number = IntToString(p.oznaka_tabele);
        const std::string tail = " [" + IntToString(static_cast<std::int64_t>(made.size())) +
                                 "] (" + IntToString(n_) + ")";
        p.vsebina = settings_.randomStart ? number + ". " + kind + model_.ModelName + "] of N" +
                                                IntToString(net_.oznaka_tabele) + tail
                                          : number + ". Optimized " + kind + model_.ModelName +
                                                "] of N" + IntToString(net_.oznaka_tabele) +
                                                " using C" + IntToString(givenNumber_) + tail;
        if (made.size() == 1)
            firstMade_ = p.oznaka_tabele;
    }
    if (FullReport())
        Line(text_);
    // The clusters of the best solution, and the matrix in their order.
    const BlockSolution& best = r.topTen[1];
    // The search's own trial state is whatever the last candidate left, so the best solution is
    // rebuilt in clusterings of its own for the evaluation below.
    BlockClustering rows(nr_), cols(nc_);
    rows.k = kr;
    cols.k = kc;
    // Does three jobs in one pass: it fills the print order, fills the clustering, and writes the
    // member list. Only the writing depends on the full report; the other two are needed for the
    // evaluation in either case. The sizes are counted last, once each unit has its cluster.
    const auto list = [&](BlockClustering& c, const IntArray& partition, IntArray& order,
                          const std::string& heading) {
        vint placed = 0;
        for (int j = 1; j <= c.k; ++j) {
            if (FullReport())
                Line(text_, heading + IntToString(j));
            vint count = 0;
            for (vint v = 1; v <= c.units; ++v)
                if (partition[VertexSlot(v)] == j) {
                    order[VertexSlot(++placed)] = v;
                    c.of[VertexSlot(v)] = j;
                    if (FullReport()) {
                        text_ += IntToStringWidth(v, 4);
                        if (++count % 20 == 0)
                            text_ += '\n';
                    }
                }
            if (FullReport() && count % 20 != 0)
                text_ += '\n';
        }
        c.CountSizes();
    };
    list(rows, best.partition, rowOrder_, twoMode_ ? "ROW-Cluster " : "Cluster ");
    if (twoMode_)
        list(cols, best.colPartition, colOrder_, "COL-Cluster ");
    if (FullReport())
        PrintMatrix("Reordered Matrix:");
    // A Top Ten entry keeps the error and the partitions but no image, so the first one is
    // evaluated again with recording on.
    BlockImage image;
    const double error = search.Evaluate(rows, twoMode_ ? &cols : nullptr, image, true);
    const bool several = made.size() >= 2;
    PrintImageMatrix1M(text_, image,
                       several ? "Final Image Matrix (for the first obtained solution): "
                               : "Final Image Matrix: ");
    PrintErrorMatrix1M(text_, image,
                       several ? "Final Error Matrix (for the first obtained solution): "
                               : "Final Error Matrix: ");
    if (p_.ValuesMode == BlockValues::Averages)
        PrintRealValueMatrix1M(text_, image);
    std::string last = "Final error = " + RealToString(error, 0, 3);
    if (several)
        last += " (" + IntToString(static_cast<std::int64_t>(made.size())) + " solutions)";
    Line(text_, last);
    if (twoMode_ && p_.IgnoreDiagonal)
        Line(text_, "Diagonal ignored.");
    // The current partition is the first one made.
    for (clu1* c = s_.PartitionList; c != nullptr; c = c->nasl)
        if (c->oznaka_tabele == firstMade_)
            s_.CurrentPartition = c;
}

// The text goes through a scratch file of a unique name (two runs, or two
// programs in one folder, never share one), which is removed afterwards.
void BlockRun::CopyTextToReport() {
    const std::string caption = std::string(twoMode_ ? "2-mode Blockmodeling using network: "
                                                     : "Blockmodeling using network: ") +
                                net_.vsebina;
    int fd = -1;
    const std::string path = CreateTempFile(TempFolder(), "vanzo-blockmodel-", ".tmp", fd);
    bool written = false;
    if (!path.empty()) {
        // A short write counts as a failure, so a truncated file is never read back; the report
        // then comes from the text in memory.
        written = ::write(fd, text_.data(), text_.size()) == static_cast<ssize_t>(text_.size());
        ::close(fd);
    }
    // The lines under the caption between rules of 78 "-", as the copies of
    // "x.tmp" are framed; without a scratch file, straight from the text.
    ReportLine(s_, "");
    ReportLine(s_, std::string(78, '-'));
    ReportLine(s_, caption);
    ReportLine(s_, std::string(78, '-'));
    TextFileReader in;
    if (written && in.Open(path, TextEncoding::Utf8)) {
        std::string line;
        while (in.ReadLine(line))
            ReportLine(s_, line);
    } else {
        // Emits only pieces that end in a line break. The text has to end with one, as it does
        // after FinalReport, or its last line would be lost.
        std::size_t start = 0;
        for (std::size_t end; (end = text_.find('\n', start)) != std::string::npos; start = end + 1)
            ReportLine(s_, text_.substr(start, end - start));
    }
    ReportLine(s_, "");
    if (!path.empty())
        std::remove(path.c_str());
    if (s_.Report != nullptr)
        s_.Report->ReportForm().Show();
}

// The order matters: the checks set the sizes that the matrix and orders are built from, the
// tables need the cluster counts, and the final report needs both the result and the search that
// made it.
bool BlockRun::Run() {
    if (!Check())
        return false;
    random_.SeedFromClock();
    matrix_ = twoMode_ ? BuildBlockMatrix2M(net_) : BuildBlockMatrix1M(net_);
    rowOrder_ = MakeIntArray(nr_);
    colOrder_ = MakeIntArray(nc_);
    // Starting from the identity makes the first matrix in the report appear in the network's own
    // order.
    for (vint v = 1; v <= nr_; ++v)
        rowOrder_[VertexSlot(v)] = v;
    for (vint v = 1; v <= nc_; ++v)
        colOrder_[VertexSlot(v)] = v;
    Header();
    // The image the tables show: the clusters a random start asks for
    // (within the units), or those of the given partition.
    int rows = 0, cols = 0;
    if (settings_.randomStart) {
        rows = ClampTo(p_.StartClusters, nr_);
        cols = twoMode_ ? ClampTo(p_.ColClusters, nc_) : rows;
    } else {
        // The row maximum must be complete before the columns are read, since their values are
        // counted from it. Rows 1 2 2 and columns 3 4 give kr = 2 and kc = 2. Check has already
        // refused values out of range.
        vint kr = 0, kc = 0;
        for (vint v = 1; v <= nr_; ++v)
            kr = std::max(kr, given_->p[VertexSlot(v)]);
        for (vint v = nr_ + 1; v <= n_; ++v)
            kc = std::max(kc, given_->p[VertexSlot(v)] - kr);
        rows = static_cast<int>(kr);
        cols = twoMode_ ? static_cast<int>(kc) : rows;
    }
    ModelTables(rows, cols);
    const int factor = p_.SearchReductionFactor;
    const std::string version =
        factor == -1 ? "Standard Version" : "Fast Version. Search Reduction=" + IntToString(factor);
    BeginCommand(s_, (twoMode_ ? "2-Mode Blockmodeling - " : "Blockmodeling - ") + version);
    // A given start makes a single repetition whatever this says, so 0 is passed for it.
    repetitions_ = settings_.randomStart ? RepetitionsFromCaption(state_.repetitionsCaption) : 0;

    BlockSearchOptions o;
    o.randomStart = settings_.randomStart;
    o.startClusters = rows;
    o.startColClusters = cols;
    o.repetitions = repetitions_;
    o.searchReductionFactor = factor;
    // The options point to this array and the search refers to the options, so both are declared
    // before the search and live past FinalReport, which still calls it.
    IntArray given;
    if (given_ != nullptr) {
        given = given_->p;
        o.givenPartition = &given;
    }
    // Every 32nd candidate, and whenever 50 ms have passed: one error of a
    // large network takes milliseconds.
    std::int64_t candidates = 0;
    o.progress = [&] {
        if (++candidates % 32 == 0 || MessagePumpDue())
            LetMessagesThrough(s_);
    };
    // Reads the flag anew at each candidate, so a stop requested while messages are let through
    // takes effect at the next one.
    o.interrupted = [&] { return s_.StopRequested; };
    o.beforeRepetition = [&](std::int64_t finished) { ProgressLine(finished); };
    o.startMade = [&](const BlockSearch& search) { StartLists(search); };
    // Goes to the collected text, so the initial image stands in the report between the starting
    // lists and the Top Ten.
    o.initialImage = [&](const BlockImage& image, double error) {
        PrintImageMatrix1M(text_, image, "Initial Image Matrix: ");
        PrintErrorMatrix1M(text_, image, "Initial Error Matrix: ");
        Line(text_, "Initial error = " + RealToString(error, 0, 3));
        Line(text_);
    };
    // Written straight to the Report, so that improvements can be followed while the search is
    // still running.
    o.repetitionLine = [&](std::int64_t repetition, double error) {
        ReportLine(s_, "   Repetition: " + IntToStringWidth(repetition, 5) +
                           ",        Error=" + RealToString(error, 10, 3));
    };
    // Exact fits are listed as they are found; the heading comes with the first, so a run without
    // any shows no empty section.
    o.equivalence = [&](const BlockSolution& solution, bool first) {
        if (first) {
            Line(text_);
            Line(text_, " Equivalences");
            Line(text_);
        }
        text_ += IntToStringWidth(solution.repetition, 6) + ":";
        PrintPartition(solution, rows, cols);
        text_ += '\n';
    };
    // "#" typed in the Report ends the run after the running repetition; the
    // flag stays set for the macro runner, which drops pending repetitions.
    s_.StopRequested = false;
    BlockSearch search(matrix_, model_, p_, random_, o, twoMode_);
    const BlockSearchResult result = search.Run();
    // An interrupted run is not thrown away: the solutions found so far go through the same final
    // report.
    if (result.interrupted)
        ReportLine(s_, " Interrupted.");
    EndCommandWithTime(s_);
    // The entries ascend by error, so an empty first entry means that all ten are empty and there
    // is nothing to report or turn into a partition.
    if (result.topTen[1].error >= 1e10) {
        ShowWarning(s_, "No blockmodel found.");
        return false;
    }
    FinalReport(result, search);
    CopyTextToReport();
    // Must follow FinalReport, which sets the number of the partition the logged line names as its
    // result.
    s_.Hooks.Log((twoMode_ ? BlockModel2MCode : BlockModel1MCode).Head(IntToString(firstMade_)) +
                 IntToString(net_.oznaka_tabele) + " (" + IntToString(n_) + ")");
    return true;
}

} // namespace

// Reads the number before the first blank, or the whole caption if it has none: "250 times" gives
// 250. An empty head or any character that is not a digit, a minus sign included, gives 0.
std::int64_t RepetitionsFromCaption(const std::string& caption) {
    const std::string head = caption.substr(0, caption.find(' '));
    std::int64_t value = 0;
    for (char c : head) {
        if (c < '0' || c > '9')
            return 0;
        // Capping at every digit, and not just at the end, keeps a long row of digits from
        // overflowing the 64-bit value.
        value = std::min<std::int64_t>(value * 10 + (c - '0'), 1000000000);
    }
    return value;
}

// The null check has to come before BlockRun is constructed, because its constructor already
// dereferences the network.
bool RunBlockModel1M(Session& s, Random& random, const BlockmodelingState& state,
                     const BlockRunSettings& settings) {
    if (s.CurrentNetwork == nullptr)
        return false;
    return BlockRun(s, random, state, settings, false).Run();
}

bool RunBlockModel2M(Session& s, Random& random, const BlockmodelingState& state,
                     const BlockRunSettings& settings) {
    if (s.CurrentNetwork == nullptr)
        return false;
    return BlockRun(s, random, state, settings, true).Run();
}

} // namespace vanzo
