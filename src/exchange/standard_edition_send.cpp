/*
 * Writes the current network, and on request the current partition and vector, to files in the
 * exchange folder and starts the Vanzo program at the given path on them.
 * SendObjectsToStandardEdition passes the files as program arguments; SendObjectsWithLabelFiles
 * instead writes a log file of commands that name the data and label files, and passes only that.
 * Both begin with PrepareFolder, which fills in the paths and empties the network file, and
 * WriteNetwork later relies on that emptiness. The program is started only after each requested
 * file was written.
 */
#include "exchange/standard_edition_send.h"

#include "core/base/edition.h"
#include "core/files/network_file_settings.h"
#include "core/files/object_file_output.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "exchange/exchange_folder.h"
#include "networkfiles/network_file_writer.h"
#include "networkfiles/read_network_command.h"
#include "objects/partition_file.h"
#include "objects/vector_file.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"
#include "platform/shell.h"
#include "platform/tempfile.h"

#include <filesystem>
#include <vector>

namespace vanzo {

namespace {

// Full paths that share one base name and differ only in their extension; PrepareFolder fills them
// all before it tests the folder.
struct ExchangeFiles {
    std::string folder, net, clu, vec, log;
};

// The folder, tested by creating the network file empty; false, with the
// warning, when it cannot be written.
bool PrepareFolder(Session& s, ExchangeFiles& files) {
    files.folder = ExchangeFolder(s);
    const std::string base = JoinPath(files.folder, StandardEditionBaseName());
    files.net = base + ".net";
    files.clu = base + ".clu";
    files.vec = base + ".vec";
    files.log = base + ".log";
    ObjectFileOutput probe;
    // The test empties the network file of an earlier call, so from here on the old network is
    // gone even if a later step is refused.
    if (probe.Open(files.net, false, false, 1) && probe.Close())
        return true;
    bool ok = true;
    ShowWarningAndFail(s, "Cannot write to directory: " + files.folder + "/", ok);
    return false;
}

// Tests only that a path is set, not that a program exists there; a wrong path shows up in Start.
bool Located(Session& s, const std::string& vanzoPath) {
    if (!vanzoPath.empty())
        return true;
    DialogsOf(s).ShowMessage("Locate Vanzo first.");
    return false;
}

// The sizes the objects must share with the network; false with the
// message when one is missing or differs.
bool ObjectsFit(Session& s, SentObjects which) {
    // The current network must not be null here; the caller checks that first.
    const vint n = s.CurrentNetwork->dimen;
    const bool partition = SendsPartition(which);
    const bool vector = SendsVector(which);
    const bool partitionFits = s.CurrentPartition != nullptr && s.CurrentPartition->dimen == n;
    const bool vectorFits = s.CurrentVector != nullptr && s.CurrentVector->dimen == n;
    // An object that was not asked for cannot cause a refusal: with only the partition requested,
    // a vector of another size or none at all is ignored.
    if ((!partition || partitionFits) && (!vector || vectorFits))
        return true;
    DialogsOf(s).ShowMessage(partition && vector
                                 ? "Network, Partition, and Vector of equal size needed."
                             : partition ? "Network and Partition of equal size needed."
                                         : "Network and Vector of equal size needed.");
    return false;
}

bool WriteNetwork(Session& s, const std::string& path) {
    // The folder test left the file empty; a written network file is not.
    WriteNetworkFile(s, *s.CurrentNetwork, path, 0, true, NetworkFileSettingsOf(s));
    std::error_code error;
    // On failure file_size returns the largest value of its type, which is above 0, so the size
    // alone would pass; the error code has to be tested as well.
    return std::filesystem::file_size(path, error) > 0 && !error;
}

bool Start(Session& s, const std::vector<std::string>& argv) {
    if (StartProgram(argv))
        return true;
    DialogsOf(s).ShowMessage("Error calling Vanzo.");
    return false;
}

// The quotes hold a path with blanks together within a log line. Program arguments go without
// them, as each is an element of its own.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

std::string StandardEditionBaseName() {
    // Both names start with "From" and have the same length; the heading of the log file in
    // SendObjectsWithLabelFiles depends on both.
    return Edition == 3 ? "FromVanzoTox" : "FromVanzoMox";
}

// False means only that the folder could not be written. A refused object, a missing program path
// or a failed start still gives true, so the result does not tell whether the program runs.
bool SendObjectsToStandardEdition(Session& s, const std::string& vanzoPath, SentObjects which) {
    // A network with vertices but no lines is refused here, while SendObjectsWithLabelFiles
    // accepts it.
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->l == nullptr) {
        ShowWarning(s, "Select non-empty Network first.");
        return true;
    }
    ExchangeFiles files;
    if (!PrepareFolder(s, files))
        return false;
    if (!Located(s, vanzoPath))
        return true;
    BeginCommandWithoutWorking(s, "Vanzo called with Current Network " + StandardEditionBaseName() +
                                      ".net");
    if (ObjectsFit(s, which)) {
        // The order is program, network, partition, vector. The first failed write stops the later
        // ones and the start.
        std::vector<std::string> argv{vanzoPath};
        bool written = WriteNetwork(s, files.net);
        argv.push_back(files.net);
        if (written && SendsPartition(which)) {
            written = WritePartitionFile(s, *s.CurrentPartition, files.clu, true);
            argv.push_back(files.clu);
        }
        if (written && SendsVector(which)) {
            written = WriteVectorFile(s, *s.CurrentVector, files.vec, 0);
            argv.push_back(files.vec);
        }
        if (written)
            Start(s, argv);
    }
    EndCommand(s);
    return true;
}

// The result differs from SendObjectsToStandardEdition: a missing program path gives false here, a
// cancelled dialog or an empty network gives true, and otherwise it tells whether the program was
// started.
bool SendObjectsWithLabelFiles(Session& s, Dialogs& dialogs, const std::string& vanzoPath,
                               SentLabels labelled, SentObjects which) {
    const bool withDescriptions = labelled == SentLabels::LabelsAndDescriptions;
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->dimen <= 0) {
        ShowWarning(s, "Select non-empty Network first.");
        return true;
    }
    ExchangeFiles files;
    if (!PrepareFolder(s, files) || !Located(s, vanzoPath))
        return false;
    // The dialogs come before the command is begun, so cancelling one can return at once with no
    // EndCommand owed.
    const auto labels = OpenNetFileDialog(dialogs, "Select File with Labels", s);
    if (!labels)
        return true;
    std::string second;
    if (s.CurrentNetwork->dimen2 > 0 &&
        dialogs.AskYesNo("Use Another File for Labels in the Second Mode?")) {
        const auto chosen =
            OpenNetFileDialog(dialogs, "Select File with Labels for the Second Mode", s);
        if (!chosen)
            return true;
        second = chosen->path;
    }
    // The folder of the file picked last is kept in the session.
    s.Net_Dir = FolderOf(second.empty() ? labels->path : second);
    const std::string base = StandardEditionBaseName();
    BeginCommandWithoutWorking(s, "Vanzo called with Current Network " + base + ".net");
    const bool partition = SendsPartition(which);
    const bool vector = SendsVector(which);
    const vint n = s.CurrentNetwork->dimen;
    // From here ok links the steps, and the first failure skips the rest. Sizes are checked one
    // object at a time, so the partition file may already be written when the vector is refused.
    bool ok = true;
    if (partition) {
        ok = s.CurrentPartition != nullptr && s.CurrentPartition->dimen == n;
        if (!ok)
            DialogsOf(s).ShowMessage("Network and Partition of equal size needed.");
        else
            ok = WritePartitionFile(s, *s.CurrentPartition, files.clu, true);
    }
    if (ok && vector) {
        ok = s.CurrentVector != nullptr && s.CurrentVector->dimen == n;
        if (!ok)
            DialogsOf(s).ShowMessage("Network and Vector of equal size needed.");
        else
            ok = WriteVectorFile(s, *s.CurrentVector, files.vec, 0);
    }
    ok = ok && WriteNetwork(s, files.net);
    if (ok) {
        ObjectFileOutput log;
        ok = log.Open(files.log, false, false, 1);
        if (ok) {
            const std::string stars(78, '*');
            log.WriteOutputLine("Msg ");
            log.WriteOutputLine("Msg " + stars);
            // Dropping the first 4 characters turns "FromVanzoTox" into "VanzoTox". Both base
            // names leave 8 characters, so the closing star falls in the same column.
            log.WriteOutputLine("Msg *                     Vanzo    called    from    " +
                                base.substr(4) + std::string(20, ' ') + "*");
            log.WriteOutputLine("Msg " + stars);
            // The network comes first and the label command follows the data files, so the labels
            // are added when the network has been named. Commands that give a file take its full
            // path in quotes, those that give a name take it without the folder.
            log.WriteOutputLine(RDNCode.Head("1") + Quoted(files.net));
            if (partition) {
                log.WriteOutputLine(RDCCode.Head("1") + Quoted(files.clu));
                log.WriteOutputLine(CluNameCode.Head("1") + base + ".clu");
            }
            if (vector) {
                log.WriteOutputLine(RDVCode.Head("1") + Quoted(files.vec));
                log.WriteOutputLine(VecNameCode.Head("1") + base + ".vec");
            }
            // Two choices select one of four commands: with or without descriptions, and one label
            // file or two. Labels alone from two files give Addlabnet2NCode followed by both
            // paths.
            if (second.empty())
                log.WriteOutputLine(
                    (withDescriptions ? AddlabdescnetNCode : AddLabelsCode).Head("1") + "1 " +
                    Quoted(labels->path) + " 0");
            else
                log.WriteOutputLine(
                    (withDescriptions ? Addlabdescnet2NCode : Addlabnet2NCode).Head("1") + "1 " +
                    Quoted(labels->path) + " " + Quoted(second) + " 0");
            log.WriteOutputLine(NetNameCode.Head("1") + base + ".net");
            // The log must be closed without error before Start, since the other program reads it
            // from disk.
            ok = log.Close();
        }
        if (!ok)
            ShowWriteFailure(s, files.log);
    }
    const bool started = ok && Start(s, {vanzoPath, files.log});
    EndCommand(s);
    return started;
}

} // namespace vanzo
