// The modal interaction of the program: message boxes, the program's input
// dialog, file and folder dialogs, the colour and the font dialog. Every
// command asks through a Dialogs object, so the same code runs with real
// windows (QtDialogs) and with scripted answers (ScriptedDialogs).
//
// The public calls are plain functions that check their arguments and forward
// to the protected Do... functions an implementation overrides.
#pragma once

#include "platform/color.h"
#include "platform/font.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vanzo {

// The icon of a message box.
enum class MessageKind {
    Plain,        // no icon (a plain message)
    Information,  // information icon
    Warning,      // warning icon
    Confirmation, // question icon
};

// The buttons a message box offers.
enum class ButtonSet {
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    OkCancelRetryAll,
};

// The button that closed a box. The values are the modal results the
// callers compare with: OK 1, Cancel 2, Retry 4, Yes 6, No 7, All 12.
enum class DialogResult : int {
    None = 0,
    Ok = 1,
    Cancel = 2,
    Retry = 4,
    Yes = 6,
    No = 7,
    All = 12,
};

// The answer of a box closed without pressing a button (Escape, the close
// box, or no answer at hand): Ok for a box with only OK, No for Yes/No,
// Cancel for the others.
DialogResult CloseResult(ButtonSet buttons);

// True when the set holds the button of the result.
bool HasButton(ButtonSet buttons, DialogResult result);

// A place on the screen, in pixels from the top-left corner.
struct ScreenPoint {
    int x = 0;
    int y = 0;
};

struct MessageBoxRequest {
    MessageKind kind = MessageKind::Plain;
    ButtonSet buttons = ButtonSet::Ok;
    std::string caption; // empty: the platform's standard title for the kind
    std::string text;
    std::optional<ScreenPoint> position; // the box's top-left corner; none: centred
};

// The file dialogs. The filter is "Description|*.ext|Description|*.a;*.b"
// (platform/file_filter.h); filterIndex counts its entries from 1, and a
// position outside the filter means the first entry.
struct FileDialogRequest {
    std::string title; // empty: the platform's standard title
    std::string initialFolder;
    std::string fileName; // proposed name, may be empty
    std::string filter;
    int filterIndex = 1;
    std::string defaultExtension; // without "."; added to a chosen name without one
    bool oldStyle = false;        // the old-style look; implementations may ignore it
};

struct FileDialogResult {
    std::string path;
    int filterIndex = 1; // the filter entry in use when the dialog closed (from 1)
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Any message box; the answer is one of the set's buttons, or
    // CloseResult(buttons) when the box was closed otherwise.
    DialogResult MessageBox(const MessageBoxRequest& request);

    // Warning icon, one OK button.
    void ShowWarning(const std::string& text);
    // Information icon, one OK button.
    void ShowInformation(const std::string& text);
    // A plain message with one OK button, centred or at a given place.
    void ShowMessage(const std::string& text, std::optional<ScreenPoint> position = std::nullopt);
    // Information icon, Yes and No; true for Yes (No or closing give false).
    bool AskYesNo(const std::string& text);
    // Information icon, Yes, No and Cancel.
    DialogResult AskYesNoCancel(const std::string& text);
    // Confirmation icon, OK and Cancel; true for OK.
    bool AskOkCancel(const std::string& text);
    // Confirmation icon, OK, Cancel, Retry and All, at an optional place.
    DialogResult AskOkCancelRetryAll(const std::string& text,
                                     std::optional<ScreenPoint> position = std::nullopt);

    // The program's input dialog: one labelled field per prompt, OK and
    // Cancel. values[i] is proposed in the i-th field. On OK the typed texts
    // replace values[0..prompts.size()-1] and the result is true; on Cancel
    // the values stay as they were. A prompt of at least two characters whose
    // first character is a control character (below 32) shows its field
    // masked, and its label without that character. No prompts, or fewer
    // values than prompts, is a caller's fault: std::logic_error.
    bool InputQuery(const std::string& caption, const std::vector<std::string>& prompts,
                    std::vector<std::string>& values);
    // One field: on OK value := the typed text.
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);

    std::optional<FileDialogResult> OpenFile(const FileDialogRequest& request);
    std::optional<FileDialogResult> SaveFile(const FileDialogRequest& request);

    // The folder selection dialog, opened on startFolder; creating a new
    // folder is allowed. The chosen folder, or nothing on Cancel.
    std::optional<std::string> SelectFolder(const std::string& caption,
                                            const std::string& startFolder);

    // The colour dialog preset to the colour; the chosen one or nothing.
    std::optional<Color> ChooseColor(Color initial);

    // The font dialog preset to the font (name, size, style, colour); the
    // chosen font or nothing.
    std::optional<FontSpec> ChooseFont(const FontSpec& initial);

    // How many message boxes (questions included) have been shown, and how
    // many input, file and folder dialogs were cancelled: a caller that
    // compares the counts before and after a step tells whether the step
    // showed anything or was cancelled.
    std::int64_t MessagesShown() const { return messagesShown_; }
    std::int64_t DialogsCancelled() const { return dialogsCancelled_; }

protected:
    virtual DialogResult DoMessageBox(const MessageBoxRequest& request) = 0;
    // prompts is not empty and values has exactly prompts.size() entries.
    virtual bool DoInputQuery(const std::string& caption, const std::vector<std::string>& prompts,
                              std::vector<std::string>& values) = 0;
    virtual std::optional<FileDialogResult> DoOpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<FileDialogResult> DoSaveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> DoSelectFolder(const std::string& caption,
                                                      const std::string& startFolder) = 0;
    virtual std::optional<Color> DoChooseColor(Color initial) = 0;
    virtual std::optional<FontSpec> DoChooseFont(const FontSpec& initial) = 0;

private:
    std::int64_t messagesShown_ = 0;
    std::int64_t dialogsCancelled_ = 0;
};

// A prompt that asks for a masked field: at least two characters, the first
// a control character.
bool IsMaskedPrompt(const std::string& prompt);
// The label text of a prompt (a masked prompt without its first character).
std::string PromptLabel(const std::string& prompt);

// The filter position to use for a request: filterIndex when it names an
// entry of the filter, else 1.
int EffectiveFilterIndex(const FileDialogRequest& request);

// The file dialog's rule: the chosen path with "." + defaultExtension (given
// without its dot, as in FileDialogRequest) added when the path has no
// extension of any length and a default extension is given. The network
// files' own rule is WithShortExtensionOrDefault (core/files/file_name_extension.h).
std::string WithDialogDefaultExtension(const std::string& path,
                                       const std::string& defaultExtension);

} // namespace vanzo
