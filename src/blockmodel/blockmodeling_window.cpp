/*
 * Builds the one-mode and two-mode blockmodeling windows and keeps their controls in step with the
 * model and parameters in State. The shared constructor wires the handlers and takes the defaults
 * from the session, then the derived constructors place the controls and fill the type lists.
 * LoadBlockModel is the centre: it settles the cluster counts from the buttons or the current
 * partition, installs a predefined, user-defined or file model, shows the controls that fit the
 * choice and sizes the window. ReadModelFileAt serves it for model files, while SizeGrid and
 * FillGrid show a user-defined model.
 */
#include "blockmodel/blockmodeling_window.h"

#include "blockmodel/model_file.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vanzo {

namespace {

constexpr Color Wheat = 0x00B3DEF5;
constexpr int GridLineWidth = 2;

// The more columns, the narrower they are, so the cells together take at most 660 pixels up to 22
// columns: 5 give 500, 8 give 640, 11 give 660 and 16 give 640.
int ColumnWidthFor(int k) {
    if (k <= 5)
        return 100;
    if (k <= 8)
        return 80;
    if (k <= 11)
        return 60;
    if (k <= 16)
        return 40;
    return 30;
}

// The order is part of the logic: the index of a text here is the item number that
// TForm1m::FieldsOf and CheckConstraint expect.
const std::vector<std::string> OneModeConstraintKinds = {
    "Vertex belongs to selected cluster", "Vertex does not belong to selected cluster",
    "Two vertices in the same cluster",   "Two vertices in different clusters",
    "Minimum size of selected cluster",   "Maximum size of selected cluster"};

// Items 0 to 3 agree with the one-mode list, which lets Tform2m reuse its dialog fields. Items 4
// to 7 split the sizes into row and column clusters, minimum before maximum, as
// Tform2m::CheckConstraint assumes.
const std::vector<std::string> TwoModeConstraintKinds = {
    "Vertex belongs to selected cluster",   "Vertex does not belong to selected cluster",
    "Two vertices in the same cluster",     "Two vertices in different clusters",
    "Minimum size of selected ROW cluster", "Minimum size of selected COL cluster",
    "Maximum size of selected ROW cluster", "Maximum size of selected COL cluster"};

std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

} // namespace

