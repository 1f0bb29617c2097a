// The Draw window: the drawing model (what is shown and how), its menus and
// their options, the painter that draws the current network's layout on a
// canvas, and the hand-work of the mouse and the keys. The window is a model
// like every form; the Qt view only shows the painted surface and passes the
// mouse and the keys on, so every picture can be checked headless.
#pragma once

#include "core/base/edition.h"
#include "core/model/network.h"
#include "core/model/zoom_rect.h"
#include "draw/draw_kinds.h"
#include "draw/draw_menu_rows.h"
#include "draw/draw_remembered_values.h"
#include "draw/draw_surface.h"
#include "draw/export_menus.h"
#include "export/drawing_view.h"
#include "layout/layout_menus.h"
#include "layout/layout_window.h"
#include "platform/color.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vanzo {

struct Session;
class TForm10;
struct ExportDefaults;
struct clu1;
struct vec;

// The modifier keys and buttons of a mouse or key event.
struct ShiftState {
    bool shift = false, alt = false, ctrl = false;
    bool OnlyShift() const { return shift && !alt && !ctrl; }
    bool OnlyAlt() const { return alt && !shift && !ctrl; }
    bool OnlyCtrl() const { return ctrl && !shift && !alt; }
};

class TForm8 : public Form, public LayoutWindow {
public:
    explicit TForm8(Session& s);

    Session& S() const override { return s_; }

    // ---- What the layouts ask of the window (draw_layout_window.cpp)
    LayoutMenus& Layouts() override { return L; }
    net1* NetworkLaidOut() const override;
    void RedrawLayout(bool show) override;
    void LetLayoutEventsThrough() override;
    bool LayoutStopAsked() const override;
    bool StopAfterFirstInterrupt() const override;
    char LineValues() const override { return static_cast<char>(Options.LineValues); }
    ZoomRect& LayoutZoom() override { return ZoomWindow; }
    bool& RedrawWhileMoving() override { return Options.RedrawDuringMoving; }
    void LayoutMenusChanged() const override { Changed(); }
    bool AskLayoutQuestion(const std::string& question) override;

    // ---- Controls
    ScrollBar ScrollBar1{*this, "ScrollBar1"};
    ScrollBar ScrollBar2{*this, "ScrollBar2"};

    // The options the check items show (made before the items).
    DrawOptions Options;

    // ---- Menus: the items made from the rows (draw_*_menu.cpp), in menu
    // order, then the designer names the code reads them by.
    std::deque<MadeMenuItem<DrawMenuRow>> MadeItems{MakeDrawMenus(*this)};
    MenuItem& Layout1 = MenuItemNamed(*this, "Layout1");
    MenuItem& usingPartition1 = MenuItemNamed(*this, "usingPartition1");
    MenuItem& Layers1 = MenuItemNamed(*this, "Layers1");
    MenuItem& Edit1 = MenuItemNamed(*this, "Edit1");
    MenuItem& Previous1 = MenuItemNamed(*this, "Previous1");
    MenuItem& Next1 = MenuItemNamed(*this, "Next1");

    MenuItem& Number1 = MenuItemNamed(*this, "Number1");
    MenuItem& SelectedGroup1 = MenuItemNamed(*this, "SelectedGroup1");
    MenuItem& VectorValues1 = MenuItemNamed(*this, "VectorValues1");
    MenuItem& PartitionClasses1 = MenuItemNamed(*this, "PartitionClasses1");
    MenuItem& ShapesBelongingtoPartitionClusters1 =
        MenuItemNamed(*this, "ShapesBelongingtoPartitionClusters1");
    MenuItem& LabelsasTooltips1 = MenuItemNamed(*this, "LabelsasTooltips1");
    MenuItem& CenterLabels = MenuItemNamed(*this, "CenterLabels");

    MenuItem& No3 = MenuItemNamed(*this, "No3");
    MenuItem& withLabels1 = MenuItemNamed(*this, "withLabels1");
    MenuItem& withValues1 = MenuItemNamed(*this, "withValues1");
    MenuItem& DifferentWidths2 = MenuItemNamed(*this, "DifferentWidths2");
    MenuItem& Greyscale1 = MenuItemNamed(*this, "Greyscale1");

