/*
 * Binds the session's log to a file and writes the header that a log or a macro starts with.
 * LogFileName in the session is the shared state: StartLogFile opens whatever it names, so
 * OpenNewLogFile and StartRecording set it first and then call StartLogFile. Recording reuses the
 * log by pointing that name at the macro file, and StopRecording moves it on to a fresh numbered
 * log. The report file takes its number in the same way but gets no header.
 */
#include "macro/log_file.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/xml_refs.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"
#include "platform/tempfile.h"
#include "platform/textfile.h"

#include <filesystem>

namespace vanzo {

namespace {

// Writes nothing when the kind has no current object, so the header has a PARAM line just for the
// kinds in use. With network 3 current, the key NETPARAM gives "NETPARAM 3".
template <class T> void AddParam(std::string& out, const char* key, const T* current) {
    if (current != nullptr)
        out += std::string(key) + " " + IntToString(current->oznaka_tabele) + "\n";
}

} // namespace

// Each line must end in '\n', the last one too, because StartLogFile cuts the text at these marks.
std::string LogHeader(const Session& s) {
    std::string out;
    out += "NETBEGIN " + IntToString(s.NetworkCounter) + "\n";
    out += "CLUBEGIN " + IntToString(s.PartitionCounter) + "\n";
    out += "PERBEGIN " + IntToString(s.PermutationCounter) + "\n";
    out += "CLSBEGIN " + IntToString(s.ClusterCounter) + "\n";
    out += "HIEBEGIN " + IntToString(s.HierarchyCounter) + "\n";
    out += "VECBEGIN " + IntToString(s.VectorCounter) + "\n";
    AddParam(out, "NETPARAM", s.CurrentNetwork);
    AddParam(out, "CLUPARAM", s.CurrentPartition);
    AddParam(out, "PERPARAM", s.CurrentPermutation);
    AddParam(out, "CLSPARAM", s.CurrentCluster);
    AddParam(out, "HIEPARAM", s.CurrentHierarchy);
    AddParam(out, "VECPARAM", s.CurrentVector);
    out += "\n";
    return out;
}

// Opening, each line and the closing can fail, and each failure gives false, so true means that
// the whole header was written.
bool StartLogFile(Session& s) {
    TextFileWriter out;
    if (!out.Open(s.LogFileName, {TextEncoding::Ansi, LineEnd::CrLf}, LinkPolicy::Replace))
        return false;
    const std::string header = LogHeader(s);
    std::size_t start = 0;
    // The header is split because the writer adds the CR LF line ends itself. The search finds a
    // '\n' on each pass since the header ends with one; without it, end + 1 would wrap to 0 and
    // the loop would start over.
    while (start < header.size()) {
        const std::size_t end = header.find('\n', start);
        if (!out.WriteLine(std::string_view(header).substr(start, end - start)))
            return false;
        start = end + 1;
    }
    return out.Close();
}

bool OpenNewLogFile(Session& s) {
    // An existing file is never taken, readable or not, so no older log is
    // overwritten; the name is taken in one step, so two runs started
    // together in one folder write two logs.
    const std::string name = CreateNumberedFile(s.WorkingFolder, "log", ".log");
    if (name.empty())
        return false;
    // The name is bound before the start because StartLogFile takes the file from the session.
    s.LogFileName = name;
    return StartLogFile(s);
}

bool CreateReportFile(Session& s) {
    // Like the log: a report file of an earlier run is kept, and two runs
    // never share one.
    const std::string name = CreateNumberedFile(s.WorkingFolder, "rep", ".rep");
    if (name.empty())
        return false;
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(name, ec);
    // The absolute name keeps pointing at the same file if the process changes its current folder
    // later. If it cannot be formed, the name is kept as it was created.
    s.ReportFileName = ec ? name : full.lexically_normal().string();
    return true;
}

std::string MacroFileName(const std::string& chosen) {
    // The length test comes first because the subtraction is unsigned. "run.txt" has its dot four
    // from the end and stays as it is, while "run" becomes "run.mcr" and "net.c" becomes
    // "net.c.mcr".
    if (chosen.size() >= 4 && chosen[chosen.size() - 4] == '.')
        return chosen;
    return chosen + ".mcr";
}

bool AskMacroFileName(Session& s, std::string& path) {
    FileDialogRequest request;
    request.filter = "Vanzo macro files (*.mcr)|*.mcr";
    request.initialFolder = s.WorkingFolder;
    std::optional<FileDialogResult> chosen = DialogsOf(s).SaveFile(request);
    // An empty path counts as Cancel, and path is left untouched in both cases.
    if (!chosen || chosen->path.empty())
        return false;
    path = MacroFileName(chosen->path);
    return true;
}

bool StartRecording(Session& s, const std::string& path) {
    // StartLogFile reads the name from the session, so the new one must be in place before the
    // call. The old one is kept so that a failure leaves the log bound where it was.
    const std::string previous = s.LogFileName;
    s.LogFileName = path;
    if (!StartLogFile(s)) {
        s.LogFileName = previous;
        return false;
    }
    s.RecordingMacro = true;
    return true;
}

std::string RecordingCaption(const std::string& path) {
    return "Recording to file: " + path;
}

bool ConfirmStopRecording(Session& s) {
    return AskYesNo(s, "Are you sure you want to stop recording?");
}

bool StopRecording(Session& s) {
    // Cleared first, so recording is over even when no new log can be started and the result is
    // false.
    s.RecordingMacro = false;
    return OpenNewLogFile(s);
}

void AddMacroMessage(Session& s) {
    std::string text;
    // Cancel leaves the log untouched; an accepted empty text still adds a "Msg " line.
    if (!InputQueryValue(s, "Add message to macro file", "Message:", text))
        return;
    AppendLogLine(s, "Msg " + EncodeXmlRefs(text));
}

} // namespace vanzo