// The handlers capture this, so the window must stay at its address as long as they can be called.
// twoMode must tell the real derived type, because LoadBlockModel casts to TForm1m or Tform2m on
// the strength of it.
BlockmodelingWindow::BlockmodelingWindow(Session& s, std::string name, bool twoMode)
    : Form(std::move(name)), s_(s), twoMode_(twoMode) {
    Color = Wheat;
    AcceptsDrops = true;
    OnDropFiles = [this](const std::vector<std::string>& paths) { DropModelFile(paths); };
    OnResize = [this] { FormResize(); };
    // TakeColours may be left unset, hence the test before the call.
    OnActivate = [this] {
        if (TakeColours)
            TakeColours(*this);
    };

    ComboBox1.Items = {"Structural Equivalence", "Regular Equivalence", "User Defined",
                       "Load MDL File"};
    ComboBox1.Style = ComboStyle::DropDownList;
    ComboBox1.Font.style.bold = true;
    ComboBox1.SetBounds(8, 8, 240, 24);
    ComboBox1.OnChange = [this] { ComboBox1Change(); };
    Button3.OnClick = [this] { Button3Click(); };
    // The Tag holds the number of clusters that LoadBlockModel takes for a random start while
    // StartClusters is still 0. A model file replaces it with its own count.
    Button4.Tag = 2;
    Button4.OnClick = [this] { Button4Click(); };
    RUN.Caption = "RUN - Standard";
    RUN.ShowHint = true;
    RUN.OnClick = [this] { RUNClick(); };
    Button2.Caption = "Save as MDL File";
    Button2.OnClick = [this] { Button2Click(); };
    Priorities.Caption = "Prio.";
    ListBox2.Hint = "Double-click to change Priorities";
    ListBox2.ShowHint = true;
    ListBox2.OnDblClick = [this] { ListBox2DblClick(); };
    Label2.Caption = "Weights";
    ListBox1.Hint = "Double-click to change Weights";
    ListBox1.ShowHint = true;
    ListBox1.OnDblClick = [this] { ListBox1DblClick(); };
    ListBox3.OnClickCheck = [this] { ListBox3Click(); };
    Label5.Caption = "Penalty";
    Panel1.Caption = "1";
    Panel1.Hint = "Click to change penalty";
    Panel1.ShowHint = true;
    Panel1.OnClick = [this] { Panel1Click(); };
    StringGrid1.FixedCols = 0;
    StringGrid1.FixedRows = 0;
    StringGrid1.Resize(20, 20);
    StringGrid1.DefaultColWidth = 48;
    StringGrid1.DefaultRowHeight = 18;
    // A click selects the cell the grid reports as its Col and Row.
    StringGrid1.OnClick = [this] { StringGrid1SelectCell(StringGrid1.Col, StringGrid1.Row); };
    MinDomFunReg.OnClick = [this] { MinDomFunRegClick(); };
    RadioGroup1.Caption = "Error Type";
    RadioGroup1.Items = {"Constant", "Size"};
    RadioGroup1.ItemIndex = 0;
    // An index other than 1, including no selection, counts as Constant.
    RadioGroup1.OnClick = [this] {
        State.params.ErrorType =
            RadioGroup1.ItemIndex == 1 ? BlockErrorType::Size : BlockErrorType::Constant;
    };
    RadioGroup2.Caption = "Values";
    RadioGroup2.Items = {"Without", "Averages"};
    RadioGroup2.ItemIndex = 0;
    RadioGroup2.OnClick = [this] {
        State.params.ValuesMode =
            RadioGroup2.ItemIndex == 1 ? BlockValues::Averages : BlockValues::Without;
    };
    Constraints.Caption = "Constraints";
    Label3.Caption = "In Model";
    Label4.Caption = "Available";
    MConstraints.Font = FontSpec{"Courier New", 9, {}, ColorBlack};
    MConstraints.Font.style.bold = true;
    MConstraints.Hint = "Double-click to remove selected Constraint";
    MConstraints.ShowHint = true;
    AConstraints.Hint = "Double-click to add Constraint";
    AConstraints.ShowHint = true;
    AConstraints.OnDblClick = [this] { AConstraintsDblClick(); };
    MConstraints.OnDblClick = [this] { MConstraintsDblClick(); };
    AConstraints.Items = twoMode ? TwoModeConstraintKinds : OneModeConstraintKinds;

    // The defaults come first because they replace the whole of params; the values kept in the
    // session are then laid over them. The one-mode window has separate densities for diagonal and
    // other blocks, the two-mode window a single one.
    State.params = twoMode ? InitBlockTypes2M() : InitBlockTypes1M();
    if (twoMode) {
        State.params.Density = s.BlockOutDensity2M;
        State.params.MinDomFunRegSize = s.BlockMinDomFunReg2M;
        State.params.Repetitions = s.BlockRepetitions2M;
    } else {
        State.params.DiaDensity = s.BlockDiaDensity1M;
        State.params.OutDensity = s.BlockOutDensity1M;
        State.params.MinDomFunRegSize = s.BlockMinDomFunReg1M;
        State.params.Repetitions = s.BlockRepetitions1M;
    }
}

// Without a network the count is 0, which makes the constraint checks refuse every vertex number.
std::int64_t BlockmodelingWindow::VertexCount() const {
    return s_.CurrentNetwork != nullptr ? std::int64_t{s_.CurrentNetwork->dimen} : 0;
}

// Without a RunSettings callback the start counts as one from the partition.
bool BlockmodelingWindow::RandomStart() const {
    return RunSettings && RunSettings().randomStart;
}

std::string BlockmodelingWindow::ClustersCaption() const {
    return IntToString(State.params.StartClusters) + " clusters";
}

// Must follow a change of the counts or sizes in params. The run takes its repetitions from
// State.repetitionsCaption and not from the button, so the number has to stay in front of the
// first blank in both wordings.
void BlockmodelingWindow::WriteCaptions() {
    const std::string reps = IntToString(State.params.Repetitions);
    State.repetitionsCaption = reps + (twoMode_ ? " rep." : " repetitions");
    Button3.Caption = State.repetitionsCaption;
    MinDomFunReg.Caption = "Min. dom/fun/reg size: " + IntToString(State.params.MinDomFunRegSize);
    if (twoMode_) {
        Button4.Caption = IntToString(State.params.RowClusters) + " ROW clusters";
    } else {
        Button4.Caption = ClustersCaption();
    }
}