    MenuItem& ofVertices1 = MenuItemNamed(*this, "ofVertices1");
    MenuItem& UseThirdPartitionforFontSize1 = MenuItemNamed(*this, "UseThirdPartitionforFontSize1");
    MenuItem& BoldFace1 = MenuItemNamed(*this, "BoldFace1");
    MenuItem& BoldFace2 = MenuItemNamed(*this, "BoldFace2");

    MenuItem& DefinedonInputFile1 = MenuItemNamed(*this, "DefinedonInputFile1");
    MenuItem& AsDefinedonInputFile1 = MenuItemNamed(*this, "AsDefinedonInputFile1");
    MenuItem& Edges1 = MenuItemNamed(*this, "Edges1");
    MenuItem& Select2 = MenuItemNamed(*this, "Select2");
    MenuItem& DefinedonInputFile3 = MenuItemNamed(*this, "DefinedonInputFile3");
    MenuItem& RelationNumber1 = MenuItemNamed(*this, "RelationNumber1");
    MenuItem& Lines1 = MenuItemNamed(*this, "Lines1");
    MenuItem& Select3 = MenuItemNamed(*this, "Select3");
    MenuItem& RelationNumber2 = MenuItemNamed(*this, "RelationNumber2");
    MenuItem& Select5 = MenuItemNamed(*this, "Select5");
    MenuItem& SecondPartitionforFont1 = MenuItemNamed(*this, "SecondPartitionforFont1");
    MenuItem& UseThirdPartitionforColorofSymbols1 =
        MenuItemNamed(*this, "UseThirdPartitionforColorofSymbols1");
    MenuItem& Blackboard1 = MenuItemNamed(*this, "Blackboard1");

    MenuItem& Change1 = MenuItemNamed(*this, "Change1");
    MenuItem& ChangeSingleSymbol1 = MenuItemNamed(*this, "ChangeSingleSymbol1");

    MenuItem& Forget2 = MenuItemNamed(*this, "Forget2");
    MenuItem& Similarities2 = MenuItemNamed(*this, "Similarities2");
    MenuItem& Dissimilarities1 = MenuItemNamed(*this, "Dissimilarities1");

    MenuItem& Redrawduringmoving1 = MenuItemNamed(*this, "Redrawduringmoving1");
    MenuItem& RenderingRefreshPeriod = MenuItemNamed(*this, "RenderingRefreshPeriod");
    MenuItem& RealProportions1 = MenuItemNamed(*this, "RealProportions1");
    MenuItem& Arrowsinthemiddle1 = MenuItemNamed(*this, "Arrowsinthemiddle1");
    MenuItem& Drawvertex1 = MenuItemNamed(*this, "Drawvertex1");
    MenuItem& LabelswithTransparentBackGround1 =
        MenuItemNamed(*this, "LabelswithTransparentBackGround1");
    MenuItem& DecimalPlaces1 = MenuItemNamed(*this, "DecimalPlaces1");

    MenuItem& Resize1 = MenuItemNamed(*this, "Resize1");
    MenuItem& Translate1 = MenuItemNamed(*this, "Translate1");
    MenuItem& Rotate1 = MenuItemNamed(*this, "Rotate1");
    MenuItem& ResizeClusters1 = MenuItemNamed(*this, "ResizeClusters1");
    MenuItem& FishEye2 = MenuItemNamed(*this, "FishEye2");
    MenuItem& Cartesian1 = MenuItemNamed(*this, "Cartesian1");
    MenuItem& Polar1 = MenuItemNamed(*this, "Polar1");

