/*
 * Searches for a clustering with a small model error by local improvement from one or more start
 * partitions. Run makes or takes a start, Optimize improves it by moving single units and then
 * exchanging pairs, and Finish enters the result in the Top Ten. Two states are kept: trial_ is
 * what gets evaluated, while mode_ holds the last kept partition and sizes, whose error is
 * currentError_. A rejected step is undone in trial_, so both agree again before the next one. In
 * a one-mode run the second mode has 0 units.
 */
#include "blockmodel/block_search.h"

#include "core/base/vertex_array.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

// The requested clusters of a random start, within what the units and the
// model hold (a model file or an earlier network may have left more).
int ClampClusters(int requested, vint units) {
    // A request below 1 counts as 2 before the caps apply: 0 requested gives 2 with 5 units but 1
    // with a single unit, and 7 requested with 5 units gives 5. FillStart needs the result to be
    // at least 1, since it takes a remainder by k.
    const int k = requested < 1 ? 2 : requested;
    return static_cast<int>(
        std::max<vint>(1, std::min<vint>({static_cast<vint>(k), units, MaxModelClusters})));
}

vint Trunc(double x) {
    return static_cast<vint>(std::trunc(x));
}

} // namespace

std::string CheckGivenPartition1M(const IntArray& partition, vint n) {
    for (vint v = 1; v <= n; ++v)
        if (partition[VertexSlot(v)] < 1 || partition[VertexSlot(v)] > MaxModelClusters)
            return "Cluster numbers of the partition must be in 1..100.";
    return {};
}

// The rows are scanned first because the columns are judged against kr, the highest row cluster:
// with kr = 3 the columns may hold 4..103.
std::string CheckGivenPartition2M(const IntArray& partition, vint nr, vint nc) {
    vint kr = 0;
    for (vint v = 1; v <= nr; ++v) {
        if (partition[VertexSlot(v)] < 1 || partition[VertexSlot(v)] > MaxModelClusters)
            return "Cluster numbers of the rows must be in 1..100.";
        kr = std::max(kr, partition[VertexSlot(v)]);
    }
    for (vint v = nr + 1; v <= nr + nc; ++v)
        if (partition[VertexSlot(v)] - kr < 1 || partition[VertexSlot(v)] - kr > MaxModelClusters)
            return "Cluster numbers of the columns must follow those of the rows (" +
                   std::to_string(kr + 1) + ".." + std::to_string(kr + MaxModelClusters) + ").";
    return {};
}

BlockSearch::BlockSearch(const BlockMatrix& matrix, const BlockModel& model,
                         const BlockParameters& p, Random& random,
                         const BlockSearchOptions& options, bool twoMode)
    : random_(random), o_(options), twoMode_(twoMode), errors1_(matrix, model, p),
      errors2_(matrix, model, p) {
    const vint units[2] = {matrix.rows, twoMode ? matrix.cols : 0};
    for (int m = 0; m < 2; ++m) {
        trial_[VertexSlot(m)] = BlockClustering(units[m]);
        mode_[VertexSlot(m)].current = MakeIntArray(units[m]);
        mode_[VertexSlot(m)].currentSizes.assign(MaxModelClusters + 1, 0);
        mode_[VertexSlot(m)].order = MakeIntArray(units[m]);
        mode_[VertexSlot(m)].clusterOrder = MakeIntArray(MaxModelClusters);
    }
}

// cols is read only in a two-mode run.
double BlockSearch::Evaluate(const BlockClustering& rows, const BlockClustering* cols,
                             BlockImage& image, bool recordImage) {
    return twoMode_ ? errors2_.ModelError(rows, *cols, image, recordImage)
                    : errors1_.ModelError(rows, image, recordImage);
}

// The error of the trial state. Each call overwrites image_, also for trials that are then
// rejected, so image_ need not match the kept partition until Finish evaluates again.
double BlockSearch::Score() {
    if (o_.progress)
        o_.progress();
    return Evaluate(trial_[0], &trial_[1], image_, false);
}

// Once set, stopped_ stays set for the rest of the run and the callback is not asked again.
bool BlockSearch::Stop() {
    if (!stopped_ && o_.interrupted && o_.interrupted())
        stopped_ = true;
    return stopped_;
}