// The three lists run in parallel: row t of weights, priorities and names belongs to block type t,
// counted from 0 to LastType(). Any rebuild clears the check marks.
void BlockmodelingWindow::FillTypeLists() {
    const BlockParameters& p = State.params;
    ListBox1.Items.clear();
    ListBox2.Items.clear();
    ListBox3.Items.clear();
    for (int t = 0; t <= LastType(); ++t) {
        std::string w = RealToString(p.BlockTypeWeight[static_cast<std::size_t>(t)], 6, 3) + " " +
                        BlockTypeLongName[static_cast<std::size_t>(t)];
        // The density type also shows its thresholds after the name: one for two modes, or the
        // diagonal one followed by the off-diagonal one for one mode.
        if (t == BlockDen) {
            w += twoMode_ ? " [" + RealToString(p.Density, 0, 2) + "]"
                          : " [" + RealToString(p.DiaDensity, 0, 2) + " " +
                                RealToString(p.OutDensity, 0, 2) + "]";
        }
        ListBox1.Items.push_back(w);
        const int prio = p.BlockTypePriority[static_cast<std::size_t>(t)];
        ListBox2.Items.push_back((prio < 10 ? "  " : "") + IntToString(prio));
        // The window shows the number before the tab in a column of its own.
        ListBox3.Items.push_back(IntToString(t) + ".\t" +
                                 BlockTypeLongName[static_cast<std::size_t>(t)]);
    }
    // Checked needs one entry for each item, so it is resized along with the list.
    ListBox3.Checked.assign(ListBox3.Items.size(), false);
    WriteCaptions();
}

// At least one row and one column are kept, since the cluster counts are 0 when there is no
// partition to take them from.
void BlockmodelingWindow::SizeGrid(int rows, int cols) {
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    StringGrid1.Resize(cols, rows);
    StringGrid1.DefaultColWidth = ColumnWidthFor(cols);
    // There is one grid line more than there are columns. Three columns are 100 wide each, which
    // gives 3 * 100 + 4 * 2 = 308; three rows of 18 give 3 * 18 + 4 * 2 = 62.
    StringGrid1.Width = cols * StringGrid1.DefaultColWidth + (cols + 1) * GridLineWidth;
    StringGrid1.Height = rows * StringGrid1.DefaultRowHeight + (rows + 1) * GridLineWidth;
}

// Goes by the present size of the grid, so SizeGrid has to come first. Model blocks are counted
// from 1 and grid cells from 0: block (1, 2) lands in column 1, row 0. A cell lists the short
// names of all types allowed in its block.
void BlockmodelingWindow::FillGrid() {
    for (int r = 1; r <= StringGrid1.RowCount(); ++r)
        for (int c = 1; c <= StringGrid1.ColCount(); ++c) {
            std::string text;
            for (int t = 0; t <= LastType(); ++t)
                if (HasBlockType(State.model.Types(r, c), t))
                    text += std::string(BlockTypeShortName[static_cast<std::size_t>(t)]) + " ";
            StringGrid1.SetCell(c - 1, r - 1, text);
        }
}

// Enlarges the client area until the given controls fit with a margin of 10 and does not shrink
// it. A null control leaves its direction alone.
void BlockmodelingWindow::GrowToShow(Control* lowest, Control* rightmost) {
    if (lowest != nullptr)
        SetClientHeight(std::max(ClientHeight(), lowest->Top + lowest->Height + 10));
    if (rightmost != nullptr)
        SetClientWidth(std::max(ClientWidth(), rightmost->Left + rightmost->Width + 10));
}

