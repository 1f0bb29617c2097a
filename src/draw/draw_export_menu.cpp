// The Draw window's Export menu: the 2D pictures, VOSviewer, the 3D scenes
// (scene_export_menu.h), the export options and the project file.
#include "draw/draw_menu_rows.h"

#include "core/frame/command_frame.h"
#include "draw/draw_command_item.h"
#include "draw/draw_menu_handlers.h"
#include "draw/draw_window.h"
#include "draw/export_menu_handlers.h"
#include "draw/picture_commands.h"
#include "draw/project_append_commands.h"
#include "draw/scene_export_menu.h"
#include "draw/svg_export_command.h"
#include "platform/dialogs.h"

namespace vanzo {

namespace {

// Shorthand that keeps the table below readable; depth is the row's level in the menu tree.
constexpr DrawMenuRow Item(int depth, std::string_view name, std::string_view caption) {
    return DrawMenuRow::Item(depth, name, caption);
}

// Appends to the project file Select File chose.
constexpr DrawMenuCommand AppendToProject{.definition = &AppendToProjectFileCommand,
                                          .fileKept = "w:ProjectFile"};
// The pictures of what the window shows, saved to the file chosen; JPEG
// with the window's quality and grey scale.
constexpr DrawMenuCommand BitmapPictureItem{.definition = &BitmapPictureCommand};
// With asked = 0 no parameter dialog appears after the file is chosen: the command's parameters
// run with their remembered values, or with their proposals where nothing is kept.
constexpr DrawMenuCommand JpegPictureItem{.definition = &JpegPictureCommand, .asked = 0};
constexpr DrawMenuCommand EpsPictureItem{.definition = &EpsPictureCommand, .asked = 0};

// The SVG pictures of a kind: the line-value kinds first need the lines
// they draw (SvgLinesRefusal, said as a message); the save dialog offers
// the page forms of the kind and opens at the one the window keeps; the
// line-value style is the Options' of the line values, 1 for the multiple
// relations, else 0.
template <PictureKind K> bool SvgLinesHold(TForm8& w) {
    // The other kinds pass without a look at the network, so whether one is present is left to the
    // definition's needs.
    if (K != PictureKind::SvgLineValuesNested && K != PictureKind::SvgLineValuesClasses &&
        K != PictureKind::SvgMultipleRelations)
        return true;
    const net1* net = w.Network();
    // Ends the item without a message; the test also guards the dereference below.
    if (net == nullptr)
        return false;
    // An empty text means the lines are there. As the goesAhead step this runs before the save
    // dialog, so nobody picks a file name for a picture that is then refused.
    const std::string refused = SvgLinesRefusal(*net, K);
    if (!refused.empty())
        DialogsOf(w.S()).ShowMessage(refused);
    return refused.empty();
}
// Called as showsFile on the copy that RunDrawMenuCommand makes for each dialog, so replacing the
// filter for one kind does not affect the others.
template <PictureKind K> void SvgPageDialog(const TForm8& w, FileParam& file) {
    // The window's remembered page form serves directly as the number of the filter line, so the
    // numbering of the forms and the order of the filter lines have to agree.
    file.opensAtLine = static_cast<int>(w.Remembered.SvgForm);
    // Kinds for which HtmlOnlySvg holds get a filter with a single entry, a caption and its
    // pattern separated by "|".
    if (HtmlOnlySvg(K))
        file.filter = "HTML with SVG (*.htm)|*.htm";
}
// Fills the asks slot although it puts no question to the user. Filling it is what makes
// RunDrawMenuCommand skip the parameter dialog and leave the remembered values alone.
template <PictureKind K> bool SvgKindAndStyle(TForm8& w, std::span<double> values) {
    const DrawOptions& o = w.Options;
    // The definition needs at least two parameters, the kind first and the style second; their
    // order there must match these indexes. Other values stay as proposed or as the file filter
    // set them.
    values[0] = static_cast<double>(K);
    // The options are read when the item is clicked, so a change in the Options submenu applies to
    // the next picture.
    values[1] =
        K == PictureKind::SvgMultipleRelations ? 1
        : K == PictureKind::SvgLineValuesNested || K == PictureKind::SvgLineValuesClasses
            ? SvgLineValueStyle(o.SvgLineValueColors, o.SvgLineValueGrey, o.SvgLineValueWidths)
            : 0;
    return true;
}
// One command for each kind, differing just in the functions it points to. For SvgGeneral the path
// is: SvgLinesHold returns true at once, the save dialog opens at the remembered form,
// SvgKindAndStyle sets the kind and style 0, and the run follows. They are variables with static
// storage because DrawCommandItem takes its command as a reference template argument.
template <PictureKind K>
constexpr DrawMenuCommand SvgPictureItem{.definition = &SvgPictureCommand,
                                         .goesAhead = &SvgLinesHold<K>,
                                         .asks = &SvgKindAndStyle<K>,
                                         .showsFile = &SvgPageDialog<K>};
// The handler pointer that a row's Runs takes, so a new kind needs just a PictureKind and a row in
// the table.
template <PictureKind K> constexpr auto SvgItem = &DrawCommandItem<SvgPictureItem<K>>;

} // namespace

// The tree is given by order and depth alone: a row belongs to the nearest row above it with a
// smaller depth. "Nested Classes" at depth 5 therefore falls under "Partition" in one place and
// under "Line Values" in another, and moving a row can change its parent. Rows without Runs are
// the heads of submenus. Shows names the DrawOptions member tied to a row that switches an option.
std::span<const DrawMenuRow> DrawExportMenuRows() {
    // static, because the function returns a span, which does not own its rows; a plain local
    // array would be gone when the caller reads them.
    static constexpr DrawMenuRow rows[] = {
        Item(1, "Export1", "Export"),
        Item(2, "N2D1", "2D"),
        Item(3, "EPSPS1", "EPS/PS").Runs(&DrawCommandItem<EpsPictureItem>),
        Item(3, "SVG1", "SVG"),
        Item(4, "General1", "General").Runs(SvgItem<PictureKind::SvgGeneral>),
        Item(4, "LabelsArcsEdges1", "Labels/Arcs/Edges")
            .Runs(SvgItem<PictureKind::SvgLabelsArcsEdges>),
        Item(4, "Partition2", "Partition"),
        Item(5, "Classes1", "Classes").Runs(SvgItem<PictureKind::SvgClasses>),
        Item(5, "NestedClasses1", "Nested Classes").Runs(SvgItem<PictureKind::SvgNestedClasses>),
        Item(5, "Classes11", "Classes with semi-lines")
            .Runs(SvgItem<PictureKind::SvgClassesSemiLines>),
        Item(4, "LineValues1", "Line Values"),
        Item(5, "NestedClasses2", "Nested Classes").Runs(SvgItem<PictureKind::SvgLineValuesNested>),
        Item(5, "Classes2", "Classes").Runs(SvgItem<PictureKind::SvgLineValuesClasses>),
        Item(5, "Options2", "Options"),
        Item(6, "UseColors1", "Different Colors")
            .Runs(&ToggleSvgColors)
            .Shows<&DrawOptions::SvgLineValueColors>(),
        Item(6, "UseGrayScale1", "GreyScale")
            .Runs(&ToggleSvgGreyScale)
            .Shows<&DrawOptions::SvgLineValueGrey>(),
        Item(6, "DifferentWidths1", "Different Widths")
            .Runs(&ToggleItem)
            .Shows<&DrawOptions::SvgLineValueWidths>(),
        Item(4, "MultipleNetworks1", "Multiple Relations Network")
            .Runs(SvgItem<PictureKind::SvgMultipleRelations>),
        Item(4, "All1", "Current and all Subsequent")
            .Runs(&ToggleSvgSeries)
            .Shows<&DrawOptions::SvgSeries>(),
        Item(4, "CreatealsoPDF1", "Create PDF also")
            .Runs(&ToggleSvgAlsoPdf)
            .Shows<&DrawOptions::SvgAlsoPdf>(),
        Item(3, "JPEG1", "JPEG"),
        Item(4, "Run2", "Run").Runs(&DrawCommandItem<JpegPictureItem>),
        Item(4, "CompressionQuality1", "Compression Quality").Runs(&JpegQuality),
        Item(4, "GreyScale2", "GreyScale").Runs(&ToggleItem).Shows<&DrawOptions::JpegGreyScale>(),
        Item(3, "Bitmap1", "Bitmap").Runs(&DrawCommandItem<BitmapPictureItem>),
        Item(3, "VOSviewer1", "VOSviewer"),
        Item(4, "SendtoVosviewer1", "Send to VOSviewer").Runs(&SendToVosviewerItem),
        Item(4, "LocateVosviewer1", "Locate VOSviewer").Runs(&LocateVosviewer),
        Item(3, "CopytoClipboard1", "Copy to Clipboard  ").Runs(&CopyPicture).Key("Ctrl+C"),
        Item(2, "N3D1", "3D"),
        Item(3, "X3D1", "X3D").Runs(&DrawCommandItem<X3dSceneItem>),
        Item(3, "Kinemages1", "Kinemages"),
        Item(4, "CurrentNetwork1", "Current Network Only")
            .Runs(&DrawCommandItem<KinemageCurrentItem>),
        Item(4, "Currentandallfollowing1", "Current and all Subsequent")
            .Runs(&DrawCommandItem<KinemageSeriesItem>),
        Item(4, "Relations3", "Multiple Relations Network")
            .Runs(&DrawCommandItem<KinemageRelationsItem>),
        Item(3, "VRML1", "VRML").Runs(&DrawCommandItem<VrmlSceneItem>),
        Item(3, "MDL1", "MDL MOLfile").Runs(&DrawCommandItem<MdlMolfileItem>),
        Item(2, "Options3", "Options").Runs(&ShowExportOptions),
        Item(2, "AppendtoVanzoProjectFile1", "Append to Vanzo Project File"),
        Item(3, "Selectfile1", "Select File").Runs(&SelectProjectFile),
        Item(3, "Append1", "Append     ").Runs(&DrawCommandItem<AppendToProject>).Key("F3"),
    };
    return rows;
}

} // namespace vanzo
