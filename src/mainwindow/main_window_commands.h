// The commands of other parts of the program that the main window's panels
// and File menu call: reading, saving, editing, reporting on, viewing and
// disposing the objects of each kind, the start-up replay and opening files.
// An empty slot means the command is not part of this build: its button does
// nothing and its menu item is disabled.
#pragma once

#include "core/model/network.h"
#include "core/model/objects.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vanzo {

// The six kinds in the order of the main window's panels.
enum class ObjectKind { Network, Partition, Vector, Permutation, Cluster, Hierarchy };
inline constexpr int ObjectKindCount = 6;

struct KindCommands {
    std::function<void()> Read;
    std::function<void()> Save;
    // View/Edit of the current object (called only when it exists).
    std::function<void()> Edit;
    // The Info report of the current object (called only when it exists).
    std::function<void()> Info;
    // Asks and, on Yes, disposes the current object with its log line, the
    // list's first object becoming current; false on No.
    std::function<bool()> AskDispose;
};

struct MainWindowCommands {
    std::array<KindCommands, ObjectKindCount> kinds;
    KindCommands& operator[](ObjectKind k) { return kinds[static_cast<int>(k)]; }
    const KindCommands& operator[](ObjectKind k) const { return kinds[static_cast<int>(k)]; }

    // The viewers the selectors' double clicks call.
    std::function<void(net1&)> ViewNetwork;
    std::function<void(clu1&)> ViewPartition;
    std::function<void(clu1&)> ViewPermutation;
    std::function<void(vec&)> ViewVector;
    std::function<void(skupina&)> ViewCluster;
    std::function<void(hier&)> EditHierarchy;

    // Replays a log file at start-up (offsets of every kind zero); false when
    // it ended abnormally.
    std::function<bool(const std::string&)> RunMacro;
    // Refills every selector from the lists after a replay.
    std::function<void()> RefreshObjectLists;
    // Opens one file by its extension, as if dropped on the main window;
    // false when it could not be opened.
    std::function<bool(const std::string&)> OpenFileByExtension;
    // Reads and writes the settings file "vanzo.ini" (full path given).
    std::function<void(const std::string&)> ReadMainWindowSettings;
    std::function<bool(const std::string&)> WriteIniFile;

    // File > Vanzo Project File > Read and Save, File > Ini File > Load and
    // Save, and File > VertexID > Save to NET File as Vertex Labels.
    std::function<void()> ReadProject;
    std::function<void()> SaveProject;
    std::function<void()> LoadIni;
    std::function<void()> SaveIni;
    std::function<void()> SaveVertexIdLabels;
    // File > Network > Read Time Events and Save as Time Events.
    std::function<void()> ReadTimeEvents;
    std::function<void()> SaveTimeEvents;
    // Network > Create Partition > Blockmodeling*: prepares and shows the
    // blockmodeling window of the network's kind, hiding the other one.
    std::function<void(bool twoMode, bool randomStart)> OpenBlockmodeling;
    // The run of that window with its state (the replayed BLOCKMODEL1M/2M lines).
    std::function<bool(bool twoMode)> RunBlockModel;
};

} // namespace vanzo
