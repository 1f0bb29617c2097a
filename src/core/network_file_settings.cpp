/*
 * Collects what network file reading and saving need from a session, taking the state of the
 * option controls where these exist and the session's own values otherwise.
 */
#include "core/network_file_settings.h"

#include "core/number_text.h"
#include "core/session.h"

namespace vanzo {

NetworkFileSettings NetworkFileSettingsOf(const Session& s) {
    NetworkFileSettings settings;
    settings.MacroMode = s.MacroMode;
    settings.MacroRecording = s.RecordingMacro;
    settings.AddRecentFile = s.Hooks.AddRecentFile;
    const FileOptionControls* c = s.FileOptions;
    // Without option controls just the two Unicode settings are added from the session; the
    // others, the Gedcom ones included, keep the defaults of NetworkFileSettings.
    if (c == nullptr) {
        settings.SaveUnicode = s.SaveUnicode;
        settings.withBom = s.withBom;
        return settings;
    }
    settings.LineReadingThreshold = StringToDouble(c->LineReadingThreshold.Text);
    settings.ReadSaveVertexLabels = c->ReadSaveVertexLabels.Checked;
    settings.SaveVertexCoordinates = c->SaveVertexCoordinates.Checked;
    settings.SaveCompleteVertexDescription = c->SaveCompleteVertexDescription.Checked;
    settings.EqualVertexLabelsCheck = c->EqualVertexLabelsCheck.Checked;
    settings.EqualLineLabelsCheck = c->EqualLineLabelsCheck.Checked;
    // With controls present these two come from the check boxes, and the session's own SaveUnicode
    // and withBom are not consulted.
    settings.SaveUnicode = c->SaveUnicode.Checked;
    settings.withBom = c->withBom.Checked;
    settings.Gedcom.GedcomAsPGraph = c->GedcomAsPGraph.Checked;
    settings.Gedcom.BipartitePGraph = c->BipartitePGraph.Checked;
    settings.Gedcom.OreSexRelations = c->OreSexRelations.Checked;
    settings.Gedcom.OreGodparents = c->OreGodparents.Checked;
    settings.Gedcom.PGraphWithLabels = c->PGraphWithLabels.Checked;
    return settings;
}

} // namespace vanzo
