/*
 * Decides whether an outside program may start and builds the text that tells the user about it.
 * Both gates are called with the argument vector at each start, and true lets the start go on.
 * They hold the form or the session by reference, so it must outlive them.
 */
#include "mainwindow/outside_start_gate.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "macro/macro_context.h"
#include "mainwindow/main_window.h"
#include "platform/dialogs.h"

#include <algorithm>

namespace vanzo {

bool TakeAllowOutsidePrograms(std::vector<std::string>& args) {
    const auto end = std::remove(args.begin(), args.end(), AllowOutsideProgramsOption);
    // Must be worked out before the erase, which moves args.end().
    const bool found = end != args.end();
    args.erase(end, args.end());
    return found;
}

std::string CommandText(const std::vector<std::string>& argv) {
    std::string text;
    for (const std::string& a : argv) {
        if (!text.empty())
            text += ' ';
        // The arguments view, my file and an empty one become view "my file" "": without quotes
        // the empty one would not show. Backslashes are doubled only inside quotes.
        if (!a.empty() && a.find_first_of(" \t\"'") == std::string::npos) {
            text += a;
            continue;
        }
        text += '"';
        for (const char c : a) {
            if (c == '"' || c == '\\')
                text += '\\';
            text += c;
        }
        text += '"';
    }
    return text;
}

StartGate WindowedStartGate(TForm1& f) {
    return [&f](const std::vector<std::string>& argv) {
        // Playing is tested at each start, so one gate serves the whole run.
        if (f.Macro == nullptr || f.Macro->Playing == 0)
            return true;
        return f.Dlg().AskYesNo("A macro line asks to start an outside program:\n" +
                                CommandText(argv) + "\nStart it?");
    };
}

StartGate HeadlessStartGate(Session& s, bool allowed) {
    return [&s, allowed](const std::vector<std::string>& argv) {
        if (!allowed)
            DialogsOf(s).ShowMessage("Outside programs are not started in a headless run "
                                     "without " +
                                     std::string(AllowOutsideProgramsOption) + ":\n" +
                                     CommandText(argv));
        return allowed;
    };
}

} // namespace vanzo
