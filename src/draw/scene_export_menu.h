// The Draw window's Export > 3D commands: VRML, X3D, MDL MOLfile and the
// three Kinemage commands, with their save dialogs and questions.
#pragma once

#include "export/kinemage_writer.h"

namespace vanzo {

class TForm8;

void ConnectSceneExportMenu(TForm8& w);

void ExportVrmlCommand(TForm8& w, bool x3d);
void ExportMdlCommand(TForm8& w);
void RunKinemageExport(TForm8& w, KinemageScope scope);

} // namespace vanzo
