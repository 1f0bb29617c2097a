// The BLOCKMODEL1M and BLOCKMODEL2M rows of C lines (standard edition only):
// the line maps its network; the run takes the model, the repetitions and
// the search from the blockmodeling window and the kind of start from the
// main window's start mode, through the service the windows' owner plugs in.
#include "blockmodel/blockmodel_commands.h"
#include "core/base/edition.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow Rows[] = {
    DefinedRow<BlockModel1MCommand>(),
    DefinedRow<BlockModel2MCommand>(),
};

} // namespace

std::span<const MacroCommandRow> BlockmodelPartitionRows() {
    if (LargeEdition)
        return {};
    return Rows;
}

} // namespace vanzo
