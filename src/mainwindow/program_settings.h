// The program-wide values of a run that are no options of the Options
// window (those are Session::Options): the working folder and the time
// format.
#pragma once

#include <string>

namespace vanzo {

struct ProgramSettings {
    // The dialog folders (Net_Dir, Export_Dir, Macro_Dir, Model_Dir), the
    // network dialogs' filter positions, the fonts and the old-style dialog
    // switch live in the Session, where the commands, every dialog and the
    // settings file read and set them.
    std::string WorkingFolder;
    // The time format of the "Time spent" lines.
    std::string TimeFormat = "h:mm:ss";
};

} // namespace vanzo
