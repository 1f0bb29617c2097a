// Dialogs shown with Qt: message boxes, the program's input dialog, file and
// folder dialogs, the colour and the font dialog. Every dialog is modal.
#pragma once

#include "core/frame/input_dialog_form.h"
#include "platform/dialogs.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace vanzo {

class QtDialogs : public Dialogs {
public:
    // The dialogs are shown over parent (none: over no window).
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    void SetParent(QWidget* parent) { parent_ = parent; }
    // The colours of the input dialog (the main window's selector colours).
    void SetInputLook(const InputDialogColors& look) { look_ = look; }

protected:
    DialogResult DoMessageBox(const MessageBoxRequest& request) override;
    bool DoInputQuery(const std::string& caption, const std::vector<std::string>& prompts,
                      std::vector<std::string>& values) override;
    std::optional<FileDialogResult> DoOpenFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> DoSaveFile(const FileDialogRequest& request) override;
    std::optional<std::string> DoSelectFolder(const std::string& caption,
                                              const std::string& startFolder) override;
    std::optional<Color> DoChooseColor(Color initial) override;
    std::optional<FontSpec> DoChooseFont(const FontSpec& initial) override;

private:
    std::optional<FileDialogResult> FileDialog(const FileDialogRequest& request, bool save);

    QPointer<QWidget> parent_;
    InputDialogColors look_;
};

// The Qt name filters of a filter text ("Description (*.a *.b)"), one per
// entry, in order; a description that already ends with its patterns in
// parentheses is kept as it is.
QStringList QtNameFilters(const std::string& filter);

} // namespace vanzo
