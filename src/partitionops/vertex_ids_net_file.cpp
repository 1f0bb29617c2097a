/*
 * Writes the current VertexID object as a small text file, opening it with repeated tries. The log
 * line comes last, after a successful close, so a failed file is not logged.
 */
#include "partitionops/vertex_ids_net_file.h"

#include "core/files/file_name_extension.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "platform/textfile.h"

namespace vanzo {

namespace {

constexpr int WriteAttempts = 1000;

} // namespace

bool WriteVertexIdsAsNetFile(Session& s, const std::string& name) {
    const clu1* ids = s.CurrentPermutation;
    if (ids == nullptr)
        return false;
    const std::string path = WithShortExtensionOrDefault(name, ".net");
    TextFileWriter file;
    bool open = false;
    // Tries follow each other without a pause and stop at the first success.
    for (int attempt = 0; attempt < WriteAttempts && !open; ++attempt)
        open = file.Open(path, {TextEncoding::Ansi, LineEnd::CrLf});
    if (!open) {
        ShowWriteFailure(s, path);
        return false;
    }
    file.WriteLine("*Vertices " + IntToString(ids->dimen));
    // The second bound ends the list early if the array is shorter than dimen. ID 57 at vertex 3
    // gives "3 v57".
    for (vint i = 1; i <= ids->dimen && static_cast<std::size_t>(i) < ids->p.size(); ++i)
        file.WriteLine(IntToString(i) + " v" + IntToString(ids->p[static_cast<std::size_t>(i)]));
    file.WriteLine("");
    // A failed close counts as a failed write.
    if (!file.Close()) {
        ShowWriteFailure(s, path);
        return false;
    }
    s.Hooks.Log("P " + IntToString(ids->oznaka_tabele) + " " + std::string(WDefLpMoxCode.word) +
                " \"" + path + "\" (" + IntToString(ids->dimen) + ")");
    return true;
}

} // namespace vanzo