void BlockSearch::ResetTopTen(int k, int kc) {
    trial_[0].k = k;
    trial_[1].k = kc;
    repetition_ = 1;
    equivalencesWritten_ = false;
    // Only the errors are cleared; Finish compares nothing else when it looks for a place.
    for (int e = 1; e <= 10; ++e)
        topTen_[VertexSlot(e)].error = EmptyTopTenError;
}

// Cyclic: unit i gets (i mod k) + 1; one each then last: units 1..k-1 one
// cluster each, the rest cluster k; one each then random: units 1..k one
// cluster each, the rest at random. Then the partition is shuffled.
void BlockSearch::FillStart(BlockClustering& c, StartFill fill) {
    const vint n = c.units, k = c.k;
    for (vint i = 1; i <= n; ++i) {
        vint cluster;
        // With k = 3, units 1, 2, 3, 4 get clusters 2, 3, 1, 2.
        if (fill == StartFill::Cyclic)
            cluster = i % k + 1;
        else if (fill == StartFill::OneEachThenLast)
            cluster = i < k ? i : k;
        else
            cluster =
                i <= k ? i : std::min(k, Trunc(static_cast<double>(k) * random_.NextDouble()) + 1);
        c.of[VertexSlot(i)] = cluster;
        // Adds to what is there, so the caller must have set the sizes to 0.
        ++c.size[VertexSlot(cluster)];
    }
    // Shuffling changes which units share a cluster but not how many, so the sizes stay right.
    Shuffle(random_, c.of, n);
}

void BlockSearch::MakeStartPartition() {
    givenStart_ = false;
    if (!twoMode_) {
        // One-mode repetitions take the three fills in turn; a two-mode start draws one for each
        // mode below.
        FillStart(trial_[0], static_cast<StartFill>(repetition_ % 3));
        return;
    }
    for (int m = 0; m < 2; ++m) {
        std::fill(trial_[VertexSlot(m)].size.begin(), trial_[VertexSlot(m)].size.end(), 0);
        const vint drawn = std::min<vint>(2, Trunc(random_.NextDouble() * 3));
        FillStart(trial_[VertexSlot(m)], static_cast<StartFill>(drawn));
    }
}

void BlockSearch::TakeGivenPartition(const IntArray& given) {
    givenStart_ = true;
    // With no repetitions allowed, Run leaves its loop at the second pass, because a given
    // partition is searched only once.
    repetitions_ = 0;
    const vint units[2] = {trial_[0].units, trial_[1].units};
    vint kr = 0;
    for (vint v = 1; v <= units[0]; ++v)
        kr = std::max(kr, given[VertexSlot(v)]);
    // Column clusters are renumbered from 1: rows 1, 2, 2 and columns 3, 4 give kr = 2, columns 1,
    // 2 and kc = 2.
    vint kc = 0;
    for (vint v = 1; v <= units[1]; ++v)
        kc = std::max(kc, given[VertexSlot(units[0] + v)] - kr);
    // Run skips ResetTopTen for a given start and sets k to 0 beforehand, so this is where the Top
    // Ten is cleared.
    if (kr != trial_[0].k) {
        repetition_ = 1;
        equivalencesWritten_ = false;
        for (int e = 1; e <= 10; ++e)
            topTen_[VertexSlot(e)].error = EmptyTopTenError;
    }
    for (vint v = 1; v <= units[0]; ++v)
        trial_[0].of[VertexSlot(v)] = given[VertexSlot(v)];
    for (vint v = 1; v <= units[1]; ++v)
        trial_[1].of[VertexSlot(v)] = given[VertexSlot(units[0] + v)] - kr;
    for (int m = 0; m < (twoMode_ ? 2 : 1); ++m)
        trial_[VertexSlot(m)].CountSizes();
    trial_[0].k = static_cast<int>(kr);
    trial_[1].k = static_cast<int>(kc);
}

void BlockSearch::TrialFromCurrent() {
    for (int m = 0; m < 2; ++m) {
        CopyInts(mode_[VertexSlot(m)].current, trial_[VertexSlot(m)].of,
                 trial_[VertexSlot(m)].units);
        trial_[VertexSlot(m)].size = mode_[VertexSlot(m)].currentSizes;
    }
}

