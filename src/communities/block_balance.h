// Balance partitioning judged block by block: every pair of clusters (one-mode
// network) or of a row and a column cluster (two-mode network) forms a block
// that is to be positive, negative or null, and the total inconsistency
// measure sums what does not fit. Relaxed balance chooses the kinds (a given
// number of null blocks, the others whichever fits better); prespecified
// balance takes them from the prespecification grid and is bound by the
// balance constraints. The search relocates single vertices from the start
// partition and from random starts.
#pragma once

#include "communities/balance_constraints.h"
#include "core/base/command_code.h"
#include "core/frame/prespecification_grid.h"
#include "core/model/network.h"

#include <cstdint>

namespace vanzo {

class Random;
struct Session;

inline constexpr CommandCode RelaxedBalanceCode{'C', "BALANCE1M"};
inline constexpr CommandCode RelaxedBalanceDiagonalCode{'C', "BALANCE1P"};
inline constexpr CommandCode PrespecifiedBalanceCode{'C', "BALANCE1M_PRE"};
inline constexpr CommandCode TwoModeBalanceCode{'C', "BALANCE2M"};
inline constexpr CommandCode TwoModePrespecifiedBalanceCode{'C', "BALANCE2M_PRE"};

// The most blocks a run keeps (clusters x clusters, rows x columns).
inline constexpr std::int64_t MaxBalanceBlocks = 1000000;

enum NullBlockLocation : int { NullAnywhere = 0, NullOnDiagonal = 1, NullOffDiagonal = 2 };

struct RelaxedBalanceParams {
    std::int64_t repetitions = 1000;
    double alpha = 0.5;
    double penalty = 0.01;
    vint nullBlocks = 0;
    vint minimum = 1;
    int location = NullAnywhere;
    bool diagonalPositive = false; // diagonal blocks only positive or null
};

struct TwoModeBalanceParams {
    std::int64_t repetitions = 1000;
    double alpha = 0.5;
    double penalty = 0.01;
    vint nullBlocks = 0;
    vint minimumRows = 1;
    vint minimumColumns = 1;
};

// All work on the current network and the current partition (the start
// partition, equal dimensions) and leave the last partition made current.
// False when the input is refused (a message was shown) or the constraints
// do not fit (the frame was opened and closed).
bool PartitionByRelaxedBalance(Session& s, Random& random, const RelaxedBalanceParams& p);
// p.nullBlocks, p.location and p.diagonalPositive play no part.
bool PartitionByPrespecifiedBalance(Session& s, Random& random, const RelaxedBalanceParams& p,
                                    const PrespecificationGrid& grid,
                                    const BalanceConstraints& constraints);
bool PartitionTwoModeByBalance(Session& s, Random& random, const TwoModeBalanceParams& p);
// p.nullBlocks plays no part.
bool PartitionTwoModeByPrespecifiedBalance(Session& s, Random& random,
                                           const TwoModeBalanceParams& p,
                                           const PrespecificationGrid& grid,
                                           const BalanceConstraints& constraints);

// The total inconsistency measure of a partition under the relaxed rules
// (two-mode: p.location and p.diagonalPositive unused), and under the grid's
// kinds; for tests and the brute-force check.
double RelaxedInconsistency(const net1& net, const IntArray& partition, vint k,
                            const RelaxedBalanceParams& p);
double TwoModeInconsistency(const net1& net, const IntArray& partition, vint k1, vint k2,
                            const TwoModeBalanceParams& p, const PrespecificationGrid* grid);
double PrespecifiedInconsistency(const net1& net, const IntArray& partition, vint k,
                                 const RelaxedBalanceParams& p, const PrespecificationGrid& grid);

} // namespace vanzo