// Replaces State.model by the file's model and takes over its cluster counts and constraints.
// False, after a warning, when the file cannot be opened or read as a model; LoadBlockModel then
// falls back to structural equivalence.
bool BlockmodelingWindow::ReadModelFileAt(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        DialogsOf(s_).ShowWarning("Cannot open the file");
        return false;
    }
    // The whole file is taken as raw bytes, without translation of line ends, and handed to the
    // parser in one piece.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ModelFileRead read;
    std::string message;
    const bool ok = twoMode_ ? ReadModelFile2M(bytes, State.model, read, message)
                             : ReadModelFile1M(bytes, State.model, read, message);
    if (!ok) {
        ShowWarning(s_, message);
        return false;
    }
    // The counts are settled before the constraint texts are made, because the two-mode text
    // depends on RowClusters. An empty two-mode model keeps the counts the window had.
    BlockParameters& p = State.params;
    if (twoMode_) {
        p.RowClusters = read.empty ? p.RowClusters : read.clusters;
        if (!read.empty)
            p.ColClusters = read.colClusters;
        p.StartClusters = p.RowClusters;
        Button4.Tag = p.RowClusters;
    } else {
        p.StartClusters = read.clusters;
        Button4.Tag = read.clusters;
    }
    // The shown list is rebuilt in the order of the model's constraints, so that equal positions
    // mean the same constraint when one is removed later.
    MConstraints.Items.clear();
    if (read.constraintsFound) {
        ReportLine(s_, "");
        ReportLine(s_, "Constraints found in Model file:");
        ReportLine(s_, "-------------------------------------");
    }
    // In a two-mode network dimen2 is the number of row vertices, which come first in the
    // numbering.
    const std::int64_t nr = s_.CurrentNetwork != nullptr ? s_.CurrentNetwork->dimen2 : 0;
    for (const BlockConstraint& c : State.model.constraints) {
        const std::string text =
            twoMode_ ? BlockConstraintText2M(c, nr, p.RowClusters) : BlockConstraintText1M(c);
        MConstraints.Items.push_back(text);
        MConstraints.Text = text;
        ReportLine(s_, text);
    }
    if (read.constraintsFound)
        ReportLine(s_, "-------------------------------------");
    return true;
}

