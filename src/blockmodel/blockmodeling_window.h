// The one-mode and the two-mode blockmodeling windows: the user sets up a
// block model for the current network (the model choice, the image grid
// with its block editor, the weights and priorities of the block types, the
// run parameters) and starts the search with one of the RUN buttons. Each
// window keeps its model and parameters (BlockmodelingState) for the whole
// run of the program; the BLOCKMODEL1M / BLOCKMODEL2M lines replay with it.
#pragma once

#include "blockmodel/blockmodel_run.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vanzo {

class Random;
struct Session;

// Where LoadBlockModel takes a model file from when the chosen model is
// "Load MDL File": none (the chosen predefined model only), a file chosen
// in the open dialog, or the file already named by the model's ModelName.
enum class ModelFileSource : unsigned char { None, AskedInDialog, AlreadyNamed };

// What the two windows share: the controls of the same designer names and
// the handlers that do the same in both.
class BlockmodelingWindow : public Form {
public:
    BlockmodelingWindow(Session& s, std::string name, bool twoMode);

    ComboBox ComboBox1{*this, "ComboBox1"};
    Button Button3{*this, "Button3"};
    Button Button4{*this, "Button4"};
    Button RUN{*this, "RUN"};
    Button Button2{*this, "Button2"};
    Label Priorities{*this, "Priorities"};
    ListBox ListBox2{*this, "ListBox2"};
    Label Label2{*this, "Label2"};
    ListBox ListBox1{*this, "ListBox1"};
    Panel Panel2{*this, "Panel2"};
    // The block types; the marked lines are the selected block's allowed types.
    CheckListBox ListBox3{*this, "ListBox3", &Panel2};
    Label Label5{*this, "Label5", &Panel2};
    Panel Panel1{*this, "Panel1", &Panel2};
    StringGrid StringGrid1{*this, "StringGrid1"};
    Button MinDomFunReg{*this, "MinDomFunReg"};
    RadioGroup RadioGroup1{*this, "RadioGroup1"};
    RadioGroup RadioGroup2{*this, "RadioGroup2"};
    GroupBox Constraints{*this, "Constraints"};
    Label Label3{*this, "Label3", &Constraints};
    ComboBox MConstraints{*this, "MConstraints", &Constraints};
    Label Label4{*this, "Label4", &Constraints};
    ComboBox AConstraints{*this, "AConstraints", &Constraints};

    // The model and parameters the runs use.
    BlockmodelingState State;
    // The start mode and the main window's check items of the run; set by
    // the owner (the main window's Tag, "Short Report", "Restricted Options").
    std::function<BlockRunSettings()> RunSettings;
    Random* Rng = nullptr;
    // The main window's colours, taken when the window is activated.
    std::function<void(BlockmodelingWindow&)> TakeColours;
    // After a run from the window's buttons: the main window's selectors show
    // the partitions made, the current one as their text.
    std::function<void()> ShowMadeObjects;

    bool TwoMode() const { return twoMode_; }
    // Prepares the window for the current network and shows it, reading the
    // model file from `source` when "Load MDL File" is chosen.
    void LoadBlockModel(bool randomStart, ModelFileSource source);
    // A file dropped on the window.
    void DropModelFile(const std::vector<std::string>& paths);
    // The run with the window's state; false when refused or nothing made.
    bool Run();

    // Handlers.
    void ComboBox1Change();
    void RUNClick();
    void RunFast(Button& fast);
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void StringGrid1SelectCell(int col, int row);
    void ListBox3Click();
    void Panel1Click();
    void MinDomFunRegClick();
    void ListBox1DblClick();
    void ListBox2DblClick();
    void FormResize();
    void AConstraintsDblClick();
    void MConstraintsDblClick();

    // The list texts of the weights and priorities, and the block editor's lines.
    void FillTypeLists();
    // The selected block (1-based).
    int SelectedRow = 1;
    int SelectedCol = 1;

    struct ConstraintFields {
        std::string caption;
        std::vector<std::string> prompts;
    };

protected:
    Session& s_;
    int LastType() const { return State.params.LastBlockType; }
    // The size of the model's clustering in use: one-mode k (rows = cols).
    void SizeGrid(int rows, int cols);
    void FillGrid();
    void GrowToShow(Control* lowest, Control* rightmost);
    // The designer's client size, kept by the constructors: a window still of
    // that size at its first showing has no size of its own (none saved).
    void KeepDesignSize() {
        designWidth_ = ClientWidth();
        designHeight_ = ClientHeight();
    }
    std::string ClustersCaption() const;
    void WriteCaptions();
    bool RandomStart() const;
    bool ReadModelFileAt(const std::string& path);
    // The window's own refusals before a run (size limits, partition size).
    virtual bool CheckStandardRun() = 0;
    std::int64_t VertexCount() const;
    // The dialog of kind item (of "Available"); the check of its three
    // fields, in order, storing the constraint (the warning of the first
    // field that fails, else empty); the constraint's text.
    virtual ConstraintFields FieldsOf(int item) const = 0;
    virtual std::string CheckConstraint(int item, const std::vector<std::int64_t>& v,
                                        BlockConstraint& c) const = 0;
    virtual std::string ConstraintText(const BlockConstraint& c) const = 0;

private:
    bool twoMode_;
    int designWidth_ = 0, designHeight_ = 0;
    bool shownOnce_ = false;
};

class TForm1m : public BlockmodelingWindow {
public:
    explicit TForm1m(Session& s);
    Button RUNnotranspose{*this, "RUNnotranspose"};
    // The dialogs of the vertex constraints, shared with the two-mode window.
    static ConstraintFields SharedFieldsOf(int item);

protected:
    bool CheckStandardRun() override;
    ConstraintFields FieldsOf(int item) const override;
    std::string CheckConstraint(int item, const std::vector<std::int64_t>& v,
                                BlockConstraint& c) const override;
    std::string ConstraintText(const BlockConstraint& c) const override;
};

class Tform2m : public BlockmodelingWindow {
public:
    explicit Tform2m(Session& s);
    Button Button1{*this, "Button1"};
    Button Button5{*this, "Button5"};
    CheckBox IgnoreDiagonal{*this, "IgnoreDiagonal"};

    void Button1Click();

protected:
    bool CheckStandardRun() override;
    ConstraintFields FieldsOf(int item) const override;
    std::string CheckConstraint(int item, const std::vector<std::int64_t>& v,
                                BlockConstraint& c) const override;
    std::string ConstraintText(const BlockConstraint& c) const override;
    // The sizes of the modes when the window was last prepared.
    std::int64_t PreparedRows = 0;
    std::int64_t PreparedCols = 0;
    friend class BlockmodelingWindow;
};

} // namespace vanzo
