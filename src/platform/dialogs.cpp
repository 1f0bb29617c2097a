/*
 * Puts common rules around the dialogs that an implementation supplies through its Do...
 * functions. The message and question helpers all end in MessageBox, which counts the box and
 * makes sure the answer is one its buttons allow. Input, file and folder dialogs count their
 * cancellations, which callers can compare before and after a step. The free functions at the end
 * hold the rules for masked prompts, filter positions and default extensions.
 */
#include "platform/dialogs.h"

#include "platform/file_filter.h"

#include <stdexcept>

namespace vanzo {

// The result is a button the set really has, which MessageBox relies on when it substitutes it. A
// Yes/No box has no Cancel, so closing it must mean No.
DialogResult CloseResult(ButtonSet buttons) {
    switch (buttons) {
    case ButtonSet::Ok:
        return DialogResult::Ok;
    case ButtonSet::YesNo:
        return DialogResult::No;
    case ButtonSet::OkCancel:
    case ButtonSet::YesNoCancel:
    case ButtonSet::OkCancelRetryAll:
        break;
    }
    return DialogResult::Cancel;
}

// None belongs to no set, so an implementation may return it to say that the box was closed
// without an answer.
bool HasButton(ButtonSet buttons, DialogResult result) {
    switch (buttons) {
    case ButtonSet::Ok:
        return result == DialogResult::Ok;
    case ButtonSet::OkCancel:
        return result == DialogResult::Ok || result == DialogResult::Cancel;
    case ButtonSet::YesNo:
        return result == DialogResult::Yes || result == DialogResult::No;
    case ButtonSet::YesNoCancel:
        return result == DialogResult::Yes || result == DialogResult::No ||
               result == DialogResult::Cancel;
    case ButtonSet::OkCancelRetryAll:
        return result == DialogResult::Ok || result == DialogResult::Cancel ||
               result == DialogResult::Retry || result == DialogResult::All;
    }
    return false;
}

DialogResult Dialogs::MessageBox(const MessageBoxRequest& request) {
    // Counted before the box opens, so code that runs while it is showing already sees the new
    // count.
    ++messagesShown_;
    const DialogResult r = DoMessageBox(request);
    // An implementation that reports a button the box does not have is
    // treated as a box closed without an answer.
    return HasButton(request.buttons, r) ? r : CloseResult(request.buttons);
}

void Dialogs::ShowWarning(const std::string& text) {
    MessageBox({MessageKind::Warning, ButtonSet::Ok, "", text, std::nullopt});
}

void Dialogs::ShowInformation(const std::string& text) {
    MessageBox({MessageKind::Information, ButtonSet::Ok, "", text, std::nullopt});
}

void Dialogs::ShowMessage(const std::string& text, std::optional<ScreenPoint> position) {
    MessageBox({MessageKind::Plain, ButtonSet::Ok, "", text, position});
}

// The questions come in question boxes (the confirmation kind).
bool Dialogs::AskYesNo(const std::string& text) {
    // Closing the box arrives here as No, so only an explicit Yes gives true.
    return MessageBox({MessageKind::Confirmation, ButtonSet::YesNo, "", text, std::nullopt}) ==
           DialogResult::Yes;
}

DialogResult Dialogs::AskYesNoCancel(const std::string& text) {
    return MessageBox({MessageKind::Confirmation, ButtonSet::YesNoCancel, "", text, std::nullopt});
}

bool Dialogs::AskOkCancel(const std::string& text) {
    return MessageBox({MessageKind::Confirmation, ButtonSet::OkCancel, "", text, std::nullopt}) ==
           DialogResult::Ok;
}

DialogResult Dialogs::AskOkCancelRetryAll(const std::string& text,
                                          std::optional<ScreenPoint> position) {
    return MessageBox({MessageKind::Confirmation, ButtonSet::OkCancelRetryAll, "", text, position});
}

// Works on a copy of the values, so a cancelled dialog leaves the caller's texts alone even if the
// implementation has already written into its fields.
bool Dialogs::InputQuery(const std::string& caption, const std::vector<std::string>& prompts,
                         std::vector<std::string>& values) {
    if (prompts.empty()) {
        throw std::logic_error("InputQuery: no prompt given");
    }
    if (values.size() < prompts.size()) {
        throw std::logic_error("InputQuery: fewer values than prompts");
    }
    // Only as many values as there are prompts are handed over: with 2 prompts and 3 values the
    // dialog sees the first 2, and the third keeps its text whatever the answer.
    std::vector<std::string> fields(values.begin(),
                                    values.begin() + static_cast<std::ptrdiff_t>(prompts.size()));
    if (!DoInputQuery(caption, prompts, fields)) {
        ++dialogsCancelled_;
        return false;
    }
    // Restores the expected length in case the implementation changed it, so the loop below cannot
    // read past the end.
    fields.resize(prompts.size());
    for (std::size_t i = 0; i < prompts.size(); ++i) {
        values[i] = std::move(fields[i]);
    }
    return true;
}

// Wraps the single prompt and value in one-element lists, so the masking, cancelling and counting
// rules are those of the general form.
bool Dialogs::InputQuery(const std::string& caption, const std::string& prompt,
                         std::string& value) {
    std::vector<std::string> values{value};
    if (!InputQuery(caption, std::vector<std::string>{prompt}, values)) {
        return false;
    }
    value = std::move(values[0]);
    return true;
}

std::optional<FileDialogResult> Dialogs::OpenFile(const FileDialogRequest& request) {
    auto chosen = DoOpenFile(request);
    if (!chosen)
        ++dialogsCancelled_;
    return chosen;
}

std::optional<FileDialogResult> Dialogs::SaveFile(const FileDialogRequest& request) {
    auto chosen = DoSaveFile(request);
    if (!chosen)
        ++dialogsCancelled_;
    return chosen;
}

std::optional<std::string> Dialogs::SelectFolder(const std::string& caption,
                                                 const std::string& startFolder) {
    auto chosen = DoSelectFolder(caption, startFolder);
    if (!chosen)
        ++dialogsCancelled_;
    return chosen;
}

// A cancelled colour or font dialog is not added to dialogsCancelled_; the caller learns of it
// only from the empty result.
std::optional<Color> Dialogs::ChooseColor(Color initial) {
    return DoChooseColor(initial);
}

std::optional<FontSpec> Dialogs::ChooseFont(const FontSpec& initial) {
    return DoChooseFont(initial);
}

// The cast matters where char is signed: a prompt starting with a UTF-8 lead byte such as 0xC3
// would otherwise be negative, pass as below 32 and be masked.
bool IsMaskedPrompt(const std::string& prompt) {
    return prompt.size() >= 2 && static_cast<unsigned char>(prompt[0]) < 32;
}

std::string PromptLabel(const std::string& prompt) {
    return IsMaskedPrompt(prompt) ? prompt.substr(1) : prompt;
}

// With two filter entries, 2 stays 2, while 0 and 3 both become 1. An empty filter has no entries
// and also gives 1.
int EffectiveFilterIndex(const FileDialogRequest& request) {
    const auto count = static_cast<int>(ParseFileFilter(request.filter).size());
    return request.filterIndex >= 1 && request.filterIndex <= count ? request.filterIndex : 1;
}

// Only the last path component is checked for an extension: with "clu", "dir.v2/net" becomes
// "dir.v2/net.clu", while "net.old" stays as it is.
std::string WithDialogDefaultExtension(const std::string& path,
                                       const std::string& defaultExtension) {
    if (path.empty() || defaultExtension.empty() || HasFileExtension(path)) {
        return path;
    }
    return path + "." + defaultExtension;
}

} // namespace vanzo