    MenuItem& Maxnumber1 = MenuItemNamed(*this, "Maxnumber1");
    MenuItem& Wait1 = MenuItemNamed(*this, "Wait1");
    MenuItem& KamadaKawai1 = MenuItemNamed(*this, "KamadaKawai1");
    MenuItem& FruchtRein2D1 = MenuItemNamed(*this, "FruchtRein2D1");
    MenuItem& FruchtRein3D1 = MenuItemNamed(*this, "FruchtRein3D1");
    MenuItem& No2 = MenuItemNamed(*this, "No2");
    MenuItem& Network3 = MenuItemNamed(*this, "Network3");
    MenuItem& Partition3 = MenuItemNamed(*this, "Partition3");
    MenuItem& Vector3 = MenuItemNamed(*this, "Vector3");
    MenuItem& NetworkPartition1 = MenuItemNamed(*this, "NetworkPartition1");
    MenuItem& NetworkVector1 = MenuItemNamed(*this, "NetworkVector1");
    MenuItem& PartitionVector1 = MenuItemNamed(*this, "PartitionVector1");
    MenuItem& NetworkPartitionVector1 = MenuItemNamed(*this, "NetworkPartitionVector1");

    MenuItem& Export1 = MenuItemNamed(*this, "Export1");
    MenuItem& Spin1 = MenuItemNamed(*this, "Spin1");
    MenuItem& Move1 = MenuItemNamed(*this, "Move1");
    MenuItem& x2 = MenuItemNamed(*this, "x2");
    MenuItem& y2 = MenuItemNamed(*this, "y2");
    MenuItem& radius1 = MenuItemNamed(*this, "radius1");
    MenuItem& Minstep1 = MenuItemNamed(*this, "Minstep1");
    MenuItem& Circles1 = MenuItemNamed(*this, "Circles1");
    MenuItem& Grasp1 = MenuItemNamed(*this, "Grasp1");
    MenuItem& RestoreCoordinatesafterMoving1 =
        MenuItemNamed(*this, "RestoreCoordinatesafterMoving1");
    MenuItem& Info1 = MenuItemNamed(*this, "Info1");
    MenuItem& ClosestVertices1 = MenuItemNamed(*this, "ClosestVertices1");
    MenuItem& CorrelationwithGraphTheoreticDistance1 =
        MenuItemNamed(*this, "CorrelationwithGraphTheoreticDistance1");
    MenuItem& FishEye1 = MenuItemNamed(*this, "FishEye1");
    MenuItem& Cartesian2 = MenuItemNamed(*this, "Cartesian2");
    MenuItem& Polar2 = MenuItemNamed(*this, "Polar2");
    MenuItem& Factor2 = MenuItemNamed(*this, "Factor2");
    MenuItem& Exit1 = MenuItemNamed(*this, "Exit1");
    MenuItem& ZoomOut1 = MenuItemNamed(*this, "ZoomOut1");
    MenuItem& Wait2 = MenuItemNamed(*this, "Wait2");

    // The layout commands' items and options, the export commands' items
    // (export_menus.h) and Draw Lines > Relations.
    LayoutMenus L{*this, Options};
    ExportMenus X{*this};
    MenuItem& Relations2 = MenuItemNamed(*this, "Relations2");

    // ---- The drawing model
    ZoomRect ZoomWindow;
    // What the last redraw showed of ZoomWindow: shown is the zoom widened
    // so that the vertex labels fit on the screen.
    struct {
        ZoomRect zoom, shown;
    } LabelFit;
    // The part of the plane the window maps onto its pixels.
    const ZoomRect& Shown() const;
    std::vector<ZoomRect> ZoomStack;
    bool PartitionShown = false;
    bool VectorShown = false;
    // The second vector of the last drawing: none, the selector's, or the
    // one a replayed picture line set.
    SecondVectorSource VectorChoice = SecondVectorSource::None;
    vec* SecondVector = nullptr;
    double SizeofVertices = 8, SizeofLines = 1, SizeofArrows = 7, SizeofFont = 8;
    double SizeofVertexBorder = 1, SizeofSymbol = 1;
    vanzo::Color BackGroundColor = RgbColor(244, 238, 221);
    vanzo::Color VertexColor = RgbColor(255, 205, 100);
    vanzo::Color VertexBorderColor = RgbColor(227, 153, 0);
    vanzo::Color ArcColor = RgbColor(174, 174, 174);
    vanzo::Color EdgeColor = RgbColor(133, 163, 167);
    vanzo::Color FontColor = RgbColor(128, 0, 0);
    vanzo::Color FontLinesColor = RgbColor(128, 0, 0);
    std::int64_t LabelStart = 1, LabelStop = 999999;
    int DecimalPlaces = 2;
    // Relations to draw; empty: all.
    std::vector<std::pair<std::int64_t, std::int64_t>> RelationsToDraw;
    double MoveGridX = 0, MoveGridY = 0;
    std::string PendingPictureFile;
    double MaxAbsLineValue = 1e-7;
    std::vector<std::uint8_t> ClusterMarks;
    // What the window's dialogs propose next time.
    DrawRememberedValues Remembered;

