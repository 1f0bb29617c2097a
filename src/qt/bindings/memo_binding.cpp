#include "qt/bindings/bindings.h"

#include "platform/ui/controls.h"
#include "qt/form_window.h"
#include "qt/qt_text.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>

namespace vanzo {

namespace {

class MemoBinding : public ControlBinding {
public:
    MemoBinding(Memo& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QPlainTextEdit(parent), w), model_(c),
          edit_(static_cast<QPlainTextEdit*>(widget_)) {
        // The document tells which stretch of text an edit replaced: only
        // the lines it touched are read back into the model.
        connect(edit_->document(), &QTextDocument::contentsChange, this,
                [this](int position, int, int added) {
                    if (!pulling_) {
                        TakeEdit(position, added);
                    }
                });
        connect(edit_, &QPlainTextEdit::textChanged, this, [this] { Fire(model_.OnChange); });
    }

protected:
    void PullKind() override {
        const std::uint64_t appended = model_.AppendedLines() - appendedSeen_;
        appendedSeen_ = model_.AppendedLines();
        if (!(appended > 0 && ShowAppended(std::size_t(appended))) && lines_ != model_.Lines) {
            QScopedValueRollback<bool> pulling(pulling_, true);
            if (inStep_) {
                ShowLines();
            } else {
                edit_->setPlainText(ToQt(model_.JoinedText()));
            }
            lines_ = model_.Lines;
            CheckStep();
        }
        edit_->setReadOnly(model_.ReadOnly);
        edit_->setLineWrapMode(model_.WordWrap ? QPlainTextEdit::WidgetWidth
                                               : QPlainTextEdit::NoWrap);
        bool h =
            model_.ScrollBars == ScrollBars::Horizontal || model_.ScrollBars == ScrollBars::Both;
        bool v = model_.ScrollBars == ScrollBars::Vertical || model_.ScrollBars == ScrollBars::Both;
        // A new policy lays the scroll area out again: set only when it changes.
        // As designed: a scroll bar in the directions named, none in the others.
        const Qt::ScrollBarPolicy hp = h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        const Qt::ScrollBarPolicy vp = v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        if (edit_->horizontalScrollBarPolicy() != hp) {
            edit_->setHorizontalScrollBarPolicy(hp);
        }
        if (edit_->verticalScrollBarPolicy() != vp) {
            edit_->setVerticalScrollBarPolicy(vp);
        }
    }

private:
    // The model announced count lines appended since the last pull. When
    // that is all that changed (the count of lines tells, and the last line
    // shown is still in its place) they are appended in one go, without
    // comparing the lines before them; returns false otherwise.
    bool ShowAppended(std::size_t count) {
        const std::size_t oldCount = lines_.size();
        const std::vector<std::string>& want = model_.Lines;
        // A document holding one empty line takes an appended line as its
        // first: that case goes the general way.
        if (!inStep_ || oldCount == 0 || (oldCount == 1 && lines_[0].empty()) ||
            want.size() != oldCount + count || want[oldCount - 1] != lines_.back()) {
            return false;
        }
        QScopedValueRollback<bool> pulling(pulling_, true);
        QString text;
        for (std::size_t i = oldCount; i < want.size(); ++i) {
            if (i > oldCount) {
                text += QChar('\n');
            }
            text += ToQt(want[i]);
        }
        edit_->appendPlainText(text);
        lines_.insert(lines_.end(), want.begin() + std::ptrdiff_t(oldCount), want.end());
        CheckStep();
        return true;
    }

