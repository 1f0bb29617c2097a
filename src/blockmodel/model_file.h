// Block model files (".mdl"): plain ASCII text, lines ended by CR LF.
//
//   *MODEL UserDefined
//    k                      (two-mode: " rows cols")
//     r  s   penalty t t .. one line per block: row, column, penalty, types
//   *CONSTRAINTS            (optional)
//    kind penalty first second
//   *EOM
//
// Also the two predefined models and the texts of constraints.
#pragma once

#include "blockmodel/block_types.h"

#include <string>
#include <string_view>

namespace vanzo {

// The model box's items: "Structural Equivalence", "Regular Equivalence",
// "User Defined", "Load MDL File".
enum ModelChoice : int {
    ModelStructural = 0,
    ModelRegular = 1,
    ModelUserDefined = 2,
    ModelFromFile = 3
};

// Items 0 and 1: every block of the 100 x 100 arrays {null, com} or
// {null, com, reg} with penalty 1, no constraints, size 100, and the name.
void SetPredefinedModel(BlockModel& model, int choice);

// What a reading found besides the model.
struct ModelFileRead {
    bool empty = false; // an empty file: 100 x 100 regular equivalence
    // One-mode: the number of clusters of line 2 (100 for an empty file);
    // two-mode: the row clusters. colClusters: the two-mode column clusters.
    int clusters = 0;
    int colClusters = 0;
    // A "*CONSTRAINTS" line was met; the constraints read are the model's.
    bool constraintsFound = false;
};

// Reads a model file's bytes into model. One-mode: the blocks inside the
// file's size are reset first (the others keep what they held), two-mode:
// all 100 x 100 blocks; the constraints are replaced. A file that breaks the
// format (a token that is not a whole number, a row or column outside
// 0..100, a constraint kind outside 1..6 or a constraint vertex or cluster
// outside 0..255, a number of clusters that cannot be) is refused: false,
// the message in `message`, and the model as it was.
bool ReadModelFile1M(std::string_view bytes, BlockModel& model, ModelFileRead& read,
                     std::string& message);
bool ReadModelFile2M(std::string_view bytes, BlockModel& model, ModelFileRead& read,
                     std::string& message);

// The file text of the grid's blocks (rows 1..rows, columns 1..cols) with
// the types 0..lastType of each, and the constraints.
std::string ModelFileText1M(const BlockModel& model, int gridSize, int lastType);
std::string ModelFileText2M(const BlockModel& model, int gridRows, int gridCols, int lastType);

// The path a model is saved under: unchanged when its fourth character from
// the end is ".", otherwise with ".mdl" appended.
std::string ModelFileSavePath(const std::string& path);
// A dropped file is taken as a model file when its name ends in "MDL" in any case.
bool IsModelFileName(std::string_view path);
// Writes the text to path without truncating an old file first. False when
// the file could not be written (the old one, if any, stays).
bool SaveModelFile(const std::string& path, std::string_view text);

// The text of a constraint: its penalty in 6 characters, then what it says.
std::string BlockConstraintText1M(const BlockConstraint& c);
// nr: the first-mode vertices; rowClusters: the row clusters K1.
std::string BlockConstraintText2M(const BlockConstraint& c, std::int64_t nr, int rowClusters);

} // namespace vanzo
