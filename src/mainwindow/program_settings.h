// The program-wide options of a run: folders, fonts, limits and the switches
// of the Options window, with their start-up defaults.
#pragma once

#include "core/edition.h"

#include <string>

namespace vanzo {

struct ProgramSettings {
    std::string WorkingFolder;
    std::string Net_Dir;
    std::string Export_Dir;
    std::string Macro_Dir;
    std::string Model_Dir;
    std::string FontName = "Arial";
    std::string FontMonospacedName = "Courier New";
    int FontSize = 12;
    vint MaxVerticesToDraw = 100000;
    vint LargeNetworkLimit = 100000;
    bool ReadSaveVertexLabels = true;
    bool AutoReport = false;
    double DivideByZeroResult = static_cast<double>(Infinity);
    double ZeroByZeroResult = static_cast<double>(Infinity);
    bool GedcomPGraph = true;
    bool PGraphLabels = false;
    bool BipartitePGraph = false;
    bool OreSexRelations = false;
    bool OreGodparent = false;
    bool OldStyleDialogs = false;
    // The time format of the "Time spent" lines.
    std::string TimeFormat = "h:mm:ss";
};

} // namespace vanzo
