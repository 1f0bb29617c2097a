/*
 * Measures how badly a clustering fits a block model, for one-mode and two-mode matrices.
 * ModelError prepares the member lists, sizes the image and adds up the best error of each block
 * and the penalties of the broken constraints. For a block, Statistics counts the cells,
 * TypeErrors turns the counts into an error per allowed type, and WalkSequence picks the type that
 * goes into the image. The member lists and clustering pointers set by Prepare are shared by the
 * other methods, so Prepare has to run before them and again after a clustering changes.
 */
#include "blockmodel/block_errors.h"
#include "core/base/vertex_array.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vanzo {

namespace {

// The units of each cluster in increasing number.
void GroupMembers(const BlockClustering& c, std::vector<vint>& members,
                  std::vector<std::size_t>& first) {
    // A counting sort. Counts go one slot to the right, so that after summing, cluster c fills
    // members from first[c] up to but not including first[c + 1]. With k = 2 and units 1, 2, 3 in
    // clusters 2, 1, 2, first becomes 0, 0, 1, 3 and members 2, 1, 3. Units with a cluster outside
    // 1..k are left out.
    first.assign(static_cast<std::size_t>(c.k) + 2, 0);
    for (vint v = 1; v <= c.units; ++v) {
        const vint cluster = c.of[VertexSlot(v)];
        if (cluster >= 1 && cluster <= c.k)
            ++first[static_cast<std::size_t>(cluster) + 1];
    }
    for (int cluster = 1; cluster <= c.k + 1; ++cluster)
        first[static_cast<std::size_t>(cluster)] += first[static_cast<std::size_t>(cluster) - 1];
    members.resize(first[static_cast<std::size_t>(c.k) + 1]);
    std::vector<std::size_t>& next = first; // filled forwards, then shifted back
    for (vint v = 1; v <= c.units; ++v) {
        const vint cluster = c.of[VertexSlot(v)];
        if (cluster >= 1 && cluster <= c.k)
            members[next[static_cast<std::size_t>(cluster)]++] = v;
    }
    // Filling has moved each start to the end of its cluster, which is the start of the next one,
    // so a shift by one slot restores them. It runs from the top down, or each step would
    // overwrite the value the following one needs.
    for (int cluster = c.k + 1; cluster >= 1; --cluster)
        first[static_cast<std::size_t>(cluster)] = first[static_cast<std::size_t>(cluster) - 1];
    first[0] = 0;
}

// Round halves to even, as the required number of 1s of `den` asks.
std::int64_t RoundHalfEven(double x) {
    // nearbyint follows the current rounding mode, by default to nearest with ties to even: 2.5
    // gives 2 and 3.5 gives 4.
    return static_cast<std::int64_t>(std::nearbyint(x));
}

// The error of a type with count c in a block of N cells.
double TypeError(const BlockParameters& p, int type, std::int64_t count, std::int64_t penalty,
                 std::int64_t N) {
    // With the Size error type, count 2, weight and penalty 1 and 6 cells give (2 + 1) / 6 = 0.5.
    // The added 1 makes even a perfect block cost something, and less the larger it is.
    const double weighted =
        p.BlockTypeWeight[static_cast<std::size_t>(type)] * static_cast<double>(penalty);
    // An empty block is taken as one cell, never divided by 0.
    if (p.ErrorType == BlockErrorType::Size)
        return static_cast<double>(count + 1) * weighted /
               static_cast<double>(std::max<std::int64_t>(N, 1));
    return static_cast<double>(count) * weighted;
}

// The best allowed type by the priority sequence; NoBlockType when no
// error is below NoTypeError.
int WalkSequence(const BlockParameters& p, const BlockTypeErrors& e, double& best) {
    // If no type fits, best stays at NoTypeError and enters the total of the model as it is.
    best = NoTypeError;
    int chosen = NoBlockType;
    for (int position = 1; position <= p.LastBlockType + 1; ++position) {
        const int u = p.BlockTypeSequence[static_cast<std::size_t>(position)];
        if (u < 0 || u >= BlockTypeCount)
            continue;
        // The comparison is strict, so on equal errors the type earlier in the sequence wins:
        // errors 3, 1, 1 choose the second.
        if (e.errors[static_cast<std::size_t>(u)] < best) {
            best = e.errors[static_cast<std::size_t>(u)];
            chosen = u;
        }
    }
    return chosen;
}

std::int64_t CountOf(const BlockTypeErrors& e, int type) {
    return type == NoBlockType ? 0 : e.counts[static_cast<std::size_t>(type)];
}

void Record(BlockImage& image, int r, int s, int type, std::int64_t count) {
    image.type[image.Cell(r, s)] = type;
    image.count[image.Cell(r, s)] = count;
}

// The averages of a block by its type. U = T x R (cells times rows) is the
// rule the averages have always used; kept as it is.
double AverageValue(int type, std::int64_t S, std::int64_t R, std::int64_t T, double density) {
    const std::int64_t U = T * R;
    // A zero divisor gives 0, which covers blocks without rows or columns and a density of 0.
    const auto ratio = [](double a, double b) { return b == 0 ? 0.0 : a / b; };
    const double s = static_cast<double>(S);
    switch (type) {
    case BlockNull:
    case BlockCom:
    case BlockDnc:
        return ratio(s, static_cast<double>(U));
    case BlockRdo:
    case BlockCre:
    case BlockCfn:
        return ratio(s, static_cast<double>(T));
    case BlockCdo:
    case BlockRre:
    case BlockRfn:
        return ratio(s, static_cast<double>(R));
    case BlockReg:
        return ratio(s, static_cast<double>(std::max(R, T)));
    case BlockDen:
        return ratio(ratio(s, static_cast<double>(U)), density);
    case BlockOne:
        return s;
    case BlockSym:
        return ratio(s, s); // Z, the cells above 0, equals S in a 0/1 matrix
    default:
        return 0;
    }
}

// The statistics of the block of the given rows and columns; x(i, j) reads
// the cell. diagonal: a one-mode block (r, r).
template <class Cell>
BlockStatistics CollectStatistics(const vint* rows, std::int64_t R, const vint* cols,
                                  std::int64_t C, std::int64_t N, bool diagonal, Cell x) {
    // The row pass gives ONES, NNR and MAXR, the column pass NNC and MAXC. Rows 1 1 0 and 0 0 0
    // give ONES = 2, NNR = 1, MAXR = 2, NNC = 2 and MAXC = 1. ONES is summed in the first pass
    // only, or each cell would count twice.
    BlockStatistics b;
    b.R = R;
    b.C = C;
    b.N = N;
    for (std::int64_t a = 0; a < R; ++a) {
        std::int64_t sum = 0;
        for (std::int64_t c = 0; c < C; ++c)
            sum += x(rows[a], cols[c]);
        b.ONES += sum;
        if (sum > 0)
            ++b.NNR;
        b.MAXR = std::max(b.MAXR, sum);
    }
    for (std::int64_t c = 0; c < C; ++c) {
        std::int64_t sum = 0;
        for (std::int64_t a = 0; a < R; ++a)
            sum += x(rows[a], cols[c]);
        if (sum > 0)
            ++b.NNC;
        b.MAXC = std::max(b.MAXC, sum);
    }
    if (diagonal) {
        for (std::int64_t a = 0; a < R; ++a)
            b.DIAG += x(rows[a], rows[a]);
        // DC is the least number of changes that makes the diagonal all 0 or all 1: of 5 cells, 4
        // ones give 1 and 2 ones give 2.
        b.DC = 2 * b.DIAG > R ? R - b.DIAG : b.DIAG;
    }
    return b;
}

} // namespace

