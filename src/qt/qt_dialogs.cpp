/*
 * Shows the program's dialog requests as modal Qt dialogs and turns the user's answer back into
 * the program's own result types. Texts, filters and button sets are translated on the way in,
 * paths, colours and fonts on the way out, and an empty optional means that nothing was chosen.
 * Opening and saving share FileDialog, and the font dialog calls DoChooseColor for its extra
 * button. The input dialog is left to RunInputQueryForm, which receives the colours kept in look_.
 */
#include "qt/qt_dialogs.h"

#include "qt/form_modal.h"

#include "platform/file_filter.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QIcon>
#include <QLayout>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

namespace vanzo {

namespace {

QString Q(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string S(const QString& s) {
    return s.toStdString();
}

QString StandardCaption(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::tr("Warning");
    case MessageKind::Information:
        return QMessageBox::tr("Information");
    case MessageKind::Confirmation:
        return QMessageBox::tr("Confirm");
    case MessageKind::Plain:
        break;
    }
    // A plain message has no kind to name, so the application's name serves as its title.
    return QCoreApplication::applicationName();
}

QMessageBox::Icon IconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QStringList QtNameFilters(const std::string& filter) {
    QStringList out;
    for (const auto& f : ParseFileFilter(filter)) {
        QString patterns;
        for (const auto& p : f.patterns) {
            if (!patterns.isEmpty()) {
                patterns += ' ';
            }
            patterns += Q(p);
        }
        QString name = Q(f.description).trimmed();
        // A description that shows its patterns already ("(*.log; *.mcr)")
        // shows them once, in the dialog's own form.
        const qsizetype open = name.lastIndexOf('(');
        // With the patterns *.log and *.mcr, "Logs (*.log; *.mcr)" is cut to "Logs" and ends as
        // "Logs (*.log *.mcr)". Closing parentheses without a star, as in "Text (old)", stay part
        // of the name.
        if (name.endsWith(')') && open >= 0 && name.mid(open).contains('*')) {
            name = name.left(open).trimmed();
        }
        name += (name.isEmpty() ? "(" : " (") + patterns + ")";
        // One filter per parsed entry, in the same order: FileDialog converts between filter
        // numbers and positions in this list.
        out << name;
    }
    return out;
}

DialogResult QtDialogs::DoMessageBox(const MessageBoxRequest& request) {
    QMessageBox box(parent_);
    box.setIcon(IconOf(request.kind));
    box.setWindowTitle(request.caption.empty() ? StandardCaption(request.kind)
                                               : Q(request.caption));
    box.setText(Q(request.text));
    // Keeps Qt from detecting markup, so a text with angle brackets is shown as written.
    box.setTextFormat(Qt::PlainText);

    // Ties a button to the result it stands for, so the clicked button can be looked up after the
    // dialog closes.
    struct Entry {
        QAbstractButton* button;
        DialogResult result;
    };
    std::vector<Entry> entries;
    const auto add = [&](QMessageBox::StandardButton b, DialogResult r) {
        entries.push_back({box.addButton(b), r});
    };
    switch (request.buttons) {
    case ButtonSet::Ok:
        add(QMessageBox::Ok, DialogResult::Ok);
        break;
    case ButtonSet::OkCancel:
        add(QMessageBox::Ok, DialogResult::Ok);
        add(QMessageBox::Cancel, DialogResult::Cancel);
        break;
    case ButtonSet::YesNo:
        add(QMessageBox::Yes, DialogResult::Yes);
        add(QMessageBox::No, DialogResult::No);
        break;
    case ButtonSet::YesNoCancel:
        add(QMessageBox::Yes, DialogResult::Yes);
        add(QMessageBox::No, DialogResult::No);
        add(QMessageBox::Cancel, DialogResult::Cancel);
        break;
    case ButtonSet::OkCancelRetryAll:
        add(QMessageBox::Ok, DialogResult::Ok);
        add(QMessageBox::Cancel, DialogResult::Cancel);
        add(QMessageBox::Retry, DialogResult::Retry);
        // Qt has no standard button that says just "All", so this one is made from a text and a
        // role.
        entries.push_back(
            {box.addButton(QMessageBox::tr("&All"), QMessageBox::YesRole), DialogResult::All});
        break;
    }
    // The first button added is the default, so every button set must add at least one: front()
    // needs an entry.
    box.setDefaultButton(qobject_cast<QPushButton*>(entries.front().button));
    const DialogResult closed = CloseResult(request.buttons);
    // Escape and the window's close button then act like the button whose result CloseResult names
    // for this set.
    for (const auto& e : entries) {
        if (e.result == closed) {
            box.setEscapeButton(e.button);
        }
    }
    if (request.position) {
        box.move(request.position->x, request.position->y);
    }
    box.exec();
    for (const auto& e : entries) {
        if (box.clickedButton() == e.button) {
            return e.result;
        }
    }
    // Reached when the clicked button is none of the entries, for example when there was no click
    // at all.
    return closed;
}

bool QtDialogs::DoInputQuery(const std::string& caption, const std::vector<std::string>& prompts,
                             std::vector<std::string>& values) {
    return RunInputQueryForm(caption, prompts, values, look_);
}

std::optional<FileDialogResult> QtDialogs::FileDialog(const FileDialogRequest& request, bool save) {
    // The old-style look has no counterpart here and is ignored.
    QFileDialog dialog(parent_, Q(request.title), Q(request.initialFolder));
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The program's writers replace files without asking.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    const QStringList filters = QtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // Filter numbers start at 1 and list positions at 0: number 2 selects filters[1]. The
        // number must lie between 1 and the size of the list.
        dialog.selectNameFilter(filters[EffectiveFilterIndex(request) - 1]);
    }
    if (!request.fileName.empty()) {
        dialog.selectFile(Q(request.fileName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    FileDialogResult result;
    result.path = WithDialogDefaultExtension(S(dialog.selectedFiles().constFirst()),
                                             request.defaultExtension);
    // Back to a number from 1: the third filter is found at position 2 and reported as 3. Without
    // filters, or with an unknown one, the position is -1 and the result 1. Of two identical
    // filters the first is reported.
    const auto at = filters.indexOf(dialog.selectedNameFilter());
    result.filterIndex = at >= 0 ? static_cast<int>(at) + 1 : 1;
    return result;
}

std::optional<FileDialogResult> QtDialogs::DoOpenFile(const FileDialogRequest& request) {
    return FileDialog(request, false);
}

std::optional<FileDialogResult> QtDialogs::DoSaveFile(const FileDialogRequest& request) {
    return FileDialog(request, true);
}

std::optional<std::string> QtDialogs::DoSelectFolder(const std::string& caption,
                                                     const std::string& startFolder) {
    // The widget dialog offers a button for a new folder.
    QFileDialog dialog(parent_, Q(caption), Q(startFolder));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return S(dialog.selectedFiles().constFirst());
}

std::optional<Color> QtDialogs::DoChooseColor(Color initial) {
    QColorDialog dialog(QColor(RedOf(initial), GreenOf(initial), BlueOf(initial)), parent_);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QColor c = dialog.selectedColor();
    // An invalid colour means that none was selected, and is treated like a cancelled dialog.
    if (!c.isValid()) {
        return std::nullopt;
    }
    return RgbColor(c.red(), c.green(), c.blue());
}

std::optional<FontSpec> QtDialogs::DoChooseFont(const FontSpec& initial) {
    QFont font(Q(initial.name));
    // Without a positive size the font keeps Qt's default, since setPointSize refuses such values.
    if (initial.size > 0) {
        font.setPointSize(initial.size);
    }
    font.setBold(initial.style.bold);
    font.setItalic(initial.style.italic);
    font.setUnderline(initial.style.underline);
    font.setStrikeOut(initial.style.strikeout);
    QFontDialog dialog(font, parent_);
    // Qt's own font dialog has no colour field: a button for the colour is
    // added to it, showing the colour chosen so far.
    dialog.setOption(QFontDialog::DontUseNativeDialog, true);
    Color color = initial.color;
    // Owned by the dialog as its parent, so it needs no delete.
    auto* colorButton = new QPushButton(QColorDialog::tr("&Color:"), &dialog);
    colorButton->setObjectName("fontColorButton");
    const auto showColor = [&] {
        QPixmap swatch(16, 16);
        swatch.fill(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
        colorButton->setIcon(QIcon(swatch));
    };
    showColor();
    // The handler works on this function's locals by reference, which holds because it runs only
    // while exec() below is running. Cancelling the colour dialog keeps the earlier colour.
    QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
        if (const auto c = DoChooseColor(color)) {
            color = *c;
            showColor();
        }
    });
    if (QLayout* layout = dialog.layout()) {
        layout->addWidget(colorButton);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QFont chosen = dialog.selectedFont();
    FontSpec out;
    out.name = S(chosen.family());
    // pointSize() is -1 for a font sized in pixels; the initial size is then returned unchanged.
    out.size = chosen.pointSize() > 0 ? chosen.pointSize() : initial.size;
    out.style.bold = chosen.bold();
    out.style.italic = chosen.italic();
    out.style.underline = chosen.underline();
    out.style.strikeout = chosen.strikeOut();
    // The colour comes from the added button, as a QFont carries none.
    out.color = color;
    return out;
}

} // namespace vanzo
