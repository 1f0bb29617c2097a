// The built commands of the Network menu: the Info reports and the Add
// commands of Transform.
#include "mainwindow/menus/network_menu_handlers.h"

#include "analysis/line_rank.h"
#include "analysis/vertex_number.h"
#include "core/files/network_file_settings.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/object_combos.h"
#include "core/text/number_text.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/vertex_number_handler.h"
#include "networkfiles/labels_from_net_files.h"
#include "networkfiles/read_network_command.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"
#include "transform/network_lifecycle.h"

#include <algorithm>

namespace vanzo {

namespace {

bool HasNetwork(TForm1& f) {
    return f.S().CurrentNetwork != nullptr;
}

using LabelCommand = bool (*)(Session&, const std::string&, const std::string&, bool,
                              const NetworkFileSettings&);

// Add > Vertex Labels > from File(s) and and Descriptions from File(s).
void AddLabelsCommand(TForm1& f, LabelCommand add) {
    Session& s = f.S();
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->vd.empty())
        return;
    std::optional<FileDialogResult> file = OpenNetFileDialog(f.Dlg(), "Select File with Labels", s);
    if (!file)
        return;
    std::string second;
    std::string lastFolder = FolderOf(file->path);
    if (s.CurrentNetwork->dimen2 > 0 &&
        AskYesNo(s, "Use Another File for Labels in the Second Mode?")) {
        std::optional<FileDialogResult> other =
            OpenNetFileDialog(f.Dlg(), "Select File with Labels for the Second Mode", s);
        if (!other)
            return;
        second = other->path;
        lastFolder = FolderOf(other->path);
    }
    s.Net_Dir = lastFolder;
    const bool asNew =
        NewNetworkAsResult(s, s.CurrentNetwork->dimen, s.Options.LargeNetworkLimit, false);
    if (add(s, file->path, second, asNew, NetworkFileSettingsOf(s)))
        RefreshNetworkCombo(s, s.CurrentNetwork, f.Relations, asNew);
}

} // namespace

void LineRank1Click(TForm1& f, MenuItem& item) {
    Session& s = f.S();
    if (!Precondition(s, s.CurrentNetwork != nullptr && s.CurrentNetwork->l != nullptr,
                      "Select nonempty network first."))
        return;
    // The initial vertex in the Tag, the terminal one in the Hint.
    vint u = item.Tag;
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

void CopyEnlarge1Click(TForm1& f, MenuItem&) {
    if (HasNetwork(f))
        AddVerticesCommand(f.S(), f.Relations, LargeEdition ? &f.Permutation : nullptr);
}

void VerticesLabelsfromFile1Click(TForm1& f, MenuItem&) {
    AddLabelsCommand(f, &AddLabelsFromNetFiles);
}

void VertexLabelsandDescriptionsfromFile1Click(TForm1& f, MenuItem&) {
    AddLabelsCommand(f, &AddLabelsAndDescriptionsFromNetFiles);
}

} // namespace vanzo
