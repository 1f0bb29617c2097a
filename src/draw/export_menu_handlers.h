// The click handlers of the Draw window's Export menu and of Draw Lines >
// Relations.
#pragma once

#include "export/picture_export.h"

namespace vanzo {

class TForm8;
class MenuItem;

void SvgSeries(TForm8& w, MenuItem& item);
void SvgColors(TForm8& w, MenuItem& item);
void SvgGreyScale(TForm8& w, MenuItem& item);
void SvgWidths(TForm8& w, MenuItem& item);
void SvgAlsoPdf(TForm8& w, MenuItem& item);
void CopyPicture(TForm8& w, MenuItem& item);
void JpegQuality(TForm8& w, MenuItem& item);
void JpegGreyScale(TForm8& w, MenuItem& item);
void SendToVosviewerItem(TForm8& w, MenuItem& item);
void LocateVosviewer(TForm8& w, MenuItem& item);
void ShowExportOptions(TForm8& w, MenuItem& item);
void SelectProjectFile(TForm8& w, MenuItem& item);
void DrawRelations(TForm8& w, MenuItem& item);

} // namespace vanzo
