// The Draw window's Options menu: what the picture marks and how, sizes,
// colours and themes, symbols, line values, redraws, transforms,
// Previous/Next and the layout interrupts.
#include "draw/draw_menu_rows.h"

#include "draw/draw_command_item.h"
#include "draw/draw_menu_handlers.h"
#include "draw/draw_window.h"
#include "draw/export_menu_handlers.h"
#include "draw/layout_menu_handlers.h"
#include "layout/layout_transform_commands.h"

namespace vanzo {

namespace {

// Describes a menu as a constant table: each row has a depth, a name and a caption, and may chain
// a handler through Runs and a DrawOptions member through Shows or ShowsChoice. The tree has no
// pointers, since a row belongs to the nearest row above it with a smaller depth, so the order of
// the rows is part of the data. The Transform rows take a second path, where the handler is
// DrawCommandItem instantiated with one of the DrawMenuCommand constants, which tie a layout
// command to the way it is asked. DrawOptionsMenuRows hands the table out as a span over one
// shared, read-only copy.
constexpr DrawMenuRow Item(int depth, std::string_view name, std::string_view caption) {
    // The forwarding has to stay constexpr, because the table is a constexpr array and a helper
    // that runs at run time would stop it from compiling. Names and captions travel as views that
    // own no text; the rows pass string literals, whose storage lasts as long as the program.
    return DrawMenuRow::Item(depth, name, caption);
}

// A free function, so that its address can be kept in a constexpr command. ResizeClusters stores
// it as its windowHolds condition, and the signature has to go on matching that member.
bool ShowsPartition(const TForm8& w) {
    // The flag is read from the window at each call, so the constant holds no copy that could go
    // stale. RedrawNetwork clears PartitionShown when there is no current partition or its
    // dimension differs from that of the network, and the condition then fails too.
    return w.PartitionShown;
}

// These commands are template arguments of DrawCommandItem, so each must be a compile-time
// constant with a name of its own. Every instantiation is a separate function, which lets a row
// hold a plain function pointer with no captured state. Members not named in the braces keep the
// defaults of DrawMenuCommand.
constexpr DrawMenuCommand FitPerAxis{.definition = &FitAreaPerAxisCommand};
// Differs from FitPerAxis in the definition alone. The row captioned max(x,y,z) uses this constant
// and the row max(x),max(y),max(z) uses FitPerAxis; the two have the same type, so swapping them
// would still compile and leave each caption on the wrong command.
constexpr DrawMenuCommand FitKeepAspect{.definition = &FitAreaKeepAspectCommand};
// Resize, Translate and Rotate set untilAccepted, and the other commands leave it at its default.
// Designated initialisers must follow the order in which the members are declared, so a new one
// cannot be put in at any place: definition comes first, untilAccepted after it, and turnsSign
// after that.
constexpr DrawMenuCommand Resize{.definition = &ResizeLayoutCommand, .untilAccepted = true};
// Has the same flags as Resize but, unlike Rotate, leaves turnsSign at its default, so the values
// asked here get no special treatment of sign from this constant.
constexpr DrawMenuCommand Translate{.definition = &TranslateLayoutCommand, .untilAccepted = true};
// Sets the definition and nothing else: there is no asks function, no windowHolds condition and no
// flag.
constexpr DrawMenuCommand Reflect{.definition = &ReflectYCommand};
// The value matters to the painter. A vertex with z = 0.5 is not below the 0.4999 split in
// RedrawNetwork, so it is drawn after the lines, and not below 0.499 either, so DrawVertex does
// not turn its label grey.
constexpr DrawMenuCommand HalfZ{.definition = &ZToHalfCommand};
// The dialog asks the angle on the screen.
constexpr DrawMenuCommand Rotate{
    .definition = &RotateLayoutCommand, .untilAccepted = true, .turnsSign = true};
// The one command here with a windowHolds condition. UpdateViewMenus ties the visibility of
// ResizeClusters1 to the same PartitionShown flag, together with the zoom, so a change to what
// counts as a shown partition has to be followed in both places.
constexpr DrawMenuCommand ResizeClusters{.definition = &ResizeClusterAreasCommand,
                                         .windowHolds = &ShowsPartition};
// The lenses' items ask the focus and the amount with a preview.
template <bool Cartesian> bool FishEyeAsked(TForm8& w, std::span<double> values) {
    // Cartesian is a template parameter, not an argument, so that FishEyeAsked<true> and
    // FishEyeAsked<false> are two functions of one signature and either address fits the asks
    // member. The span refers to the caller's own doubles, so values written through it reach the
    // caller without a copy, and the bool of AskFishEye is passed on unchanged.
    return w.AskFishEye(Cartesian, values);
}
// The template argument and the definition have to agree: true goes with FishEyeCartesianCommand.
// The compiler cannot notice a mismatch, because both instantiations of FishEyeAsked have the same
// type.
constexpr DrawMenuCommand FishEyeCartesianItem{.definition = &FishEyeCartesianCommand,
                                               .asks = &FishEyeAsked<true>};
// The counterpart with false. Both lens items leave untilAccepted at its default and rely on their
// asks function for the values.
constexpr DrawMenuCommand FishEyePolarItem{.definition = &FishEyePolarCommand,
                                           .asks = &FishEyeAsked<false>};

} // namespace

// Returns the same rows at each call, and the caller neither owns nor frees them. The result is
// read from top to bottom with the depths: Options, Colors, Font, Vertices and Select stand at
// depths 1 to 5, and the following row Lines at depth 4 closes Vertices and becomes its sibling
// under Font. Moving a row without the deeper rows below it would therefore hang those under
// another parent.
std::span<const DrawMenuRow> DrawOptionsMenuRows() {
    // The array must be static, because the returned span points into it and would dangle if it
    // were an ordinary local. Captions repeat, for example Select and No, so rows are told apart
    // by name: Select1 to Select7 are seven different items. Some names, such as
    // SecondPartitionforFont1 and UseThirdPartitionforFontSize1, are also members of TForm8 that
    // the painter reads. Rows that give ShowsChoice the same member with different values form one
    // exclusive group, and each such group has exactly one row with Checked.
    static constexpr DrawMenuRow rows[] = {
        Item(1, "Options1", "Options"),
        Item(2, "MarkVerticesUsing1", "Mark Vertices Using"),
        Item(3, "Labels2", "Labels")
            .Runs(&MarkVerticesItem<MarkMode::Labels>)
            .Checked()
            .ShowsChoice<&DrawOptions::MarkVerticesUsing, MarkMode::Labels>(),
        Item(3, "Number1", "Numbers")
            .Runs(&MarkVerticesItem<MarkMode::Numbers>)
            .ShowsChoice<&DrawOptions::MarkVerticesUsing, MarkMode::Numbers>(),
        Item(3, "No1", "No Labels")
            .Runs(&MarkVerticesItem<MarkMode::NoLabels>)
            .ShowsChoice<&DrawOptions::MarkVerticesUsing, MarkMode::NoLabels>(),
        Item(3, "NoLabelsnoArrows1", "No Labels no Arrows")
            .Runs(&MarkVerticesItem<MarkMode::NoLabelsNoArrows>)
            .ShowsChoice<&DrawOptions::MarkVerticesUsing, MarkMode::NoLabelsNoArrows>(),
        Item(3, "SelectedGroup1", "Mark Cluster Only")
            .Runs(&ToggleAndRedraw)
            .Shows<&DrawOptions::MarkClusterOnly>(),
        Item(3, "VectorValues1", "Vector Values")
            .Runs(&ToggleAndRedraw)
            .Shows<&DrawOptions::MarkVectorValues>(),
        Item(3, "PartitionClasses1", "Clusters of Second Partition")
            .Runs(&SecondPartitionClusters)
            .Shows<&DrawOptions::MarkSecondPartitionClusters>(),
        Item(3, "ShapesBelongingtoPartitionClusters1", "Cluster Symbols of Second Partition")
            .Runs(&SecondPartitionSymbols)
            .Shows<&DrawOptions::MarkSecondPartitionSymbols>(),
        Item(3, "LabelsasTooltips1", "Labels as Tooltips")
            .Runs(&LabelsAsTooltips)
            .Shows<&DrawOptions::LabelsAsTooltips>(),
        Item(3, "CenterLabels", "Labels Centered")
            .Runs(&ToggleAndRedraw)
            .Shows<&DrawOptions::LabelsCentered>(),
        Item(2, "Lines3", "Lines"),
        Item(3, "DrawLines1", "Draw Lines"),
        Item(4, "Edges2", "Edges")
            .Runs(&ToggleAndRedraw)
            .Checked()
            .Shows<&DrawOptions::DrawEdges>(),
        Item(4, "Arcs1", "Arcs").Runs(&ToggleAndRedraw).Checked().Shows<&DrawOptions::DrawArcs>(),
        Item(4, "Relations2", "Relations").Runs(&DrawRelations),
        Item(3, "MarkLines1", "Mark Lines"),
        Item(4, "No3", "No")
            .Runs(&MarkLinesWith)
            .Checked()
            .ShowsChoice<&DrawOptions::MarkLines, LineMarks::No>(),
        Item(4, "withLabels1", "with Labels")
            .Runs(&MarkLinesWith)
            .ShowsChoice<&DrawOptions::MarkLines, LineMarks::Labels>(),
        Item(4, "withValues1", "with Values")
            .Runs(&MarkLinesWith)
            .ShowsChoice<&DrawOptions::MarkLines, LineMarks::Values>(),
        Item(3, "DifferentWidths2", "Different Widths")
            .Runs(&DifferentLineWidths)
            .Shows<&DrawOptions::DifferentWidths>(),
        Item(3, "Greyscale1", "GreyScale").Runs(&ToggleAndRedraw).Shows<&DrawOptions::GreyScale>(),
        Item(2, "Size1", "Size"),
        Item(3, "ofVertices1", "of Vertices")
            .Runs(&AskVertexSize)
            .Shows<&DrawOptions::AutoVertexSize>(),
        Item(3, "Realsizes1", "of Vertices Defined in Input File")
            .Runs(&ToggleAndRedraw)
            .Shows<&DrawOptions::VertexSizesFromFile>(),
        Item(3, "ofVerticesBorder1", "of Vertices Border").Runs(&AskVertexBorderWidth),
        Item(3, "ofLines1", "of Lines").Runs(&AskLineWidth),
        Item(3, "ofArrows2", "of Arrows").Runs(&AskArrowSize),
        Item(3, "ofFont1", "of Font"),
        Item(4, "Select6", "Select").Runs(&AskFontSize),
        Item(4, "UseThirdPartitionforFontSize1", "Use Third Partition for FontSize")
            .Runs(&ThirdPartitionFontSize)
            .Shows<&DrawOptions::FontSizeByThirdPartition>(),
        Item(4, "BoldFace1", "BoldFace")
            .Runs(&ToggleAndRedraw)
            .Checked()
            .Shows<&DrawOptions::BoldLabels>(),
        Item(3, "ofSymbols1", "of Symbols"),
        Item(4, "Select7", "Select").Runs(&AskSymbolSize),
        Item(4, "BoldFace2", "BoldFace").Runs(&ToggleAndRedraw).Shows<&DrawOptions::BoldSymbols>(),
        Item(3, "Default1", "Default").Runs(&DefaultSizesItem),
        Item(2, "Colors1", "Colors"),
        Item(3, "BackGround1", "BackGround").Runs(&ChooseBackgroundColor),
        Item(3, "Vertices1", "Vertices"),
        Item(4, "Select1", "Select")
            .Runs(&ChooseVertexColor)
            .Checked()
            .ShowsChoice<&DrawOptions::VertexColorsFromFile, false>(),
        Item(4, "DefinedonInputFile1", "As Defined on Input File")
            .Runs(&VertexColorFromFile)
            .ShowsChoice<&DrawOptions::VertexColorsFromFile, true>(),
        Item(3, "VerticesBorder1", "Vertices Border"),
        Item(4, "Select4", "Select")
            .Runs(&ChooseVertexBorderColor)
            .Checked()
            .ShowsChoice<&DrawOptions::VertexBorderColorsFromFile, false>(),
        Item(4, "AsDefinedonInputFile1", "As Defined on Input File")
            .Runs(&VertexBorderColorFromFile)
            .ShowsChoice<&DrawOptions::VertexBorderColorsFromFile, true>(),
        Item(3, "Edges1", "Edges"),
        Item(4, "Select2", "Select")
            .Runs(&ChooseEdgeColor)
            .Checked()
            .ShowsChoiceOtherwise<&DrawOptions::EdgeColorsFrom, LineColorSource::Select,
                                  LineColorSource::InputFile, LineColorSource::RelationNumber>(),
        Item(4, "DefinedonInputFile3", "As Defined on Input File")
            .Runs(&LineColorItem<true, LineColorSource::InputFile>)
            .ShowsChoice<&DrawOptions::EdgeColorsFrom, LineColorSource::InputFile>(),
        Item(4, "RelationNumber1", "Relation Number")
            .Runs(&LineColorItem<true, LineColorSource::RelationNumber>)
            .ShowsChoice<&DrawOptions::EdgeColorsFrom, LineColorSource::RelationNumber>(),
        Item(3, "Lines1", "Arcs"),
        Item(4, "Select3", "Select")
            .Runs(&ChooseArcColor)
            .Checked()
            .ShowsChoiceOtherwise<&DrawOptions::ArcColorsFrom, LineColorSource::Select,
                                  LineColorSource::InputFile, LineColorSource::RelationNumber>(),
        Item(4, "DefinedonInputFile2", "As Defined on Input File")
            .Runs(&LineColorItem<false, LineColorSource::InputFile>)
            .ShowsChoice<&DrawOptions::ArcColorsFrom, LineColorSource::InputFile>(),
        Item(4, "RelationNumber2", "Relation Number")
            .Runs(&LineColorItem<false, LineColorSource::RelationNumber>)
            .ShowsChoice<&DrawOptions::ArcColorsFrom, LineColorSource::RelationNumber>(),
        Item(3, "Font3", "Font"),
        Item(4, "Vertices3", "Vertices"),
        Item(5, "Select5", "Select").Runs(&ChooseFontColor),
        Item(5, "SecondPartitionforFont1", "Use Second Partition for FontColor")
            .Runs(&SecondPartitionFont)
            .Shows<&DrawOptions::FontColorBySecondPartition>(),
        Item(4, "Lines2", "Lines").Runs(&ChooseLineFontColor),
        Item(3, "PartitionColors1", "Partition Colors"),
        Item(4, "Vertices2", "for Vertices").Runs(&ColorPageItem<ColorPage::Vertices>),
        Item(4, "Font2", "for Symbols / Font").Runs(&ColorPageItem<ColorPage::SymbolsFont>),
        Item(3, "RelationColors1", "Relation Colors").Runs(&ColorPageItem<ColorPage::Relations>),
        Item(3, "UseThirdPartitionforColorofSymbols1", "Use Third Partition for Symbol Color")
            .Runs(&ThirdPartitionSymbolColor)
            .Hidden()
            .Shows<&DrawOptions::SymbolColorByThirdPartition>(),
        Item(3, "Themes1", "Themes"),
        Item(4, "Default2", "Light Background").Runs(&ThemeItem<DrawTheme::LightBackground>),
        Item(4, "DefaultDarkBackground1", "Dark Background")
            .Runs(&ThemeItem<DrawTheme::DarkBackground>),
        Item(4, "DefaultWhiteBackground1", "Black on White")
            .Runs(&ThemeItem<DrawTheme::BlackOnWhite>),
        Item(4, "Blackboard1", "White on Black").Runs(&ThemeItem<DrawTheme::WhiteOnBlack>),
        Item(2, "SymbolsforPartitionClusters1", "Symbols for Partition Clusters"),
        Item(3, "Change1", "Change").Runs(&ChangeSymbols),
        Item(3, "ChangeSingleSymbol1", "Change Single Symbol").Runs(&ChangeSingleSymbol),
        Item(3, "Degault1", "Default").Runs(&DefaultSymbols),
        Item(3, "Display1", "Display").Runs(&DisplaySymbols),
        Item(2, "ValuesofLines1", "Values of Lines"),
        Item(3, "Forget2", "Forget")
            .Runs(&CheckRadioItem)
            .Checked()
            .ShowsChoice<&DrawOptions::LineValues, LineValueKind::Forget>(),
        Item(3, "Similarities2", "Similarities")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::LineValues, LineValueKind::Similarities>(),
        Item(3, "Dissimilarities1", "Dissimilarities")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::LineValues, LineValueKind::Dissimilarities>(),
        Item(2, "Layout2", "Layout"),
        Item(3, "Redraw2", "Redraw"),
        Item(4, "Redrawduringmoving1", "during Vertex Moving")
            .Runs(&ToggleItem)
            .Checked()
            .Shows<&DrawOptions::RedrawDuringMoving>(),
        Item(4, "aftermoving1", "after Vertex Moving")
            .Runs(&ToggleItem)
            .Checked()
            .Shows<&DrawOptions::RedrawAfterMoving>(),
        Item(4, "onpaint1", "on Layout Paint")
            .Runs(&ToggleItem)
            .Checked()
            .Shows<&DrawOptions::RedrawOnPaint>(),
        Item(4, "onResized1", "on Layout Resized")
            .Runs(&ToggleItem)
            .Checked()
            .Shows<&DrawOptions::RedrawOnResize>(),
        Item(4, "RenderingRefreshPeriod", "Rendering Refresh Period: without Refreshes")
            .Runs(&AskRefreshPeriod),
        Item(3, "RealProportions1", "Real xy Proportions")
            .Runs(&ToggleItem)
            .Shows<&DrawOptions::RealProportions>(),
        Item(3, "Arrowsinthemiddle1", "Arrows in the Middle")
            .Runs(&ToggleAndRedraw)
            .Shows<&DrawOptions::ArrowsInTheMiddle>(),
        Item(3, "SizeofVertex01", "Size of Vertex 0"),
        Item(4, "Drawvertex1", "Hide Vertex")
            .Runs(&ToggleAndRedraw)
            .Shows<&DrawOptions::HideVertexZero>(),
        Item(4, "Dreaattachedlines1", "Hide Attached Lines")
            .Runs(&ToggleAndRedraw)
            .Shows<&DrawOptions::HideAttachedLines>(),
        Item(3, "LabelswithTransparentBackGround1", "Labels with Transparent BackGround")
            .Checked()
            .Shows<&DrawOptions::TransparentLabels>(),
        Item(3, "DecimalPlaces1", "Decimal Places").Runs(&AskDecimalPlaces),
        Item(3, "ShowSubLabel1", "Show SubLabel").Runs(&ShowSubLabel),
        Item(2, "Transform1", "Transform"),
        Item(3, "FitArea1", "Fit Area"),
        Item(4, "maxxmaxymaxz1", "max(x),max(y),max(z)").Runs(&DrawCommandItem<FitPerAxis>),
        Item(4, "maxxyz1", "max(x,y,z)").Runs(&DrawCommandItem<FitKeepAspect>),
        Item(3, "Resize1", "Resize").Runs(&DrawCommandItem<Resize>),
        Item(3, "Translate1", "Translate").Runs(&DrawCommandItem<Translate>),
        Item(3, "Reflect1", "Reflect y axis").Runs(&DrawCommandItem<Reflect>),
        Item(3, "Setzcoordinateto051", "Set z-coordinate to 0.5").Runs(&DrawCommandItem<HalfZ>),
        Item(3, "Rotate1", "Rotate 2D").Runs(&DrawCommandItem<Rotate>),
        Item(3, "ResizeClusters1", "Resize Clusters Area").Runs(&DrawCommandItem<ResizeClusters>),
        Item(3, "FishEye2", "FishEye"),
        Item(4, "Cartesian1", "Cartesian").Runs(&DrawCommandItem<FishEyeCartesianItem>),
        Item(4, "Polar1", "Polar").Runs(&DrawCommandItem<FishEyePolarItem>),
        Item(2, "PreviousNext1", "Previous/Next"),
        Item(3, "Maxnumber1", "Max. number: 1").Runs(&MaxNumberItem),
        Item(3, "Wait1", "Seconds to wait: 0").Runs(&SecondsToWaitItem),
        Item(3, "OptimizeLayouts1", "Optimize Layouts"),
        Item(4, "KamadaKawai1", "Kamada-Kawai")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::LayoutAfterStep, StepLayout::KamadaKawai>(),
        Item(4, "FruchtRein2D1", "2D Frucht. Rein.")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::LayoutAfterStep, StepLayout::Fruchterman2D>(),
        Item(4, "FruchtRein3D1", "3D Frucht. Rein.")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::LayoutAfterStep, StepLayout::Fruchterman3D>(),
        Item(4, "No2", "No")
            .Runs(&CheckRadioItem)
            .Checked()
            .ShowsChoice<&DrawOptions::LayoutAfterStep, StepLayout::No>(),
        Item(3, "ApplyTo1", "Apply to"),
        Item(4, "Network3", "Network")
            .Runs(&CheckRadioItem)
            .Checked()
            .ShowsChoice<&DrawOptions::Stepped, SteppedObjects::Network>(),
        Item(4, "Partition3", "Partition")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::Stepped, SteppedObjects::Partition>(),
        Item(4, "Vector3", "Vector")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::Stepped, SteppedObjects::Vector>(),
        Item(4, "NetworkPartition1", "Network + Partition")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::Stepped, SteppedObjects::NetworkPartition>(),
        Item(4, "NetworkVector1", "Network + Vector")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::Stepped, SteppedObjects::NetworkVector>(),
        Item(4, "PartitionVector1", "Partition + Vector")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::Stepped, SteppedObjects::PartitionVector>(),
        Item(4, "NetworkPartitionVector1", "Network + Partition + Vector")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::Stepped, SteppedObjects::NetworkPartitionVector>(),
        Item(2, "NavigationToolbarOnOff1", "ScrollBar On/Off").Runs(&ScrollBarsOnOff),
        Item(2, "Interrupt1", "Interrupt"),
        Item(3, "InterruptNo1", "No")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::InterruptEvery, false>(),
        Item(3, "InterruptEvery1", "Every 30 seconds")
            .Runs(&InterruptEvery)
            .Checked()
            .ShowsChoice<&DrawOptions::InterruptEvery, true>(),
        Item(3, "StopAfterFirstInterrupt1", "Stop after First Interrupt")
            .Runs(&ToggleItem)
            .Shows<&DrawOptions::StopAfterFirstInterrupt>(),
    };
    // The span takes its length from the array type, so adding or removing a row needs no count to
    // be kept in step.
    return rows;
}

} // namespace vanzo
