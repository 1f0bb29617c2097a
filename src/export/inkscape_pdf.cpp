/*
 * Turns a saved SVG picture into a PDF by checking that the Inkscape file exists, asking its
 * version, choosing the matching command line and starting the program, with a warning when the
 * file is missing or the start fails.
 */
#include "export/inkscape_pdf.h"

#include "core/frame/command_frame.h"
#include "core/frame/outside_programs.h"
#include "platform/fileattr.h"
#include "platform/shell.h"

namespace vanzo {

// Both forms read base.svg and write base.pdf; only the switches differ, as Inkscape 1.0 replaced
// the old export options.
std::vector<std::string> InkscapePdfArguments(int versionClass, const std::string& base) {
    if (versionClass == 0)
        return {"-z", "-f", base + ".svg", "-A", base + ".pdf"};
    return {"--export-type=pdf", base + ".svg", "--export-filename=" + base + ".pdf"};
}

bool CheckInkscapeLocated(Session& s, const std::string& inkscape) {
    if (!inkscape.empty() && IsRegularFile(inkscape))
        return true;
    ShowWarning(s, inkscape + "\ndoes not exist. Check: \"Tools / Inkscape\"");
    return false;
}

bool StartPdfThroughInkscape(Session& s, const std::string& inkscape,
                             const std::string& pictureName) {
    // Comes before the version query, which needs an existing program.
    if (!CheckInkscapeLocated(s, inkscape))
        return false;
    std::string firstLine;
    const int version = InkscapeVersion(inkscape, firstLine);
    // "net.svg" becomes "net"; a name shorter than four characters stays whole.
    const std::string base =
        pictureName.size() >= 4 ? pictureName.substr(0, pictureName.size() - 4) : pictureName;
    std::vector<std::string> argv{inkscape};
    for (std::string& a : InkscapePdfArguments(version, base))
        argv.push_back(std::move(a));
    RunOptions hidden;
    hidden.quiet = true;
    if (StartProgram(argv, hidden))
        return true;
    ShowWarning(s, "Cannot start " + inkscape);
    return false;
}

} // namespace vanzo
