/*
 * Stands in for a user: answers wait in a queue, and a dialog takes the front one, interprets it
 * and returns at once. The Do methods share one course: fill a DialogRecord with what was asked,
 * call Take, turn the answer into a result, set cancelled and append the record. With the queue
 * empty, a dialog behaves as if it had been closed. Since answers are matched to dialogs by order
 * alone, one dialog more or less shifts all later answers.
 */
#include "platform/scripted_dialogs.h"

#include "platform/file_filter.h"

#include <cctype>
#include <charconv>
#include <fstream>

namespace vanzo {

namespace {

// Strips spaces and tabs only and returns a view into s, so s must outlive the result.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // The cast matters: a negative char, such as a UTF-8 byte where char is signed, is
        // undefined for tolower.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

bool IsCancelWord(std::string_view answer) {
    return LowerAscii(Trim(answer)) == "<cancel>";
}

// Gives at least one part even for an empty string, which lets callers use parts[0] unchecked.
// Empty parts are kept: "a,,b" gives "a", "" and "b". The parts are views into s.
std::vector<std::string_view> SplitOn(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const auto at = s.find(sep, start);
        if (at == std::string_view::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<int> PositiveInt(std::string_view s) {
    s = Trim(s);
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be the number: "12" passes, while "12pt", "0", an empty text and a value
    // too large for int give nothing.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty() || v < 1) {
        return std::nullopt;
    }
    return v;
}

// Expects a word already trimmed and in lower case. An unknown word gives None, which the caller
// tests against the buttons on offer.
DialogResult ButtonOfWord(const std::string& word) {
    if (word == "ok") {
        return DialogResult::Ok;
    }
    if (word == "cancel" || word == "<cancel>") {
        return DialogResult::Cancel;
    }
    if (word == "yes") {
        return DialogResult::Yes;
    }
    if (word == "no") {
        return DialogResult::No;
    }
    if (word == "retry") {
        return DialogResult::Retry;
    }
    if (word == "all") {
        return DialogResult::All;
    }
    return DialogResult::None;
}

} // namespace

ScriptedDialogs::ScriptedDialogs(std::vector<std::string> answers) {
    AddAnswers(answers);
}

void ScriptedDialogs::AddAnswer(std::string answer) {
    answers_.push_back(std::move(answer));
}

void ScriptedDialogs::AddAnswers(const std::vector<std::string>& answers) {
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

// One answer per line, added after any already queued. Empty lines count as answers too, so they
// keep their place in the order. Nothing is queued when reading fails partway.
bool ScriptedDialogs::LoadAnswers(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // A UTF-8 byte order mark can stand only at the start of the file, so just the first line
        // is checked.
        if (lines.empty() && line.starts_with("\xEF\xBB\xBF")) {
            line.erase(0, 3);
        }
        // The file is opened in binary mode, so the carriage return of a CR LF line end is still
        // there.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Moving from line is fine here, because getline clears it before the next read.
        lines.push_back(std::move(line));
    }
    if (in.bad()) {
        return false;
    }
    AddAnswers(lines);
    return true;
}

std::vector<std::string> ScriptedDialogs::MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& r : records_) {
        if (r.kind == DialogKind::MessageBox) {
            texts.push_back(r.text);
        }
    }
    return texts;
}

// Moves the front answer into the record. When none is left the record stays unanswered, and the
// caller falls back to its closed or cancelled result.
bool ScriptedDialogs::Take(DialogRecord& record) {
    if (answers_.empty()) {
        return false;
    }
    record.answer = std::move(answers_.front());
    answers_.pop_front();
    record.answered = true;
    return true;
}

DialogResult ScriptedDialogs::DoMessageBox(const MessageBoxRequest& request) {
    DialogRecord rec;
    rec.kind = DialogKind::MessageBox;
    rec.icon = request.kind;
    rec.buttons = request.buttons;
    rec.caption = request.caption;
    rec.text = request.text;
    if (sink_) {
        sink_(request.text);
    }
    // The result unless a usable answer replaces it. A word naming no button of this box is still
    // used up, but leaves this result standing.
    DialogResult result = CloseResult(request.buttons);
    // A box with only an OK button leaves nothing to choose, so it takes no answer and scripts
    // need no line for it.
    if (request.buttons != ButtonSet::Ok && Take(rec)) {
        const DialogResult named = ButtonOfWord(LowerAscii(Trim(rec.answer)));
        if (HasButton(request.buttons, named)) {
            result = named;
        }
    }
    rec.result = result;
    rec.cancelled = result == DialogResult::Cancel;
    records_.push_back(std::move(rec));
    return result;
}

bool ScriptedDialogs::DoInputQuery(const std::string& caption,
                                   const std::vector<std::string>& prompts,
                                   std::vector<std::string>& values) {
    DialogRecord rec;
    rec.kind = DialogKind::Input;
    rec.caption = caption;
    for (std::size_t i = 0; i < prompts.size(); ++i) {
        rec.text += (i ? "\n" : "") + PromptLabel(prompts[i]);
    }
    bool ok = Take(rec) && !IsCancelWord(rec.answer);
    // The word <ok> accepts the values as they stand. Otherwise tab-separated parts replace them
    // from the first on: "a", tab, "b" with three values sets two and keeps the third. Parts
    // beyond the values are dropped, and an empty answer empties the first value.
    if (ok && LowerAscii(Trim(rec.answer)) != "<ok>") {
        const auto parts = SplitOn(rec.answer, '\t');
        for (std::size_t i = 0; i < parts.size() && i < values.size(); ++i) {
            values[i] = std::string(parts[i]);
        }
    }
    rec.cancelled = !ok;
    records_.push_back(std::move(rec));
    return ok;
}

