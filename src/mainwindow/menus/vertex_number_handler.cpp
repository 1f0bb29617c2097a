/*
 * Handles the item that finds one vertex of the current network and reports it, carrying the
 * chosen number from one use to the next.
 */
#include "mainwindow/menus/vertex_number_handler.h"

#include "analysis/vertex_number.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "platform/dialogs.h"

namespace vanzo {

void VertexLabelVertexNumber1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    const net1* net = s.CurrentNetwork;
    if (net == nullptr)
        return;
    const clu1* ids = s.CurrentPermutation;
    // Only the large editions insist on a permutation of the network's dimension; in the others
    // ids may reach VertexNumberCommand null or with another dimension.
    if (LargeEdition && (ids == nullptr || ids->dimen != net->dimen)) {
        DialogsOf(s).ShowMessage("Select Compatible VertexID first.");
        return;
    }
    vint v = item.Tag;
    if (!InputVertexNumber(s, v, "Select Vertex Number or Vertex " + VertexNameWord()))
        return;
    // Stored after the dialog is accepted, so a cancel keeps the former proposal.
    item.Tag = static_cast<int>(v);
    VertexNumberCommand(s, *net, ids, v);
}

} // namespace vanzo
