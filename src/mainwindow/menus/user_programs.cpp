/*
 * Keeps the user's own programs in slots of the Tools menu and adds, edits, removes and starts
 * them. A slot's Hint is a record: the path padded with blanks to UserProgramPathWidth characters,
 * then the parameter text; its Caption is a number, a point, a blank and the name. Adding fills
 * the first hidden slot, while editing and removing open a list whose Tag tells the double click
 * what to do and whose line numbers lead back to the slots. PlaceUserProgramSlots has to run
 * first, since it connects the list's handlers and sets the limit that the warning quotes.
 */
#include "mainwindow/menus/user_programs.h"

#include "core/frame/input_dialogs.h"
#include "core/text/number_text.h"
#include "core/text/strict_numbers.h"
#include "core/text/text_helpers.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/tools_menu_handlers.h"
#include "mainwindow/outside_start_gate.h"
#include "mainwindow/settings_row_values.h"
#include "platform/shell.h"
#include "platform/utf8.h"

#include <algorithm>

namespace vanzo {

namespace {

// text cut to n characters and padded with blanks to n.
std::string CutAndPad(std::string_view text, std::size_t n) {
    std::string out(Utf8Left(text, n));
    // Counted in characters, as Utf8Left cuts, not in bytes, so text with multibyte letters still
    // fills its column exactly.
    const std::size_t length = Utf8Length(out);
    if (length < n)
        out += Spaces(static_cast<std::int64_t>(n - length));
    return out;
}

// At most UserProgramPathWidth characters are read from behind the path field; a Hint with nothing
// there gives an empty text.
std::string ParameterText(const std::string& hint) {
    return std::string(Utf8Mid(hint, UserProgramPathWidth, UserProgramPathWidth));
}

// Takes off the blanks that CutAndPad added. A field of blanks alone gives an empty path, which
// RunUserProgram refuses to start.
std::string ProgramPath(const std::string& hint) {
    std::string path(Utf8Left(hint, UserProgramPathWidth));
    while (!path.empty() && path.back() == ' ')
        path.pop_back();
    return path;
}

// The index counts from 0 and the caption from 1: index 0 with the name Foo gives "1. Foo".
// ProgramName and ListBox1DblClick both read this form back, so the three must change together.
std::string SlotCaption(std::size_t index, const std::string& name) {
    return IntToString(static_cast<std::int64_t>(index) + 1) + ". " + name;
}

// Tag 1 means edit and 2 means remove. With no visible slot the list is filled with nothing and is
// not made visible.
void ShowList(TForm1& f, int tag, const std::string& hint) {
    f.ListBox1.Tag = tag;
    f.ListBox1.Hint = hint;
    if (ShowProgramList(f)) {
        f.ListBox1.Visible = true;
        f.ListBox1.ShowHint = true;
    }
    f.Changed();
}

} // namespace

// Only the first point and blank count: "2. a. b" gives "a. b". A caption without them is returned
// whole.
std::string ProgramName(const std::string& caption) {
    const std::size_t dot = caption.find(". ");
    return dot == std::string::npos ? caption : caption.substr(dot + 2);
}

std::vector<MenuItem*> UserProgramSlots(const TForm1& f) {
    return UserProgramItems(&f);
}

void PlaceUserProgramSlots(TForm1& f) {
    f.Tools1.Hint = IntToString(UserProgramLimit);
    const auto& children = f.Tools1.Children();
    const MenuItem* first = f.FindMenuItem("EP11");
    const auto at = std::find(children.begin(), children.end(), first);
    // The position of EP11 among the children of Tools1, or their number when it is not found
    // there.
    f.Tools1.Tag = static_cast<int>(at - children.begin());
    f.ListBox1.OnDblClick = [&f] { ListBox1DblClick(f); };
    f.ListBox1.OnKeyPress = [&f](char& key) { ListBox1KeyPress(f, key); };
}

// Cutting to 29 and 59 before adding a blank keeps at least one blank between the columns. "1.
// Foo" is followed by 24 blanks, so the path starts at character 31 and the parameters at 91. The
// path may be cut here, which does no harm because the slot is found again by its number.
std::string ProgramListLine(const std::string& caption, const std::string& hint) {
    return CutAndPad(std::string(Utf8Left(caption, 29)) + " ", 30) +
           CutAndPad(std::string(Utf8Left(hint, 59)) + " ", 60) + ParameterText(hint);
}

bool ShowProgramList(TForm1& f) {
    ListBox& list = f.ListBox1;
    list.Items.clear();
    // No line is selected after a refill, and ListBox1DblClick ignores a double click while the
    // index is negative.
    list.ItemIndex = -1;
    list.SetBounds(0, 0, f.ClientWidth(), f.ClientHeight());
    for (MenuItem* slot : UserProgramSlots(f)) {
        if (slot->Visible)
            list.Items.push_back(ProgramListLine(slot->Caption, slot->Hint));
    }
    return !list.Items.empty();
}

void AddPro1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    const auto slots = UserProgramSlots(f);
    // The first hidden slot is used, so a removed program's number is given out again: with 1 and
    // 3 visible the new one becomes 2.
    std::size_t index = 0;
    while (index < slots.size() && slots[index]->Visible)
        ++index;
    if (index == slots.size()) {
        f.Dlg().ShowWarning("Maximum " + f.Tools1.Hint + " programs can be added");
        return;
    }
    FileDialogRequest request;
    request.initialFolder = "/";
    request.filter = "All files|*";
    request.oldStyle = s.OldStyleDialogs;
    const auto chosen = f.Dlg().OpenFile(request);
    if (!chosen)
        return;
    const std::string& path = chosen->path;
    // The settings file keeps the path in 100 characters; a longer one would
    // be cut and start another program.
    if (Utf8Length(path) > UserProgramPathWidth) {
        f.Dlg().ShowWarning("The path of the program is longer than " +
                            IntToString(UserProgramPathWidth) + " characters.");
        return;
    }
    MenuItem& slot = *slots[index];
    // The slot stays hidden until both questions are answered. Cancelling either leaves it free
    // for the next program, although its Hint is already written.
    slot.Hint = CutAndPad(path, UserProgramPathWidth);
    std::string parameters;
    if (!InputQueryValue(s, path, "Type input parameters for the program", parameters))
        return;
    slot.Hint += parameters;
    std::string name = path;
    if (!InputQueryValue(s, path, "Name of the option", name))
        return;
    slot.Caption = SlotCaption(index, name);
    slot.Visible = true;
    // Has to follow the setting of Visible, because KeepUserProgram keeps an empty text for a
    // hidden slot.
    KeepUserProgram(f, slot);
    f.Changed();
}