    // Mouse and spin.
    std::int64_t GraspState = GraspNone;
    int MouseButtonDepth = 0;
    Point GraspOffset, LastMousePoint;
    ZoomRect SavedZoom, SavedShown;
    ZoomRect Band; // the rubber band corners in pixels while one is open
    std::vector<double> SavedX, SavedY;

    // FishEye (the mode is Options.FishEyeMode).
    std::int32_t FishEyeNetwork = 0;
    vint FishEyeDimension = 0;
    vint FocalVertex = 0;

    static constexpr std::int64_t GraspNone = INT64_MAX;
    static constexpr std::int64_t GraspRectangle = INT64_MAX - 1;

    // ---- Hooks set by the program
    // Makes the off-screen surface of a redraw (the default records).
    std::function<std::unique_ptr<DrawSurface>(int width, int height)> MakeSurface;
    // The finished picture reaches the window.
    std::function<void(const DrawSurface&)> Present;
    // The main window's second and third partition and second vector boxes
    // (nullptr when hidden or unmatched); default: the session's.
    std::function<clu1*()> LookUpSecondPartition;
    std::function<clu1*()> LookUpThirdPartition;
    std::function<vec*()> LookUpSecondVector;
    // Lets window events through (the Qt message pump); default nothing.
    std::function<void()> ProcessMessages;
    // Waits the seconds while letting window events through.
    std::function<void(double seconds)> Wait;
    // Opens the network editor on a vertex.
    std::function<void(vint)> ShowVertexLinesEditor;
    // Starts the web browser with an address (argument vector only).
    std::function<void(const std::string&)> OpenAddress;
    // The main window's selectors show a new current object's title.
    std::function<void(char kind)> ShowCurrentTitle;
    // The main window's partition selector gets a new partition.
    std::function<void(const std::string& title)> AddPartitionTitle;
    // The colour page of the Options window on one table.
    std::function<void(ColorPage table)> ShowColorPage;
    // The Tooltip changed (the view shows Hint while ShowHint is on).
    std::string VertexHint;
    bool VertexHintOn = false;
    // The window's hints (on with Labels as Tooltips).
    bool ShowHint = false;
    // Opens files dropped on the window by their extensions.
    std::function<void(const std::vector<std::string>&)> OpenDroppedFiles;
    // Beeps (no step available).
    std::function<void()> Beep;
    // The export options window that Export > Options shows (set by the
    // program); the path of the located Inkscape; the network and the
    // partition and vector writers of the VOSviewer hand-over and the
    // project file.
    TForm10* ExportOptions = nullptr;
    std::function<std::string()> InkscapePath;
    // The VOSviewer program that Send to VOSviewer starts: the user's own
    // path (the program asks before it uses one a settings file proposes).
    // Unset (a Draw window on its own): the Locate item's Hint.
    std::function<std::string()> VosviewerPath;
    // Whether the program's list font (the main window's ListBox1) is bold,
    // for the labels of SVG pictures; unset: bold, as at design.
    std::function<bool()> ListFontBold;
    std::function<bool(const std::string& path)> WriteNetworkForVosviewer;
    std::function<bool(const std::string& path)> WritePartitionForVosviewer;
    std::function<bool(const std::string& path)> WriteVectorForVosviewer;
    std::function<bool(const std::string& path)> AppendNetworkSection;
    // The export defaults the picture and scene exports apply (set by the
    // program); ExportDefaultsUsed gives the record's defaults without one.
    const ExportDefaults* ExportValues = nullptr;
    const ExportDefaults& ExportDefaultsUsed() const;

