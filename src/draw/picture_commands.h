// The definitions of the Draw window's pictures of what it shows: the
// pictures the painter saves, bitmaps (BITMAP) and JPEG (JPEG), and the
// EPS/PS (EPS) and SVG (SVG) pictures, E lines. A line first sets the view
// from the objects it names (macro/draw_code_helpers.h: DefinedPictureRow),
// the menu item saves the view the window shows; the run then works with
// the view as the window shows it (draw/draw_view_commands.h draws it). The
// large editions keep no vertex records: there the lines do nothing.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "export/picture_export.h"

namespace vanzo {

class TForm8;

// The picture the painter saves to the file (a bitmap, a JPEG picture by
// the name's ending), unless DRAWWINDOW OFF is in force; a JPEG line's
// quality and grey scale first. A name chosen in the menu's save dialog
// gets the extension when it has none and must be creatable ("It is not
// possible to write to file " and the name, false); a line's is taken as
// it is.
bool RunBitmapPicture(CommandRun& r, std::span<const double> values);
bool RunJpegPicture(CommandRun& r, std::span<const double> values);
// The EPS/PS picture of the view with the export options; false when it
// could not be written. The kind is the save dialog's filter line, kept as
// the session's EpsFilter; a line draws the kind last chosen.
bool RunEpsPicture(CommandRun& r, std::span<const double> values);

// The SVG picture of the view: the kind (1 to 8) and the line-value style
// (0 to 6) are the line's, or the menu item's kind and its options; other
// numbers are refused with "Wrong SVG kind or line value style: " and the
// line. The line-value kinds refuse a network without lines, and those of
// classes one whose line values are all equal (SvgLinesRefusal). The page
// form is the save dialog's filter line, kept by the window unless the kind
// offers only the HTML page; a line draws the form last kept. The menu's
// name gets its ending (SvgPictureName), its class partition is chosen by
// the kind (SvgClassPartition, with a message when it is a second one) and
// with "Current and all Subsequent" it writes the series; a line writes one
// picture to its name as it is, its classes from the second partition when
// the window shows one.
bool RunSvgPicture(CommandRun& r, std::span<const double> values);

// The arguments of a picture of what the window shows: its partition,
// vectors, labels, lines, page and vertex size.
PictureExportArgs ViewPictureArgs(const TForm8& w);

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

// The kind: the filter line chosen, 0 on a line (the session's).
inline constexpr double EpsKindOfFilter[] = {1, 2, 3, 4, 5, 6};
inline constexpr CommandParam EpsKind[] = {
    {.kind = ParamKind::Whole, .ranged = false, .offLine = true}};
inline constexpr FileParam EpsFile[] = {
    {.dialog = FileDialogKind::Save,
     .filter = "EPS - WYSIWYG (*.eps)|*.eps|EPS - Clip (*.eps)|*.eps|EPS - NoClip "
               "(*.eps)|*.eps|PS - WYSIWYG (*.ps)|*.ps|PS - Clip (*.ps)|*.ps|PS - NoClip "
               "(*.ps)|*.ps",
     .lineArg = 5,
     .folder = FileFolder::Export,
     .folderKeptWhenFailed = true,
     .filterValues = EpsKindOfFilter,
     .filterParam = 0,
     .opensAtEpsFilter = true}};

// The kind, the line-value style and the page form: the filter line
// chosen, 0 on a line (the window's).
inline constexpr double SvgPageOfFilter[] = {1, 2};
inline constexpr CommandParam SvgSettings[] = {
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 6},
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 7},
    {.kind = ParamKind::Whole, .ranged = false, .offLine = true}};
inline constexpr FileParam SvgFile[] = {
    {.dialog = FileDialogKind::Save,
     .filter = "HTML with SVG (*.htm)|*.htm|SVG with Controls (*.svg)|*.svg",
     .lineArg = 5,
     .folder = FileFolder::Export,
     .folderKeptWhenFailed = true,
     .filterValues = SvgPageOfFilter,
     .filterParam = 2}};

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

inline constexpr CommandDefinition EpsPictureCommand{.code = EpsPictureCode,
                                                     .grammar = "int int int int int file",
                                                     .params = picture_params::EpsKind,
                                                     .run = &RunEpsPicture,
                                                     .files = picture_params::EpsFile};

inline constexpr CommandDefinition SvgPictureCommand{.code = SvgPictureCode,
                                                     .grammar = "int int int int int file int int",
                                                     .params = picture_params::SvgSettings,
                                                     .run = &RunSvgPicture,
                                                     .files = picture_params::SvgFile};

} // namespace vanzo