// Has to run again whenever `of` changes: Statistics takes N from size but R and C from the member
// lists, and these must agree. Clusters are counted up to MaxModelClusters, even beyond k, so size
// needs an entry for that number.
void BlockClustering::CountSizes() {
    std::fill(size.begin(), size.end(), 0);
    for (vint v = 1; v <= units; ++v) {
        const vint c = of[VertexSlot(v)];
        if (c >= 1 && c <= MaxModelClusters)
            ++size[VertexSlot(c)];
    }
}

void BlockImage::Resize(int rowCount, int colCount) {
    rows = rowCount;
    cols = colCount;
    const auto cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    // The cells are reset only when their number changes; going from 2 x 6 to 3 x 4 keeps the old
    // contents. ModelError then overwrites every type and count, but value only when averages are
    // recorded.
    if (type.size() != cells) {
        type.assign(cells, NoBlockType);
        count.assign(cells, 0);
        value.assign(cells, 0.0);
    }
}

// ---- One-mode

BlockErrors1M::BlockErrors1M(const BlockMatrix& matrix, const BlockModel& model,
                             const BlockParameters& p)
    : m_(matrix), model_(model), p_(p) {}

void BlockErrors1M::Prepare(const BlockClustering& c) {
    // Only the address is kept, so the clustering must outlive the calls that follow, while the
    // member lists are a snapshot of it.
    c_ = &c;
    GroupMembers(c, members_, first_);
}

