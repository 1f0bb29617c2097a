/*
 * Builds a fixed-size dialog with one label and field per prompt, placed by hand rather than by a
 * Qt layout. The constructor derives its main sizes from two font measures, the average letter
 * width and the line height, then works downwards, each row starting below the taller of the
 * previous label and field. The buttons end the dialog through accept or reject, and Texts reads
 * the fields back in prompt order.
 */
#include "qt/input_query_dialog.h"

#include "platform/dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

// x * y / z rounded to the nearest integer.
int MulDiv(int x, int y, int z) {
    // The product is formed in double, so it cannot overflow an int. Halves round away from zero:
    // 5 * 1 / 2 gives 3. z must not be 0.
    return static_cast<int>(std::lround(static_cast<double>(x) * y / z));
}

QString Q(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QColor ToQColor(Color c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

} // namespace

InputQueryDialog::InputQueryDialog(const std::string& caption,
                                   const std::vector<std::string>& prompts,
                                   const std::vector<std::string>& values,
                                   const InputDialogLook& look, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(Q("  " + caption));
    setWindowFlags((windowFlags() | Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) &
                   ~Qt::WindowContextHelpButtonHint);

    if (look.background) {
        QPalette p = palette();
        p.setColor(QPalette::Window, ToQColor(*look.background));
        setPalette(p);
        setAutoFillBackground(true);
    }

    const QFontMetrics fm(font());
    // The 52 letters' total width over 52: 364 pixels give 7. The floor of 1 keeps the widths
    // built on it from collapsing to zero.
    const int a = std::max(
        1, MulDiv(fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), 1,
                  52));
    const int h = fm.height();

    // The widest single line over all prompts sets one label column, so the fields line up. Lines
    // are measured apart because a prompt may hold line breaks.
    int promptWidth = 0;
    for (const auto& prompt : prompts) {
        const QString label = Q(PromptLabel(prompt));
        for (const QString& line : label.split('\n')) {
            promptWidth = std::max(promptWidth, fm.horizontalAdvance(line));
        }
    }
    promptWidth += a;

    // With a = 7 and promptWidth = 80 this is 260 * 7 / 8, rounded to 228, and the margin is 14.
    // The prompt width is scaled too, so at this font a longer prompt leaves the field less room:
    // 120 pixels here, 80 for a promptWidth of 400.
    const int clientWidth = MulDiv(180 + promptWidth, a, 8);
    const int margin = MulDiv(8, a, 4);
    int top = MulDiv(8, h, 8);
    int bottom = top;

    QFont fieldFont = font();
    fieldFont.setBold(look.fieldStyle.bold);
    fieldFont.setItalic(look.fieldStyle.italic);
    fieldFont.setUnderline(look.fieldStyle.underline);
    fieldFont.setStrikeOut(look.fieldStyle.strikeout);

    for (std::size_t i = 0; i < prompts.size(); ++i) {
        auto* label = new QLabel(Q(PromptLabel(prompts[i])), this);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setFixedWidth(promptWidth);
        // The width is fixed first, so the height found here includes wrapped lines; the row's
        // bottom below depends on it.
        label->adjustSize();
        label->move(margin, top);

        auto* field = new QLineEdit(Q(values[i]), this);
        field->setMaxLength(255);
        field->setFont(fieldFont);
        if (IsMaskedPrompt(prompts[i])) {
            field->setEchoMode(QLineEdit::Password);
        }
        const int fieldLeft = margin + promptWidth;
        const int fieldHeight = field->sizeHint().height();
        // Line up the text baselines of the label and the field.
        const int fieldTop = std::max(0, top - (fieldHeight - h) / 2);
        // For top 16, a 22-pixel field and 16-pixel text, the field starts at 13, three pixels
        // above its label. A very long prompt could use up the whole width, so the field keeps at
        // least one letter's width.
        field->setGeometry(fieldLeft, fieldTop, std::max(a, clientWidth - margin - fieldLeft),
                           fieldHeight);
        field->selectAll();
        label->setBuddy(field);

        if (look.textColor || look.fieldBackground) {
            QPalette lp = label->palette();
            QPalette fp = field->palette();
            if (look.textColor) {
                lp.setColor(QPalette::WindowText, ToQColor(*look.textColor));
                fp.setColor(QPalette::Text, ToQColor(*look.textColor));
            }
            if (look.fieldBackground) {
                fp.setColor(QPalette::Base, ToQColor(*look.fieldBackground));
            }
            label->setPalette(lp);
            field->setPalette(fp);
        }
        fields_.push_back(field);

        // A prompt of several lines must not run into the next field.
        bottom = std::max(fieldTop + fieldHeight, top + label->height());
        // In the example above bottom is 35, so the next label starts at 40 and its field at 37.
        top = bottom + 5;
    }

    const int buttonWidth = MulDiv(50, a, 6);
    const int buttonHeight = MulDiv(14, h, 8);
    // Measured from bottom, not top, so the gap between rows is not added in.
    const int buttonTop = bottom + 15;
    auto* ok = new QPushButton(QDialogButtonBox::tr("OK"), this);
    ok->setDefault(true);
    // OK ends one margin before Cancel, and Cancel ends one margin before the dialog's right edge.
    ok->setGeometry(clientWidth - 2 * buttonWidth - 2 * margin, buttonTop, buttonWidth,
                    buttonHeight);
    auto* cancel = new QPushButton(QDialogButtonBox::tr("Cancel"), this);
    cancel->setGeometry(clientWidth - margin - buttonWidth, buttonTop, buttonWidth, buttonHeight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(clientWidth, buttonTop + buttonHeight + 13);
    // Centred on the screen, not on the window that asks.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        // rect() must already have its final size, so this follows setFixedSize. Subtracting its
        // centre turns the screen's centre into the dialog's top-left corner.
        move(screen->availableGeometry().center() - rect().center());
    }
    if (!fields_.empty()) {
        fields_.front()->setFocus();
    }
}

std::vector<std::string> InputQueryDialog::Texts() const {
    std::vector<std::string> out;
    out.reserve(fields_.size());
    for (const auto* f : fields_) {
        out.push_back(f->text().toStdString());
    }
    return out;
}

} // namespace vanzo
