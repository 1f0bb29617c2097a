// The BLOCKMODEL1M and BLOCKMODEL2M rows of C lines (standard edition only):
// the line maps its network; the run takes the model, the repetitions and
// the search from the blockmodeling window and the kind of start from the
// main window's start mode, through the service the windows' owner plugs in.
#include "blockmodel/blockmodel_run.h"
#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"

namespace vanzo {

namespace {

template <bool TwoMode> bool Blockmodel(MacroCall& c) {
    if (!c.ctx.services.RunBlockModel) {
        ShowWarning(c.s, "Blockmodeling window not available.");
        return false;
    }
    return c.ctx.services.RunBlockModel(TwoMode);
}

constexpr MacroCommandRow Rows[] = {
    {BlockModel1MCode.word, CodeMatch::Whole, 0, "net", std::nullopt, &Blockmodel<false>},
    {BlockModel2MCode.word, CodeMatch::Whole, 0, "net", std::nullopt, &Blockmodel<true>},
};

} // namespace

std::span<const MacroCommandRow> BlockmodelPartitionRows() {
    if (LargeEdition)
        return {};
    return Rows;
}

} // namespace vanzo