BlockStatistics BlockErrors1M::Statistics(int r, int s) const {
    // Rows and columns are slices of the same member list, so for r == s both are the same units
    // in the same order, as the diagonal counts require.
    const vint* rows = members_.data() + first_[static_cast<std::size_t>(r)];
    const vint* cols = members_.data() + first_[static_cast<std::size_t>(s)];
    const auto R = static_cast<std::int64_t>(first_[static_cast<std::size_t>(r) + 1] -
                                             first_[static_cast<std::size_t>(r)]);
    const auto C = static_cast<std::int64_t>(first_[static_cast<std::size_t>(s) + 1] -
                                             first_[static_cast<std::size_t>(s)]);
    const std::int64_t N =
        static_cast<std::int64_t>(c_->size[VertexSlot(r)]) * c_->size[VertexSlot(s)];
    const auto x = [&](vint i, vint j) -> std::int64_t { return m_.At(i, j); };
    BlockStatistics b = CollectStatistics(rows, R, cols, C, N, r == s, x);
    for (std::int64_t a = 0; a < R; ++a)
        for (std::int64_t c = 0; c < C; ++c)
            b.ASYM += std::abs(x(rows[a], cols[c]) - x(cols[c], rows[a]));
    // In a diagonal block the loops meet each pair of units twice, as (i, j) and as (j, i). A line
    // in one direction only adds 2 there and has to count as 1.
    if (r == s)
        b.ASYM /= 2;
    return b;
}