// Brings the window to the chosen model and start. The order matters: cluster counts first, then
// the model, which may change them, then the captions, and the window size last, when it is known
// which controls are visible.
void BlockmodelingWindow::LoadBlockModel(bool randomStart, ModelFileSource source) {
    BlockParameters& p = State.params;
    BlockModel& m = State.model;
    // Without settings the options count as restricted, which hides weights, priorities, error
    // type, values and the minimum size below.
    const bool restricted = RunSettings ? RunSettings().restrictedOptions : true;
    if (ComboBox1.ItemIndex < 0)
        ComboBox1.ItemIndex = ModelStructural;
    // The parts for editing a model are hidden first; the User Defined case alone shows the grid,
    // the save button and the constraints again.
    StringGrid1.Visible = false;
    Button2.Visible = false;
    Panel2.Visible = false;
    Constraints.Visible = false;
    Button3.Visible = randomStart;
    Button4.Visible = randomStart;
    for (Control* c : std::initializer_list<Control*>{&ListBox1, &ListBox2, &Priorities, &Label2,
                                                      &RadioGroup1, &RadioGroup2, &MinDomFunReg})
        c->Visible = !restricted;

    int rows = 0;
    int cols = 0;
    const net1* net = s_.CurrentNetwork;
    const clu1* part = s_.CurrentPartition;
    if (twoMode_) {
        const std::int64_t nr = net != nullptr ? net->dimen2 : 0;
        static_cast<Tform2m*>(this)->PreparedRows = nr;
        static_cast<Tform2m*>(this)->PreparedCols = net != nullptr ? net->dimen - nr : 0;
        if (randomStart) {
            // A count chosen earlier is kept. Only a 0, left by a start from the partition, is
            // replaced by the number in the button's Tag.
            if (p.StartClusters == 0)
                p.StartClusters = Button4.Tag;
            p.RowClusters = p.StartClusters;
            if (p.ColClusters == 0)
                p.ColClusters = 2;
        } else {
            // The counts come from the partition: the largest number among the row vertices is kr,
            // and the column clusters are numbered on from it. With 3 row vertices and clusters 1
            // 2 2 | 3 4, kr is 2 and kc is 4 - 2 = 2. Both loops stop at the end of the partition,
            // which may be shorter than the network.
            p.StartClusters = 0;
            int kr = 0;
            int kc = 0;
            if (part != nullptr && net != nullptr) {
                for (std::int64_t v = 1; v <= nr && v < std::int64_t(part->p.size()); ++v)
                    kr = std::max<int>(kr, int(part->p[std::size_t(v)]));
                for (std::int64_t v = nr + 1; v < std::int64_t(part->p.size()); ++v)
                    kc = std::max<int>(kc, int(part->p[std::size_t(v)]) - kr);
            }
            // The grid and the model hold at most MaxModelClusters in either direction. Without a
            // network or partition both counts are 0.
            p.RowClusters = std::clamp(kr, 0, MaxModelClusters);
            p.ColClusters = std::clamp(kc, 0, MaxModelClusters);
            static_cast<Tform2m*>(this)->Button1.Hint = IntToString(p.ColClusters);
        }
        rows = p.RowClusters;
        cols = p.ColClusters;
    } else {
        if (randomStart) {
            if (p.StartClusters == 0)
                p.StartClusters = Button4.Tag;
            Button4.Caption = ClustersCaption();
        } else {
            p.StartClusters = 0;
        }
    }
    // A user-defined model keeps its shown constraints. For a model file ReadModelFileAt fills the
    // list anew.
    if (ComboBox1.ItemIndex != ModelUserDefined) {
        MConstraints.Items.clear();
        MConstraints.Text.clear();
    }
    switch (ComboBox1.ItemIndex) {
    case ModelStructural:
    case ModelRegular:
        SetPredefinedModel(m, ComboBox1.ItemIndex);
        break;
    case ModelUserDefined: {
        m.ModelName = "User Defined";
        // The full size lifts the limit a smaller model may have left, because StartClusters is
        // cut to ModelSize after the switch.
        m.ModelSize = MaxModelClusters;
        if (!twoMode_) {
            int k = p.StartClusters;
            // A one-mode start from the partition takes its largest cluster number, so unused
            // numbers below it still get a row and a column.
            if (!randomStart) {
                k = 0;
                if (part != nullptr)
                    for (std::size_t v = 1; v < part->p.size(); ++v)
                        k = std::max<int>(k, int(part->p[v]));
                k = std::min(k, MaxModelClusters);
            }
            rows = cols = k;
        }
        // Size before content, as FillGrid walks the cells that exist. A one-mode grid is square,
        // a two-mode grid has row clusters by column clusters.
        SizeGrid(rows, cols);
        FillGrid();
        StringGrid1.Visible = true;
        Button2.Visible = true;
        Constraints.Visible = true;
        // The constraint kinds are all at least 32 characters long, so a shorter text means that
        // none is chosen yet and the first is put in. A kind already chosen stays.
        if (AConstraints.Text.size() < 30 && !AConstraints.Items.empty())
            AConstraints.Text = AConstraints.Items.front();
        break;
    }
    case ModelFromFile:
        // The chosen path goes into ModelName, from which the read below takes it, and its folder
        // becomes the starting point of the next dialog.
        if (source == ModelFileSource::AskedInDialog) {
            FileDialogRequest request;
            request.initialFolder = s_.Model_Dir;
            request.fileName = m.ModelName;
            request.filter = "Model data files (*.mdl)|*.mdl";
            std::optional<FileDialogResult> chosen = DialogsOf(s_).OpenFile(request);
            // Cancel goes back to structural equivalence, in the list as well as in the model, and
            // leaves the switch without reading.
            if (!chosen) {
                ComboBox1.ItemIndex = ModelStructural;
                SetPredefinedModel(m, ModelStructural);
                break;
            }
            m.ModelName = chosen->path;
            s_.Model_Dir = FolderOf(chosen->path);
        }
        // With source None the model in State stays as it is. Otherwise the file named in
        // ModelName is read, and a failed read ends in structural equivalence so that list and
        // model agree.
        if (source != ModelFileSource::None) {
            if (!ReadModelFileAt(m.ModelName)) {
                ComboBox1.ItemIndex = ModelStructural;
                SetPredefinedModel(m, ModelStructural);
            }
        }
        break;
    default:
        break;
    }
    if (!twoMode_) {
        // No more clusters than the model describes: 5 requested with a model of size 3 become 3.
        // A random start needs some clusters, so a remaining 0 becomes 2.
        p.StartClusters = std::min(p.StartClusters, m.ModelSize);
        if (randomStart && p.StartClusters == 0)
            p.StartClusters = 2;
    }
    if (ComboBox1.ItemIndex >= 0)
        ComboBox1.Text = ComboBox1.Items[std::size_t(ComboBox1.ItemIndex)];
    // The counts are final from here on, so the button captions can be written.
    WriteCaptions();
    if (twoMode_) {
        Tform2m& w = *static_cast<Tform2m*>(this);
        w.Button1.Visible = randomStart;
        w.Button1.Caption = IntToString(p.ColClusters) + " COL clusters";
        if (randomStart)
            w.Button1.Hint = IntToString(p.ColClusters);
    }
    Control* fast = twoMode_ ? static_cast<Control*>(&static_cast<Tform2m*>(this)->Button5)
                             : static_cast<Control*>(&static_cast<TForm1m*>(this)->RUNnotranspose);
    // Picks the control that reaches furthest down in the present state. RadioGroup2 is hidden
    // under restricted options; then the panel beside the grid counts if a grid is shown, and
    // otherwise the last control of the upper left block.
    Control* lowest = RadioGroup2.Visible   ? static_cast<Control*>(&RadioGroup2)
                      : StringGrid1.Visible ? static_cast<Control*>(&Panel2)
                      : twoMode_
                          ? static_cast<Control*>(&static_cast<Tform2m*>(this)->IgnoreDiagonal)
                          : fast;
    Control* rightmost = StringGrid1.Visible ? static_cast<Control*>(&StringGrid1) : fast;
    // At the first showing, a window of the designer's size (none saved) fits
    // its shown controls instead of leaving them in one corner.
    if (!shownOnce_ && ClientWidth() == designWidth_ && ClientHeight() == designHeight_) {
        // GrowToShow takes the larger of present size and need, so the size is set to 0 for the
        // need to decide. Where the fast button of the one-mode window is the rightmost, that is
        // 130 + 118 + 10 = 258.
        SetClientWidth(0);
        SetClientHeight(0);
    }
    shownOnce_ = true;
    GrowToShow(lowest, rightmost);
    // The constraint boxes follow the window's width, so they are fitted after it has been
    // settled.
    if (Constraints.Visible)
        FormResize();
    Show();
    Changed();
}

