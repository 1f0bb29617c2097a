// The Draw window's own top-level items around Options and Export:
// GraphOnly, Previous, Redraw and Next before them; Spin, Move, Info,
// FishEye, ZoomOut, Default, the Wait counter and the hidden progress item of
// the layouts by parts after them.
#include "draw/draw_menu_rows.h"

#include "draw/draw_command_item.h"
#include "draw/draw_menu_handlers.h"
#include "draw/layout_correlation_commands.h"
#include "draw/spin_commands.h"

namespace vanzo {

namespace {

// The command is wrapped in a compile-time constant because the rows below pass it to
// DrawCommandItem as a template argument.
constexpr DrawMenuCommand LayoutCorrelation{.definition = &LayoutCorrelationCommand};
constexpr DrawMenuCommand SpinAroundItem{.definition = &SpinAroundCommand};

// Being constexpr, this lets the tables be built at compile time. Depth 1 is a top-level item, and
// a deeper row belongs to the nearest row above it with a smaller depth: x2 at 3 lies under Fix1
// at 2, which lies under Move1 at 1. Moving a row can therefore change its parent.
constexpr DrawMenuRow Item(int depth, std::string_view name, std::string_view caption) {
    return DrawMenuRow::Item(depth, name, caption);
}

} // namespace

// The names are lookup keys as well: TForm8 finds Edit1, Previous1 and Next1 by these strings when
// it is constructed, so a name changed here must be changed there too.
std::span<const DrawMenuRow> DrawStepMenuRows() {
    // The table is static because the returned span only points at it; a local array would be gone
    // on return.
    static constexpr DrawMenuRow rows[] = {
        Item(1, "Edit1", "GraphOnly").Runs(&GraphOnly),
        Item(1, "Previous1", "Previous").Runs(&PreviousItem),
        Item(1, "Redraw1", "Redraw").Runs(&RedrawItem),
        Item(1, "Next1", "Next").Runs(&NextItem),
    };
    return rows;
}

// A row with Shows mirrors one field of DrawOptions, while rows with ShowsChoice share a field and
// each stands for one of its values. The three Grasp rows thus show a single choice, as do
// Cartesian and Polar. FishEyeKind::Off has no row of its own; Exit is the separate item for
// leaving the mode. Exit1, ZoomOut1, Wait2 and Component1 start hidden, and rows such as Move1 and
// Fix1 run nothing and only head the rows below them.
std::span<const DrawMenuRow> DrawViewMenuRows() {
    static constexpr DrawMenuRow rows[] = {
        Item(1, "Spin1", "Spin"),
        Item(2, "N3DSpin1", "Spin around").Runs(&DrawCommandItem<SpinAroundItem>),
        Item(2, "Fixedsizes1", "Perspective")
            .Runs(&ToggleAndRedraw)
            .Checked()
            .Shows<&DrawOptions::Perspective>(),
        Item(2, "Normal1", "Normal").Runs(&AskSpinNormal),
        Item(2, "Stepindegrees21", "Step in degrees: 2").Runs(&AskSpinStep),
        Item(1, "Move1", "Move"),
        Item(2, "Fix1", "Fix"),
        Item(3, "x2", "x").Runs(&FixX).Shows<&DrawOptions::FixX>(),
        Item(3, "y2", "y").Runs(&FixX).Shows<&DrawOptions::FixY>(),
        Item(3, "radius1", "Radius").Runs(&FixRadius).Shows<&DrawOptions::FixRadius>(),
        Item(2, "Minstep1", "Grid ").Runs(&MoveGrid),
        Item(2, "Circles1", "Circles").Runs(&MoveCircles),
        Item(2, "Grasp1", "Grasp"),
        Item(3, "ClosestClassonly1", "Closest  Class Only")
            .Runs(&CheckRadioItem)
            .Checked()
            .ShowsChoice<&DrawOptions::Grasp, GraspedClasses::ClosestOnly>(),
        Item(3, "ClosestClassandHigher1", "Closest Class and Higher")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::Grasp, GraspedClasses::ClosestAndHigher>(),
        Item(3, "ClosestClassandLower1", "Closest Class and Lower")
            .Runs(&CheckRadioItem)
            .ShowsChoice<&DrawOptions::Grasp, GraspedClasses::ClosestAndLower>(),
        Item(2, "RestoreCoordinatesafterMoving1", "Restore Coordinates after Moving")
            .Runs(&ToggleItem)
            .Shows<&DrawOptions::RestoreAfterMoving>(),
        Item(1, "Info1", "Info"),
        Item(2, "ClosestVertices1", "Closest Vertices").Runs(&ClosestVerticesInfo),
        Item(2, "SmallestAngle1", "Smallest Angle").Runs(&SmallestAngleInfo),
        Item(2, "ShortestLongestLine1", "Shortest/Longest Line").Runs(&ShortestLongestInfo),
        Item(2, "NoofCrossings1", "No. of Crossings").Runs(&CrossingsInfo),
        Item(2, "VertexClosesttoLine1", "Vertex Closest to Line").Runs(&ClosestToLineInfo),
        Item(2, "AllProperties1", "All Properties").Runs(&AllPropertiesInfo),
        Item(2, "CorrelationwithGraphTheoreticDistance1", "Correlation (Layout, Geodesics)*")
            .Runs(&DrawCommandItem<LayoutCorrelation>),
        Item(1, "FishEye1", "FishEye"),
        Item(2, "Cartesian2", "Cartesian")
            .Runs(&EnterFishEyeCartesian)
            .ShowsChoice<&DrawOptions::FishEyeMode, FishEyeKind::Cartesian>(),
        Item(2, "Polar2", "Polar")
            .Runs(&EnterFishEyePolar)
            .ShowsChoice<&DrawOptions::FishEyeMode, FishEyeKind::Polar>(),
        Item(2, "Factor2", "Factor: 3").Runs(&FishEyeFactor),
        Item(2, "Exit1", "Exit").Runs(&ExitFishEye).Hidden(),
        Item(1, "ZoomOut1", "ZoomOut").Runs(&ZoomOutItem).Hidden(),
        Item(1, "Default3", "Default").Runs(&DefaultOptions),
        Item(1, "Wait2", "Wait").Hidden().Disabled(),
        Item(1, "Component1", "Component").Hidden(),
    };
    return rows;
}

} // namespace vanzo