// Types that are not allowed, or that need larger clusters than these, keep NotAllowedError. The
// count for `reg` is the number of cells in empty rows or columns, without counting their
// crossings twice: a 3 x 4 block with one empty row and one empty column gives 1 x 3 + 1 x 3 = 6.
BlockTypeErrors BlockErrors1M::TypeErrors(int r, int s) const {
    BlockTypeErrors e;
    e.errors.fill(NotAllowedError);
    const BlockStatistics b = Statistics(r, s);
    const BlockTypeSet allowed = model_.Types(r, s);
    const std::int64_t penalty = model_.Penalty(r, s);
    // In a diagonal block `null` and `com` judge the cells off the diagonal and add DC for the
    // diagonal itself. For 4 units with ONES = 5 and DIAG = 4, DC is 0, so `null` counts 5 - 4 + 0
    // = 1 and `com` 16 - 5 - 4 + 4 + 0 = 11: a full diagonal costs neither of them anything.
    const bool diagonal = r == s;
    const std::int64_t minSize = p_.MinDomFunRegSize;
    const auto set = [&](int type, std::int64_t count) {
        if (!HasBlockType(allowed, type))
            return;
        e.counts[static_cast<std::size_t>(type)] = count;
        // `dnc` skips TypeError, since the Size error type would charge it even with a count of 0.
        e.errors[static_cast<std::size_t>(type)] =
            type == BlockDnc ? 0.0 : TypeError(p_, type, count, penalty, b.N);
    };
    set(BlockNull, diagonal ? b.ONES - b.DIAG + b.DC : b.ONES);
    set(BlockCom, diagonal ? b.N - b.ONES - b.R + b.DIAG + b.DC : b.N - b.ONES);
    // The cells the fullest row lacks, times the rows. When the diagonal is empty, one cell per
    // row is forgiven: with 4 units and a row of 3 ones the count is (4 - 3) x 4 - 4 = 0.
    if (b.C >= minSize)
        set(BlockRdo, (b.C - b.MAXR) * b.R - (diagonal && b.DIAG == 0 ? b.R : 0));
    // The same rule with rows and columns exchanged, measured on the fullest column.
    if (b.R >= minSize)
        set(BlockCdo, (b.R - b.MAXC) * b.C - (diagonal && b.DIAG == 0 ? b.C : 0));
    set(BlockReg, (b.C - b.NNC) * b.R + (b.R - b.NNR) * b.NNC);
    if (b.R >= minSize)
        set(BlockRre, (b.R - b.NNR) * b.C);
    if (b.C >= minSize)
        set(BlockCre, (b.C - b.NNC) * b.R);
    // Each row should hold exactly one 1: the surplus ones count singly and an empty row counts
    // all its C cells. Row sums 2, 1, 0 over 4 columns give 3 - 2 + 1 x 4 = 5.
    if (b.R >= minSize)
        set(BlockRfn, b.ONES - b.NNR + (b.R - b.NNR) * b.C);
    if (b.C >= minSize)
        set(BlockCfn, b.ONES - b.NNC + (b.C - b.NNC) * b.R);
    // The required number of 1s is Round(d x cells + 0.5), halves to even:
    // the rule `den` has always used, kept as it is.
    const double d = diagonal ? p_.DiaDensity : p_.OutDensity;
    // An empty diagonal is left out of the cells. For 4 units without loops that makes 12, so d =
    // 0.5 requires Round(6.5) = 6 ones and d = 0.25 requires Round(3.5) = 4. Ones beyond the
    // requirement cost nothing, as the maximum with 0 cuts them off.
    const std::int64_t cells = diagonal && b.DIAG == 0 ? b.N - b.R : b.N;
    set(BlockDen,
        std::max<std::int64_t>(0, RoundHalfEven(d * static_cast<double>(cells) + 0.5) - b.ONES));
    set(BlockDnc, 0);
    set(BlockOne, b.ONES == 0 ? 1 : 0);
    set(BlockSym, b.ASYM);
    return e;
}

// The ones are summed afresh from the matrix, as TypeErrors does not hand its statistics on;
// Prepare must have run on the clustering.
double BlockErrors1M::ImageValue(int r, int s, int type) const {
    const std::int64_t R = static_cast<std::int64_t>(first_[static_cast<std::size_t>(r) + 1] -
                                                     first_[static_cast<std::size_t>(r)]);
    const std::int64_t C = static_cast<std::int64_t>(first_[static_cast<std::size_t>(s) + 1] -
                                                     first_[static_cast<std::size_t>(s)]);
    std::int64_t S = 0;
    const vint* rows = members_.data() + first_[static_cast<std::size_t>(r)];
    const vint* cols = members_.data() + first_[static_cast<std::size_t>(s)];
    for (std::int64_t a = 0; a < R; ++a)
        for (std::int64_t c = 0; c < C; ++c)
            S += m_.At(rows[a], cols[c]);
    return AverageValue(type, S, R, R * C, r == s ? p_.DiaDensity : p_.OutDensity);
}

// For r != s this settles both (r, s) and (s, r) and returns the sum of their errors, so a caller
// must visit each pair once. Types and counts are recorded on every call; recordImage governs the
// averages only.
double BlockErrors1M::BestBlockError(int r, int s, BlockImage& image, bool recordImage) const {
    const BlockTypeErrors e1 = TypeErrors(r, s);
    double best1 = 0;
    int t = WalkSequence(p_, e1, best1);
    if (r == s) {
        Record(image, r, s, t, CountOf(e1, t));
        if (recordImage && p_.ValuesMode == BlockValues::Averages)
            image.value[image.Cell(r, s)] = t == NoBlockType ? 0.0 : ImageValue(r, s, t);
        return best1;
    }
    const BlockTypeErrors e2 = TypeErrors(s, r);
    double best2 = 0;
    int u = WalkSequence(p_, e2, best2);
    // The pair takes `sym` together when that errs less in sum; `sym` must
    // be allowed in both blocks.
    const double sym1 = e1.errors[BlockSym], sym2 = e2.errors[BlockSym];
    // Being strict, the test keeps the separate choices on a tie: against errors 2 and 3, `sym` at
    // 2 + 2 replaces both, while `sym` at 2.5 + 2.5 changes nothing.
    if (sym1 < NoTypeError && sym2 < NoTypeError && sym1 + sym2 < best1 + best2) {
        t = u = BlockSym;
        best1 = sym1;
        best2 = sym2;
    }
    Record(image, r, s, t, CountOf(e1, t));
    Record(image, s, r, u, CountOf(e2, u));
    if (recordImage && p_.ValuesMode == BlockValues::Averages) {
        image.value[image.Cell(r, s)] = t == NoBlockType ? 0.0 : ImageValue(r, s, t);
        image.value[image.Cell(s, r)] = u == NoBlockType ? 0.0 : ImageValue(s, r, u);
    }
    return best1 + best2;
}

