/*
 * Runs the thresholds command of the Vector menu: it checks for a current vector, asks for the
 * thresholds and shows the new partition in the partition selector.
 */
#include "mainwindow/vector_menu_handlers.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "objects/vector_object.h"
#include "partitionops/vector_to_partition.h"

namespace vanzo {

namespace {

bool HasVector(VectorMenuContext& c) {
    return Precondition(c.s, c.s.CurrentVector != nullptr);
}

} // namespace

void SelectedThresholds2Click(VectorMenuContext& c) {
    // An interactive command always asks, whatever a replay left.
    c.s.LineBuffer.clear();
    // This comes after the clearing, so the buffer is emptied even when there is no vector.
    if (!HasVector(c))
        return;
    if (AskVectorToPartitionByThresholds(c.s))
        ShowNewObject(c.Clustering, c.s.CurrentPartition->vsebina);
}

} // namespace vanzo
