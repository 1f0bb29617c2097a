/*
 * Runs the network window, which shows either read-only text or an editor for the lines at one
 * vertex. The editor state lies in the caption, the visibility of Lineslist and EditedVertex;
 * ChosenItem checks them before a mouse action goes on. A row is plain text, so the actions parse
 * it back into ends, relation and value and look the line up by these. Adding, deleting and
 * changing work on the current network and then refill the list, while subdividing first makes a
 * copy with one more vertex and edits that.
 */
#include "transform/network_window.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/frame/window_text_saves.h"
#include "core/text/format_real.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "platform/dialogs.h"
#include "transform/editor_line_item.h"
#include "transform/line_edit_commands.h"
#include "transform/network_lifecycle.h"

#include <cmath>
#include <cstdlib>

namespace vanzo {

namespace {

// One below the largest 32-bit signed integer, so an accepted relation number can be narrowed to
// std::int32_t without loss.
constexpr std::int64_t LargestRelation = 2147483646;

// The caption doubles as the record of which network is being edited. EditedNetwork compares it
// whole, and FormActivate builds its beginning itself, so both must change along with this text.
std::string EditorCaptionStart(const net1& net) {
    return "Editing Network: " + net.vsebina + ". Vertex:";
}

std::string Value5(const Session& s, double x) {
    return FormatReal(s, x, 0, 5, 8, 0.00001);
}

std::string Ends(const EditorLine& line) {
    return IntToString(line.tail) + line.mark + IntToString(line.head);
}

// The ends come from parsed text and are later used as subscripts of the vertex records, so they
// are checked against the current network first.
bool InNetwork(const net1& net, const EditorLine& line) {
    return line.tail >= 1 && line.tail <= net.dimen && line.head >= 1 && line.head <= net.dimen;
}

} // namespace

TForm2::TForm2(Session& s) : Form("Form2"), s_(s) {
    Caption = "Network";
    Left = 200;
    Top = 120;
    SetClientWidth(720);
    SetClientHeight(420);
    Memo1.ReadOnly = true;
    Memo1.WordWrap = false;
    Memo1.ScrollBars = ScrollBars::Both;
    Lineslist.Visible = false;
    FitControls();

    Lineslist.OnDblClick = [this] { LineslistDblClick(); };
    Lineslist.OnMouseUp = [this](MouseButton b) { LineslistMouseUp(b); };
    Save1.OnClick = [this] { Save1Click(); };
    SaveAs1.OnClick = [this] { SaveAs1Click(); };
    OnShow = [this] { FormActivate(); };
    OnActivate = [this] { FormActivate(); };
    OnResize = [this] { FitControls(); };
}

// Both controls get the whole client area, because the editor and the text view each hide the
// other one.
void TForm2::FitControls() {
    Memo1.SetBounds(0, 0, ClientWidth(), ClientHeight());
    Lineslist.SetBounds(0, 0, ClientWidth(), ClientHeight());
}

// select >= 0 is a row index; a negative select, -w, asks for the first row whose line leads to
// vertex w. With -8 the row of a line to vertex 8 is selected, or no row when there is none.
void TForm2::ShowVertexLinesEditor(vint v, vint select) {
    net1* net = s_.CurrentNetwork;
    if (net == nullptr || v < 1 || v > net->dimen)
        return;
    // Set before Show(), because showing runs FormActivate, which closes the window when the
    // visible list does not go with a caption naming the current network.
    Caption = EditorCaptionStart(*net) + IntToString(v);
    Memo1.Lines.clear();
    Memo1.Visible = false;
    Lineslist.Visible = true;
    Lineslist.Tag = static_cast<int>(v);
    EditedVertex = v;
    Lineslist.Items.clear();
    Show();
    HorzScrollRange = 0;
    const linesp entry = net->vl[v];
    const auto list = [&](const lines* line) {
        // A hit turns select into a row index, which is no longer negative, so later lines to the
        // same vertex do not replace it.
        if (select < 0 && OtherEnd(line, v) == -select)
            select = static_cast<vint>(Lineslist.Items.size());
        Lineslist.Items.push_back(EditorLineItem(s_, *net, *line));
        // An estimated pixel width per row, of which the largest is kept: 40 characters at font
        // size 10 give 480.
        const int width = static_cast<int>(
            std::nearbyint(static_cast<double>(Lineslist.Items.back().size()) * s_.FontSize * 1.2));
        if (HorzScrollRange < width)
            HorzScrollRange = width;
    };
    // Arcs into v, arcs out of v, edges; each group in the order the lines
    // were attached to v. A loop arc is an arc into v.
    for (const DirectionModes pass : {InputMode, OutputMode, AllMode}) {
        for (linesp line = FirstIncidentLineInOrder(entry, v, RingFilter(*net, pass));
             line != nullptr;
             line = NextIncidentLineInOrder(entry, line, v, RingFilter(*net, pass))) {
            // The first two passes take arcs and the last takes edges, so an edge is not listed a
            // second time if an arc pass meets it.
            if (line->edge != (pass == AllMode))
                continue;
            if (pass == OutputMode && line->i == line->j)
                continue;
            list(line);
        }
    }
    // Added after the lines, so the list has at least this row even at a vertex without lines.
    Lineslist.Items.push_back(NewlineItem);
    Lineslist.ItemIndex = select >= 0 && select < static_cast<vint>(Lineslist.Items.size())
                              ? static_cast<int>(select)
                              : -1;
    Changed();
}

// Null unless the list still shows vertex v of the current network. Making another network current
// or changing the title breaks the match with the caption, so rows of an outdated list are not
// applied to the wrong network.
net1* TForm2::EditedNetwork(vint v) const {
    net1* net = s_.CurrentNetwork;
    if (net == nullptr || v < 1 || v > net->dimen || !Lineslist.Visible ||
        Caption != EditorCaptionStart(*net) + IntToString(v))
        return nullptr;
    return net;
}

// Keeps the row index and not the line: when a row has been deleted, the selection falls on the
// one that followed, at the latest on the closing row for a new line.
void TForm2::Refresh(vint v) {
    ShowVertexLinesEditor(v, Lineslist.ItemIndex);
}

// Returns a copy of the row's text, which stays valid while an action clears and refills the list.
std::optional<std::string> TForm2::ChosenItem() const {
    const int index = Lineslist.ItemIndex;
    if (index < 0 || index >= static_cast<int>(Lineslist.Items.size()) ||
        EditedNetwork(EditedVertex) == nullptr)
        return std::nullopt;
    return Lineslist.Items[static_cast<std::size_t>(index)];
}

void TForm2::LineslistDblClick() {
    const std::optional<std::string> item = ChosenItem();
    if (!item)
        return;
    if (*item == NewlineItem)
        AddLineAtVertex(EditedVertex);
    else
        DeleteListedLine(EditedVertex, *item);
}

void TForm2::AddLineAtVertex(vint v) {
    net1& net = *s_.CurrentNetwork;
    std::string text = "1";
    std::int64_t x = 0;
    for (;;) {
        if (!InputQueryValue(s_, "Add line In/Out of vertex:" + IntToString(v),
                             "Into vertex (+),  Out of vertex (-), Edge (nosign)", text))
            return;
        // Parsed in 64 bits, so that a number too large for a vertex fails the range test before
        // it is narrowed.
        const std::optional<std::int64_t> typed = ParseWholeNumber<std::int64_t>(text);
        if (typed && *typed != 0 && *typed >= -std::int64_t{net.dimen} && *typed <= net.dimen) {
            x = *typed;
            break;
        }
    }
    // The sign is taken from the text because x cannot tell "+3" from "3". At vertex 5, "-3" adds
    // the arc 5 to 3, "+3" the arc 3 to 5, and "3" an edge between them.
    const bool isEdge = text.empty() || (text[0] != '-' && text[0] != '+');
    const vint w = static_cast<vint>(std::llabs(x));
    const vint from = x < 0 ? v : w;
    const vint to = x < 0 ? w : v;
    AddLine(net, from, to, 1, 1, 1.0, isEdge);
    s_.Hooks.Log(LineEditLine(isEdge ? AddeECode : AddaECode, net,
                              IntToString(from) + "," + IntToString(to)));
    Refresh(v);
}

void TForm2::DeleteListedLine(vint v, const std::string& item) {
    net1& net = *s_.CurrentNetwork;
    const std::optional<EditorLine> line = ReadEditorLineItem(item);
    if (!line || !InNetwork(net, *line))
        return;
    if (!AskYesNo(s_, "Delete line: rel=" + IntToString(line->relation) + ", " + Ends(*line) +
                          ", val= " + line->valueText + " ?"))
        return;
    // The count of live lines shows whether DeleteLine found the line; without a change nothing is
    // logged.
    const std::size_t before = net.arena.LiveCount();
    DeleteLine(net, line->tail, line->head, line->relation, line->isEdge, line->value);
    if (net.arena.LiveCount() != before)
        s_.Hooks.Log(LineEditLine(line->isEdge ? DeleECode : DelaECode, net,
                                  IntToString(line->tail) + "," + IntToString(line->head) + "," +
                                      IntToString(line->relation) + "," + line->valueText));
    Refresh(v);
}

// The left button is left to the double click; the right one changes a line and any other
// subdivides it.
void TForm2::LineslistMouseUp(MouseButton button) {
    if (button == MouseButton::Left)
        return;
    const std::optional<std::string> item = ChosenItem();
    if (!item || *item == NewlineItem)
        return;
    if (button == MouseButton::Right)
        ChangeListedLine(EditedVertex, *item);
    else
        SubdivideListedLine(EditedVertex, *item);
}

void TForm2::ChangeListedLine(vint v, const std::string& item) {
    net1& net = *s_.CurrentNetwork;
    const std::optional<EditorLine> line = ReadEditorLineItem(item);
    if (!line || !InNetwork(net, *line))
        return;
    // Declared outside the loop, so a rejected entry stays in the box for correction.
    std::vector<std::string> fields = {Value5(s_, line->value), IntToString(line->relation)};
    double newValue = 0;
    std::int32_t newRelation = 0;
    for (;;) {
        if (!InputQueryDialog(s_, "Change Line " + IntToString(line->relation) + ": " + Ends(*line),
                              {"Line Value", "Relation Number"}, fields))
            return;
        const std::optional<double> value = ParseRealNumber(fields[0]);
        if (!value) {
            ShowWarning(s_, "Input Line Value.");
            continue;
        }
        const std::optional<std::int64_t> relation = ParseWholeNumber<std::int64_t>(fields[1]);
        if (!relation || *relation < 1 || *relation > LargestRelation) {
            ShowWarning(s_, "Input Relation Number [1.." + IntToString(LargestRelation) + "].");
            continue;
        }
        newValue = *value;
        newRelation = static_cast<std::int32_t>(*relation);
        break;
    }
    const std::string ends = IntToString(line->tail) + "," + IntToString(line->head) + "," +
                             IntToString(line->relation) + ", ";
    // The value helps to identify the line, so it must follow the first change. Changing value 1
    // to 2.5 and relation 1 to 3 first finds the line by value 1, then looks for relation 1 with
    // value 2.5.
    double value = line->value;
    if (SetLineValue(net, line->tail, line->head, line->isEdge, line->relation, value, newValue)) {
        s_.Hooks.Log(LineEditLine(line->isEdge ? ChvaleECode : ChvalaECode, net,
                                  ends + Value5(s_, value) + ", " + Value5(s_, newValue)));
        Refresh(v);
        value = newValue;
    }
    if (SetLineRelation(net, line->tail, line->head, line->isEdge, line->relation, newRelation,
                        value)) {
        s_.Hooks.Log(LineEditLine(line->isEdge ? ChrnumeECode : ChrnumaECode, net,
                                  ends + Value5(s_, value) + ", " + IntToString(newRelation)));
        Refresh(v);
    }
}

// The source network stays as it was: the copy has one more vertex, numbered n, and becomes
// current. Vertex records are needed to place that vertex, hence the test on FullVertexData.
void TForm2::SubdivideListedLine(vint v, const std::string& item) {
    if (!FullVertexData)
        return;
    const std::optional<EditorLine> line = ReadEditorLineItem(item);
    if (!line || !InNetwork(*s_.CurrentNetwork, *line))
        return;
    if (!AskYesNo(s_, "Subdivide line: " + Ends(*line) + " ?"))
        return;
    net1* net = s_.CurrentNetwork;
    if (!CopyNetworkAddingVertices(s_, net, 1))
        return;
    const vint n = net->dimen;
    datav& tail = *net->vd[line->tail];
    datav& head = *net->vd[line->head];
    datav& added = *net->vd[n];
    added.id.clear();
    // The new vertex goes to a corner of the rectangle spanned by the two ends. Ends at (0.1, 0.2)
    // and (0.8, 0.6) put it at (0.1, 0.6); the mirror question below offers (0.8, 0.2).
    added.x = tail.x;
    added.y = head.y;
    added.z = (tail.z + head.z) / 2;
    // Given a text of its own, as description texts can be shared between networks and must not be
    // written through.
    added.opis = std::make_shared<std::string>(" empty ");
    const linesp first = FindLine(*net, line->tail, line->head, true, line->isEdge);
    linelab* label = first != nullptr ? LineLabel(first) : nullptr;
    DeleteLine(*net, line->tail, line->head, line->relation, line->isEdge, line->value);
    AddLine(*net, line->tail, n, 1, line->relation, 1.0, true, label);
    AddLine(*net, n, line->head, 1, line->relation, 1.0, line->isEdge, label);
    if (s_.FromDrawWindowFlag) {
        if (RedrawDrawWindow)
            RedrawDrawWindow();
        if (AskYesNo(s_, "Mirror new line ?")) {
            added.x = head.x;
            added.y = tail.y;
            if (RedrawDrawWindow)
                RedrawDrawWindow();
        }
    }
    if (AddNetworkTitle)
        AddNetworkTitle(net->vsebina);
    // The negative number selects the row of the line to the new vertex.
    ShowVertexLinesEditor(v, -n);
}

void TForm2::Save1Click() {
    if (Lineslist.Visible)
        SaveNetworkEditorText(s_, *this, Lineslist, "");
    else
        SaveWindowText(s_, *this, Memo1.Lines, "");
}

// Decides between list and memo as Save1Click does, but with a path the user picks; Cancel saves
// nothing.
void TForm2::SaveAs1Click() {
    FileDialogRequest request;
    request.fileName = "*.rep";
    request.defaultExtension = "rep";
    request.filter = "Report files (*.rep)|*.rep|All files (*.*)|*.*";
    request.oldStyle = s_.OldStyleDialogs;
    const std::optional<FileDialogResult> chosen = DialogsOf(s_).SaveFile(request);
    if (!chosen)
        return;
    if (Lineslist.Visible)
        SaveNetworkEditorText(s_, *this, Lineslist, chosen->path);
    else
        SaveWindowText(s_, *this, Memo1.Lines, chosen->path);
}

void TForm2::FormActivate() {
    for (Control* c : {static_cast<Control*>(&Memo1), static_cast<Control*>(&Lineslist)}) {
        c->Font.name = s_.FontMonospacedName;
        c->Font.size = s_.FontSize;
    }
    // Only the beginning of the caption is compared, so any vertex of the current network passes.
    // The test on Visible keeps a hidden window from being closed again.
    if (Lineslist.Visible && Visible) {
        const net1* net = s_.CurrentNetwork;
        // The list belongs to a network that is no longer current.
        if (net == nullptr || Caption.rfind("Editing Network: " + net->vsebina, 0) != 0) {
            Close();
            return;
        }
    }
    // The look comes from an optional callback; without it the controls keep their colours and
    // styles.
    if (MainWindowLook) {
        const EditorLook look = MainWindowLook();
        Memo1.Color = look.memoColor;
        Lineslist.Color = look.listColor;
        Memo1.Font.color = look.fontColor;
        Lineslist.Font.color = look.fontColor;
        Memo1.Font.style = look.listFontStyle;
        Lineslist.Font.style = look.listFontStyle;
    }
    Changed();
}

bool EditNetworkCommand(Session& s, TForm2& editor) {
    const net1* net = s.CurrentNetwork;
    if (net == nullptr)
        return false;
    // The question returns until the number lies in the network; Cancel leaves the editor
    // untouched.
    vint v = 1;
    for (;;) {
        std::string prompt = "Select vertex number or vertex label:";
        if (!InputVertexByLabel(s, "Edit lines incident to vertex", prompt, v))
            return false;
        if (1 <= v && v <= net->dimen)
            break;
    }
    // Cleared so that subdividing a line from here neither redraws the draw window nor asks about
    // mirroring.
    s.FromDrawWindowFlag = false;
    // Row 0 is the first line, or the closing row when the vertex has no lines.
    editor.ShowVertexLinesEditor(v, 0);
    return true;
}

} // namespace vanzo