double BlockErrors1M::ConstraintPenalty() const {
    const BlockClustering& c = *c_;
    // Constraints naming a unit outside 1..units add nothing, and the test also guards the index
    // into `of`.
    const auto vertex = [&](int a) { return a >= 1 && a <= c.units; };
    const auto sizeOf = [&](int b) -> std::int64_t {
        return b >= 1 && b <= c.k ? static_cast<std::int64_t>(c.size[VertexSlot(b)]) : 0;
    };
    double total = 0;
    for (const BlockConstraint& k : model_.constraints) {
        const int a = k.first, b = k.second;
        const double p = k.penalty;
        switch (k.kind) {
        // Kinds 1 and 2 charge unit a for being outside or inside cluster b; kinds 3 and 4 charge
        // units a and b for being apart or together. The penalty is added once per broken
        // constraint.
        case 1:
            if (vertex(a) && c.of[VertexSlot(a)] != b)
                total += p;
            break;
        case 2:
            if (vertex(a) && c.of[VertexSlot(a)] == b)
                total += p;
            break;
        case 3:
            if (vertex(a) && vertex(b) && c.of[VertexSlot(a)] != c.of[VertexSlot(b)])
                total += p;
            break;
        case 4:
            if (vertex(a) && vertex(b) && c.of[VertexSlot(a)] == c.of[VertexSlot(b)])
                total += p;
            break;
        // In kinds 5 and 6 first is a size, not a unit: the least and the greatest size allowed
        // for cluster b. The charge grows with the distance, so a least size of 3, an actual size
        // of 1 and a penalty of 10 add 20. A cluster number outside 1..k has size 0.
        case 5:
            if (sizeOf(b) < a)
                total += static_cast<double>(a - sizeOf(b)) * p;
            break;
        case 6:
            if (sizeOf(b) > a)
                total += static_cast<double>(sizeOf(b) - a) * p;
            break;
        default:
            break;
        }
    }
    return total;
}

double BlockErrors1M::ModelError(const BlockClustering& c, BlockImage& image, bool recordImage) {
    Prepare(c);
    image.Resize(c.k, c.k);
    double total = 0;
    // Starting s at r visits each pair once, because BestBlockError also scores and records the
    // mirrored block.
    for (int r = 1; r <= c.k; ++r)
        for (int s = r; s <= c.k; ++s)
            total += BestBlockError(r, s, image, recordImage);
    return total + ConstraintPenalty();
}

// ---- Two-mode

BlockErrors2M::BlockErrors2M(const BlockMatrix& matrix, const BlockModel& model,
                             const BlockParameters& p)
    : m_(matrix), model_(model), p_(p) {}

// Rows and columns are grouped separately, each with its own clusters and units numbered from 1.
// Both clusterings are held by address and must outlive the calls that follow.
void BlockErrors2M::Prepare(const BlockClustering& rows, const BlockClustering& cols) {
    rows_ = &rows;
    cols_ = &cols;
    GroupMembers(rows, rowMembers_, rowFirst_);
    GroupMembers(cols, colMembers_, colFirst_);
}

