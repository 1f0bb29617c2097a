// The click handlers of the Draw window's Export menu and of Draw Lines >
// Relations.
#pragma once

#include "export/picture_export.h"

namespace vanzo {

class TForm8;
class MenuItem;

// The SVG pictures without line values.
void SvgPicture(TForm8& w, PictureKind kind);
template <PictureKind Kind> void SvgItem(TForm8& w, MenuItem&) {
    SvgPicture(w, Kind);
}
// The line-value pictures need lines whose values differ.
void SvgLineValuePicture(TForm8& w, PictureKind kind);
template <PictureKind Kind> void SvgLineValueItem(TForm8& w, MenuItem&) {
    SvgLineValuePicture(w, Kind);
}
void SvgMultipleRelations(TForm8& w, MenuItem& item);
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