// Stretches the constraint group to the right edge and both lists inside it alike. In the one-mode
// window a Width of 960 gives the group 960 - 260 - 30 = 670 and the lists 670 - 90 - 10 = 570.
// The lower bound of 0 keeps a very narrow window from giving negative widths.
void BlockmodelingWindow::FormResize() {
    if (!Constraints.Visible)
        return;
    Constraints.Width = std::max(0, Width - Constraints.Left - 30);
    MConstraints.Width = std::max(0, Constraints.Width - MConstraints.Left - 10);
    AConstraints.Width = MConstraints.Width;
}

// The false passed on marks the one-mode window, on which the casts to TForm1m in LoadBlockModel
// rest.
TForm1m::TForm1m(Session& s) : BlockmodelingWindow(s, "Form1m", false) {
    Caption = "1-Mode BlockModeling";
    SetClientWidth(935);
    SetClientHeight(695);
    Button3.SetBounds(8, 40, 118, 25);
    Button4.SetBounds(130, 40, 118, 25);
    RUN.SetBounds(8, 72, 118, 25);
    RUN.Hint = "Standard blockmodeling algorithm (better search but slower) with 256 vertices as "
               "upper limit.";
    RUNnotranspose.Tag = 100;
    RUNnotranspose.Caption = "RUN - Fast";
    RUNnotranspose.Hint = "Speeded up (using reduced search) blockmodeling algorithm. Can be "
                          "applied to middle size networks.";
    RUNnotranspose.ShowHint = true;
    RUNnotranspose.SetBounds(130, 72, 118, 25);
    RUNnotranspose.OnClick = [this] { RunFast(RUNnotranspose); };
    Button2.SetBounds(8, 104, 240, 25);
    Priorities.SetBounds(8, 136, 30, 16);
    ListBox2.SetBounds(8, 154, 34, 260);
    Label2.SetBounds(48, 136, 60, 16);
    ListBox1.SetBounds(48, 154, 230, 260);
    Panel2.SetBounds(284, 136, 200, 290);
    ListBox3.SetBounds(4, 4, 192, 240);
    Label5.SetBounds(4, 252, 50, 16);
    Panel1.SetBounds(60, 250, 80, 28);
    // Just the corner lasts: SizeGrid replaces width and height before the grid is shown.
    StringGrid1.SetBounds(492, 140, 970, 400);
    MinDomFunReg.SetBounds(8, 424, 270, 25);
    RadioGroup1.SetBounds(8, 456, 134, 64);
    RadioGroup2.SetBounds(146, 456, 132, 64);
    // The positions of the lists placed after this one count from the corner of the group, which
    // is what the subtraction in FormResize relies on.
    Constraints.SetBounds(260, 4, 660, 128);
    Label3.SetBounds(10, 22, 70, 16);
    MConstraints.SetBounds(90, 20, 560, 24);
    Label4.SetBounds(10, 60, 70, 16);
    AConstraints.SetBounds(90, 58, 560, 24);
    // Needs the params the base constructor has filled, as the lists and captions are made from
    // them.
    FillTypeLists();
    KeepDesignSize();
}

