// The control kinds of the window model. Each holds its designer properties as
// plain members; the renderer shows them and writes user changes back.
#pragma once

#include "platform/ui/control.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vanzo {

class CheckBox : public Control {
public:
    using Control::Control;
    ControlKind Kind() const override { return ControlKind::CheckBox; }
    bool Checked = false;
};

class Edit : public Control {
public:
    using Control::Control;
    ControlKind Kind() const override { return ControlKind::Edit; }
    bool ReadOnly = false;
    int MaxLength = 0; // 0: no limit
};

// An edit whose input follows a mask ("99999;1;_" style: a pattern of the
// toolkit's mask characters).
class MaskEdit : public Edit {
public:
    using Edit::Edit;
    ControlKind Kind() const override { return ControlKind::MaskEdit; }
    std::string EditMask;
};

// Caption is the group's title; ItemIndex the chosen button (-1: none).
class RadioGroup : public Control {
public:
    using Control::Control;
    ControlKind Kind() const override { return ControlKind::RadioGroup; }
    std::vector<std::string> Items;
    int ItemIndex = -1;
    int Columns = 1;
};

enum class ComboStyle { DropDown, DropDownList };

// Text is the edit text; choosing an item sets ItemIndex and Text.
class ComboBox : public Control {
public:
    using Control::Control;
    ControlKind Kind() const override { return ControlKind::ComboBox; }
    std::vector<std::string> Items;
    int ItemIndex = -1;
    ComboStyle Style = ComboStyle::DropDown;
    int DropDownCount = 8;
    // Runs before the list opens, so a handler can refill Items.
    std::function<void()> OnDropDown;
};

class ListBox : public Control {
public:
    using Control::Control;
    ControlKind Kind() const override { return ControlKind::ListBox; }
    std::vector<std::string> Items;
    int ItemIndex = -1;
};

// A list whose items carry check marks: Checked[i] belongs to Items[i].
class CheckListBox : public ListBox {
public:
    using ListBox::ListBox;
    ControlKind Kind() const override { return ControlKind::CheckListBox; }
    std::vector<bool> Checked;
    bool IsChecked(int index) const;
    void SetChecked(int index, bool on);
    // Runs after the user toggles an item's mark (the item is ItemIndex).
    std::function<void()> OnClickCheck;
};

// A grid of text cells, addressed as Cells(column, row) with 0-based indices;
// the first FixedCols columns and FixedRows rows are headers.
class StringGrid : public Control {
public:
    StringGrid(Form& owner, std::string name, Control* parent = nullptr);
    ControlKind Kind() const override { return ControlKind::StringGrid; }

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    // Resizing keeps the cells that stay inside the grid.
    void SetColCount(int n) { Resize(n, rowCount_); }
    void SetRowCount(int n) { Resize(colCount_, n); }
    void Resize(int cols, int rows);
    // Outside the grid: an empty text (reading) or ignored (writing).
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string text);
    // Raised by every change of a cell or of the size, so a renderer can
    // tell a change without comparing every cell.
    std::uint64_t CellRevision() const { return cellRevision_; }

    int FixedCols = 1;
    int FixedRows = 1;
    int DefaultColWidth = 64;
    int DefaultRowHeight = 24;
    bool Editing = false; // cells can be edited by the user
    int Col = 1;          // the selected cell
    int Row = 1;
    // Widths of single columns; a column without one (or 0) is DefaultColWidth wide.
    std::vector<int> ColWidths;
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);

    // Entering a cell for editing: the handler may replace the text the
    // editor starts from.
    std::function<void(int col, int row, std::string& text)> OnGetEditText;
    // Every change of the text while a cell is edited (each keystroke); the
    // cell takes the text when its editing ends.
    std::function<void(int col, int row, const std::string& text)> OnSetEditText;

private:
    int colCount_ = 5;
    int rowCount_ = 5;
    std::vector<std::string> cells_; // row-major
    std::uint64_t cellRevision_ = 0;
};

struct TreeNode {
    std::string Text;
    std::vector<TreeNode> Children;
    bool Expanded = false;
    bool operator==(const TreeNode&) const = default;
};

// Selected is the path of child indices from a top-level node to the chosen
// node (empty: none).
class TreeView : public Control {
public:
    using Control::Control;
    ControlKind Kind() const override { return ControlKind::TreeView; }
    std::vector<TreeNode> Items;
    std::vector<int> Selected;
    // A mouse button pressed over the tree, before the press changes the
    // selection (the right button does not change it).
    std::function<void(MouseButton button)> OnMouseDown;
    // The node at a path, or nullptr when the path leads nowhere.
    const TreeNode* NodeAt(const std::vector<int>& path) const;
    TreeNode* NodeAt(const std::vector<int>& path);
};

enum class ScrollBars { None, Horizontal, Vertical, Both };

class Memo : public Control {
public:
    using Control::Control;
    ControlKind Kind() const override { return ControlKind::Memo; }
    std::vector<std::string> Lines;
    bool ReadOnly = false;
    bool WordWrap = true;
    vanzo::ScrollBars ScrollBars = vanzo::ScrollBars::None;
    // The lines joined by "\n", and the reverse.
    std::string JoinedText() const;
    void SetJoinedText(const std::string& text);
    // Adds a line at the end and counts it: a renderer that knows how many
    // lines it has seen appended shows the new ones without comparing the
    // rest. Other changes of Lines are found by comparison.
    void AppendLine(std::string line) {
        Lines.push_back(std::move(line));
        ++appended_;
    }
    std::uint64_t AppendedLines() const { return appended_; }

private:
    std::uint64_t appended_ = 0;
};

class Panel : public Control {
public:
    using Control::Control;
    ControlKind Kind() const override { return ControlKind::Panel; }
    bool IsContainer() const override { return true; }
};

class GroupBox : public Control {
public:
    using Control::Control;
    ControlKind Kind() const override { return ControlKind::GroupBox; }
    bool IsContainer() const override { return true; }
};

class Button : public Control {
public:
    using Control::Control;
    ControlKind Kind() const override { return ControlKind::Button; }
};

class Label : public Control {
public:
    using Control::Control;
    ControlKind Kind() const override { return ControlKind::Label; }
    bool WordWrap = false;
};

enum class ScrollBarKind { Horizontal, Vertical };

class ScrollBar : public Control {
public:
    using Control::Control;
    ControlKind Kind() const override { return ControlKind::ScrollBar; }
    ScrollBarKind Orientation = ScrollBarKind::Horizontal;
    int Min = 0;
    int Max = 100;
    int Position = 0;
    int SmallChange = 1;
    int LargeChange = 1;
};

// A picture: PictureWidth x PictureHeight pixels, row-major, each 0x00BBGGRR
// as every colour of the program. Stretch scales it to the control's size.
class Image : public Control {
public:
    using Control::Control;
    ControlKind Kind() const override { return ControlKind::Image; }
    int PictureWidth = 0;
    int PictureHeight = 0;
    std::vector<vanzo::Color> Pixels;
    bool Stretch = false;
    // Raised by whoever changes Pixels, so a renderer can tell a new picture
    // without comparing every pixel.
    std::uint64_t PictureRevision = 0;
};

} // namespace vanzo
