/*
 * Opens a file with the reader its last three characters select, and refreshes the selectors from
 * the session's lists. OpenFileByExtension makes the key and runs ReadByKey under the
 * out-of-memory guard; ReadByKey compares the key with one kind after another. Played macros,
 * settings files and refused names return before the refresh at the end. Net_Dir is set after the
 * guarded call, whether or not the file was read.
 */
#include "mainwindow/open_file_by_extension.h"

#include "core/base/edition.h"
#include "core/files/network_file_settings.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/text_case.h"
#include "macro/macro_context.h"
#include "macro/macro_runner.h"
#include "mainwindow/settings_file.h"
#include "networkfiles/network_file_reader.h"
#include "networkfiles/project_file.h"
#include "objects/cluster_file.h"
#include "objects/hierarchy_file.h"
#include "objects/partition_file.h"
#include "objects/vector_file.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"
#include "temporal/time_events_reader.h"

#include <array>
#include <cstdint>

namespace vanzo {

namespace {

bool IsNetworkKey(const std::string& key) {
    if (LargeEdition) {
        return key == "NET" || key == "MAT" || key == "DAT";
    } else {
        // The dot in ".BS" belongs to the key, because the key is cut by length and not at the
        // dot.
        static const std::array<const char*, 8> keys = {"NET", "MAT", "DAT", "KTR",
                                                        "GED", "MAC", "MOL", ".BS"};
        for (const char* k : keys)
            if (key == k)
                return true;
        return false;
    }
}

bool ReadByKey(Session& s, Dialogs& dialogs, const ObjectSelectors& selectors, MacroContext* macro,
               const std::string& key, const std::string& name) {
    if (key == "LOG" || key == "MCR") {
        if (macro == nullptr) {
            dialogs.ShowWarning(name + " not opened: logs and macro files are played from the "
                                       "Macro menu.");
            return false;
        }
        // Played with the offsets of the existing objects; the selectors are
        // refreshed by the player.
        return PlayMacroFile(*macro, name, key == "MCR");
    }
    if (key == "VNZ") {
        bool ok = ReadProjectFile(s, name);
        RefreshObjectLists(s, selectors);
        return ok;
    }
    bool ok = false;
    if (key == "CLU") {
        ok = ReadPartitionFile(s, s.PartitionList, name, s.CurrentPartition, true);
    } else if (key == "VEC") {
        ok = ReadVectorFile(s, s.VectorList, name, s.CurrentVector);
    } else if (key == (LargeEdition ? "VID" : "PER")) {
        // Permutations go through the partition reader with their own list and false as the last
        // argument. In the large edition "PER" matches no branch and ends in the warning below.
        ok = ReadPartitionFile(s, s.PermutationList, name, s.CurrentPermutation, false);
    } else if (key == "CLS") {
        ok = ReadClusterFile(s, s.ClusterList, name, s.CurrentCluster);
    } else if (key == "HIE") {
        ok = ReadHierarchyFile(s, s.HierarchyList, name, s.CurrentHierarchy);
    } else if (IsNetworkKey(key)) {
        std::uint8_t kind = 0;
        vint n1 = 0;
        ok = ReadNetworkFile(s, name, kind, n1, NetworkFileSettingsOf(s));
    } else if (!LargeEdition && key == "TIM") {
        ok = ReadTimeEventsFile(s, name);
    } else if (key == "INI") {
        return LoadIniFile(s, name);
    } else {
        dialogs.ShowWarning(name + " not accepted.\nFile extension not recognized by Vanzo.");
        return false;
    }
    // Runs after a failed read too, so the selectors match whatever the lists now hold.
    RefreshObjectLists(s, selectors);
    return ok;
}

} // namespace

std::string ExtensionKey(const std::string& name) {
    // Without the length test a name such as "a" would make size() - 3 wrap round to a huge
    // unsigned number, and substr would throw.
    return UpperCase(name.size() <= 3 ? name : name.substr(name.size() - 3));
}

bool OpenFileByExtension(Session& s, Dialogs& dialogs, const ObjectSelectors& selectors,
                         MacroContext* macro, const std::string& name) {
    // A file whose reading runs out of memory leaves nothing half made.
    bool ok = false;
    // When memory runs out the assignment inside the lambda is not reached, so ok keeps its false.
    RunCatchingOutOfMemory(
        s, [&] { ok = ReadByKey(s, dialogs, selectors, macro, ExtensionKey(name), name); });
    s.Net_Dir = name.find('/') == std::string::npos ? std::string() : FolderOf(name);
    return ok;
}

} // namespace vanzo