BlockStatistics BlockErrors2M::Statistics(int r, int s) const {
    const vint* rows = rowMembers_.data() + rowFirst_[static_cast<std::size_t>(r)];
    const vint* cols = colMembers_.data() + colFirst_[static_cast<std::size_t>(s)];
    const auto R = static_cast<std::int64_t>(rowFirst_[static_cast<std::size_t>(r) + 1] -
                                             rowFirst_[static_cast<std::size_t>(r)]);
    const auto C = static_cast<std::int64_t>(colFirst_[static_cast<std::size_t>(s) + 1] -
                                             colFirst_[static_cast<std::size_t>(s)]);
    const std::int64_t N =
        static_cast<std::int64_t>(rows_->size[VertexSlot(r)]) * cols_->size[VertexSlot(s)];
    const auto x = [&](vint i, vint j) -> std::int64_t { return m_.At(i, j); };
    // No block counts as diagonal here, so CollectStatistics leaves DIAG and DC at their starting
    // values.
    BlockStatistics b = CollectStatistics(rows, R, cols, C, N, false, x);
    if (p_.IgnoreDiagonal)
        for (std::int64_t a = 0; a < R; ++a)
            for (std::int64_t c = 0; c < C; ++c)
                if (rows[a] == cols[c]) {
                    // With IgnoreDiagonal, cells whose row and column numbers are equal are
                    // counted apart as ones and zeros, so that TypeErrors can take them out again.
                    if (x(rows[a], cols[c]) != 0)
                        ++b.DONES;
                    else
                        ++b.DZEROS;
                }
    return b;
}

// The ignored cells are made to fit `null`, `com` and `den`: their ones are not charged to `null`,
// nor their zeros to `com`, and `den` treats the zeros as ones. In a 3 x 3 block with ONES = 2,
// DONES = 1 and DZEROS = 2, `null` counts 1 and `com` 9 - 2 - 2 = 5. The other types work on the
// plain counts.
BlockTypeErrors BlockErrors2M::TypeErrors(int r, int s) const {
    BlockTypeErrors e;
    e.errors.fill(NotAllowedError);
    const BlockStatistics b = Statistics(r, s);
    const BlockTypeSet allowed = model_.Types(r, s);
    const std::int64_t penalty = model_.Penalty(r, s);
    const std::int64_t minSize = p_.MinDomFunRegSize;
    const auto set = [&](int type, std::int64_t count) {
        if (!HasBlockType(allowed, type))
            return;
        e.counts[static_cast<std::size_t>(type)] = count;
        e.errors[static_cast<std::size_t>(type)] =
            type == BlockDnc ? 0.0 : TypeError(p_, type, count, penalty, b.N);
    };
    set(BlockNull, b.ONES - b.DONES);
    set(BlockCom, b.N - b.ONES - b.DZEROS);
    // Unlike in the one-mode case there is no allowance for an empty diagonal: 3 rows of 4 cells
    // with at most 3 ones in a row count (4 - 3) x 3 = 3.
    if (b.C >= minSize)
        set(BlockRdo, (b.C - b.MAXR) * b.R);
    if (b.R >= minSize)
        set(BlockCdo, (b.R - b.MAXC) * b.C);
    set(BlockReg, (b.C - b.NNC) * b.R + (b.R - b.NNR) * b.NNC);
    if (b.R >= minSize)
        set(BlockRre, (b.R - b.NNR) * b.C);
    if (b.C >= minSize)
        set(BlockCre, (b.C - b.NNC) * b.R);
    if (b.R >= minSize)
        set(BlockRfn, b.ONES - b.NNR + (b.R - b.NNR) * b.C);
    if (b.C >= minSize)
        set(BlockCfn, b.ONES - b.NNC + (b.C - b.NNC) * b.R);
    set(BlockDen,
        std::max<std::int64_t>(0, RoundHalfEven(p_.Density * static_cast<double>(b.N) + 0.5) -
                                      b.ONES - b.DZEROS));
    set(BlockDnc, 0);
    set(BlockOne, b.ONES == 0 ? 1 : 0);
    set(BlockSym, 0); // only a model file allows it; the sequence never offers it
    return e;
}

