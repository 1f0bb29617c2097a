// The Draw window: the drawing model (what is shown and how), its menus and
// their options, the painter that draws the current network's layout on a
// canvas, and the hand-work of the mouse and the keys. The window is a model
// like every form; the Qt view only shows the painted surface and passes the
// mouse and the keys on, so every picture can be checked headless.
#pragma once

#include "core/base/edition.h"
#include "core/model/network.h"
#include "core/model/zoom_rect.h"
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
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace vanzo {

struct Session;
class TForm10;
struct clu1;
struct vec;

// The modifier keys and buttons of a mouse or key event.
struct ShiftState {
    bool shift = false, alt = false, ctrl = false;
    bool OnlyShift() const { return shift && !alt && !ctrl; }
    bool OnlyAlt() const { return alt && !shift && !ctrl; }
    bool OnlyCtrl() const { return ctrl && !shift && !alt; }
};

enum class FishEyeKind { Off, Cartesian, Polar };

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
    char LineValues() const override { return LineValueMode; }
    ZoomRect& LayoutZoom() override { return ZoomWindow; }
    bool& RedrawWhileMoving() override { return Redrawduringmoving1.Checked; }
    void LayoutMenusChanged() const override { Changed(); }
    bool AskLayoutQuestion(const std::string& question) override;

    // ---- Controls
    ScrollBar ScrollBar1{*this, "ScrollBar1"};
    ScrollBar ScrollBar2{*this, "ScrollBar2"};

    // ---- Menus (designer names)
    MenuItem Layout1{*this, "Layout1", nullptr, "Layout"};
    MenuItem Energy1{*this, "Energy1", &Layout1, "Energy"};
    MenuItem Circular2{*this, "Circular2", &Layout1, "Circular"};
    MenuItem Original1{*this, "Original1", &Circular2, "Original"};
    MenuItem usingPartition1{*this, "usingPartition1", &Circular2, "using Partition"};
    MenuItem Layers1{*this, "Layers1", nullptr, "Layers"};
    MenuItem Edit1{*this, "Edit1", nullptr, "GraphOnly"};
    MenuItem Previous1{*this, "Previous1", nullptr, "Previous"};
    MenuItem Redraw1{*this, "Redraw1", nullptr, "Redraw"};
    MenuItem Next1{*this, "Next1", nullptr, "Next"};
    MenuItem Options1{*this, "Options1", nullptr, "Options"};

    MenuItem MarkVerticesUsing1{*this, "MarkVerticesUsing1", &Options1, "Mark Vertices Using"};
    MenuItem Labels2{*this, "Labels2", &MarkVerticesUsing1, "Labels"};
    MenuItem Number1{*this, "Number1", &MarkVerticesUsing1, "Numbers"};
    MenuItem No1{*this, "No1", &MarkVerticesUsing1, "No Labels"};
    MenuItem NoLabelsnoArrows1{*this, "NoLabelsnoArrows1", &MarkVerticesUsing1,
                               "No Labels no Arrows"};
    MenuItem SelectedGroup1{*this, "SelectedGroup1", &MarkVerticesUsing1, "Mark Cluster Only"};
    MenuItem VectorValues1{*this, "VectorValues1", &MarkVerticesUsing1, "Vector Values"};
    MenuItem PartitionClasses1{*this, "PartitionClasses1", &MarkVerticesUsing1,
                               "Clusters of Second Partition"};
    MenuItem ShapesBelongingtoPartitionClusters1{*this, "ShapesBelongingtoPartitionClusters1",
                                                 &MarkVerticesUsing1,
                                                 "Cluster Symbols of Second Partition"};
    MenuItem LabelsasTooltips1{*this, "LabelsasTooltips1", &MarkVerticesUsing1,
                               "Labels as Tooltips"};
    MenuItem CenterLabels{*this, "CenterLabels", &MarkVerticesUsing1, "Labels Centered"};

    MenuItem Lines3{*this, "Lines3", &Options1, "Lines"};
    MenuItem DrawLines1{*this, "DrawLines1", &Lines3, "Draw Lines"};
    MenuItem Edges2{*this, "Edges2", &DrawLines1, "Edges"};
    MenuItem Arcs1{*this, "Arcs1", &DrawLines1, "Arcs"};
    MenuItem MarkLines1{*this, "MarkLines1", &Lines3, "Mark Lines"};
    MenuItem No3{*this, "No3", &MarkLines1, "No"};
    MenuItem withLabels1{*this, "withLabels1", &MarkLines1, "with Labels"};
    MenuItem withValues1{*this, "withValues1", &MarkLines1, "with Values"};
    MenuItem DifferentWidths2{*this, "DifferentWidths2", &Lines3, "Different Widths"};
    MenuItem Greyscale1{*this, "Greyscale1", &Lines3, "GreyScale"};

    MenuItem Size1{*this, "Size1", &Options1, "Size"};
    MenuItem ofVertices1{*this, "ofVertices1", &Size1, "of Vertices"};
    MenuItem Realsizes1{*this, "Realsizes1", &Size1, "of Vertices Defined in Input File"};
    MenuItem ofVerticesBorder1{*this, "ofVerticesBorder1", &Size1, "of Vertices Border"};
    MenuItem ofLines1{*this, "ofLines1", &Size1, "of Lines"};
    MenuItem ofArrows2{*this, "ofArrows2", &Size1, "of Arrows"};
    MenuItem ofFont1{*this, "ofFont1", &Size1, "of Font"};
    MenuItem Select6{*this, "Select6", &ofFont1, "Select"};
    MenuItem UseThirdPartitionforFontSize1{*this, "UseThirdPartitionforFontSize1", &ofFont1,
                                           "Use Third Partition for FontSize"};
    MenuItem BoldFace1{*this, "BoldFace1", &ofFont1, "BoldFace"};
    MenuItem ofSymbols1{*this, "ofSymbols1", &Size1, "of Symbols"};
    MenuItem Select7{*this, "Select7", &ofSymbols1, "Select"};
    MenuItem BoldFace2{*this, "BoldFace2", &ofSymbols1, "BoldFace"};
    MenuItem Default1{*this, "Default1", &Size1, "Default"};

    MenuItem Colors1{*this, "Colors1", &Options1, "Colors"};
    MenuItem BackGround1{*this, "BackGround1", &Colors1, "BackGround"};
    MenuItem Vertices1{*this, "Vertices1", &Colors1, "Vertices"};
    MenuItem Select1{*this, "Select1", &Vertices1, "Select"};
    MenuItem DefinedonInputFile1{*this, "DefinedonInputFile1", &Vertices1,
                                 "As Defined on Input File"};
    MenuItem VerticesBorder1{*this, "VerticesBorder1", &Colors1, "Vertices Border"};
    MenuItem Select4{*this, "Select4", &VerticesBorder1, "Select"};
    MenuItem AsDefinedonInputFile1{*this, "AsDefinedonInputFile1", &VerticesBorder1,
                                   "As Defined on Input File"};
    MenuItem Edges1{*this, "Edges1", &Colors1, "Edges"};
    MenuItem Select2{*this, "Select2", &Edges1, "Select"};
    MenuItem DefinedonInputFile3{*this, "DefinedonInputFile3", &Edges1, "As Defined on Input File"};
    MenuItem RelationNumber1{*this, "RelationNumber1", &Edges1, "Relation Number"};
    MenuItem Lines1{*this, "Lines1", &Colors1, "Arcs"};
    MenuItem Select3{*this, "Select3", &Lines1, "Select"};
    MenuItem DefinedonInputFile2{*this, "DefinedonInputFile2", &Lines1, "As Defined on Input File"};
    MenuItem RelationNumber2{*this, "RelationNumber2", &Lines1, "Relation Number"};
    MenuItem Font3{*this, "Font3", &Colors1, "Font"};
    MenuItem Vertices3{*this, "Vertices3", &Font3, "Vertices"};
    MenuItem Select5{*this, "Select5", &Vertices3, "Select"};
    MenuItem SecondPartitionforFont1{*this, "SecondPartitionforFont1", &Vertices3,
                                     "Use Second Partition for FontColor"};
    MenuItem Lines2{*this, "Lines2", &Font3, "Lines"};
    MenuItem PartitionColors1{*this, "PartitionColors1", &Colors1, "Partition Colors"};
    MenuItem Vertices2{*this, "Vertices2", &PartitionColors1, "for Vertices"};
    MenuItem Font2{*this, "Font2", &PartitionColors1, "for Symbols / Font"};
    MenuItem RelationColors1{*this, "RelationColors1", &Colors1, "Relation Colors"};
    MenuItem UseThirdPartitionforColorofSymbols1{*this, "UseThirdPartitionforColorofSymbols1",
                                                 &Colors1, "Use Third Partition for Symbol Color"};
    MenuItem Themes1{*this, "Themes1", &Colors1, "Themes"};
    MenuItem Default2{*this, "Default2", &Themes1, "Light Background"};
    MenuItem DefaultDarkBackground1{*this, "DefaultDarkBackground1", &Themes1, "Dark Background"};
    MenuItem DefaultWhiteBackground1{*this, "DefaultWhiteBackground1", &Themes1, "Black on White"};
    MenuItem Blackboard1{*this, "Blackboard1", &Themes1, "White on Black"};

    MenuItem SymbolsforPartitionClusters1{*this, "SymbolsforPartitionClusters1", &Options1,
                                          "Symbols for Partition Clusters"};
    MenuItem Change1{*this, "Change1", &SymbolsforPartitionClusters1, "Change"};
    MenuItem ChangeSingleSymbol1{*this, "ChangeSingleSymbol1", &SymbolsforPartitionClusters1,
                                 "Change Single Symbol"};
    MenuItem Degault1{*this, "Degault1", &SymbolsforPartitionClusters1, "Default"};
    MenuItem Display1{*this, "Display1", &SymbolsforPartitionClusters1, "Display"};

    MenuItem ValuesofLines1{*this, "ValuesofLines1", &Options1, "Values of Lines"};
    MenuItem Forget2{*this, "Forget2", &ValuesofLines1, "Forget"};
    MenuItem Similarities2{*this, "Similarities2", &ValuesofLines1, "Similarities"};
    MenuItem Dissimilarities1{*this, "Dissimilarities1", &ValuesofLines1, "Dissimilarities"};

    MenuItem Layout2{*this, "Layout2", &Options1, "Layout"};
    MenuItem Redraw2{*this, "Redraw2", &Layout2, "Redraw"};
    MenuItem Redrawduringmoving1{*this, "Redrawduringmoving1", &Redraw2, "during Vertex Moving"};
    MenuItem aftermoving1{*this, "aftermoving1", &Redraw2, "after Vertex Moving"};
    MenuItem onpaint1{*this, "onpaint1", &Redraw2, "on Layout Paint"};
    MenuItem onResized1{*this, "onResized1", &Redraw2, "on Layout Resized"};
    MenuItem RenderingRefreshPeriod{*this, "RenderingRefreshPeriod", &Redraw2,
                                    "Rendering Refresh Period: without Refreshes"};
    MenuItem RealProportions1{*this, "RealProportions1", &Layout2, "Real xy Proportions"};
    MenuItem Arrowsinthemiddle1{*this, "Arrowsinthemiddle1", &Layout2, "Arrows in the Middle"};
    MenuItem SizeofVertex01{*this, "SizeofVertex01", &Layout2, "Size of Vertex 0"};
    MenuItem Drawvertex1{*this, "Drawvertex1", &SizeofVertex01, "Hide Vertex"};
    MenuItem Dreaattachedlines1{*this, "Dreaattachedlines1", &SizeofVertex01,
                                "Hide Attached Lines"};
    MenuItem LabelswithTransparentBackGround1{*this, "LabelswithTransparentBackGround1", &Layout2,
                                              "Labels with Transparent BackGround"};
    MenuItem DecimalPlaces1{*this, "DecimalPlaces1", &Layout2, "Decimal Places"};
    MenuItem ShowSubLabel1{*this, "ShowSubLabel1", &Layout2, "Show SubLabel"};

    MenuItem Transform1{*this, "Transform1", &Options1, "Transform"};
    MenuItem FitArea1{*this, "FitArea1", &Transform1, "Fit Area"};
    MenuItem maxxmaxymaxz1{*this, "maxxmaxymaxz1", &FitArea1, "max(x),max(y),max(z)"};
    MenuItem maxxyz1{*this, "maxxyz1", &FitArea1, "max(x,y,z)"};
    MenuItem Resize1{*this, "Resize1", &Transform1, "Resize"};
    MenuItem Translate1{*this, "Translate1", &Transform1, "Translate"};
    MenuItem Reflect1{*this, "Reflect1", &Transform1, "Reflect y axis"};
    MenuItem Setzcoordinateto051{*this, "Setzcoordinateto051", &Transform1,
                                 "Set z-coordinate to 0.5"};
    MenuItem Rotate1{*this, "Rotate1", &Transform1, "Rotate 2D"};
    MenuItem ResizeClusters1{*this, "ResizeClusters1", &Transform1, "Resize Clusters Area"};
    MenuItem FishEye2{*this, "FishEye2", &Transform1, "FishEye"};
    MenuItem Cartesian1{*this, "Cartesian1", &FishEye2, "Cartesian"};
    MenuItem Polar1{*this, "Polar1", &FishEye2, "Polar"};

    MenuItem PreviousNext1{*this, "PreviousNext1", &Options1, "Previous/Next"};
    MenuItem Maxnumber1{*this, "Maxnumber1", &PreviousNext1, "Max. number: 1"};
    MenuItem Wait1{*this, "Wait1", &PreviousNext1, "Seconds to wait: 0"};
    MenuItem OptimizeLayouts1{*this, "OptimizeLayouts1", &PreviousNext1, "Optimize Layouts"};
    MenuItem KamadaKawai1{*this, "KamadaKawai1", &OptimizeLayouts1, "Kamada-Kawai"};
    MenuItem FruchtRein2D1{*this, "FruchtRein2D1", &OptimizeLayouts1, "2D Frucht. Rein."};
    MenuItem FruchtRein3D1{*this, "FruchtRein3D1", &OptimizeLayouts1, "3D Frucht. Rein."};
    MenuItem No2{*this, "No2", &OptimizeLayouts1, "No"};
    MenuItem ApplyTo1{*this, "ApplyTo1", &PreviousNext1, "Apply to"};
    MenuItem Network3{*this, "Network3", &ApplyTo1, "Network"};
    MenuItem Partition3{*this, "Partition3", &ApplyTo1, "Partition"};
    MenuItem Vector3{*this, "Vector3", &ApplyTo1, "Vector"};
    MenuItem NetworkPartition1{*this, "NetworkPartition1", &ApplyTo1, "Network + Partition"};
    MenuItem NetworkVector1{*this, "NetworkVector1", &ApplyTo1, "Network + Vector"};
    MenuItem PartitionVector1{*this, "PartitionVector1", &ApplyTo1, "Partition + Vector"};
    MenuItem NetworkPartitionVector1{*this, "NetworkPartitionVector1", &ApplyTo1,
                                     "Network + Partition + Vector"};
    MenuItem NavigationToolbarOnOff1{*this, "NavigationToolbarOnOff1", &Options1,
                                     "ScrollBar On/Off"};

    MenuItem Export1{*this, "Export1", nullptr, "Export"};
    MenuItem Spin1{*this, "Spin1", nullptr, "Spin"};
    MenuItem N3DSpin1{*this, "N3DSpin1", &Spin1, "Spin around"};
    MenuItem Fixedsizes1{*this, "Fixedsizes1", &Spin1, "Perspective"};
    MenuItem Normal1{*this, "Normal1", &Spin1, "Normal"};
    MenuItem Stepindegrees21{*this, "Stepindegrees21", &Spin1, "Step in degrees: 2"};
    MenuItem Move1{*this, "Move1", nullptr, "Move"};
    MenuItem Fix1{*this, "Fix1", &Move1, "Fix"};
    MenuItem x2{*this, "x2", &Fix1, "x"};
    MenuItem y2{*this, "y2", &Fix1, "y"};
    MenuItem radius1{*this, "radius1", &Fix1, "Radius"};
    MenuItem Minstep1{*this, "Minstep1", &Move1, "Grid "};
    MenuItem Circles1{*this, "Circles1", &Move1, "Circles"};
    MenuItem Grasp1{*this, "Grasp1", &Move1, "Grasp"};
    MenuItem ClosestClassonly1{*this, "ClosestClassonly1", &Grasp1, "Closest  Class Only"};
    MenuItem ClosestClassandHigher1{*this, "ClosestClassandHigher1", &Grasp1,
                                    "Closest Class and Higher"};
    MenuItem ClosestClassandLower1{*this, "ClosestClassandLower1", &Grasp1,
                                   "Closest Class and Lower"};
    MenuItem RestoreCoordinatesafterMoving1{*this, "RestoreCoordinatesafterMoving1", &Move1,
                                            "Restore Coordinates after Moving"};
    MenuItem Info1{*this, "Info1", nullptr, "Info"};
    MenuItem ClosestVertices1{*this, "ClosestVertices1", &Info1, "Closest Vertices"};
    MenuItem SmallestAngle1{*this, "SmallestAngle1", &Info1, "Smallest Angle"};
    MenuItem ShortestLongestLine1{*this, "ShortestLongestLine1", &Info1, "Shortest/Longest Line"};
    MenuItem NoofCrossings1{*this, "NoofCrossings1", &Info1, "No. of Crossings"};
    MenuItem VertexClosesttoLine1{*this, "VertexClosesttoLine1", &Info1, "Vertex Closest to Line"};
    MenuItem AllProperties1{*this, "AllProperties1", &Info1, "All Properties"};
    MenuItem CorrelationwithGraphTheoreticDistance1{*this, "CorrelationwithGraphTheoreticDistance1",
                                                    &Info1, "Correlation (Layout, Geodesics)*"};
    MenuItem FishEye1{*this, "FishEye1", nullptr, "FishEye"};
    MenuItem Cartesian2{*this, "Cartesian2", &FishEye1, "Cartesian"};
    MenuItem Polar2{*this, "Polar2", &FishEye1, "Polar"};
    MenuItem Factor2{*this, "Factor2", &FishEye1, "Factor: 3"};
    MenuItem Exit1{*this, "Exit1", &FishEye1, "Exit"};
    MenuItem ZoomOut1{*this, "ZoomOut1", nullptr, "ZoomOut"};
    MenuItem Default3{*this, "Default3", nullptr, "Default"};
    MenuItem Wait2{*this, "Wait2", nullptr, "Wait"};

    // The layout commands' items and options (after the menus they join).
    LayoutMenus L{*this, Layout1, Energy1, Circular2, usingPartition1, Layers1, Options1};
    // The export commands' items (export_menus.h) and Draw Lines > Relations.
    ExportMenus X{*this, Export1};
    MenuItem Relations2{*this, "Relations2", &DrawLines1, "Relations"};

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
    // The vector choice of the last Draw command: 0 one vector, 1 two
    // vectors, 2 objects set by a replayed picture line (the Tag of the main
    // window's Draw item).
    int VectorChoice = 0;
    vec* SecondVector = nullptr;
    std::uint8_t MarkVerticesUsing = 1;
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
    char LineValueMode = 'n';
    // JPEG quality (the Tag of Compression Quality) and greyscale.
    int CompressionQuality = 100;
    bool GreyScaleJpeg = false;
    double RefreshPeriod = 0;

    // Mouse and spin.
    std::int64_t GraspState = GraspNone;
    int MouseButtonDepth = 0;
    Point GraspOffset, LastMousePoint;
    ZoomRect SavedZoom, SavedShown;
    ZoomRect Band; // the rubber band corners in pixels while one is open
    std::vector<double> SavedX, SavedY;
    std::array<double, 3> SpinNormal{0.5773502691896, 0.5773502691896, 0.5773502691896};

    // FishEye.
    FishEyeKind FishEyeMode = FishEyeKind::Off;
    std::int32_t FishEyeNetwork = 0;
    vint FishEyeDimension = 0;
    std::string FishEyeAmount = "3";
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
    // The colour page of the Options window on one table (1 vertices, 2
    // symbols / font, 0 relations).
    std::function<void(int table)> ShowColorPage;
    // The Tooltip changed (the view shows Hint while ShowHint is on).
    std::string VertexHint;
    bool VertexHintOn = false;
    // The window's hints (on with Labels as Tooltips).
    bool ShowHint = false;
    // Opens files dropped on the window by their extensions.
    std::function<void(const std::vector<std::string>&)> OpenDroppedFiles;
    // Beeps (no step available).
    std::function<void()> Beep;
    // The export options window the picture exports read (set by the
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
    // The export options window (TForm10), whose fields the exports read.
    const Form* ExportOptionsWindow = nullptr;

    // The last painted surface (the window's picture).
    std::unique_ptr<DrawSurface> Picture;

    // ---- Painter (draw_painter.cpp)
    void RedrawNetwork(std::uint8_t markMode, bool showWindow);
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
    void SetMarkMode(std::uint8_t mode);
    void LogDrawCommand();
    void ApplyTheme(int theme);
    void DefaultSizes();
    void ReportPartitionSymbols(const std::string& title);
    // The four colour sources: 1 Select, 2 input file, 3 relation number.
    int EdgeColorSource() const { return Edges1.Tag; }
    int ArcColorSource() const { return Lines1.Tag; }
    void SetLineColorSource(bool edges, int source);
    void SetVertexColorSource(bool border, bool fromFile);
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
    // The Previous/Next values in the captions.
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
    void ApplyFishEye(bool cartesian);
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
    void DeclareHandlers();
    // layout_menu_handlers.cpp
    void DeclareLayoutHandlers();
    // export_menu_handlers.cpp
    void DeclareExportHandlers();
    void DrawVertex(Canvas& c, vint v, std::uint8_t markMode, bool erase);
    // The text of v's label as drawn, with its font size; empty when none is.
    std::string VertexLabel(vint v, std::uint8_t markMode, int& fontSize) const;
    bool LabelsOpaque() const;
    // How far right of v's centre its label starts when not centred.
    double LabelGap(vint v) const;
    void FitLabels(std::uint8_t markMode);
    void DrawLine(Canvas& c, const lines& l, bool erase, std::uint8_t markMode);
    void DrawArrow(Canvas& c, const lines& l, bool erase);
    void DrawLineLabel(Canvas& c, const lines& l);
    void DrawGrid(Canvas& c);
    bool LineDrawn(const lines& l) const;
    void MoveVertexIncrementally(vint v, double dx, double dy);
    void UpdateViewMenus();
    void ClusterChangeAt(bool alt);
    void SnapToGrid(double& x, double& y) const;

    // Screen points and sizes of the vertices, taken once per redraw.
    // One record a vertex: a line reads all it needs of an end from one
    // place in memory.
    struct CachedVertex {
        int x, y;
        double w, h, r; // r: the radius a line ends at
        bool outside;   // x > 1: not drawn
    };
    struct VertexCache {
        std::vector<CachedVertex> v;
        bool valid = false;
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
