// The option values and run flags that object readers, writers and viewers
// consult. The Options window and the macro engine keep them up to date.
#pragma once

#include <string>

namespace vanzo {

struct RunOptions {
    bool SaveUnicode = false;      // "Save Files as Unicode UTF8"
    bool WithBom = false;          // "With BOM"
    bool AutoReport = false;       // "Auto Report"
    bool ScientificFormat = false; // "Use Scientific format for small/large real numbers"
    bool IgnoreMissing = false;    // "Ignore Missing Values in menu Vector and Vectors"
    bool MacroMode = false;        // a macro file is being played
    bool RecordingMacro = false;   // a macro is being recorded
    std::string NetDir;            // folder the open and save dialogs start in
};

} // namespace vanzo
