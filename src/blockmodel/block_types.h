// The data every part of blockmodeling shares: the 13 ideal block types and
// their names, sets of them, the block model (allowed types and penalty of
// every block, the constraints on the clustering) and the parameters of the
// error and of the search. The one-mode and the two-mode window each keep a
// model and parameters of their own for the whole run of the program.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vanzo {

enum BlockType : int {
    BlockNull = 0, // every cell 0
    BlockCom,      // every cell 1
    BlockRdo,      // some row all 1
    BlockCdo,      // some column all 1
    BlockReg,      // every row and every column holds a 1
    BlockRre,      // every row holds a 1
    BlockCre,      // every column holds a 1
    BlockRfn,      // every row holds exactly one 1
    BlockCfn,      // every column holds exactly one 1
    BlockDen,      // at least a required number of 1s
    BlockDnc,      // anything
    BlockOne,      // at least one 1
    BlockSym,      // cell (i, j) equals cell (j, i)
};
inline constexpr int BlockTypeCount = 13;
// The highest type each variant offers (the two-mode one has no `sym`).
inline constexpr int LastBlockType1M = 12;
inline constexpr int LastBlockType2M = 11;
// "No type": a block none of whose allowed types errs below NoTypeError.
inline constexpr int NoBlockType = -1;

// Bit t stands for type t. Bits 13..15 may come from a model file; they
// have no effect.
using BlockTypeSet = std::uint16_t;
constexpr BlockTypeSet BlockTypeBit(int t) {
    return static_cast<BlockTypeSet>(1u << t);
}
constexpr bool HasBlockType(BlockTypeSet set, int t) {
    return t >= 0 && t < 16 && (set >> t & 1u) != 0;
}
inline constexpr BlockTypeSet StructuralEquivalenceSet = 3; // null, com
inline constexpr BlockTypeSet RegularEquivalenceSet = 19;   // null, com, reg

// " - ", "com", ... (grid, image) and "null", "complete", ... (lists).
extern const std::array<const char*, BlockTypeCount> BlockTypeShortName;
extern const std::array<const char*, BlockTypeCount> BlockTypeLongName;

// The error of a type that is not allowed in a block or whose block is too
// small for it; the best-type search starts below it, at NoTypeError.
inline constexpr double NotAllowedError = 999999;
inline constexpr double NoTypeError = 999998;

inline constexpr int MaxModelClusters = 100;
inline constexpr int MaxConstraints = 1000;

// A constraint on the clustering. Kinds: 1 vertex `first` in cluster
// `second`, 2 not in it, 3 vertices `first` and `second` together, 4 apart,
// 5 cluster `second` holds at least `first` vertices, 6 at most `first`.
struct BlockConstraint {
    std::uint8_t kind = 0;
    std::int32_t penalty = 0;
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    bool operator==(const BlockConstraint&) const = default;
};

// Allowed types and penalties of the blocks (row cluster r, column cluster
// s), both 1..100, and the constraints.
struct BlockModel {
    BlockModel() { Fill(StructuralEquivalenceSet, 1); }
    BlockTypeSet& Types(int r, int s) { return types[Index(r, s)]; }
    BlockTypeSet Types(int r, int s) const { return types[Index(r, s)]; }
    std::int32_t& Penalty(int r, int s) { return penalty[Index(r, s)]; }
    std::int32_t Penalty(int r, int s) const { return penalty[Index(r, s)]; }
    // Every block of the 100 x 100 arrays.
    void Fill(BlockTypeSet set, std::int32_t blockPenalty) {
        types.fill(set);
        penalty.fill(blockPenalty);
    }
    static std::size_t Index(int r, int s) {
        return static_cast<std::size_t>(r) * (MaxModelClusters + 1) + static_cast<std::size_t>(s);
    }
    bool operator==(const BlockModel&) const = default;

    std::array<BlockTypeSet, (MaxModelClusters + 1) * (MaxModelClusters + 1)> types{};
    std::array<std::int32_t, (MaxModelClusters + 1) * (MaxModelClusters + 1)> penalty{};
    // One-mode: the number of clusters the model describes (2..100).
    int ModelSize = MaxModelClusters;
    std::string ModelName = "Structural Equivalence";
    std::vector<BlockConstraint> constraints; // ConstraintCount = size()
};

// How a block's inconsistencies are counted: as they are, or by the size
// of the block ("Constant", "Size").
enum class BlockErrorType { Constant = 1, Size = 2 };
// Whether the image records the averages of the blocks' values ("Without",
// "Averages"); the report writes the number.
enum class BlockValues { Without = 0, Averages = 1 };

// The settings of the error and of the search, with their defaults.
struct BlockParameters {
    int LastBlockType = LastBlockType1M;
    std::array<double, BlockTypeCount> BlockTypeWeight{};
    std::array<std::uint8_t, BlockTypeCount> BlockTypePriority{};
    // The type that has priority p at index p (1..LastBlockType + 1); -1 where none.
    std::array<int, BlockTypeCount + 1> BlockTypeSequence{};
    BlockErrorType ErrorType = BlockErrorType::Constant;
    BlockValues ValuesMode = BlockValues::Without;
    double DiaDensity = 0.75; // one-mode `den` of diagonal blocks
    double OutDensity = 0.5;  // one-mode `den` of the other blocks
    double Density = 0.75;    // two-mode `den`
    int MinDomFunRegSize = 1;
    std::int64_t Repetitions = 100;
    // Random start: the clusters (two-mode: row clusters); 0 for a given start.
    int StartClusters = 2;
    int RowClusters = 2, ColClusters = 2; // two-mode clustering
    int SearchReductionFactor = 100;      // -1 standard search, 0..100 fast
    // Two-mode: "2-Mode network from 1-Mode (ignore diagonal)".
    bool IgnoreDiagonal = false;
};

// The defaults of each variant: weights 1, type t has priority t + 1.
BlockParameters InitBlockTypes1M();
BlockParameters InitBlockTypes2M();

// The text of a block of the model tables: the short names of its allowed
// types 0..lastType, one blank between them, at most 15 characters, between
// "[" and "]".
std::string BlockSetText(BlockTypeSet set, int lastType);

} // namespace vanzo