    // The last painted surface (the window's picture).
    std::unique_ptr<DrawSurface> Picture;

    // ---- Painter (draw_painter.cpp)
    void RedrawNetwork(MarkMode markMode, bool showWindow);
    bool Drawable() const;
    int WorldToScreenX(double x) const;
    int WorldToScreenY(double y) const;
    double ScreenToWorldX(int column) const;
    double ScreenToWorldY(int row) const;
    double VertexSize(vint v, bool yDirection) const;
    void ApplyRealProportions();
    bool FindVertexAt(int column, int row, vint& v) const;
    void MoveVertexBy(vint v, double dx, double dy);
    void BuildClusterMarks();
    void FreeClusterMarks();
    void CircularLayout();
    void WarnLineWidthsReduced();
    void WarnVertexSizesReduced();
    void FormResize();
    void FormPaint();
    // The picture as the painter saves it to the pending file (JPEG by the
    // name, the clipboard for "Copy to Clipboard", else a bitmap) and its
    // log line.
    void SavePendingPicture();

    // One item of a radio group checked, the others not.
    static void ChooseItem(MenuItem& on, std::initializer_list<MenuItem*> group) {
        for (MenuItem* m : group)
            m->Checked = m == &on;
    }

    // ---- Options and settings (tform8.cpp, draw_menu_handlers.cpp, draw_settings.cpp)
    // The window's own paint and resize events wait (MarkMode::PaintHeld).
    bool PaintHeld() const { return Options.MarkVerticesUsing >= MarkMode::PaintHeld; }
    void LogDrawCommand();
    void ApplyTheme(int theme);
    void DefaultSizes();
    void ReportPartitionSymbols(const std::string& title);
    // Settings: every option back to its default flags and choices.
    void ResetDrawSettings();
    // One line of the settings file with a Draw key; false when the key is
    // not one the window holds.
    bool ReadDrawKey(const std::string& key, const std::string& line, std::size_t p);
    // The line (or lines) written for a Draw key; nothing when not held.
    bool DrawKeyLines(const std::string& key, std::vector<std::string>& lines) const;
    // The same for the layout options (layout_settings.cpp).
    void ResetLayoutSettings();
    bool ReadLayoutKey(const std::string& key, const std::string& line, std::size_t p);
    bool LayoutKeyLines(const std::string& key, std::vector<std::string>& lines) const;
    // The same for the Export menu's options (export_menu_handlers.cpp).
    void ResetExportMenuSettings();
    bool ReadExportMenuKey(const std::string& key, const std::string& line, std::size_t p);
    bool ExportMenuKeyLines(const std::string& key, std::vector<std::string>& lines) const;
    // The second and third partitions the picture uses, when their sizes
    // match the network.
    clu1* ShownSecondPartition() const;
    clu1* ShownThirdPartition() const;
    bool SecondPartitionWanted() const;
    bool ThirdPartitionWanted() const;
    // Whether Rendering Refresh Period is above 0; the item's caption
    // showing the remembered period.
    bool RefreshesWhileDrawing() const;
    void ShowRefreshPeriod();
    // The Previous/Next values.
    std::int64_t MaxNumber() const;
    double SecondsToWait() const;
    double SpinStep() const;

