// Operations > Network + Partition > Extract > to GEDCOM.
#include "mainwindow/menus/genealogy_menu_handlers.h"

#include "analysis/genealogies.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/token_readers.h"
#include "mainwindow/command_pattern.h"
#include "mainwindow/main_window.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"
#include "platform/utf8.h"

namespace vanzo {

namespace {

bool SameSize(const Session& s) {
    return s.CurrentNetwork != nullptr && s.CurrentPartition != nullptr &&
           s.CurrentPartition->dimen == s.CurrentNetwork->dimen;
}

// The description part of a title "<number>. <description> (<n>)": for a
// network read from a GEDCOM file, the file's full name.
std::string TitleDescription(const std::string& title) {
    // ReadToken moves p past the number. Cutting at the last blank then drops the closing count
    // but keeps blanks inside the path: "/data/my tree.ged (120)" gives "/data/my tree.ged". A
    // title without a blank gives an empty string, which the caller rejects as not a full path.
    std::size_t p = 1;
    ReadToken(title, p);
    std::string rest(Utf8Left(p < title.size() ? std::string_view(title).substr(p) : "", 200));
    const std::size_t blank = rest.rfind(' ');
    return blank == std::string::npos ? std::string() : rest.substr(0, blank);
}

bool HasEdge(const net1& net) {
    if (net.l == nullptr)
        return false;
    // The lines form a ring, so the walk tests after each step and ends when it is back at the
    // first line.
    const lines* line = net.l;
    do {
        if (line->edge)
            return true;
        line = line->nextl;
    } while (line != net.l);
    return false;
}

} // namespace

void toGEDCOM1Click(TForm1& f, MenuItem&) {
    Session& s = f.S();
    // Must come first, since the steps below dereference the current network.
    if (!Precondition(s, SameSize(s), "Cannot Extract."))
        return;
    const std::string input = TitleDescription(s.CurrentNetwork->vsebina);
    // A full path: with a drive letter, or from the root of the file system.
    const bool full = (input.size() > 1 && input[1] == ':') || (!input.empty() && input[0] == '/');
    if (!Precondition(s, full, "You can extract to GEDCOM only using original GEDCOM file."))
        return;
    if (!Precondition(s, HasEdge(*s.CurrentNetwork),
                      "GEDCOM must be read as ordinary (Ore) graph to execute this operation."))
        return;
    FileDialogRequest request;
    request.filter = "GEDCOM files (*.ged)|*.ged";
    request.initialFolder = s.Net_Dir;
    request.oldStyle = s.OldStyleDialogs;
    const auto chosen = DialogsOf(s).SaveFile(request);
    if (chosen && !chosen->path.empty()) {
        std::string output = chosen->path;
        // Only a dot fourth from the end counts as an extension: "tree.ged" is kept, "tree"
        // becomes "tree.ged" and "a.ge" becomes "a.ge.ged".
        if (output.size() < 4 || output[output.size() - 4] != '.')
            output += ".ged";
        ExtractToGedcom(s, input, output);
        s.Net_Dir = FolderOf(chosen->path);
    } else {
        // Cancelling also forgets the remembered folder, so the next request starts with an empty
        // one.
        s.Net_Dir.clear();
    }
}

} // namespace vanzo