// Serves both opening and saving. The answer is a path, optionally followed by a tab and a filter
// number counted from 1; an empty path counts as cancelled.
std::optional<FileDialogResult> ScriptedDialogs::FileDialog(DialogKind kind,
                                                            const FileDialogRequest& request) {
    DialogRecord rec;
    rec.kind = kind;
    rec.caption = request.title;
    rec.text = request.initialFolder;
    std::optional<FileDialogResult> out;
    if (Take(rec) && !IsCancelWord(rec.answer)) {
        std::string_view path = rec.answer;
        std::optional<int> position;
        // The last tab is the separator. What follows it is cut off the path even when it is not a
        // usable number.
        if (const auto tab = path.rfind('\t'); tab != std::string_view::npos) {
            position = PositiveInt(path.substr(tab + 1));
            path = path.substr(0, tab);
        }
        if (!path.empty()) {
            FileDialogResult r;
            // The extension is completed first, so the filters below are matched against the final
            // name.
            r.path = WithDialogDefaultExtension(std::string(path), request.defaultExtension);
            const auto filters = ParseFileFilter(request.filter);
            const int count = static_cast<int>(filters.size());
            if (position && *position <= count) {
                r.filterIndex = *position;
            } else {
                // Without a number within the list, the request's own filter stays if it fits the
                // path; otherwise the first fitting one is taken, or the request's is kept when
                // none fits. For "a.txt" with filters *.csv and *.txt and the first preselected,
                // the index becomes 2.
                r.filterIndex = EffectiveFilterIndex(request);
                if (count > 0 && !MatchesFileFilter(r.path, filters[r.filterIndex - 1])) {
                    for (int i = 0; i < count; ++i) {
                        if (MatchesFileFilter(r.path, filters[i])) {
                            r.filterIndex = i + 1;
                            break;
                        }
                    }
                }
            }
            out = std::move(r);
        }
    }
    // out holds its own copy of the path, so the record, with the answer in it, can be moved away
    // afterwards.
    rec.cancelled = !out;
    records_.push_back(std::move(rec));
    return out;
}

std::optional<FileDialogResult> ScriptedDialogs::DoOpenFile(const FileDialogRequest& request) {
    return FileDialog(DialogKind::OpenFile, request);
}

std::optional<FileDialogResult> ScriptedDialogs::DoSaveFile(const FileDialogRequest& request) {
    return FileDialog(DialogKind::SaveFile, request);
}

std::optional<std::string> ScriptedDialogs::DoSelectFolder(const std::string& caption,
                                                           const std::string& startFolder) {
    DialogRecord rec;
    rec.kind = DialogKind::Folder;
    rec.caption = caption;
    rec.text = startFolder;
    std::optional<std::string> out;
    if (Take(rec) && !rec.answer.empty() && !IsCancelWord(rec.answer)) {
        // The folder is taken exactly as written, surrounding spaces included; only the test for
        // the cancel word trims.
        out = rec.answer;
    }
    rec.cancelled = !out;
    records_.push_back(std::move(rec));
    return out;
}

std::optional<Color> ScriptedDialogs::DoChooseColor(Color initial) {
    DialogRecord rec;
    rec.kind = DialogKind::Colour;
    rec.text = ColorToHex(initial);
    std::optional<Color> out;
    if (Take(rec)) {
        // There is no separate test for the cancel word: an answer that yields no colour leaves
        // out empty, which counts as cancelled.
        out = ColorFromHex(Trim(rec.answer));
    }
    rec.cancelled = !out;
    records_.push_back(std::move(rec));
    return out;
}

// The answer reads name, size, then styles and a colour in any order, separated by commas. Name,
// size and colour left out or unusable keep their initial values: ", 12, bold" changes the size to
// 12, sets bold alone and keeps the name.
std::optional<FontSpec> ScriptedDialogs::DoChooseFont(const FontSpec& initial) {
    DialogRecord rec;
    rec.kind = DialogKind::Font;
    rec.text = initial.name;
    std::optional<FontSpec> out;
    if (Take(rec) && !Trim(rec.answer).empty() && !IsCancelWord(rec.answer)) {
        FontSpec f = initial;
        // Styles are not inherited: the answer lists the full set, so a bold initial font comes
        // back plain unless bold is named.
        f.style = FontStyle{};
        const auto parts = SplitOn(rec.answer, ',');
        if (const auto name = Trim(parts[0]); !name.empty()) {
            f.name = std::string(name);
        }
        if (parts.size() > 1) {
            if (const auto size = PositiveInt(parts[1])) {
                f.size = *size;
            }
        }
        for (std::size_t i = 2; i < parts.size(); ++i) {
            const std::string word = LowerAscii(Trim(parts[i]));
            if (word == "bold") {
                f.style.bold = true;
            } else if (word == "italic") {
                f.style.italic = true;
            } else if (word == "underline") {
                f.style.underline = true;
            } else if (word == "strikeout") {
                f.style.strikeout = true;
            } else if (const auto c = ColorFromHex(word)) {
                f.color = *c;
            }
        }
        out = std::move(f);
    }
    rec.cancelled = !out;
    records_.push_back(std::move(rec));
    return out;
}

} // namespace vanzo
