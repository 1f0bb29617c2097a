// The built commands of the Network menu's Info reports that have no
// definition yet.
#include "mainwindow/menus/network_menu_handlers.h"

#include "analysis/line_rank.h"
#include "analysis/vertex_number.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/vertex_number_handler.h"
#include "platform/dialogs.h"

#include <algorithm>

namespace vanzo {

// Each handler checks the session's current network, asks for vertex numbers and passes them to
// the command that does the report. The menu item itself holds the last accepted numbers, which
// seed the next dialog. A declined dialog returns before anything is stored, so the earlier
// numbers stay.
void LineRank1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    if (!Precondition(s, s.CurrentNetwork != nullptr && s.CurrentNetwork->l != nullptr,
                      "Select nonempty network first."))
        return;
    // The initial vertex in the Tag, the terminal one in the Hint.
    vint u = item.Tag;
    // The remembered number may come from a larger network: a Hint of 50 with 20 vertices now
    // starts at 20.
    vint v = std::min<vint>(StringToInt(item.Hint), s.CurrentNetwork->dimen);
    if (!InputInitialTerminalVertex(s, 4, u, v))
        return;
    item.Tag = static_cast<int>(u);
    item.Hint = IntToString(v);
    LineRankCommand(s, u, v);
}

void VertexLabelVertexNumber1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    const net1* net = s.CurrentNetwork;
    if (net == nullptr)
        return;
    const clu1* ids = s.CurrentPermutation;
    // Only the large edition insists on a permutation of the network's size; otherwise ids may be
    // null or of another size when it reaches VertexNumberCommand.
    if (LargeEdition && (ids == nullptr || ids->dimen != net->dimen)) {
        DialogsOf(s).ShowMessage("Select Compatible VertexID first.");
        return;
    }
    vint v = item.Tag;
    if (!InputVertexNumber(s, v, "Select Vertex Number or Vertex " + VertexNameWord()))
        return;
    item.Tag = static_cast<int>(v);
    VertexNumberCommand(s, *net, ids, v);
}

} // namespace vanzo
