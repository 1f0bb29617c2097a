/*
 * Hands the window's network, with the partition and vector it shows, to the external VOSviewer
 * program through files of fixed names in one folder. SendToVosviewer makes its checks and asks
 * about overwriting first, then writes the files with the layout mirrored and starts the program
 * on them. The file names stand both there and in VosviewerArguments and must stay the same in
 * both.
 */
#include "draw/vosviewer_send.h"

#include "core/files/network_file_settings.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "draw/draw_window.h"
#include "networkfiles/network_file_writer.h"
#include "objects/partition_file.h"
#include "objects/vector_file.h"
#include "platform/fileattr.h"
#include "platform/shell.h"
#include "platform/tempfile.h"

namespace vanzo {

namespace {

// Mirrors the layout's y while the files are written, and back after.
class MirroredY {
public:
    // Flipping twice gives the old layout back, up to rounding: y = 0.2 becomes 0.8, and 1 - 0.8
    // is 0.2 again. The destructor does the second flip, so the layout is also restored when an
    // exception unwinds the block.
    explicit MirroredY(net1& net) : net_(net) { Flip(); }
    ~MirroredY() { Flip(); }
    // A copy would flip in its destructor without having flipped at its start, which would leave
    // the layout mirrored.
    MirroredY(const MirroredY&) = delete;
    MirroredY& operator=(const MirroredY&) = delete;

private:
    void Flip() {
        // Vertices count from 1, and an entry of vd can be null, so each is tested before use.
        for (vint v = 1; v <= net_.dimen; ++v)
            if (net_.vd[static_cast<std::size_t>(v)])
                net_.vd[static_cast<std::size_t>(v)]->y =
                    1 - net_.vd[static_cast<std::size_t>(v)]->y;
    }
    net1& net_;
};

} // namespace

std::string VosviewerFolder(const TForm8& draw) {
    // The working folder is returned without a test, so the caller has to check that the result is
    // writable.
    const Session& s = draw.S();
    return !s.Net_Dir.empty() && IsFolderWritable(s.Net_Dir) ? s.Net_Dir : s.WorkingFolder;
}

// The flags must match the files written in the same run; otherwise the program would be pointed
// at a file that is absent or left from an earlier run.
std::vector<std::string> VosviewerArguments(const std::string& folder, bool partition,
                                            bool vector) {
    std::vector<std::string> args{"-vanzo_network", JoinPath(folder, "vos.net")};
    if (partition)
        args.insert(args.end(), {"-vanzo_partition", JoinPath(folder, "vos.clu")});
    if (vector)
        args.insert(args.end(), {"-vanzo_vector", JoinPath(folder, "vos.vec")});
    if (partition)
        args.insert(args.end(), {"-view", "3"});
    else
        args.insert(args.end(), {"-no_clustering", "-view", "2"});
    return args;
}

bool SendToVosviewer(TForm8& draw, const std::string& exePath) {
    Session& s = draw.S();
    net1* net = draw.Network();
    if (net == nullptr)
        return false;
    const std::string folder = VosviewerFolder(draw);
    if (!IsFolderWritable(folder)) {
        ShowWarning(s, "Cannot write to directory: " + JoinPath(folder, ""));
        return false;
    }
    if (exePath.empty()) {
        ShowWarning(s, "Locate VOSviewer first.");
        return false;
    }
    if (!IsRegularFile(exePath)) {
        ShowWarning(s, exePath + "\ndoes not exist. Check: \"Export / 2D / VOSviewer / Locate "
                                 "VOSviewer\"");
        return false;
    }
    // From here on a null pointer means the object is left out. The same two pointers steer the
    // overwrite question, the title, the writing and the arguments, which keeps these in step.
    const clu1* partition = draw.PartitionShown ? s.CurrentPartition : nullptr;
    const vec* vector = draw.VectorShown ? s.CurrentVector : nullptr;
    const std::string netFile = JoinPath(folder, "vos.net");
    const std::string cluFile = JoinPath(folder, "vos.clu");
    const std::string vecFile = JoinPath(folder, "vos.vec");
    // The exchange files keep their names; a file of that name that is there
    // already (perhaps the user's own) is replaced only when the user agrees.
    std::string existing;
    // Looks only at files this run will write, so an old vos.clu raises no question when no
    // partition is shown.
    for (const std::string* f : {&netFile, partition != nullptr ? &cluFile : nullptr,
                                 vector != nullptr ? &vecFile : nullptr})
        if (f != nullptr && FileExists(*f))
            existing += *f + "\n";
    if (!existing.empty() &&
        !AskYesNo(s, "These files exist already:\n" + existing + "Overwrite them for VOSviewer?"))
        return false;
    const char* title = partition != nullptr && vector != nullptr
                            ? "VOSviewer called with Network, Partition and Vector."
                        : partition != nullptr ? "VOSviewer called with Network and Partition."
                        : vector != nullptr    ? "VOSviewer called with Network and Vector."
                                               : "VOSviewer called with Network.";
    // Failures after this point are carried in flags instead of returning at once, so that
    // EndCommand is still reached.
    BeginCommandWithoutWorking(s, title);
    bool written = true;
    {
        // The block ends before the program is started, so the layout is upright again by then.
        MirroredY mirrored(*net);
        // A failed network save is recognised by a change in the session's count, so the count has
        // to be taken before the writing: 3 before and 4 after means failure, and the other files
        // are then skipped.
        const int failed = s.FailedSaves;
        WriteNetworkFile(s, *net, netFile, FormatArcsEdges, true, NetworkFileSettingsOf(s));
        written = s.FailedSaves == failed;
        if (written && partition != nullptr)
            written = WritePartitionFile(s, *partition, cluFile, true);
        if (written && vector != nullptr)
            written = WriteVectorFile(s, *vector, vecFile, 0);
    }
    bool started = false;
    if (written) {
        std::vector<std::string> argv{exePath};
        const std::vector<std::string> more =
            VosviewerArguments(folder, partition != nullptr, vector != nullptr);
        argv.insert(argv.end(), more.begin(), more.end());
        started = StartProgram(argv);
        if (!started)
            ShowWarning(s, "Cannot start " + exePath);
    }
    EndCommand(s);
    return started;
}

} // namespace vanzo
