/*
 * Links a QLineEdit with an Edit model, including the masked kind. Typing stores the text in the
 * model and fires OnChange; PullKind applies mask, text, read-only state and length limit from the
 * model. ToInputMask translates a designer mask for it, so that "!99/99;1;_" becomes "00/00;_".
 */
#include "qt/bindings/bindings.h"

#include "platform/ui/controls.h"
#include "qt/form_window.h"
#include "qt/qt_text.h"

#include <QLineEdit>

namespace vanzo {

namespace {

// A designer edit mask ("mask;keep literals;blank") in the toolkit's input
// mask syntax: the required and optional digit characters swap roles, and
// characters that only the toolkit treats as mask characters become literals.
QString ToInputMask(const std::string& editMask) {
    // An empty input mask turns masking off in QLineEdit.
    if (editMask.empty()) {
        return {};
    }
    std::string mask = editMask;
    // Stays the blank when the mask has no third part or an empty one, as in "999;1".
    char blank = '_';
    std::size_t semi = editMask.find(';');
    if (semi != std::string::npos) {
        mask = editMask.substr(0, semi);
        std::size_t semi2 = editMask.find(';', semi + 1);
        if (semi2 != std::string::npos && semi2 + 1 < editMask.size()) {
            blank = editMask[semi2 + 1];
        }
    }
    QString out;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        char c = mask[i];
        // Dropped only in first place; a later one becomes a literal below.
        if (c == '!' && i == 0) {
            continue;
        }
        // An escaped character is copied with its backslash and skips the switch, so "\0" stays a
        // literal 0 and does not turn into a 9.
        if (c == '\\' && i + 1 < mask.size()) {
            out += '\\';
            out += QChar(mask[++i]);
            continue;
        }
        switch (c) {
        case '0':
            out += '9';
            break;
        case '9':
            out += '0';
            break;
        case 'L':
        case 'l':
        case 'A':
        case 'a':
        case 'C':
        case 'c':
        case '#':
        case '>':
        case '<':
            out += QChar(c);
            break;
        // QLineEdit would read these as mask characters or separators, so the backslash keeps them
        // as plain text: H becomes "\H".
        case 'N':
        case 'n':
        case 'X':
        case 'x':
        case 'H':
        case 'h':
        case 'B':
        case 'b':
        case 'D':
        case 'd':
        case '!':
        case '[':
        case ']':
        case '{':
        case '}':
        case ';':
            out += '\\';
            out += QChar(c);
            break;
        default:
            out += QChar(static_cast<unsigned char>(c));
        }
    }
    // QLineEdit takes the character after the semicolon as the blank; the middle part of the
    // designer mask is not carried over.
    out += ';';
    out += QChar(static_cast<unsigned char>(blank));
    return out;
}

class EditBinding : public ControlBinding {
public:
    EditBinding(Edit& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QLineEdit(parent), w), model_(c),
          edit_(static_cast<QLineEdit*>(widget_)) {
        // Qt emits textEdited for the user's edits but not for setText, so PullKind does not fire
        // OnChange.
        connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
            model_.Text = FromQt(text);
            Fire(model_.OnChange);
        });
    }

protected:
    void PullKind() override {
        // A plain Edit fails the cast and its input mask is left alone.
        if (auto* mask = dynamic_cast<MaskEdit*>(&model_)) {
            QString m = ToInputMask(mask->EditMask);
            if (edit_->inputMask() != m) {
                edit_->setInputMask(m);
            }
        }
        if (edit_->text() != ToQt(model_.Text)) {
            edit_->setText(ToQt(model_.Text));
        }
        // Setting the maximum length sets the text anew, which loses the
        // selection and the cursor: a property is set only when it changed.
        if (edit_->isReadOnly() != model_.ReadOnly) {
            edit_->setReadOnly(model_.ReadOnly);
        }
        // Zero or less means no limit of the model's own; 32767 is QLineEdit's default maximum, so
        // a limit that was removed goes back to it.
        const int maxLength = model_.MaxLength > 0 ? model_.MaxLength : 32767;
        if (edit_->maxLength() != maxLength) {
            edit_->setMaxLength(maxLength);
        }
    }

private:
    Edit& model_;
    QLineEdit* edit_;
};

} // namespace

std::unique_ptr<ControlBinding> MakeEditBinding(Edit& control, QWidget* parent,
                                                FormWindow& window) {
    return std::make_unique<EditBinding>(control, parent, window);
}

} // namespace vanzo