// Moves of mode m's units until n x k tries pass without a kept one.
// False when the run was interrupted.
bool BlockSearch::MovePhase(int m) {
    BlockClustering& trial = trial_[VertexSlot(m)];
    Mode& mode = mode_[VertexSlot(m)];
    const vint n = trial.units;
    const int k = trial.k;
    // Both orders are drawn even when the standard search will not read them. ExchangePhase uses
    // this same mode.order, so it depends on MovePhase having run first.
    RandomPermutation(random_, mode.order, n);
    RandomPermutation(random_, mode.clusterOrder, k);
    if (n == 0)
        return true;
    const bool standard = o_.searchReductionFactor < 0;
    vint i = 0;
    std::int64_t c = 0;
    for (;;) {
        i = i % n + 1;
        const vint u = standard ? i : mode.order[VertexSlot(i)];
        for (int t = 1; t <= k; ++t) {
            const vint target = standard ? t : mode.clusterOrder[VertexSlot(t)];
            // Read again for every target, as a kept move changes the unit's cluster while its
            // remaining targets are still to be tried.
            const vint o = mode.current[VertexSlot(u)];
            // The last unit of a cluster is not moved away, so no cluster becomes empty here.
            if (target == o || mode.currentSizes[VertexSlot(o)] <= 1)
                continue;
            // Asked before the trial is touched, so an interruption leaves it equal to the current
            // state.
            if (Stop())
                return false;
            trial.of[VertexSlot(u)] = target;
            ++trial.size[VertexSlot(target)];
            --trial.size[VertexSlot(o)];
            const double e = Score();
            // Only a strict gain is kept. Accepting equal errors could move units back and forth
            // without end.
            if (e < currentError_) {
                currentError_ = e;
                mode.current[VertexSlot(u)] = target;
                ++mode.currentSizes[VertexSlot(target)];
                --mode.currentSizes[VertexSlot(o)];
                // Restarts the count of tries without a gain. In standard order with n = 4 and k =
                // 3, a gain at target 2 sets c to -2, and adding k makes it 1, the one try left
                // for this unit. Four more units without a gain bring it to 13, which reaches 12
                // and ends the phase. Skipped targets count as tries.
                c = -static_cast<std::int64_t>(target);
            } else {
                trial.of[VertexSlot(u)] = o;
                --trial.size[VertexSlot(target)];
                ++trial.size[VertexSlot(o)];
            }
        }
        c += k;
        if (c >= static_cast<std::int64_t>(n) * k)
            return true;
    }
}

// The first exchange of two of mode m's units that gains, kept. True when
// one was kept; stopped_ tells an interruption.
bool BlockSearch::ExchangePhase(int m) {
    BlockClustering& trial = trial_[VertexSlot(m)];
    Mode& mode = mode_[VertexSlot(m)];
    const vint n = trial.units;
    const bool standard = o_.searchReductionFactor < 0;
    for (vint i = 1; i < n; ++i)
        for (vint j = i + 1; j <= n; ++j) {
            const vint u = standard ? i : mode.order[VertexSlot(i)];
            const vint v = standard ? j : mode.order[VertexSlot(j)];
            const vint cu = mode.current[VertexSlot(u)], cv = mode.current[VertexSlot(v)];
            if (cu == cv)
                continue;
            if (Stop())
                return false;
            // The two units swap clusters, so the sizes stay as they are and need no update or
            // undo.
            trial.of[VertexSlot(u)] = cv;
            trial.of[VertexSlot(v)] = cu;
            const double e = Score();
            if (e < currentError_) {
                currentError_ = e;
                mode.current[VertexSlot(u)] = cv;
                mode.current[VertexSlot(v)] = cu;
                // Returns at the first gain, so that Optimize goes back to single moves before
                // looking for another exchange.
                return true;
            }
            trial.of[VertexSlot(u)] = cu;
            trial.of[VertexSlot(v)] = cv;
        }
    return false;
}