// The true passed on marks the two-mode window and permits the casts to Tform2m. Row clusters are
// kept on Button4 as in the one-mode window; Button1, found here alone, is for the column
// clusters.
Tform2m::Tform2m(Session& s) : BlockmodelingWindow(s, "form2m", true) {
    Caption = "2-Mode BlockModeling";
    SetClientWidth(857);
    SetClientHeight(522);
    Button3.SetBounds(8, 40, 78, 25);
    Button4.Hint = "2";
    Button4.SetBounds(90, 40, 110, 25);
    Button1.Hint = "2";
    // Agrees with LoadBlockModel, which sets ColClusters to 2 at a random start when it is still
    // 0.
    Button1.Caption = "2 COL clusters";
    Button1.SetBounds(204, 40, 110, 25);
    Button1.OnClick = [this] { Button1Click(); };
    RUN.SetBounds(8, 72, 150, 25);
    RUN.Hint = "Standard blockmodeling algorithm (better search but slower) with 256 vertices in "
               "both modes as upper limit.";
    Button5.Tag = 100;
    Button5.Caption = "RUN - Fast";
    Button5.Hint = "Speeded up (using reduced search) blockmodeling algorithm. Can be applied to "
                   "middle size networks.";
    Button5.ShowHint = true;
    Button5.SetBounds(164, 72, 150, 25);
    Button5.OnClick = [this] { RunFast(Button5); };
    // Under restricted options and without a grid this is the lowest control shown, so its lower
    // edge, 102 + 20, sets the height of the window at the first showing.
    IgnoreDiagonal.Caption = "2-Mode network from 1-Mode (ignore diagonal)";
    IgnoreDiagonal.SetBounds(8, 102, 306, 20);
    Button2.SetBounds(8, 126, 306, 25);
    Priorities.SetBounds(8, 158, 30, 16);
    ListBox2.SetBounds(8, 176, 34, 240);
    Label2.SetBounds(48, 158, 60, 16);
    ListBox1.SetBounds(48, 176, 266, 240);
    Panel2.SetBounds(320, 158, 200, 290);
    ListBox3.SetBounds(4, 4, 192, 240);
    Label5.SetBounds(4, 252, 50, 16);
    Panel1.SetBounds(60, 250, 80, 28);
    // As in the one-mode window, the size given here is replaced by SizeGrid and the corner stays.
    StringGrid1.SetBounds(528, 160, 970, 400);
    MinDomFunReg.SetBounds(8, 424, 306, 25);
    RadioGroup1.SetBounds(8, 456, 150, 64);
    RadioGroup2.SetBounds(164, 456, 150, 64);
    Constraints.SetBounds(324, 4, 520, 128);
    Label3.SetBounds(10, 22, 70, 16);
    MConstraints.SetBounds(90, 20, 420, 24);
    Label4.SetBounds(10, 60, 70, 16);
    AConstraints.SetBounds(90, 58, 420, 24);
    FillTypeLists();
    KeepDesignSize();
}

} // namespace vanzo
