// The N lines of shrinking: SHR, SHRID and SHRH, and the rows of SHRCOORC and
// SHRCOORH, which have definitions.
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_arguments.h"
#include "macro/macro_context.h"
#include "transform/shrink.h"
#include "transform/shrink_coordinates_commands.h"

namespace vanzo {

namespace {

// The rule, its density and (unless byHierarchy) the kept cluster and the
// partition choice, read after the mapped objects. The rule token loses its
// sign to the reader; a "-" anywhere in the line restores it.
struct ShrinkArgs {
    int rule = 1;
    double density = 0;
    vint kept = 0;
    bool makePartition = false;
};

bool ReadShrinkArgs(MacroCall& c, bool byHierarchy, ShrinkArgs& a) {
    std::int64_t rule = ReadIntArg(c.line, c.cursor);
    if (c.line.find('-') != std::string::npos)
        rule = -rule;
    if (rule < -10 || rule > LargestLineMark - 1) {
        ShowWarning(c.s, "Input Minimum Number of Lines between Clusters [1.." +
                             IntToString(LargestLineMark - 1) + "].");
        return false;
    }
    a.rule = static_cast<int>(rule);
    if (rule == -10) {
        a.density = ReadRealArg(c.line, c.cursor);
        if (!(a.density >= 0 && a.density <= 1)) {
            ShowWarning(c.s, "Input Minimun Density of Lines [0..1].");
            return false;
        }
    }
    if (byHierarchy)
        return true;
    const std::int64_t kept = ReadIntArg(c.line, c.cursor);
    if (kept < 0 || kept >= MissingValue) {
        ShowWarning(c.s, "Select Cluster that will not be Shrunk.");
        return false;
    }
    a.kept = static_cast<vint>(kept);
    a.makePartition = ReadIntArg(c.line, c.cursor) == 1;
    return true;
}

bool SameSize(MacroCall& c, const clu1* partition) {
    if (c.s.CurrentNetwork != nullptr && partition != nullptr &&
        partition->dimen == c.s.CurrentNetwork->dimen)
        return true;
    ShowWarning(c.s, "Cannot Shrink.");
    return false;
}

bool Shr(MacroCall& c) {
    ShrinkArgs a;
    if (!SameSize(c, c.s.CurrentPartition) || !ReadShrinkArgs(c, false, a))
        return false;
    return ShrinkByPartition(c.s, c.s.CurrentNetwork, a.rule, a.density, a.kept, a.makePartition,
                             true, true);
}

bool ShrId(MacroCall& c) {
    ShrinkArgs a;
    if (!SameSize(c, c.s.CurrentPermutation) || !ReadShrinkArgs(c, false, a))
        return false;
    clu1* partition = c.s.CurrentPartition;
    c.s.CurrentPartition = c.s.CurrentPermutation;
    const bool done = ShrinkByPartition(c.s, c.s.CurrentNetwork, a.rule, a.density, a.kept,
                                        a.makePartition, true, true, true);
    c.s.CurrentPartition = partition;
    return done;
}

bool ShrH(MacroCall& c) {
    ShrinkArgs a;
    if (c.s.CurrentHierarchy == nullptr || !ReadShrinkArgs(c, true, a))
        return false;
    return ShrinkByHierarchy(c.s, c.s.CurrentNetwork, a.rule, a.density);
}

constexpr MacroCommandRow Rows[] = {
    {ShrinkCode.word, CodeMatch::Whole, 0, "net part", std::nullopt, &Shr},
    {ShrinkByIdCode.word, CodeMatch::Whole, 0, "net", std::nullopt, &ShrId},
    {ShrinkByHierarchyCode.word, CodeMatch::Whole, 0, "net hier", std::nullopt, &ShrH},
    DefinedRow<ShrinkCoordinatesByPartitionCommand>(),
    DefinedRow<ShrinkCoordinatesByHierarchyCommand>(),
};

} // namespace

std::span<const MacroCommandRow> ShrinkCommandRows() {
    return Rows;
}

} // namespace vanzo
