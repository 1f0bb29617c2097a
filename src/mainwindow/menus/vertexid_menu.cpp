// The VertexID menu (shown in the large editions only).
#include "analysis/object_info_commands.h"
#include "core/frame/log_codes.h"
#include "mainwindow/menus/defined_command.h"
#include "mainwindow/menus/main_menus.h"
#include "partitionops/new_object_commands.h"
#include "partitionops/one_object_commands.h"

namespace vanzo {

namespace {

// The commands that make an object from one current object and ask nothing.
constexpr MenuCommand PartitionFromVertexIds = AsksAll(PartitionFromVertexIdsCommand);
// The item ends without a word on an empty VertexID object.
constexpr MenuCommand VertexIdInfo =
    Asks(InfoVertexIdCommand, object_info_params::MenuPermutationNeeds, 0);

constexpr MenuCommand DefaultVertexIds = AsksAll(IdentityPermutationCommand);
constexpr MenuCommand ExpandVertexIds = AsksAll(ExpandVertexIdsCommand);

// VertexidMenuTable without a command are submenus or commands not built yet.
constexpr MenuRow VertexidMenuTable[] = {
    Item(1, "DefaultVertexID1", "Default VertexIDs").Runs(DefaultVertexIds),
    Item(1, "MakePartition6", "Copy VertexIDs to Partition").Runs(PartitionFromVertexIds),
    Item(1, "ExpandVertexIDtoPartition1", "Expand VertexIDs to Partition").Runs(ExpandVertexIds),
    Item(1, "Info10", "Info").Runs(VertexIdInfo),
};

} // namespace

std::span<const MenuRow> VertexIDMenuRows() {
    return VertexidMenuTable;
}

} // namespace vanzo