void EditProgram1Click(TForm1& f, MenuItem&) {
    ShowList(f, 1, "Double click to edit.\nClick + Escape to return to Main Vanzo window.");
}

void RemoveProgram1Click(TForm1& f, MenuItem&) {
    ShowList(f, 2, "Double click to remove\nClick + Escape to return to Main Vanzo window");
}

void ListBox1KeyPress(TForm1& f, char& key) {
    // 27 is the Escape key.
    if (key == 27) {
        f.ListBox1.Visible = false;
        f.Changed();
    }
}

void ListBox1DblClick(TForm1& f) {
    ListBox& list = f.ListBox1;
    if (list.ItemIndex < 0 || list.ItemIndex >= static_cast<int>(list.Items.size()))
        return;
    const std::string& line = list.Items[static_cast<std::size_t>(list.ItemIndex)];
    // The line begins with the slot's number: "12. Foo" gives the word "12.", whose last character
    // is dropped, and 12 leads to index 11. The range test keeps a number beyond the slots from
    // being used as an index.
    const std::string word = line.substr(0, line.find(' '));
    int number = 0;
    const auto slots = UserProgramSlots(f);
    if (word.size() >= 2 &&
        TryStringToInteger(std::string_view(word).substr(0, word.size() - 1), number) &&
        number >= 1 && number <= static_cast<int>(slots.size())) {
        const auto index = static_cast<std::size_t>(number - 1);
        MenuItem& slot = *slots[index];
        std::string name = ProgramName(slot.Caption);
        Session& s = f.S();
        // An edit keeps the program as the user's own only when it was so
        // before: a program a settings file put there is still asked about.
        const bool own = slot.Hint == f.OwnPrograms.Get(slot.Name());
        // The two questions are independent: cancelling the new name still asks for the
        // parameters, and a cancelled answer leaves its part of the slot unchanged.
        if (list.Tag == 1) {
            std::string typed = name;
            if (InputQueryValue(s, "Rename option", name + " to", typed)) {
                name = typed;
                slot.Caption = SlotCaption(index, name);
            }
            std::string parameters = ParameterText(slot.Hint);
            // The path field is put back with its padding, so the new parameters start at the
            // place where ParameterText looks for them.
            if (InputQueryValue(s, "Type parameters for", name, parameters))
                slot.Hint = std::string(Utf8Left(slot.Hint, UserProgramPathWidth)) + parameters;
            if (own)
                KeepUserProgram(f, slot);
        } else if (list.Tag == 2) {
            if (f.Dlg().AskYesNo("Do you want to remove program " + name + "?")) {
                // Hidden first, so that KeepUserProgram forgets the program instead of keeping its
                // Hint again.
                slot.Visible = false;
                KeepUserProgram(f, slot);
            }
        }
    }
    list.Visible = false;
    f.Changed();
}

// The first element is the path, even when it is empty, so callers may read argv[0]. A parameter
// text of one blank counts as none, while "-a b" stays a single second element.
std::vector<std::string> UserProgramArguments(const std::string& hint) {
    const std::string parameters = ParameterText(hint);
    std::vector<std::string> argv{ProgramPath(hint)};
    // The parameter text goes to the program as one argument, as it stands.
    if (!parameters.empty() && parameters != " ")
        argv.push_back(parameters);
    return argv;
}

void RunUserProgram(TForm1& f, const std::string& hint, bool visible) {
    if (!visible)
        return;
    const std::vector<std::string> argv = UserProgramArguments(hint);
    RunOptions options;
    options.workingFolder = f.S().Net_Dir;
    // The empty path is tested first, so StartProgram is not called without a program.
    if (argv[0].empty() || !StartProgram(argv, options))
        f.Dlg().ShowWarning("Cannot run the program.");
}

// Only the user's own program starts: one a settings file put in the slot
// is put to the user first.
void UserProgramClick(TForm1& f, MenuItem& item) {
    if (!item.Visible)
        return;
    // The question shows the command now in the slot, but what starts is the returned Hint: after
    // a No that is the user's earlier program, if there is one.
    const std::string hint =
        ConfirmedUserProgram(f, item, CommandText(UserProgramArguments(item.Hint)));
    // An empty Hint means there is nothing to start, and it passes as not visible so that no
    // warning appears.
    RunUserProgram(f, hint, !hint.empty());
}

} // namespace vanzo
