// The E lines of the network editor: lines added, deleted and changed in the
// network of token 2 (transform/line_edit_commands.h).
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "transform/line_edit_commands.h"

namespace vanzo {

namespace {

// Token 2 is mapped as the first network before the code is read.
constexpr MacroCommandRow Rows[] = {
    DefinedRow<AddEdgeEditCommand>(),     DefinedRow<AddArcEditCommand>(),
    DefinedRow<DeleteEdgeEditCommand>(),  DefinedRow<DeleteArcEditCommand>(),
    DefinedRow<ArcValueEditCommand>(),    DefinedRow<EdgeValueEditCommand>(),
    DefinedRow<ArcRelationEditCommand>(), DefinedRow<EdgeRelationEditCommand>(),
};

} // namespace

std::span<const MacroCommandRow> LineEditCommandRows() {
    return Rows;
}

} // namespace vanzo
