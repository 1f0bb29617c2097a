// The handlers of the blockmodeling windows: the RUN buttons, the run
// parameters, the block editor, the weights and priorities, the model
// choice, saving and dropping model files.
#include "blockmodel/blockmodeling_window.h"

#include "blockmodel/blockmodel_commands.h"
#include "blockmodel/model_file.h"
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <filesystem>

namespace vanzo {

namespace {

// A bare file name has no parent, so the result is then an empty string.
std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

// A missing network or partition counts as not fitting. The run handlers ask this only when the
// start is not random, because then the current partition must give a cluster for each vertex of
// the network.
bool PartitionFitsNetwork(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr &&
           s.CurrentPartition->dimen == s.CurrentNetwork->dimen;
}

} // namespace

// Needs the random generator, the settings callback and a network; without one of them it answers
// false before anything in State is touched. The settings are asked for anew at each run, so they
// follow the main window as it stands at that moment.
bool BlockmodelingWindow::Run() {
    if (Rng == nullptr || !RunSettings || s_.CurrentNetwork == nullptr)
        return false;
    BlockRunSettings settings = RunSettings();
    // The check box exists only in the two-mode class, so its value is copied into the parameters
    // just before the run. The cast holds only as long as twoMode_ is true for Tform2m objects
    // alone.
    if (twoMode_)
        State.params.IgnoreDiagonal = static_cast<Tform2m*>(this)->IgnoreDiagonal.Checked;
    return twoMode_ ? RunBlockModel2M(s_, *Rng, State, settings)
                    : RunBlockModel1M(s_, *Rng, State, settings);
}

// The network is tested before CheckStandardRun, because the two-mode version of that check reads
// the network without testing it.
void BlockmodelingWindow::RUNClick() {
    if (s_.CurrentNetwork == nullptr || !CheckStandardRun())
        return;
    // -1 lies outside the 0..100 that RunFast accepts, so a factor left by an earlier fast run
    // does not carry over into this one.
    State.params.SearchReductionFactor = -1;
    if (!RandomStart() && !PartitionFitsNetwork(s_)) {
        ShowWarning(s_, "Network and Partition of equal size needed!");
        return;
    }
    RunBlockmodelingInWindow(s_, *this);
    if (ShowMadeObjects)
        ShowMadeObjects();
}

bool TForm1m::CheckStandardRun() {
    if (VertexCount() > 256) {
        ShowWarning(s_, "Number of vertices must be lower than 256.");
        return false;
    }
    return true;
}

// The first dimen2 vertices are the rows and the remaining ones the columns. Each mode is measured
// alone: 200 rows and 200 columns pass, although the network has 400 vertices.
bool Tform2m::CheckStandardRun() {
    const std::int64_t nr = s_.CurrentNetwork->dimen2;
    const std::int64_t nc = VertexCount() - nr;
    if (nr > 256 || nc > 256) {
        ShowWarning(s_, "Number of vertices in both modes must be lower than 256.");
        return false;
    }
    return true;
}

// Does not call CheckStandardRun, so the size limits of the plain run do not apply here. The
// button's Tag keeps the factor of its last run and is offered as the starting value in the
// dialog.
void BlockmodelingWindow::RunFast(Button& fast) {
    if (s_.CurrentNetwork == nullptr)
        return;
    State.params.SearchReductionFactor = fast.Tag;
    if (!RandomStart() && !PartitionFitsNetwork(s_)) {
        ShowWarning(s_, "Network and Partition of equal size needed!");
        return;
    }
    int factor = fast.Tag;
    if (!InputIntegerInRange(s_, "Input Search Reduction Factor",
                             "Input integer in range [0..100]\n0-No reduction; 100-Maximum "
                             "reduction",
                             factor, 0, 100))
        return;
    State.params.SearchReductionFactor = factor;
    RunBlockmodelingInWindow(s_, *this);
    if (ShowMadeObjects)
        ShowMadeObjects();
    // Stored only after the run, so a cancelled dialog leaves the button's remembered factor as it
    // was.
    fast.Tag = factor;
}

void BlockmodelingWindow::Button3Click() {
    // The dialog edits a copy, so cancelling leaves the stored repetitions alone.
    std::int64_t reps = State.params.Repetitions;
    if (!InputInteger(s_, twoMode_ ? "Repetitions " : "Repetitions", "Input number of repetitions",
                      reps))
        return;
    State.params.Repetitions = reps;
    WriteCaptions();
    Changed();
}

// The upper limit is the smallest of what the model and the network can hold. In one-mode, a model
// of size 100 on a network of 30 vertices gives 30, while a model file made for 5 clusters gives
// 5.
void BlockmodelingWindow::Button4Click() {
    BlockParameters& p = State.params;
    std::int64_t m = 0;
    if (twoMode_) {
        const std::int64_t nr = s_.CurrentNetwork != nullptr ? s_.CurrentNetwork->dimen2 : 0;
        m = std::min<std::int64_t>(MaxModelClusters, nr);
    } else {
        m = std::min<std::int64_t>({State.model.ModelSize, MaxModelClusters, VertexCount()});
    }
    int v = p.StartClusters;
    if (!InputIntegerInRange(s_, twoMode_ ? "Number of ROW clusters" : "Number of clusters",
                             "Number between 2 and " + IntToString(m), v, 2, m))
        return;
    p.StartClusters = v;
    if (twoMode_)
        p.RowClusters = v;
    Button4.Tag = v;
    WriteCaptions();
    // The grid must be prepared again for the new size; None keeps this from asking for a model
    // file.
    LoadBlockModel(RandomStart(), ModelFileSource::None);
}

// The counterpart of Button4Click for the column clusters. The button's Hint holds the current
// number as plain text, so Hint and Caption must be changed together with ColClusters.
void Tform2m::Button1Click() {
    const std::int64_t nr = s_.CurrentNetwork != nullptr ? s_.CurrentNetwork->dimen2 : 0;
    // Columns are what remains after the row vertices: 100 vertices with 30 rows allow at most 70
    // column clusters.
    const std::int64_t m = std::min<std::int64_t>(MaxModelClusters, VertexCount() - nr);
    int v = StringToInteger<int>(Button1.Hint);
    if (!InputIntegerInRange(s_, "Number of COL clusters", "Number between 2 and " + IntToString(m),
                             v, 2, m))
        return;
    State.params.ColClusters = v;
    Button1.Hint = IntToString(v);
    Button1.Caption = IntToString(v) + " COL clusters";
    LoadBlockModel(RandomStart(), ModelFileSource::None);
}

void BlockmodelingWindow::MinDomFunRegClick() {
    std::int64_t n = VertexCount();
    if (twoMode_ && s_.CurrentNetwork != nullptr) {
        const std::int64_t nr = s_.CurrentNetwork->dimen2;
        // The larger mode sets the limit: with 100 vertices and 30 rows it is 70.
        n = std::max(nr, n - nr);
    }
    int v = State.params.MinDomFunRegSize;
    if (!InputIntegerInRange(s_, "Min. dom/fun/reg size",
                             "Input number between 1 and " + IntToString(n), v, 1, n))
        return;
    State.params.MinDomFunRegSize = v;
    WriteCaptions();
    Changed();
}

// Loads the chosen block into the editor. Grid cells count from 0 with the column first, the
// model's blocks from 1 with the row first, so cell (col 2, row 0) is block (1, 3). A cell outside
// the grid leaves the selection unchanged.
void BlockmodelingWindow::StringGrid1SelectCell(int col, int row) {
    if (col < 0 || row < 0 || col >= StringGrid1.ColCount() || row >= StringGrid1.RowCount())
        return;
    SelectedRow = row + 1;
    SelectedCol = col + 1;
    Panel2.Visible = true;
    const BlockTypeSet set = State.model.Types(SelectedRow, SelectedCol);
    for (int t = 0; t < int(ListBox3.Items.size()); ++t)
        ListBox3.SetChecked(t, HasBlockType(set, t));
    Panel1.Caption = IntToString(State.model.Penalty(SelectedRow, SelectedCol));
    Changed();
}

// Rebuilds the block's whole set from the marks instead of toggling one type, so the marks must
// already show the selected block, as StringGrid1SelectCell leaves them. A line's index is its
// block type number; with no marks the set and the cell text become empty.
void BlockmodelingWindow::ListBox3Click() {
    BlockTypeSet set = 0;
    std::string text;
    for (int t = 0; t < int(ListBox3.Items.size()); ++t)
        if (ListBox3.IsChecked(t)) {
            set = static_cast<BlockTypeSet>(set | BlockTypeBit(t));
            text += std::string(BlockTypeShortName[static_cast<std::size_t>(t)]) + " ";
        }
    State.model.Types(SelectedRow, SelectedCol) = set;
    StringGrid1.SetCell(SelectedCol - 1, SelectedRow - 1, text);
    Changed();
}

void BlockmodelingWindow::Panel1Click() {
    std::int32_t v = State.model.Penalty(SelectedRow, SelectedCol);
    if (!InputIntegerInRange(s_, "Input Penalty", "Number between 1 and 1000000", v, 1, 1000000))
        return;
    State.model.Penalty(SelectedRow, SelectedCol) = v;
    Panel1.Caption = IntToString(v);
    Changed();
}

// Cancelling the weight does not end the handler: for BlockDen the density questions still follow,
// one in two-mode and two in one-mode.
void BlockmodelingWindow::ListBox1DblClick() {
    const int t = ListBox1.ItemIndex;
    if (t < 0 || t > LastType())
        return;
    BlockParameters& p = State.params;
    double w = p.BlockTypeWeight[static_cast<std::size_t>(t)];
    if (InputRealInRange(s_, "New weight ", 0, 999999, w))
        p.BlockTypeWeight[static_cast<std::size_t>(t)] = w;
    if (t == BlockDen) {
        if (twoMode_) {
            InputRealInRange(s_, "Density", 0.00001, 1, p.Density);
        } else {
            InputRealInRange(s_, "Dia-density", 0.00001, 1, p.DiaDensity);
            InputRealInRange(s_, "Out-density", 0.00001, 1, p.OutDensity);
        }
    }
    FillTypeLists();
    // The selection is set again after the lists are refilled, so the same line stays chosen.
    ListBox1.ItemIndex = t;
    Changed();
}

// Changes a priority by swapping: the type that held the new priority takes over the old one. With
// priorities 1, 2, 3, giving the third type priority 1 leads to 3, 2, 1, so distinct priorities
// stay distinct.
void BlockmodelingWindow::ListBox2DblClick() {
    const int t = ListBox2.ItemIndex;
    if (t < 0 || t > LastType())
        return;
    BlockParameters& p = State.params;
    const int count = LastType() + 1;
    const int a = p.BlockTypePriority[static_cast<std::size_t>(t)];
    int v = a;
    if (!InputIntegerInRange(s_, "Priority", "Number between 1 and " + IntToString(count), v, 1,
                             count))
        return;
    for (int i = 0; i < count; ++i)
        if (i != t && p.BlockTypePriority[static_cast<std::size_t>(i)] == v)
            p.BlockTypePriority[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(a);
    p.BlockTypePriority[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(v);
    // BlockTypeSequence is the inverse table, from priority to type, and is rebuilt from scratch.
    // -1 marks a priority that no type has, and 99 one that several types share. Sharing can show
    // up here only if the priorities were not distinct before the swap.
    p.BlockTypeSequence.fill(-1);
    bool broken = false;
    for (int i = 0; i < count; ++i) {
        const std::size_t prio = p.BlockTypePriority[static_cast<std::size_t>(i)];
        if (prio >= p.BlockTypeSequence.size())
            continue;
        if (p.BlockTypeSequence[prio] != -1) {
            p.BlockTypeSequence[prio] = 99;
            broken = true;
        } else {
            p.BlockTypeSequence[prio] = i;
        }
    }
    FillTypeLists();
    ListBox2.ItemIndex = t;
    Changed();
    if (broken)
        DialogsOf(s_).ShowMessage("Priorities are not OK!");
}

void BlockmodelingWindow::ComboBox1Change() {
    LoadBlockModel(RandomStart(), ModelFileSource::AskedInDialog);
    // The choice still stands at the file entry only if a file was read. The window then moves on
    // to the user-defined entry, so that the loaded model can be edited and later loads do not ask
    // for the file again.
    if (ComboBox1.ItemIndex == ModelFromFile) {
        const std::string name = State.model.ModelName;
        ComboBox1.ItemIndex = ModelUserDefined;
        LoadBlockModel(RandomStart(), ModelFileSource::None);
        // Put back after the second load, so the model keeps the file's name whatever that load
        // sets.
        State.model.ModelName = name;
        DialogsOf(s_).ShowMessage(name + " successfully loaded.");
    }
}

// Only the first of several dropped files is used.
void BlockmodelingWindow::DropModelFile(const std::vector<std::string>& paths) {
    if (paths.empty())
        return;
    std::string path = paths.front();
    if (!IsModelFileName(path)) {
        ShowWarning(s_, path + " not accepted.\nFile extension not recognized as blockmodeling "
                               "MDL file.");
        return;
    }
    // Must be set before the load, since AlreadyNamed takes the path from ModelName.
    State.model.ModelName = path;
    s_.Model_Dir = FolderOf(path);
    ComboBox1.ItemIndex = ModelFromFile;
    LoadBlockModel(RandomStart(), ModelFileSource::AlreadyNamed);
    if (ComboBox1.ItemIndex != ModelFromFile)
        return; // not read: the choice fell back to "Structural Equivalence"
    ComboBox1.ItemIndex = ModelUserDefined;
    LoadBlockModel(RandomStart(), ModelFileSource::None);
    State.model.ModelName = path;
    DialogsOf(s_).ShowMessage(path + " successfully loaded.");
}

void BlockmodelingWindow::Button2Click() {
    FileDialogRequest request;
    request.filter = "Model data files (*.mdl)|*.mdl";
    request.initialFolder = s_.Model_Dir;
    std::optional<FileDialogResult> chosen = DialogsOf(s_).SaveFile(request);
    if (!chosen)
        return;
    const std::string path = ModelFileSavePath(chosen->path);
    // The grid's size, not the model's, decides how many blocks are written.
    const std::string text = twoMode_
                                 ? ModelFileText2M(State.model, StringGrid1.RowCount(),
                                                   StringGrid1.ColCount(), LastType())
                                 : ModelFileText1M(State.model, StringGrid1.RowCount(), LastType());
    if (!SaveModelFile(path, text)) {
        bool ok = true;
        ShowWarningAndFail(s_, "File not written!", ok);
    }
    // The folder is remembered even when writing failed, so the next dialog opens there again.
    s_.Model_Dir = FolderOf(path);
}

} // namespace vanzo
