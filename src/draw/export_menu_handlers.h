// The click handlers of the Draw window's Export menu and of Draw Lines >
// Relations.
#pragma once

#include "export/picture_export.h"

namespace vanzo {

class TForm8;
class MenuItem;

// The SVG options of the window's DrawOptions: each toggles its own.
void ToggleSvgSeries(TForm8& w, MenuItem& item);
void ToggleSvgColors(TForm8& w, MenuItem& item);
void ToggleSvgGreyScale(TForm8& w, MenuItem& item);
void ToggleSvgAlsoPdf(TForm8& w, MenuItem& item);
void CopyPicture(TForm8& w, MenuItem& item);
void JpegQuality(TForm8& w, MenuItem& item);
void SendToVosviewerItem(TForm8& w, MenuItem& item);
void LocateVosviewer(TForm8& w, MenuItem& item);
void ShowExportOptions(TForm8& w, MenuItem& item);
void SelectProjectFile(TForm8& w, MenuItem& item);
void DrawRelations(TForm8& w, MenuItem& item);

} // namespace vanzo
