// Dialogs answered from a queue of texts, for tests and the headless mode.
// Every dialog is recorded, and every message box text can be passed to a
// sink (the headless program writes them to standard error). When the queue
// is empty, boxes answer OK / No / Cancel and every other dialog is
// cancelled, so nothing ever waits for a person.
//
// How one answer text is read, by the kind of dialog:
// - A message box with only OK takes no answer; it is recorded and passed
//   to the sink only.
// - Any other message box takes one answer: the text, without surrounding
//   blanks and regardless of case, is "yes", "no", "ok", "cancel", "retry"
//   or "all". A word that names none of the box's buttons (an empty text
//   too) closes the box without a button: No for Yes/No, Cancel otherwise.
// - The input dialog takes one answer: the text itself is the typed text.
//   With several fields the texts of the fields are separated by TAB; fields
//   the answer leaves out keep their proposed texts. The text "<ok>" presses
//   OK with the proposed texts unchanged.
// - The open and save dialogs take one answer: the path of the file. The
//   default extension is added when the path has none. A TAB followed by a
//   number after the path chooses that filter position; without it the
//   proposed position stays when the path matches it, else the first entry
//   the path matches is taken. An empty text cancels.
// - The folder dialog takes one answer: the folder's path; empty cancels.
// - The colour dialog takes one answer: "#RRGGBB" in hexadecimal; anything
//   else cancels.
// - The font dialog takes one answer: "name,size" followed by any of
//   ",bold", ",italic", ",underline", ",strikeout" and ",#RRGGBB". An empty
//   name or a size that is not a positive whole number keeps the proposed
//   one; the style is exactly the words given; the colour stays when none
//   is given. An empty text cancels.
// - "<cancel>" (any case) cancels every kind of dialog and answers Cancel
//   to a box with Cancel (No to a Yes/No box).
#pragma once

#include "platform/dialogs.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace vanzo {

enum class DialogKind {
    MessageBox,
    Input,
    OpenFile,
    SaveFile,
    Folder,
    Colour,
    Font,
};

// One dialog as it was shown and answered.
struct DialogRecord {
    DialogKind kind = DialogKind::MessageBox;
    MessageKind icon = MessageKind::Plain;  // message boxes only
    ButtonSet buttons = ButtonSet::Ok;      // message boxes only
    DialogResult result = DialogResult::Ok; // message boxes only
    // The box's caption, the input dialog's caption or the file or folder
    // dialog's title.
    std::string caption;
    // The box's text; the input dialog's prompts joined by "\n"; the file
    // dialog's initial folder; the folder dialog's start folder.
    std::string text;
    // The answer taken from the queue, as it stood ("" when none was taken).
    std::string answer;
    bool answered = false; // an answer was taken from the queue
    bool cancelled = false;
};

class ScriptedDialogs : public Dialogs {
public:
    using MessageSink = std::function<void(const std::string&)>;

    ScriptedDialogs() = default;
    explicit ScriptedDialogs(std::vector<std::string> answers);

    // Appends one answer, or several, to the queue.
    void AddAnswer(std::string answer);
    void AddAnswers(const std::vector<std::string>& answers);
    // Appends the lines of a text file, one answer a line (LF or CR LF line
    // ends, a UTF-8 byte-order mark skipped). False when the file cannot be
    // read; the queue is then unchanged.
    bool LoadAnswers(const std::string& path);
    std::size_t PendingAnswers() const { return answers_.size(); }

    // Receives the text of every message box before it is answered.
    void SetMessageSink(MessageSink sink) { sink_ = std::move(sink); }

    const std::vector<DialogRecord>& Records() const { return records_; }
    // The texts of the message boxes, in order.
    std::vector<std::string> MessageTexts() const;
    void ClearRecords() { records_.clear(); }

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
    // Takes the next answer into the record; false when the queue is empty.
    bool Take(DialogRecord& record);
    std::optional<FileDialogResult> FileDialog(DialogKind kind, const FileDialogRequest& request);

    std::deque<std::string> answers_;
    std::vector<DialogRecord> records_;
    MessageSink sink_;
};

} // namespace vanzo
