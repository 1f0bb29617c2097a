#include "core/network_file_settings.h"

#include "core/session.h"

namespace vanzo {

NetworkFileSettings NetworkFileSettingsOf(const Session& s) {
    NetworkFileSettings settings;
    settings.SaveUnicode = s.SaveUnicode;
    settings.withBom = s.withBom;
    settings.MacroMode = s.MacroMode;
    settings.MacroRecording = s.RecordingMacro;
    settings.AddRecentFile = s.Hooks.AddRecentFile;
    return settings;
}

} // namespace vanzo
