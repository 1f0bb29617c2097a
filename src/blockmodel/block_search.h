// The search of blockmodeling: repetitions of a first-improvement local
// search from random or given starting partitions, each alternating a move
// phase (one unit into another cluster) and, unless the fast search skips
// it, an exchange phase (two units of different clusters swap) until neither
// gains; the ten best solutions of all repetitions are kept (the Top Ten).
// The one-mode search clusters the vertices; the two-mode search the rows
// (first-mode vertices) and the columns (second-mode vertices), each with a
// partition of its own. Every candidate is scored by the full model error.
#pragma once

#include "blockmodel/block_errors.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace vanzo {

class Random;

// The error of a Top Ten entry that holds no solution.
inline constexpr double EmptyTopTenError = 2e10;
// Below this a solution is an exact fit (listed under " Equivalences").
inline constexpr double ExactFitError = 1e-6;

// A solution: the repetition that found it, its error and its partition
// (two-mode: the row partition; colPartition the column partition).
struct BlockSolution {
    std::int64_t repetition = 0;
    double error = EmptyTopTenError;
    IntArray partition;
    IntArray colPartition;
};

class BlockSearch;

struct BlockSearchOptions {
    // The one criterion of the kind of start: random starts, or one
    // repetition from givenPartition.
    bool randomStart = true;
    // Random start: the clusters (two-mode: row clusters) and, two-mode, the
    // column clusters; each is taken into 1..min(units, 100).
    int startClusters = 2;
    int startColClusters = 2;
    std::int64_t repetitions = 100;
    // -1 the standard search; 0..100 the fast search's reduction factor.
    int searchReductionFactor = 100;
    // Given start: the partition (two-mode: rows 1..kr, then columns
    // kr + 1.., kr the largest row value); CheckGivenPartition… first.
    const IntArray* givenPartition = nullptr;

    // Hooks, all optional. progress: before every candidate's error (one
    // error of a large network takes milliseconds), so it must be cheap;
    // interrupted: asked before every candidate, true ends the running
    // repetition with the state it reached and the run after it.
    std::function<void()> progress;
    std::function<bool()> interrupted;
    // Before every repetition of a random start, with the number finished.
    std::function<void(std::int64_t finished)> beforeRepetition;
    // The starting partition of a repetition is made (search.Trial…()).
    std::function<void(const BlockSearch& search)> startMade;
    // Given start: the image and error of the start.
    std::function<void(const BlockImage& image, double error)> initialImage;
    // A repetition that ties or beats the best so far.
    std::function<void(std::int64_t repetition, double error)> repetitionLine;
    // An exact fit; first: the first of the run.
    std::function<void(const BlockSolution& solution, bool first)> equivalence;
};

struct BlockSearchResult {
    // Entries 1..10 in ascending error; entry 0 is unused.
    std::array<BlockSolution, 11> topTen;
    int clusters = 0;    // one-mode k; two-mode row clusters
    int colClusters = 0; // two-mode column clusters
    std::int64_t repetitionsDone = 0;
    bool interrupted = false;
};

// "" when the partition can start a search, else the message: every value
// in 1..100 (two-mode: the rows' values in 1..100, the columns' values
// minus the largest row value in 1..100).
std::string CheckGivenPartition1M(const IntArray& partition, vint n);
std::string CheckGivenPartition2M(const IntArray& partition, vint nr, vint nc);

// One search over the matrix; the objects must outlive it.
class BlockSearch {
public:
    // Units: n (one-mode), or nr rows and nc columns (two-mode, twoMode true).
    BlockSearch(const BlockMatrix& matrix, const BlockModel& model, const BlockParameters& p,
                Random& random, const BlockSearchOptions& options, bool twoMode);

    // The whole run: every repetition, the Top Ten.
    BlockSearchResult Run();

    // The steps of the run, in the order Run calls them.
    void ResetTopTen(int k, int kc);
    void MakeStartPartition();
    void TakeGivenPartition(const IntArray& given);
    void Optimize();

    // The trial state (the clustering the error evaluates): one-mode and rows, columns.
    const BlockClustering& Trial() const { return trial_[0]; }
    const BlockClustering& TrialCols() const { return trial_[1]; }
    std::int64_t Repetition() const { return repetition_; }
    double CurrentError() const { return currentError_; }
    // The image recorded by the last recording evaluation.
    const BlockImage& Image() const { return image_; }
    const std::array<BlockSolution, 11>& TopTen() const { return topTen_; }
    // The model error of a clustering (two-mode: rows and cols), recording its image.
    double Evaluate(const BlockClustering& rows, const BlockClustering* cols, BlockImage& image,
                    bool recordImage);

private:
    struct Mode {
        IntArray current;               // the current partition
        std::vector<vint> currentSizes; // its cluster sizes (1..100)
        IntArray order;                 // random order of the units
        IntArray clusterOrder;          // random order of the clusters
    };
    double Score();
    bool Stop();
    // The ways of a random start, numbered as a repetition or a draw picks
    // them (0..2).
    enum class StartFill { Cyclic = 0, OneEachThenLast = 1, OneEachThenRandom = 2 };
    void FillStart(BlockClustering& c, StartFill fill);
    bool MovePhase(int m);
    bool ExchangePhase(int m);
    void TrialFromCurrent();
    void Finish();

    Random& random_;
    const BlockSearchOptions& o_;
    const bool twoMode_;
    BlockErrors1M errors1_;
    BlockErrors2M errors2_;
    std::array<BlockClustering, 2> trial_;
    std::array<Mode, 2> mode_;
    BlockImage image_;
    std::array<BlockSolution, 11> topTen_;
    double currentError_ = 0;
    std::int64_t repetition_ = 0;
    std::int64_t repetitions_ = 0;
    bool equivalencesWritten_ = false;
    bool givenStart_ = false;
    bool stopped_ = false;
};

} // namespace vanzo
