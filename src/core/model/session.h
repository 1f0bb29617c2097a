// The state of one run: the object lists, the current objects and the
// counters. The program makes one Session; every test makes its own. It is
// passed explicitly to whatever reads or changes it.
#pragma once

#include "core/frame/command_hooks.h"
#include "core/frame/options_model.h"
#include "core/model/network.h"
#include "core/model/objects.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vanzo {

class Clock;
class Dialogs;
class Form;
class TForm4;
struct SettingsWindows;
class ObjectFileOutput;
struct GraphMLKeyDefaults;

struct Session {
    // Frees every object still in a list.
    ~Session();

    // Networks.
    net1* NetworkList = nullptr;
    net1* CurrentNetwork = nullptr;
    std::int32_t NetworkCounter = 1;

    // Line labels (standard edition): the list grows at its head during a run.
    linelab* LineLabelList = nullptr;
    std::vector<std::unique_ptr<linelab>> LineLabelStore;     // owns the nodes
    std::unordered_map<std::string, linelab*> LineLabelIndex; // newest node per text

    // Partitions.
    clu1* PartitionList = nullptr;
    clu1* CurrentPartition = nullptr;
    clu1* SecondPartition = nullptr;
    clu1* ThirdPartition = nullptr;
    std::int32_t PartitionCounter = 1;

    // Permutations (VertexIDs in the large editions).
    clu1* PermutationList = nullptr;
    clu1* CurrentPermutation = nullptr;
    std::int32_t PermutationCounter = 1;

    // Clusters.
    skupina* ClusterList = nullptr;
    skupina* CurrentCluster = nullptr;
    std::int32_t ClusterCounter = 1;

    // Hierarchies.
    hier* HierarchyList = nullptr;
    hier* CurrentHierarchy = nullptr;
    std::int32_t HierarchyCounter = 1;

    // Vectors.
    vec* VectorList = nullptr;
    vec* CurrentVector = nullptr;
    vec* SecondVector = nullptr;
    std::int32_t VectorCounter = 1;

    // The direction of degrees, cores and neighbourhoods (0 input, 1 output,
    // 2 all): set by the Input / Output / All menu items and by replayed
    // lines that carry it.
    std::uint8_t DirectionMode = 0;

    // The main figure the running command reported (read by the macro engine).
    double ReportedConstant = 0;
    // The constants the last command that reports constants left, first
    // constant first (Repeat Last Command and SCALARS make vectors of them).
    std::array<double, 16> ReportedConstants{};

    // ---- Macro replay
    // True while a macro file is played: replayed commands ask their
    // parameters again, proposing the logged values; readers write their
    // title as a Report line instead of opening a command.
    bool MacroMode = false;
    // Set by DRAWWINDOW OFF: layouts neither show nor redraw the Draw window.
    bool DrawWindowOff = false;

    // The command frame, log and message boxes as the object model sees them.
    CommandHooks Hooks;

    // ---- Command frame, Report, log and dialogs
    // While not 0 the frame and ReportLine do nothing (the Options window's
    // Button4.Tag; set around Repeat Last Command).
    int ReportSuppressed = 0;
    // The Options window's options, in every run (the window is a view of them).
    OptionsModel Options;
    // Monotonic milliseconds of the run's clock when the command began, and
    // of the last progress line.
    std::int64_t CommandStartTime = 0;
    std::int64_t LastProgressTime = 0;
    std::string WorkingFolder = ".";
    std::string ReportFileName;
    std::string LogFileName;
    // Saves that failed in this run (ShowWriteFailure): a macro line whose
    // save failed ends its macro, and a headless run ends with status 1.
    int FailedSaves = 0;
    // Bytes that CheckMemoryFor lets one allocation take; 0: what the
    // system has available (tests set a small figure).
    std::int64_t MemoryBudget = 0;
    bool RecordingMacro = false;
    // The folder the object open dialogs start in.
    std::string Net_Dir;
    std::string PartitionSymbols;
    // The last texts of the two-field and multi-field dialogs.
    std::array<std::string, 7> DialogValues;
    // The last line read from a text file; also the logged answer of a
    // replayed dividing-values question.
    std::string LineBuffer;
    // The output file open for the object-file writers: the project file
    // while its sections are written, or an exchange file.
    ObjectFileOutput* OutputFile = nullptr;
    // Not owned. Null Report: the frame writes nowhere; null clock: the
    // system clock; null dialogs: every question is cancelled.
    TForm4* Report = nullptr;
    Dialogs* dialogs = nullptr;
    const Clock* clock = nullptr;
    // Fills the GraphML keys' defaults from the export options window (set
    // by the program; without it they keep the window's initial values).
    std::function<void(GraphMLKeyDefaults&)> ReadGraphMLDefaults;
    // The windows the frame disables, the main window first.
    std::vector<Form*> FrameWindows;
    // Frame bookkeeping: open between begin and end; the depth of message
    // passes made by ReportLine (above 0 while a command is running).
    bool FrameOpen = false;
    int MessagePassDepth = 0;
    // "#" typed in the Report while a command runs: ends the command and,
    // in a macro, the repetitions still to come (the runner clears it).
    bool StopRequested = false;

    // ---- Values kept in the settings file (Net_Dir and PartitionSymbols
    // above belong here too)
    std::string Export_Dir;
    std::string Macro_Dir;
    std::string Model_Dir;
    std::uint8_t NetReadFilter = 1;
    std::uint8_t NetWriteFilter = 1;
    std::uint8_t EpsFilter = 1;
    int FontSize = 12;
    std::string FontName = "Arial";
    std::string FontMonospacedName = "Courier New";
    bool OldStyleDialogs = false;
    // The cluster palette orders: vertices, symbols and fonts, relations.
    std::array<std::uint8_t, 40> PartitionColors = IdentityPaletteOrder();
    std::array<std::uint8_t, 40> PartitionColors2 = IdentityPaletteOrder();
    std::array<std::uint8_t, 40> RelationColors = IdentityPaletteOrder();
    // Blockmodeling defaults (densities hold single-precision values).
    double BlockOutDensity1M = 0.5;
    double BlockDiaDensity1M = 0.75;
    double BlockOutDensity2M = 0.75;
    int BlockMinDomFunReg1M = 1;
    int BlockMinDomFunReg2M = 1;
    int BlockRepetitions1M = 100;
    int BlockRepetitions2M = 100;
    // Settings lines of windows and items the program does not hold yet,
    // by key, written back unchanged; user program records likewise.
    std::map<std::string, std::string> KeptSettingLines;
    std::vector<std::array<std::string, 3>> KeptUserPrograms;
    // The windows the settings file reads and writes (set by the program).
    SettingsWindows* IniWindows = nullptr;

    // Set by the Draw window when a click on a vertex opens the network
    // editor; cleared when the editor is opened from the Network menu.
    bool FromDrawWindowFlag = false;

    static constexpr std::array<std::uint8_t, 40> IdentityPaletteOrder() {
        std::array<std::uint8_t, 40> a{};
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = static_cast<std::uint8_t>(i);
        return a;
    }
};

} // namespace vanzo
