/*
 * Gives object readers and writers one way to work on either a file of their own or a section of
 * an already open project file. ObjectInput and ObjectOutput hold a pointer to the stream in use,
 * and the ownFile_ flag decides whether opening and closing are theirs to do. The helpers around
 * them build file names, report problems and close the command frame.
 */
#include "objects/object_file_common.h"

#include "core/files/network_file_settings.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/text_helpers.h"
#include "core/text/xml_refs.h"
#include "platform/utf8.h"

namespace vanzo {

std::string WithObjectExtension(const std::string& name, std::string_view ext) {
    // Length is counted in characters, not bytes, so accented names work. "net.clu" has 7
    // characters with the dot at index 3 and is kept; "a.b" is too short and gets ext added.
    const std::size_t length = Utf8Length(name);
    if (length >= 4 && Utf8Mid(name, length - 4, 1) == ".")
        return name;
    return name + std::string(ext);
}

void BeginReadingCommand(const Session& s, const std::string& title) {
    if (s.MacroMode)
        s.Hooks.Report(title);
    else
        s.Hooks.Begin(title);
}

void ReportCommentLine(const Session& s, std::string_view line, bool ansi) {
    // Index 1 skips the "%". The cut comes before decoding, so the limit of 200 applies to the
    // text as it stands in the file.
    std::string text(Utf8Mid(line, 1, 200));
    if (ansi)
        text = DecodeXmlRefs(text);
    s.Hooks.Report("  " + text);
}

void ReportNoValues(Session& s, bool hadHeader) {
    s.Hooks.Warn(hadHeader ? "Error reading file!\nThe number after *Vertices must be above 0."
                           : "Error reading file!\nThe file holds no values.");
}

void ReportBadLine(Session& s, const std::string& line) {
    s.Hooks.Warn("Error reading file!");
    ShowCentredMessage(s, "Error in line containig text:\n" + line);
}

bool AskYes(Session& s, MessageKind icon, const std::string& text) {
    return DialogsOf(s).MessageBox({icon, ButtonSet::YesNo, {}, text, std::nullopt}) ==
           DialogResult::Yes;
}

void ShowCentredMessage(Session& s, const std::string& text) {
    DialogsOf(s).ShowMessage(text);
}

bool ObjectInput::Open(const std::string& path) {
    path_ = path;
    return own_.Open(path);
}

bool ObjectInput::Reopen() {
    // Uses the path stored by Open, which must therefore have been called before.
    own_.Close();
    return own_.Open(path_);
}

void ObjectInput::Close() {
    // A project file belongs to the caller, who goes on reading it after this section.
    if (ownFile_)
        own_.Close();
}

// For a project section out_ may be null when the session has no output file; WriteLine then
// writes nothing.
ObjectOutput::ObjectOutput(Session& s, bool ownFile)
    : s_(s), out_(ownFile ? &own_ : s.OutputFile), ownFile_(ownFile) {}

bool ObjectOutput::Create(const std::string& path) {
    const NetworkFileSettings options = NetworkFileSettingsOf(s_);
    return own_.Open(path, options.SaveUnicode, options.withBom);
}

bool ObjectOutput::Finish() {
    // A project section has nothing to complete and reports success.
    return !ownFile_ || own_.Close();
}

bool OpenObjectInput(Session& s, ObjectInput& in, const std::string& name, std::string_view ext) {
    if (!in.OwnFile())
        return true;
    const std::string path = WithObjectExtension(name, ext);
    if (in.Open(path))
        return true;
    s.Hooks.Warn("Cannot open file " + path);
    // The frame is already closed on failure, so the caller should just return.
    s.Hooks.End();
    return false;
}

bool WriteObjectFile(Session& s, const std::string& path,
                     const std::function<void(ObjectOutput&)>& writeBody,
                     const std::string& logLine) {
    ObjectOutput out(s);
    if (!out.Create(path)) {
        ShowWriteFailure(s, path);
        return false;
    }
    writeBody(out);
    if (!out.Finish()) {
        ShowWriteFailure(s, path);
        s.Hooks.End();
        return false;
    }
    // Logged only after Finish succeeded, so the log does not name a file that was never
    // completed.
    s.Hooks.Log(logLine);
    s.Hooks.End();
    return true;
}

std::string SectionLine(std::string_view keyword, const std::string& title, bool ansi) {
    return std::string(keyword) + " " + EncodeFileText(CaptionDescription(title), !ansi);
}

} // namespace vanzo
