// The definitions of the Draw window's pictures of what it shows: the
// drawing itself (DRAW) and the pictures the painter saves, bitmaps
// (BITMAP) and JPEG (JPEG), E lines. A line first sets the view from the
// objects it names (macro/draw_code_helpers.h: DefinedPictureRow), a menu
// item from the objects it chose; the run then works with the view as the
// window shows it. The large editions keep no vertex records: there the
// lines do nothing and the items are disabled.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "draw/draw_codes.h"

namespace vanzo {

class TForm8;

// Shows the window and paints what it shows (RedrawNetwork's `show`), the
// vertex mark mode held at 10 meanwhile so that window events do not redraw.
void ShowAndPaint(TForm8& w, bool show = true);

// Shows and paints the window unless DRAWWINDOW OFF is in force, then logs
// the drawing (also under DRAWWINDOW OFF).
bool RunDrawView(CommandRun& r, std::span<const double> values);

// The partition, vector, second vector, second and third partition drawn.
inline constexpr CommandDefinition DrawViewCommand{
    .code = DrawCode, .grammar = "int int int int int", .run = &RunDrawView};

// The picture the painter saves to the file (a bitmap, a JPEG picture by
// the name's ending), unless DRAWWINDOW OFF is in force; a JPEG line's
// quality and grey scale first. A name chosen in the menu's save dialog
// gets the extension when it has none and must be creatable ("It is not
// possible to write to file " and the name, false); a line's is taken as
// it is.
bool RunBitmapPicture(CommandRun& r, std::span<const double> values);
bool RunJpegPicture(CommandRun& r, std::span<const double> values);

namespace picture_params {

inline constexpr FileParam BitmapFile[] = {{.dialog = FileDialogKind::Save,
                                            .filter = "Windows bitmap (*.bmp)|*.bmp",
                                            .defaultExtension = "bmp",
                                            .lineArg = 5,
                                            .folder = FileFolder::Export,
                                            .folderKeptWhenFailed = true}};
inline constexpr FileParam JpegFile[] = {{.dialog = FileDialogKind::Save,
                                          .filter = "JPG/JPEG files (*.jpg)|*.jpg",
                                          .defaultExtension = "jpg",
                                          .lineArg = 5,
                                          .folder = FileFolder::Export,
                                          .folderKeptWhenFailed = true}};
// The quality (1 or more, at most 100) and the grey scale (1 or more) a
// JPEG line sets before the picture; 0 leaves the window's settings, with
// which the menu item runs.
inline constexpr CommandParam JpegSettings[] = {
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 6},
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 7}};

} // namespace picture_params

inline constexpr CommandDefinition BitmapPictureCommand{.code = BitmapECode,
                                                        .grammar = "int int int int int file",
                                                        .run = &RunBitmapPicture,
                                                        .files = picture_params::BitmapFile};
inline constexpr CommandDefinition JpegPictureCommand{.code = JpegECode,
                                                      .grammar = "int int int int int file int int",
                                                      .params = picture_params::JpegSettings,
                                                      .run = &RunJpegPicture,
                                                      .files = picture_params::JpegFile};

} // namespace vanzo