    // ---- Mouse, keys, zoom, spin (draw_mouse.cpp)
    void FormMouseDown(MouseButton button, ShiftState shift, int x, int y);
    void FormMouseMove(bool leftHeld, bool rightHeld, ShiftState shift, int x, int y);
    void FormMouseUp(MouseButton button, ShiftState shift, int x, int y);
    void FormKeyPress(char key);
    void ZoomOut1Click();
    void ScrollBar1Scroll(int code);
    void ScrollBar2Scroll(int code);
    void RotateLayout3D(double a, double b, double c, double degrees);
    void SpinLayout3D(std::int64_t total, double step);
    void SetTooltip(int x, int y);
    // The rubber band drawn over the picture (pixels), or none.
    bool BandOpen() const { return GraspState == GraspRectangle; }

    // ---- Previous/Next and FishEye (draw_fisheye.cpp, draw_previous_next.cpp)
    void StepToNextDrawObjects();
    void StepToPreviousDrawObjects();
    void StepPreviousNext(bool forward);
    // Options > Transform > FishEye: the focal vertex and the amount asked
    // until the focus lies inside the window and the previewed coordinates
    // are kept; the amount and the focus in `values`. False on Cancel; the
    // coordinates are those before the question either way.
    bool AskFishEye(bool cartesian, std::span<double> values);
    void EnterFishEyeMode(bool cartesian);
    void ExitFishEyeMode();
    void FishEyeMouseMove(int x, int y);
    void FishEyeMousePress(int x, int y);
    void SetCaptionFromObjects();

    // The current network when it can be drawn (n >= 1, records, size).
    net1* Network() const;
    // What the window shows, as the exports read it (draw_view.cpp).
    DrawingView View();

private:
    // Dropped files open by their extensions (draw_menu_handlers.cpp).
    void ConnectDrops();
    void DrawVertex(Canvas& c, vint v, std::uint8_t markMode, bool erase);
    // The text of v's label as drawn, with its font size; empty when none is.
    std::string VertexLabel(vint v, std::uint8_t markMode, int& fontSize) const;
    bool LabelsOpaque() const;
    // How far right of v's centre its label starts when not centred.
    double LabelGap(vint v) const;
    void FitLabels(std::uint8_t markMode);
    void DrawLine(Canvas& c, const lines& l, bool erase, std::uint8_t markMode);
    void DrawArrow(Canvas& c, const lines& l, bool erase);
    // The arrow's tip and the two corners of its back; false when the arc
    // has no arrow.
    // The arrow's three corners (tip first) into corners[0..2].
    bool ArrowCorners(const lines& l, Point* corners) const;
    std::vector<Point> arrow_; // the corners handed to the canvas
    void DrawLineLabel(Canvas& c, const lines& l);
    void DrawGrid(Canvas& c);
    bool LineDrawn(const lines& l) const;
    void MoveVertexIncrementally(vint v, double dx, double dy);
    void UpdateViewMenus();
    void ClusterChangeAt(bool alt);
    void SnapToGrid(double& x, double& y) const;

    // Screen points and sizes of the vertices, taken once per redraw. The
    // points apart from the sizes, and the sizes once when every vertex has
    // the same (the usual picture): the lines' ends are read at random, and
    // a small table stays in the processor's cache.
    struct CachedPoint {
        int x, y;
        bool outside; // x > 1: not drawn
    };
    struct CachedSize {
        double w, h, r; // r: the radius a line ends at
    };
    struct VertexCache {
        std::vector<CachedPoint> v;
        std::vector<CachedSize> size; // one entry when every vertex's is the same
        bool valid = false;
        const CachedSize& Size(vint k) const {
            return size[size.size() == 1 ? 0 : static_cast<std::size_t>(k)];
        }
    } cache_;
    double EndRadius(vint v) const;
    void FillVertexCache();
    double SizeX(vint v) const;
    double SizeY(vint v) const;
    int PointX(vint v) const;
    int PointY(vint v) const;

    Session& s_;
    // Vertices in drawing order (by ascending z), 1-based.
    std::vector<vint> order_;
    Canvas* canvas_ = nullptr;
};

// The first network whose vertex 1 lies at the origin has no layout yet: it
// is laid out on a circle first. A layout of its own (any other vertex away
// from the origin) keeps its coordinates.
bool HasNoLayout(const net1& net);

} // namespace vanzo
