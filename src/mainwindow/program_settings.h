// The program-wide options of a run: folders, fonts, limits and the switches
// of the Options window, with their start-up defaults.
#pragma once

#include "core/edition.h"

#include <string>

namespace vanzo {

struct ProgramSettings {
    // The dialog folders (Net_Dir, Export_Dir, Macro_Dir, Model_Dir), the
    // network dialogs' filter positions, the fonts, the old-style dialog
    // switch, Auto Report, the large-network limit and the division results
    // live in the Session, where the commands, every dialog and the settings
    // file read and set them.
    std::string WorkingFolder;
    // Options "Threshold": lines read only above it in absolute value.
    double LineReadingThreshold = 0;
    vint MaxVerticesToDraw = 100000;
    bool ReadSaveVertexLabels = true;
    bool GedcomPGraph = true;
    bool PGraphLabels = false;
    bool BipartitePGraph = false;
    bool OreSexRelations = false;
    bool OreGodparent = false;
    // The time format of the "Time spent" lines.
    std::string TimeFormat = "h:mm:ss";
};

} // namespace vanzo