double BlockErrors2M::ImageValue(int r, int s, int type) const {
    const auto R = static_cast<std::int64_t>(rowFirst_[static_cast<std::size_t>(r) + 1] -
                                             rowFirst_[static_cast<std::size_t>(r)]);
    const auto C = static_cast<std::int64_t>(colFirst_[static_cast<std::size_t>(s) + 1] -
                                             colFirst_[static_cast<std::size_t>(s)]);
    const vint* rows = rowMembers_.data() + rowFirst_[static_cast<std::size_t>(r)];
    const vint* cols = colMembers_.data() + colFirst_[static_cast<std::size_t>(s)];
    std::int64_t S = 0;
    for (std::int64_t a = 0; a < R; ++a)
        for (std::int64_t c = 0; c < C; ++c)
            S += m_.At(rows[a], cols[c]);
    // One density serves all blocks here, where the one-mode version has separate ones for
    // diagonal and other blocks.
    return AverageValue(type, S, R, R * C, p_.Density);
}

// Each block is chosen on its own: (s, r) would take row cluster s and column cluster r, which is
// no mirror of this block, so `sym` gets no joint choice.
double BlockErrors2M::BestBlockError(int r, int s, BlockImage& image, bool recordImage) const {
    const BlockTypeErrors e = TypeErrors(r, s);
    double best = 0;
    const int t = WalkSequence(p_, e, best);
    Record(image, r, s, t, CountOf(e, t));
    if (recordImage && p_.ValuesMode == BlockValues::Averages)
        image.value[image.Cell(r, s)] = t == NoBlockType ? 0.0 : ImageValue(r, s, t);
    return best;
}

double BlockErrors2M::ConstraintPenalty() const {
    const BlockClustering& rows = *rows_;
    const BlockClustering& cols = *cols_;
    // Constraints number the column units on from the row units: with 5 rows, unit 7 is column 2.
    const std::int64_t nr = rows.units, n = rows.units + cols.units;
    const auto clusterOf = [&](std::int64_t a) {
        return a <= nr ? rows.of[VertexSlot(static_cast<vint>(a))]
                       : cols.of[VertexSlot(static_cast<vint>(a - nr))];
    };
    const auto sizeOf = [&](int b) -> std::int64_t {
        if (b >= 1 && b <= rows.k)
            return rows.size[VertexSlot(b)];
        // Cluster numbers in size constraints run on in the same way: with 2 row clusters, number
        // 3 is the first column cluster. Numbers beyond both have size 0.
        if (b > rows.k && b - rows.k <= cols.k)
            return cols.size[VertexSlot(b - rows.k)];
        return 0;
    };
    double total = 0;
    for (const BlockConstraint& k : model_.constraints) {
        const int a = k.first, b = k.second;
        const double p = k.penalty;
        const bool aIn = a >= 1 && a <= n, bIn = b >= 1 && b <= n;
        // Row and column clusters are each numbered from 1, so equal numbers in different modes do
        // not mean the same cluster. Kinds 3 and 4 therefore skip a pair made of a row and a
        // column.
        const bool sameMode = aIn && bIn && (a <= nr) == (b <= nr);
        switch (k.kind) {
        case 1:
            if (aIn && clusterOf(a) != b)
                total += p;
            break;
        case 2:
            if (aIn && clusterOf(a) == b)
                total += p;
            break;
        case 3:
            if (sameMode && clusterOf(a) != clusterOf(b))
                total += p;
            break;
        case 4:
            if (sameMode && clusterOf(a) == clusterOf(b))
                total += p;
            break;
        // As in the one-mode case, the charge is the number of units missing here, or in excess
        // for kind 6, times the penalty.
        case 5:
            if (sizeOf(b) < a)
                total += static_cast<double>(a - sizeOf(b)) * p;
            break;
        case 6:
            if (sizeOf(b) > a)
                total += static_cast<double>(sizeOf(b) - a) * p;
            break;
        default:
            break;
        }
    }
    return total;
}

double BlockErrors2M::ModelError(const BlockClustering& rows, const BlockClustering& cols,
                                 BlockImage& image, bool recordImage) {
    Prepare(rows, cols);
    image.Resize(rows.k, cols.k);
    double total = 0;
    // Every combination is visited, since each call settles a single block.
    for (int r = 1; r <= rows.k; ++r)
        for (int s = 1; s <= cols.k; ++s)
            total += BestBlockError(r, s, image, recordImage);
    return total + ConstraintPenalty();
}

} // namespace vanzo
