/*
 * Adds a network as a further section at the end of a text file: the whole old content is read
 * into memory, then old content, new section and an empty line go through one output object. The
 * checks of the target come before that output is opened, so a refusal there leaves with nothing
 * begun. The message and the log line wait until Close has succeeded.
 */
#include "draw/project_append.h"

#include "core/files/network_file_settings.h"
#include "core/files/object_file_output.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "networkfiles/network_file_writer.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"
#include "platform/textfile.h"

#include <fstream>
#include <iterator>

namespace vanzo {

std::string CompleteProjectFileName(const std::string& name) {
    const std::size_t n = name.size();
    // k is the full stop's distance from the end, so one to three characters must follow it:
    // "a.vnz" matches at k = 4, while "a.json" (distance 5) and "a." (distance 1) get ".vnz"
    // added.
    for (std::size_t k = 2; k <= 4; ++k)
        if (n >= k && name[n - k] == '.')
            return name;
    return name + ".vnz";
}

bool AppendNetworkToProjectFile(Session& s, const net1& net, const std::string& fileName,
                                bool verbose) {
    if (fileName.empty()) {
        ShowWarning(s, "Select Vanzo project file first.");
        return false;
    }
    std::string message;
    std::string old;
    if (FileExists(fileName)) {
        std::ifstream in(fileName, std::ios::binary);
        if (!in || !IsRegularFile(fileName)) {
            ShowWriteFailure(s, fileName);
            return false;
        }
        old.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) {
            ShowWriteFailure(s, fileName);
            return false;
        }
    } else {
        // Only prepared here; it is shown with the final message, once the file really exists.
        message = fileName + " generated.\n";
    }
    NetworkFileSettings settings = NetworkFileSettingsOf(s);
    // Project sections are always 8-bit text, whatever the Unicode option.
    settings.SaveUnicode = false;
    ObjectFileOutput out;
    if (!out.Open(fileName, false, false)) {
        ShowWriteFailure(s, fileName);
        return false;
    }
    out.WriteOutputText(old);
    // A file that does not end its last line gets one, so the section
    // starts on its own line.
    if (!old.empty() && old.back() != '\n')
        out.EndLine();
    WriteNetworkFile(s, net, fileName, FormatArcsEdges, false, settings, &out);
    out.WriteOutputLine("");
    // A failed Close counts as a failed append, so it must be tested before success is reported or
    // logged.
    if (!out.Close()) {
        ShowWriteFailure(s, fileName);
        return false;
    }
    if (verbose)
        DialogsOf(s).ShowMessage(message + "Network appended to " + fileName + ".");
    s.Hooks.Log(WnAppendCode.Head(IntToString(net.oznaka_tabele)) + "\"" + fileName + "\" 0 (" +
                IntToString(net.dimen) + ")");
    return true;
}

} // namespace vanzo
