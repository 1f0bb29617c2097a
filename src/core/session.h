// The state of one run: the object lists, the current objects and the
// counters. The program makes one Session; every test makes its own. It is
// passed explicitly to whatever reads or changes it.
#pragma once

#include "core/command_hooks.h"
#include "core/network.h"
#include "core/objects.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vanzo {

class Clock;
class Dialogs;
class Form;
class TForm4;
class TextFileWriter;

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

    // The main figure the running command reported (read by the macro engine).
    double ReportedConstant = 0;

    // The command frame, log and message boxes as the object model sees them.
    CommandHooks Hooks;

    // ---- Command frame, Report, log and dialogs
    // While not 0 the frame and ReportLine do nothing (the Options window's
    // Button4.Tag; set around Repeat Last Command).
    int ReportSuppressed = 0;
    bool AutoReport = false;       // Options "Auto Report"
    bool withBom = false;          // Options "With BOM"
    bool ScientificFormat = false; // Options "Use Scientific format ..."
    int LabelLength = 10;          // Options "Label length"
    bool IgnoreMissing = false;    // Options IgnoreMissing
    // Monotonic milliseconds of the run's clock when the command began, and
    // of the last progress line.
    std::int64_t CommandStartTime = 0;
    std::int64_t LastProgressTime = 0;
    std::string WorkingFolder = ".";
    std::string ReportFileName;
    std::string LogFileName;
    bool RecordingMacro = false;
    std::string PartitionSymbols;
    // The last texts of the two-field and multi-field dialogs.
    std::array<std::string, 7> DialogValues;
    // The last line read from a text file; also the logged answer of a
    // replayed dividing-values question.
    std::string LineBuffer;
    // The open output file of the object-file writers (WriteOutputLine).
    TextFileWriter* OutputFile = nullptr;
    // Not owned. Null Report: the frame writes nowhere; null clock: the
    // system clock; null dialogs: every question is cancelled.
    TForm4* Report = nullptr;
    Dialogs* dialogs = nullptr;
    const Clock* clock = nullptr;
    // The windows the frame disables, the main window first.
    std::vector<Form*> FrameWindows;
    // Frame bookkeeping: open between begin and end; the depth of message
    // passes made by ReportLine (above 0 while a command is running).
    bool FrameOpen = false;
    int MessagePassDepth = 0;
};

} // namespace vanzo
