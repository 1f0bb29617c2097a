// What the readers and writers of object files read of the run's options and
// state. NetworkFileSettingsOf takes it, at the start of each read or save,
// from the run's options (Session::Options).
#pragma once

#include "core/files/foreign_format_settings.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vanzo {

struct NetworkFileSettings {
    // "Read / Save Options" of the Options window.
    double LineReadingThreshold = 0;    // "Threshold"
    bool ReadSaveVertexLabels = true;   // "Read - Save vertices labels"
    bool EqualVertexLabelsCheck = true; // "Check equality of vertex descriptions by reading"
    bool EqualLineLabelsCheck = true;   // "Check equality of line descriptions by reading"
    bool SaveUnicode = false;           // "Save Files as Unicode UTF8"
    bool withBom = true;                // "With BOM"
    bool SaveVertexCoordinates = true;  // "Save coordinates of vertices"
    bool SaveCompleteVertexDescription = false; // "Save complete vertex description"

    // "Genealogies": the form in which GEDCOM files are read.
    GedcomSettings Gedcom;
    // The export options window's settings that are the GraphML keys' defaults.
    GraphMLKeyDefaults GraphMLDefaults;

    // The macro engine's flags: a played macro reads without its own
    // command frame; while recording, the log names the file "?".
    bool MacroMode = false;
    bool MacroRecording = false;

    // Puts a file first in the list of recently used files.
    std::function<void(const std::string&)> AddRecentFile;

    // The memory a network read from a file may take for its vertices, in
    // bytes; 0: what the system has available. A header asking for more is
    // refused before anything is allocated.
    std::int64_t VertexMemoryBudget = 0;
};

} // namespace vanzo

namespace vanzo {

struct Session;

// The settings of a read or write as the run's options give them now.
NetworkFileSettings NetworkFileSettingsOf(const Session& s);

} // namespace vanzo
