/*
 * Puts a file dialog in front of the time-events reader and writer. Both stop early without full
 * vertex data and build the same request from the session; once a file is chosen, its folder
 * becomes the starting folder of the next request.
 */
#include "temporal/time_events_dialogs.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/report/selector_append.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"
#include "temporal/time_events_reader.h"
#include "temporal/time_events_writer.h"
#include "temporal/time_records.h"

namespace vanzo {

namespace {

FileDialogRequest TimeEventsRequest(const Session& s) {
    FileDialogRequest request;
    request.filter = "Vanzo time events (*.tim)|*.tim";
    request.initialFolder = s.Net_Dir;
    request.oldStyle = s.OldStyleDialogs;
    return request;
}

} // namespace

bool OpenTimeEventsFile(Session& s, ComboBox* selector) {
    if (!FullVertexData)
        return false;
    const std::optional<FileDialogResult> chosen = DialogsOf(s).OpenFile(TimeEventsRequest(s));
    if (!chosen || chosen->path.empty())
        return false;
    const bool ok = ReadTimeEventsFile(s, chosen->path);
    if (ok && selector != nullptr)
        AppendToSelector(*selector, s.CurrentNetwork->vsebina);
    // Set whatever the reader returned, so a refused file still moves the folder.
    s.Net_Dir = FolderOf(chosen->path);
    return ok;
}

void SaveTimeEventsDialog(Session& s) {
    if (!FullVertexData)
        return;
    // The null test comes first, so the records are checked only for a network that exists.
    if (s.CurrentNetwork == nullptr || !CheckTimeRecords(s))
        return;
    const std::optional<FileDialogResult> chosen = DialogsOf(s).SaveFile(TimeEventsRequest(s));
    if (!chosen || chosen->path.empty())
        return;
    WriteTimeEventsFile(s, chosen->path);
    s.Net_Dir = FolderOf(chosen->path);
}

} // namespace vanzo
