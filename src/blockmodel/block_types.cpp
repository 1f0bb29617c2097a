/*
 * Supplies the block type names, the default parameters of both variants, made by one helper that
 * is given the highest type on offer, and the text of a model table's cell.
 */
#include "blockmodel/block_types.h"

namespace vanzo {

const std::array<const char*, BlockTypeCount> BlockTypeShortName = {
    " - ", "com", "rdo", "cdo", "reg", "rre", "cre", "rfn", "cfn", "den", "dnc", "one", "sym"};
const std::array<const char*, BlockTypeCount> BlockTypeLongName = {
    "null",        "complete",    "row-dominant", "col-dominant", "regular",
    "row-regular", "col-regular", "row-function", "col-function", "density",
    "do not care", "non-null",    "symmetric"};

namespace {

BlockParameters InitBlockTypes(int lastType) {
    BlockParameters p;
    p.LastBlockType = lastType;
    p.BlockTypeWeight.fill(1.0);
    p.BlockTypeSequence.fill(-1);
    // Priorities go to all 13 types, sequence slots just to the offered ones: with lastType 11,
    // type 12 has priority 13 but slot 13 stays -1, as does slot 0.
    for (int t = 0; t < BlockTypeCount; ++t) {
        p.BlockTypePriority[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(t + 1);
        if (t <= lastType)
            p.BlockTypeSequence[static_cast<std::size_t>(t + 1)] = t;
    }
    return p;
}

} // namespace

BlockParameters InitBlockTypes1M() {
    return InitBlockTypes(LastBlockType1M);
}

BlockParameters InitBlockTypes2M() {
    return InitBlockTypes(LastBlockType2M);
}

std::string BlockSetText(BlockTypeSet set, int lastType) {
    std::string text;
    for (int t = 0; t <= lastType && t < BlockTypeCount; ++t)
        if (HasBlockType(set, t)) {
            if (!text.empty())
                text += ' ';
            text += BlockTypeShortName[static_cast<std::size_t>(t)];
        }
    // Four names fill the 15 characters exactly (4 * 3 letters and 3 blanks); a fifth is cut off.
    if (text.size() > 15)
        text.resize(15);
    return "[" + text + "]";
}

} // namespace vanzo