    // The document's blocks are the lines; an empty document is one empty
    // block, shown for no lines as for one empty line.
    void ShowLines() {
        const std::vector<std::string>& want = model_.Lines;
        const std::size_t oldCount = lines_.size();
        const std::size_t newCount = want.size();
        // Lines added at the end (the usual way a report grows) are
        // appended, which keeps the rest of the text and its scrolling.
        // A document holding one empty line takes an appended line as
        // its first, so that case goes the general way below.
        const bool onlyEmpty = oldCount == 1 && lines_[0].empty();
        if (oldCount > 0 && !onlyEmpty && oldCount < newCount &&
            std::equal(lines_.begin(), lines_.end(), want.begin())) {
            for (std::size_t i = oldCount; i < newCount; ++i) {
                edit_->appendPlainText(ToQt(want[i]));
            }
            return;
        }
        if (oldCount == 0 || newCount == 0) {
            edit_->setPlainText(ToQt(model_.JoinedText()));
            return;
        }
        // Otherwise only the block of lines between the common beginning and
        // the common end is replaced.
        std::size_t head = 0;
        while (head < oldCount && head < newCount && lines_[head] == want[head]) {
            ++head;
        }
        std::size_t tail = 0;
        while (tail < oldCount - head && tail < newCount - head &&
               lines_[oldCount - 1 - tail] == want[newCount - 1 - tail]) {
            ++tail;
        }
        const std::size_t oldEnd = oldCount - tail; // lines [head, oldEnd) go
        const std::size_t newEnd = newCount - tail; // lines [head, newEnd) come
        QString text;
        for (std::size_t i = head; i < newEnd; ++i) {
            if (i > head) {
                text += QChar('\n');
            }
            text += ToQt(want[i]);
        }
        QTextDocument* doc = edit_->document();
        QTextCursor cursor(doc);
        if (oldEnd > head) {
            // Replaced lines: their text from the start of the first to the
            // end of the last.
            cursor.setPosition(doc->findBlockByNumber(int(head)).position());
            QTextBlock last = doc->findBlockByNumber(int(oldEnd - 1));
            cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
            if (newEnd == head) {
                // Removed only: with the line break after them, or before
                // them at the end of the text.
                if (oldEnd < oldCount) {
                    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
                } else {
                    const int end = cursor.position();
                    cursor.setPosition(doc->findBlockByNumber(int(head)).position() - 1);
                    cursor.setPosition(end, QTextCursor::KeepAnchor);
                }
                cursor.removeSelectedText();
                return;
            }
            cursor.insertText(text);
        } else if (head < oldCount) {
            // Inserted before line head.
            cursor.setPosition(doc->findBlockByNumber(int(head)).position());
            cursor.insertText(text + QChar('\n'));
        } else {
            // Inserted after the last line.
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(QChar('\n') + text);
        }
    }

    // The text of a block as a line of the model: as the whole text reads it
    // (a no-break space as a blank), without a carriage return at the end.
    static std::string LineOf(const QTextBlock& block) {
        QString text = block.text();
        text.replace(QChar::Nbsp, QChar(' '));
        std::string line = FromQt(text);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        return line;
    }

    // The user changed the text from position on, added characters long:
    // the lines of the blocks from the one holding position to the one
    // holding its end replace as many lines as the document lost or gained
    // besides them.
    void TakeEdit(int position, int added) {
        QTextDocument* doc = edit_->document();
        const int blocks = doc->blockCount();
        const int shownCount = std::max<int>(int(lines_.size()), 1); // no lines: one empty block
        const int end = std::min(position + added, doc->characterCount() - 1);
        const QTextBlock first = doc->findBlock(std::max(position, 0));
        const QTextBlock last = doc->findBlock(std::max(end, 0));
        const int from = first.blockNumber();
        const int to = last.blockNumber(); // the new lines are [from, to]
        const int oldTo = to - (blocks - shownCount);
        std::vector<std::string> taken;
        bool whole = !first.isValid() || !last.isValid() || oldTo < from - 1 || oldTo >= shownCount;
        for (QTextBlock b = first; !whole && b.isValid() && b.blockNumber() <= to; b = b.next()) {
            // A line break inside a block makes a line of its own in the text.
            whole = b.text().contains(QChar::LineSeparator);
            taken.push_back(LineOf(b));
        }
        if (whole || !inStep_) {
            model_.SetJoinedText(FromQt(edit_->toPlainText()));
            lines_ = model_.Lines;
            CheckStep();
            return;
        }
        // The model's lines are those the widget showed (each change of them
        // is pulled before the user can edit); set anew should they not be.
        const bool inStep = model_.Lines.size() == lines_.size();
        Splice(lines_, from, oldTo + 1, taken);
        if (inStep) {
            Splice(model_.Lines, from, oldTo + 1, taken);
        } else {
            model_.Lines = lines_;
        }
    }

    // Whether the blocks of the document are the lines one by one: not when
    // a line holds a line break of its own.
    void CheckStep() {
        inStep_ =
            std::max<std::size_t>(lines_.size(), 1) == std::size_t(edit_->document()->blockCount());
    }

    // Lines [from, to) of what the widget showed replaced by taken.
    static void Splice(std::vector<std::string>& lines, int from, int to,
                       const std::vector<std::string>& taken) {
        if (lines.empty()) {
            lines.emplace_back();
        }
        lines.erase(lines.begin() + from, lines.begin() + to);
        lines.insert(lines.begin() + from, taken.begin(), taken.end());
        if (lines.size() == 1 && lines[0].empty()) {
            lines.clear(); // an empty text has no lines
        }
    }

    Memo& model_;
    QPlainTextEdit* edit_;
    // The lines the widget shows.
    std::vector<std::string> lines_;
    bool pulling_ = false;
    bool inStep_ = true;
    // The model's count of appended lines at the last pull.
    std::uint64_t appendedSeen_ = 0;
};

} // namespace

std::unique_ptr<ControlBinding> MakeMemoBinding(Memo& control, QWidget* parent,
                                                FormWindow& window) {
    return std::make_unique<MemoBinding>(control, parent, window);
}

} // namespace vanzo