void BlockSearch::Optimize() {
    // The current state starts equal to the trial state.
    for (int m = 0; m < 2; ++m) {
        CopyInts(trial_[VertexSlot(m)].of, mode_[VertexSlot(m)].current,
                 trial_[VertexSlot(m)].units);
        mode_[VertexSlot(m)].currentSizes = trial_[VertexSlot(m)].size;
    }
    // Evaluated with the image recorded, since the initialImage callback is handed its block
    // averages too.
    currentError_ = Evaluate(trial_[0], &trial_[1], image_, true);
    if (!o_.randomStart && o_.initialImage)
        o_.initialImage(image_, currentError_);
    const int modes = twoMode_ ? 2 : 1;
    bool finished = false;
    while (!finished) {
        bool going = true;
        for (int m = 0; m < modes && going; ++m)
            going = MovePhase(m);
        if (!going)
            break;
        // Holds unless an exchange gains below; a gain sends the loop back to the move phase of
        // every mode.
        finished = true;
        const int d = static_cast<int>(random_.Below(100));
        // The larger the factor, the fewer draws lead to the costly exchange phase. A negative
        // factor lets every draw from 0 up pass.
        if (d > o_.searchReductionFactor)
            for (int m = 0; m < modes && finished; ++m) {
                if (ExchangePhase(m))
                    finished = false;
                if (stopped_)
                    break;
            }
        if (stopped_)
            break;
    }
    // An interrupted search also arrives here, so its best state so far is still evaluated and
    // entered.
    TrialFromCurrent();
    Finish();
}

// The closing evaluation, the Top Ten and the exact fits of a repetition.
void BlockSearch::Finish() {
    BlockSolution found;
    found.repetition = repetition_;
    currentError_ = Evaluate(trial_[0], &trial_[1], image_, true);
    found.error = currentError_;
    found.partition = mode_[0].current;
    if (twoMode_)
        found.colPartition = mode_[1].current;
    // Compared before the insertion below, so a repetition that equals the best error so far is
    // reported as well.
    if (currentError_ <= topTen_[1].error && o_.repetitionLine)
        o_.repetitionLine(repetition_, currentError_);
    if (topTen_[10].error > currentError_) {
        int h = 10;
        // Moves worse entries down and stops at an equal one, so earlier solutions stay ahead of
        // later ties. With errors 3, 5, 8 in places 8 to 10, a new 5 goes to place 10 and the 8
        // drops out.
        while (topTen_[VertexSlot(h - 1)].error > currentError_ && h > 1) {
            topTen_[VertexSlot(h)] = topTen_[VertexSlot(h - 1)];
            --h;
        }
        topTen_[VertexSlot(h)] = found;
    }
    if (currentError_ < ExactFitError) {
        // The flag tells the callback whether this is the first exact fit since the last reset.
        if (o_.equivalence)
            o_.equivalence(found, !equivalencesWritten_);
        equivalencesWritten_ = true;
    }
}

BlockSearchResult BlockSearch::Run() {
    BlockSearchResult result;
    trial_[0].k = 0;
    trial_[1].k = 0;
    repetition_ = 0;
    repetitions_ = o_.repetitions;
    stopped_ = false;
    bool haveUnits = trial_[0].units > 0 && (!twoMode_ || trial_[1].units > 0);
    // The given partition is checked before the loop, because TakeGivenPartition uses its numbers
    // as cluster indexes without a test.
    if (!o_.randomStart)
        haveUnits =
            haveUnits && o_.givenPartition != nullptr &&
            (twoMode_ ? CheckGivenPartition2M(*o_.givenPartition, trial_[0].units, trial_[1].units)
                      : CheckGivenPartition1M(*o_.givenPartition, trial_[0].units))
                .empty();
    while (haveUnits && !stopped_) {
        // Receives the number of repetitions finished so far, and is also called once more before
        // the pass that ends the loop.
        if (o_.randomStart && o_.beforeRepetition)
            o_.beforeRepetition(repetition_);
        ++repetition_;
        // The first pass is not held against repetitions_, so at least one repetition runs when
        // there are units.
        if (repetition_ == 1) {
            if (o_.randomStart)
                ResetTopTen(ClampClusters(o_.startClusters, trial_[0].units),
                            twoMode_ ? ClampClusters(o_.startColClusters, trial_[1].units) : 0);
        } else if (repetition_ > repetitions_) {
            break;
        }
        // Needed by FillStart, which counts on top of the sizes it finds.
        for (int m = 0; m < 2; ++m)
            std::fill(trial_[VertexSlot(m)].size.begin(), trial_[VertexSlot(m)].size.end(), 0);
        if (o_.randomStart)
            MakeStartPartition();
        else
            TakeGivenPartition(*o_.givenPartition);
        if (o_.startMade)
            o_.startMade(*this);
        Optimize();
        // Counts an interrupted repetition too.
        ++result.repetitionsDone;
    }
    result.topTen = topTen_;
    result.clusters = trial_[0].k;
    result.colClusters = trial_[1].k;
    result.interrupted = stopped_;
    return result;
}

} // namespace vanzo
