/*
 * Holds the logic of the list, grid, tree and memo controls that is more than plain members.
 * Indices from outside are checked first, so a bad one reads as unchecked, empty, default or null,
 * and a write to a negative one is dropped. Mark and width lists grow on demand and may be shorter
 * than what they describe, while the grid's cells always fill columns times rows and each accepted
 * change raises the revision a renderer compares.
 */
#include "platform/ui/controls.h"

#include <algorithm>

namespace vanzo {

bool CheckListBox::IsChecked(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < Checked.size() && Checked[index];
}

void CheckListBox::SetChecked(int index, bool on) {
    if (index < 0) {
        return;
    }
    // The list grows only as far as needed: marking item 4 of an empty list makes five entries,
    // the first four unchecked.
    if (static_cast<std::size_t>(index) >= Checked.size()) {
        Checked.resize(index + 1, false);
    }
    Checked[index] = on;
}

StringGrid::StringGrid(Form& owner, std::string name, Control* parent)
    : Control(owner, std::move(name), parent),
      cells_(static_cast<std::size_t>(colCount_) * rowCount_) {}

void StringGrid::Resize(int cols, int rows) {
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    std::vector<std::string> cells(static_cast<std::size_t>(cols) * rows);
    for (int r = 0; r < std::min(rows, rowCount_); ++r) {
        for (int c = 0; c < std::min(cols, colCount_); ++c) {
            // The row stride changes with the column count, so cells move one by one: going from 5
            // to 3 columns, column 1 of row 2 moves from index 11 to 7. colCount_ must keep the
            // old width until this is done.
            cells[static_cast<std::size_t>(r) * cols + c] =
                std::move(cells_[static_cast<std::size_t>(r) * colCount_ + c]);
        }
    }
    cells_ = std::move(cells);
    colCount_ = cols;
    rowCount_ = rows;
    ++cellRevision_;
}

const std::string& StringGrid::Cell(int col, int row) const {
    static const std::string empty;
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) {
        return empty;
    }
    return cells_[static_cast<std::size_t>(row) * colCount_ + col];
}

void StringGrid::SetCell(int col, int row, std::string text) {
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) {
        return;
    }
    cells_[static_cast<std::size_t>(row) * colCount_ + col] = std::move(text);
    ++cellRevision_;
}

int StringGrid::ColWidth(int col) const {
    if (col >= 0 && static_cast<std::size_t>(col) < ColWidths.size() && ColWidths[col] > 0) {
        return ColWidths[col];
    }
    return DefaultColWidth;
}

void StringGrid::SetColWidth(int col, int width) {
    if (col < 0) {
        return;
    }
    if (static_cast<std::size_t>(col) >= ColWidths.size()) {
        ColWidths.resize(col + 1, 0);
    }
    ColWidths[col] = width;
}

const TreeNode* TreeView::NodeAt(const std::vector<int>& path) const {
    const std::vector<TreeNode>* level = &Items;
    const TreeNode* node = nullptr;
    for (int i : path) {
        // An index outside its level ends the search with null; an empty path never enters the
        // loop and gives null too.
        if (i < 0 || static_cast<std::size_t>(i) >= level->size()) {
            return nullptr;
        }
        node = &(*level)[i];
        level = &node->Children;
    }
    return node;
}

std::string Memo::JoinedText() const {
    std::string out;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (i > 0) {
            out += '\n';
        }
        out += Lines[i];
    }
    return out;
}

void Memo::SetJoinedText(const std::string& text) {
    Lines.clear();
    // No text means no lines, whereas the loop below would add one empty line.
    if (text.empty()) {
        return;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        // A line end at the very end leaves an empty last line: "a\n" gives "a" and "".
        std::string line = text.substr(start, nl == std::string::npos ? nl : nl - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        Lines.push_back(std::move(line));
        if (nl == std::string::npos) {
            break;
        }
        start = nl + 1;
    }
}

TreeNode* TreeView::NodeAt(const std::vector<int>& path) {
    return const_cast<TreeNode*>(static_cast<const TreeView&>(*this).NodeAt(path));
}

} // namespace vanzo
