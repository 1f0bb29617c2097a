/*
 * Copies the session's options and state into one plain value, so a read or save works from its
 * own settings and not from the live session. Later option changes do not reach a copy already
 * taken.
 */
#include "core/files/network_file_settings.h"

#include "core/frame/session.h"

namespace vanzo {

NetworkFileSettings NetworkFileSettingsOf(const Session& s) {
    NetworkFileSettings settings;
    settings.MacroMode = s.MacroMode;
    settings.MacroRecording = s.RecordingMacro;
    settings.AddRecentFile = s.Hooks.AddRecentFile;
    settings.VertexMemoryBudget = s.MemoryBudget;
    const OptionsModel& o = s.Options;
    settings.LineReadingThreshold = o.LineReadingThreshold;
    settings.ReadSaveVertexLabels = o.ReadSaveVertexLabels;
    settings.SaveVertexCoordinates = o.SaveVertexCoordinates;
    settings.SaveCompleteVertexDescription = o.SaveCompleteVertexDescription;
    settings.EqualVertexLabelsCheck = o.EqualVertexLabelsCheck;
    settings.EqualLineLabelsCheck = o.EqualLineLabelsCheck;
    settings.SaveUnicode = o.SaveUnicode;
    settings.withBom = o.withBom;
    settings.Gedcom.GedcomAsPGraph = o.GedcomPGraph;
    settings.Gedcom.BipartitePGraph = o.BipartitePGraph;
    settings.Gedcom.OreSexRelations = o.OreSexRelations;
    settings.Gedcom.OreGodparents = o.OreGodparent;
    settings.Gedcom.PGraphWithLabels = o.PGraphLabels;
    // The hook is optional: when it is not set, the GraphML defaults keep the values they were
    // constructed with.
    if (s.ReadGraphMLDefaults)
        s.ReadGraphMLDefaults(settings.GraphMLDefaults);
    return settings;
}

} // namespace vanzo
