// The click handlers of the Draw window's menus: options, themes, symbols,
// colour pages, transforms, layout info, spin, move, Previous/Next and
// FishEye. Almost every option handler ends with a redraw.
#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/report/report_services.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "draw/draw_window.h"
#include "draw/layout_info.h"
#include "layout/layout_transforms.h"
#include "platform/dialogs.h"
#include "platform/utf8.h"

#include <cmath>

namespace vanzo {

namespace {

bool TryParseReal(const std::string& text, double& x) {
    const auto v = ParseRealNumber(text);
    if (v)
        x = *v;
    return v.has_value();
}

bool TryParseWhole(const std::string& text, std::int64_t& x) {
    const auto v = ParseWholeNumber<std::int64_t>(text);
    if (v)
        x = *v;
    return v.has_value();
}

bool AskNumbers(Session& s, const std::string& caption, const std::vector<std::string>& prompts,
                std::vector<std::string>& values, const std::vector<std::string>& messages,
                std::vector<double>& out) {
    for (;;) {
        if (!InputQueryDialog(s, caption, prompts, values))
            return false;
        out.clear();
        bool ok = true;
        for (std::size_t i = 0; i < values.size() && ok; ++i) {
            double x = 0;
            if (!TryParseReal(values[i], x)) {
                ShowWarning(s, messages[i]);
                ok = false;
            }
            out.push_back(x);
        }
        if (ok)
            return true;
    }
}

} // namespace

void TForm8::DeclareHandlers() {
    Session& s = s_;
    auto redraw = [this] { RedrawNetwork(MarkVerticesUsing, true); };
    auto toggle = [redraw](MenuItem& m, bool withRedraw = true) {
        m.OnClick = [&m, redraw, withRedraw] {
            m.Checked = !m.Checked;
            if (withRedraw)
                redraw();
        };
    };
    auto mark = [this](MenuItem& m, std::uint8_t mode) {
        m.OnClick = [this, mode] {
            SetMarkMode(mode);
            RedrawNetwork(mode, true);
        };
    };
    mark(Labels2, 1);
    mark(Number1, 2);
    mark(No1, 0);
    mark(NoLabelsnoArrows1, 4);
    Edit1.OnClick = [this, redraw] {
        ZoomWindow = ZoomRect{};
        ChooseItem(No3, {&No3, &withLabels1, &withValues1});
        if (MarkVerticesUsing != 5)
            SetMarkMode(4);
        ApplyRealProportions();
        VectorValues1.Checked = PartitionClasses1.Checked = false;
        ShapesBelongingtoPartitionClusters1.Checked = false;
        redraw();
    };
    for (MenuItem* m :
         {&Realsizes1, &SelectedGroup1, &Edges2, &Arcs1, &Greyscale1, &Arrowsinthemiddle1,
          &Drawvertex1, &Dreaattachedlines1, &BoldFace1, &BoldFace2, &VectorValues1, &CenterLabels})
        toggle(*m);
    LabelsasTooltips1.OnClick = [this, redraw] {
        LabelsasTooltips1.Checked = !LabelsasTooltips1.Checked;
        ShowHint = LabelsasTooltips1.Checked;
        redraw();
    };
    for (MenuItem* m : {&Redrawduringmoving1, &aftermoving1, &onpaint1, &onResized1,
                        &RealProportions1, &RestoreCoordinatesafterMoving1, &Fixedsizes1})
        toggle(*m, m == &Fixedsizes1);
    DifferentWidths2.OnClick = [this, redraw] {
        DifferentWidths2.Checked = !DifferentWidths2.Checked;
        if (!DifferentWidths2.Checked) {
            SizeofLines = 1;
            SizeofArrows = 7;
        }
        redraw();
    };
    for (MenuItem* m : {&No3, &withLabels1, &withValues1})
        m->OnClick = [this, m, redraw] {
            ChooseItem(*m, {&No3, &withLabels1, &withValues1});
            redraw();
        };
    ofVertices1.OnClick = [this, &s, redraw] {
        double v = SizeofVertices;
        if (!InputReal(s, "Input", "Size of Vertex (0=AutoSize)", v, 6))
            return;
        SizeofVertices = v;
        ofVertices1.Checked = v == 0;
        ofVertices1.Caption = std::string("of Vertices") + (v == 0 ? " (AutoSize)" : "");
        redraw();
    };
    auto sizeDialog = [&s, redraw](MenuItem& m, double& value, const char* prompt) {
        m.OnClick = [&s, &value, prompt, redraw] {
            InputReal(s, "Input", prompt, value, 6);
            redraw();
        };
    };
    sizeDialog(ofVerticesBorder1, SizeofVertexBorder, "Width of Vertex Border");
    sizeDialog(ofLines1, SizeofLines, "Width of Line");
    sizeDialog(ofArrows2, SizeofArrows, "Size of Arrow");
    Select6.OnClick = [this, &s, redraw] {
        if (!InputReal(s, "Input", "Size of Font", SizeofFont, 6))
            return;
        if (UseThirdPartitionforFontSize1.Visible) {
            UseThirdPartitionforFontSize1.Checked = false;
            UseThirdPartitionforColorofSymbols1.Checked = false;
        }
        redraw();
    };
    Select7.OnClick = [this, &s, redraw] {
        if (InputReal(s, "Size of Symbols",
                      "Input positive or negative value for Symbol Size:\npositive value -> "
                      "relative size of symbol according to vertex size (e.g. 0.75)\nnegative "
                      "value -> absolute size of symbol (e.g. -10)",
                      SizeofSymbol, 6))
            redraw();
    };
    auto thirdToggle = [this, &s, redraw](MenuItem& m, MenuItem& other) {
        m.OnClick = [this, &s, &m, &other, redraw] {
            m.Checked = !m.Checked;
            other.Checked = m.Checked;
            s.ThirdPartition = m.Checked && LookUpThirdPartition ? LookUpThirdPartition()
                               : m.Checked                       ? s.ThirdPartition
                                                                 : nullptr;
            redraw();
        };
    };
    thirdToggle(UseThirdPartitionforFontSize1, UseThirdPartitionforColorofSymbols1);
    thirdToggle(UseThirdPartitionforColorofSymbols1, UseThirdPartitionforFontSize1);
    Default1.OnClick = [this, redraw] {
        DefaultSizes();
        redraw();
    };
    BackGround1.OnClick = [this, &s, redraw] {
        if (auto c = DialogsOf(s).ChooseColor(BackGroundColor)) {
            BackGroundColor = *c;
            Color = *c;
            redraw();
        }
    };
    auto colorSelect = [this, &s, redraw](MenuItem& m, vanzo::Color& color, bool border) {
        m.OnClick = [this, &s, &color, border, redraw] {
            if (auto c = DialogsOf(s).ChooseColor(color)) {
                color = *c;
                SetVertexColorSource(border, false);
                redraw();
            }
        };
    };
    colorSelect(Select1, VertexColor, false);
    colorSelect(Select4, VertexBorderColor, true);
    DefinedonInputFile1.OnClick = [this, redraw] {
        SetVertexColorSource(false, true);
        redraw();
    };
    AsDefinedonInputFile1.OnClick = [this, redraw] {
        SetVertexColorSource(true, true);
        redraw();
    };
    auto lineSelect = [this, &s, redraw](MenuItem& m, vanzo::Color& color, bool edges) {
        m.OnClick = [this, &s, &color, edges, redraw] {
            if (auto c = DialogsOf(s).ChooseColor(color)) {
                color = *c;
                SetLineColorSource(edges, 1);
                redraw();
            }
        };
    };
    lineSelect(Select2, EdgeColor, true);
    lineSelect(Select3, ArcColor, false);
    auto lineSource = [this, redraw](MenuItem& m, bool edges, int source) {
        m.OnClick = [this, edges, source, redraw] {
            SetLineColorSource(edges, source);
            redraw();
        };
    };
    lineSource(DefinedonInputFile3, true, 2);
    lineSource(DefinedonInputFile2, false, 2);
    lineSource(RelationNumber1, true, 3);
    lineSource(RelationNumber2, false, 3);
    Select5.OnClick = [this, &s, redraw] {
        auto c = DialogsOf(s).ChooseColor(FontColor);
        if (!c)
            return;
        FontColor = *c;
        redraw();
        if (SecondPartitionforFont1.Visible) {
            SecondPartitionforFont1.Checked = false;
            PartitionClasses1.Checked = ShapesBelongingtoPartitionClusters1.Checked = false;
        }
        redraw();
    };
    SecondPartitionforFont1.OnClick = [this, &s, redraw] {
        SecondPartitionforFont1.Checked = !SecondPartitionforFont1.Checked;
        if (SecondPartitionforFont1.Checked) {
            if (LookUpSecondPartition)
                s.SecondPartition = LookUpSecondPartition();
        } else {
            PartitionClasses1.Checked = ShapesBelongingtoPartitionClusters1.Checked = false;
            s.SecondPartition = nullptr;
        }
        redraw();
    };
    Lines2.OnClick = [this, &s, redraw] {
        if (auto c = DialogsOf(s).ChooseColor(FontLinesColor)) {
            FontLinesColor = *c;
            redraw();
        }
    };
    auto colorPage = [this](MenuItem& m, int table) {
        m.OnClick = [this, table] {
            PartitionColors1.Tag = table;
            if (ShowColorPage)
                ShowColorPage(table);
        };
    };
    colorPage(Vertices2, 1);
    colorPage(Font2, 2);
    colorPage(RelationColors1, 0);
    int theme = 0;
    for (MenuItem* m :
         {&Default2, &DefaultDarkBackground1, &DefaultWhiteBackground1, &Blackboard1}) {
        m->OnClick = [this, theme, redraw] {
            ApplyTheme(theme);
            redraw();
        };
        ++theme;
    }
    // Symbols for partition clusters.
    Change1.OnClick = [this, &s, redraw] {
        std::string text = s.PartitionSymbols;
        if (!InputQueryValue(s, "Select Symbols", "Note: First Symbol is for Cluster 0", text))
            return;
        if (text.empty()) {
            // Every cluster needs a symbol: the string stays.
            ShowWarning(s, "Input at least one symbol.");
            return;
        }
        if (text == s.PartitionSymbols)
            return;
        s.PartitionSymbols = text;
        ReportPartitionSymbols("Symbols belonging to Partition Clusters modified");
        redraw();
    };
    ChangeSingleSymbol1.OnClick = [&s, redraw] {
        const auto k = static_cast<std::int64_t>(Utf8Length(s.PartitionSymbols));
        if (k == 0) {
            ShowWarning(s, "Input at least one symbol.");
            return;
        }
        std::int64_t c = 0;
        if (!InputWholeNumber(s, "Cluster", " Select Cluster [0.." + IntToString(k - 1) + "]", c, 0,
                              k - 1))
            return;
        std::string symbol(Utf8Mid(s.PartitionSymbols, static_cast<std::size_t>(c), 1));
        for (;;) {
            if (!InputQueryValue(s, "Symbol", "New Symbol for Cluster " + IntToString(c), symbol))
                return;
            if (Utf8Length(symbol) == 1) {
                const std::size_t a = Utf8Offset(s.PartitionSymbols, static_cast<std::size_t>(c));
                const std::size_t b =
                    Utf8Offset(s.PartitionSymbols, static_cast<std::size_t>(c) + 1);
                s.PartitionSymbols.replace(a, b - a, symbol);
                redraw();
                continue;
            }
            ShowWarning(s, "Input single symbol.");
        }
    };
    Degault1.OnClick = [this, &s, redraw] {
        SetDefaultSymbols(s);
        ReportPartitionSymbols("Symbols belonging to Partition Clusters set to Default");
        redraw();
    };
    Display1.OnClick = [this] {
        ReportPartitionSymbols("Symbols belonging to Partition Clusters");
    };
    auto valueMode = [this](MenuItem& m, char mode) {
        m.OnClick = [this, &m, mode] {
            LineValueMode = mode;
            ChooseItem(m, {&Forget2, &Similarities2, &Dissimilarities1});
        };
    };
    valueMode(Forget2, 'n');
    valueMode(Similarities2, 's');
    valueMode(Dissimilarities1, 'd');
    DecimalPlaces1.OnClick = [this, &s] {
        std::int64_t d = DecimalPlaces;
        // Cancel keeps the old value.
        if (InputWholeNumber(s, "Number of decimal places", "Decimal places in draw window", d, 0,
                             15))
            DecimalPlaces = static_cast<int>(d);
    };
    ShowSubLabel1.OnClick = [this, &s, redraw] {
        std::vector<std::string> v{IntToString(LabelStart), IntToString(LabelStop)};
        for (;;) {
            if (!InputQueryDialog(s, "Show Sublabel",
                                  {"Select Interval: From", "Select Interval: To"}, v))
                return;
            std::int64_t from = 0, to = 0;
            if (!TryParseWhole(v[0], from) || from <= 0) {
                ShowWarning(s, "Input position where sublabel begins (>0).");
                continue;
            }
            if (!TryParseWhole(v[1], to) || to < from) {
                ShowWarning(s, "Input position where sublabel ends (>=" + IntToString(from) + ").");
                continue;
            }
            LabelStart = from;
            LabelStop = to;
            redraw();
            return;
        }
    };
    Redraw1.OnClick = [this, redraw] {
        MouseButtonDepth = 0;
        ZoomWindow = ZoomRect{};
        ApplyRealProportions();
        redraw();
    };
    Default3.OnClick = [this, &s] {
        MouseButtonDepth = 0;
        ZoomWindow = ZoomRect{};
        ApplyRealProportions();
        SetMarkMode(1);
        ChooseItem(No3, {&No3, &withLabels1, &withValues1});
        DifferentWidths2.Checked = Greyscale1.Checked = false;
        Edges2.Checked = Arcs1.Checked = true;
        DefaultSizes();
        for (MenuItem* m : {&CenterLabels, &LabelsasTooltips1, &SelectedGroup1, &VectorValues1,
                            &ShapesBelongingtoPartitionClusters1, &PartitionClasses1,
                            &RealProportions1, &Arrowsinthemiddle1, &Drawvertex1,
                            &Dreaattachedlines1, &UseThirdPartitionforColorofSymbols1})
            m->Checked = false;
        ShowHint = false;
        SecondPartitionforFont1.Visible = false;
        UseThirdPartitionforFontSize1.Visible = false;
        UseThirdPartitionforColorofSymbols1.Visible = false;
        s.SecondPartition = nullptr;
        s.ThirdPartition = nullptr;
        LabelswithTransparentBackGround1.Checked = true;
        RedrawNetwork(MarkVerticesUsing, true);
    };
    // Transforms.
    maxxmaxymaxz1.OnClick = [&s, redraw] {
        NormalizeLayoutPerAxis(s, true);
        redraw();
    };
    maxxyz1.OnClick = [&s, redraw] {
        NormalizeLayoutKeepAspect(s, true, true);
        redraw();
    };
    // A factor that would take coordinates beyond the numbers is refused as
    // one that is no number: its message, and the dialog comes again.
    Resize1.OnClick = [this, &s, redraw] {
        std::vector<std::string> v(3, RealToString(1, 0, 6));
        std::vector<double> f;
        const std::vector<std::string> messages = {"Input factor x.", "Input factor y.",
                                                   "Input factor z."};
        while (AskNumbers(s, "Resize", {"in x-direction", "in y-direction", "in z-direction"}, v,
                          messages, f)) {
            const int bad = ResizeLayout(s, ZoomWindow, f[0], f[1], f[2]);
            if (bad == 0)
                break;
            ShowWarning(s, messages[static_cast<std::size_t>(bad - 1)]);
        }
        redraw();
    };
    Translate1.OnClick = [this, &s, redraw] {
        std::vector<std::string> v(3, RealToString(0, 0, 6));
        std::vector<double> d;
        const std::vector<std::string> messages = {"Input x.", "Input y.", "Input z."};
        while (AskNumbers(s, "Translate", {"in x-direction", "in y-direction", "in z-direction"}, v,
                          messages, d)) {
            const int bad = TranslateLayout(s, ZoomWindow, d[0], d[1], d[2]);
            if (bad == 0)
                break;
            ShowWarning(s, messages[static_cast<std::size_t>(bad - 1)]);
        }
        redraw();
    };
    Reflect1.OnClick = [this, &s, redraw] {
        ReflectLayoutY(s, ZoomWindow);
        redraw();
    };
    Setzcoordinateto051.OnClick = [&s, redraw] {
        SetLayoutZToHalf(s);
        redraw();
    };
    Rotate1.OnClick = [this, &s, redraw] {
        double a = 0;
        while (InputReal(s, "Input", "Angle in degrees", a, 6) &&
               !RotateLayout2D(s, ZoomWindow, -a))
            ShowWarning(s, RotateRefusedText);
        redraw();
    };
    ResizeClusters1.OnClick = [this, &s, redraw] {
        if (!PartitionShown)
            return;
        double f = ResizeClusters1.Tag / 1000000.0;
        if (!InputRealInRange(s, "Resize Cluster Area Factor", 0, 1000, f))
            return;
        ResizeClusters1.Tag = static_cast<int>(std::nearbyint(f * 1000000));
        ResizeClusterAreas(s, f);
        redraw();
    };
    Cartesian1.OnClick = [this] { ApplyFishEye(true); };
    Polar1.OnClick = [this] { ApplyFishEye(false); };
    // Layout info.
    auto info = [this](MenuItem& m, LayoutInfoFlags flags) {
        m.OnClick = [this, flags] { ShowLayoutInfo(*this, flags); };
    };
    info(ClosestVertices1, {.closest = true});
    info(SmallestAngle1, {.angle = true});
    info(ShortestLongestLine1, {.shortestLongest = true});
    info(NoofCrossings1, {.crossings = true});
    info(VertexClosesttoLine1, {.closestToLine = true});
    info(AllProperties1, {.all = true});
    CorrelationwithGraphTheoreticDistance1.OnClick = [&s] {
        const net1* net = s.CurrentNetwork;
        if (net != nullptr && net->dimen < 4)
            ShowWarning(s, "Option can be used for networks with at least 4 vertices.");
        else if (net != nullptr && net->dimen < 50000)
            LayoutGeodesicCorrelation(s);
        else
            ShowWarning(s, "Option can be used for networks with less than 50000 vertices only.");
    };
    // Previous/Next.
    Next1.OnClick = [this, &s] {
        if (s.CurrentNetwork != nullptr)
            StepPreviousNext(true);
    };
    Previous1.OnClick = [this, &s] {
        if (s.CurrentNetwork != nullptr)
            StepPreviousNext(false);
    };
    Maxnumber1.OnClick = [this, &s] {
        std::int64_t k = MaxNumber();
        InputWholeNumber(s, "Maximum next/previous networks to show", "Input number of networks", k,
                         1, Infinity);
        Maxnumber1.Caption = "Max. number: " + IntToString(k);
        Next1.Caption = k < 2 ? "Next" : "Next(" + IntToString(k) + ")";
        Previous1.Caption = k < 2 ? "Previous" : "Previous(" + IntToString(k) + ")";
        Maxnumber1.Tag = static_cast<int>(std::min<std::int64_t>(k, INT32_MAX));
    };
    Wait1.OnClick = [this, &s] {
        double w = SecondsToWait();
        for (;;) {
            double x = w;
            if (!InputReal(s, "Seconds to wait among layouts", "Input number of seconds", x, 6))
                break;
            if (x >= 0) {
                w = x;
                break;
            }
        }
        Wait1.Caption = "Seconds to wait: " + RealToString(w, 0, 2);
        Wait1.Tag = static_cast<int>(w);
    };
    for (MenuItem* m : {&KamadaKawai1, &FruchtRein2D1, &FruchtRein3D1, &No2})
        m->OnClick = [this, m] {
            ChooseItem(*m, {&KamadaKawai1, &FruchtRein2D1, &FruchtRein3D1, &No2});
        };
    for (MenuItem* m : {&Network3, &Partition3, &Vector3, &NetworkPartition1, &NetworkVector1,
                        &PartitionVector1, &NetworkPartitionVector1})
        m->OnClick = [this, m] {
            ChooseItem(*m, {&Network3, &Partition3, &Vector3, &NetworkPartition1, &NetworkVector1,
                            &PartitionVector1, &NetworkPartitionVector1});
        };
    // FishEye menu.
    Cartesian2.OnClick = [this] {
        Cartesian2.Checked = true;
        Polar2.Checked = false;
        EnterFishEyeMode(true);
    };
    Polar2.OnClick = [this] {
        Polar2.Checked = true;
        Cartesian2.Checked = false;
        EnterFishEyeMode(false);
    };
    Factor2.OnClick = [this, &s] {
        double a = StringToDouble(FishEyeAmount);
        if (!InputReal(s, "FishEye", "Amount of movement", a, 2))
            return;
        if (a <= 0) {
            DialogsOf(s).ShowMessage(
                "Amount of movement must be larger than 0.\nDefault value 3 will be used.");
            a = 3;
        }
        FishEyeAmount = RealToString(a, 0, 2);
        FishEye1.Hint = FishEyeAmount;
        Factor2.Caption = "Factor: " + FishEyeAmount;
    };
    Exit1.OnClick = [this] { ExitFishEyeMode(); };
    // Zoom, scroll bars, spin, move.
    ZoomOut1.OnClick = [this] { ZoomOut1Click(); };
    NavigationToolbarOnOff1.OnClick = [this] {
        const bool on = !ScrollBar1.Visible;
        ScrollBar1.Visible = ScrollBar2.Visible = on;
        Changed();
    };
    x2.OnClick = [this] {
        x2.Checked = !x2.Checked;
        radius1.Checked = false;
    };
    y2.OnClick = [this] {
        y2.Checked = !y2.Checked;
        radius1.Checked = false;
    };
    radius1.OnClick = [this, redraw] {
        radius1.Checked = !radius1.Checked;
        x2.Checked = y2.Checked = false;
        redraw();
    };
    for (MenuItem* m : {&ClosestClassonly1, &ClosestClassandHigher1, &ClosestClassandLower1})
        m->OnClick = [this, m] {
            ChooseItem(*m, {&ClosestClassonly1, &ClosestClassandHigher1, &ClosestClassandLower1});
        };
    Minstep1.OnClick = [this, &s] {
        std::vector<std::string> v{
            IntToString(MoveGridX > 0 ? static_cast<std::int64_t>(std::nearbyint(1 / MoveGridX - 1))
                                      : 0),
            IntToString(MoveGridY > 0 ? static_cast<std::int64_t>(std::nearbyint(1 / MoveGridY - 1))
                                      : 0)};
        for (;;) {
            if (!InputQueryDialog(s, "Grid",
                                  {"Number of Positions in x-direction (0 - no limit)",
                                   "Number of Positions in y-direction (0 - no limit)"},
                                  v)) {
                MoveGridX = MoveGridY = 0;
                break;
            }
            double px = 0, py = 0;
            if (!TryParseReal(v[0], px) || px < 0) {
                ShowWarning(s, "Input Number of Positions in x-direction.");
                continue;
            }
            if (!TryParseReal(v[1], py) || py < 0) {
                ShowWarning(s, "Input Number of Positions in y-direction.");
                continue;
            }
            MoveGridX = px > 0 ? 1 / (px + 1) : 0;
            MoveGridY = py > 0 ? 1 / (py + 1) : 0;
            break;
        }
        RedrawNetwork(MarkVerticesUsing, true);
    };
    Circles1.OnClick = [this, &s] {
        std::vector<std::string> v{
            IntToString(MoveGridX < 0 ? -static_cast<std::int64_t>(std::nearbyint(0.5 / MoveGridX))
                                      : 0),
            IntToString(MoveGridY < 0
                            ? -static_cast<std::int64_t>(std::nearbyint(2 * M_PI / MoveGridY))
                            : 0)};
        for (;;) {
            if (!InputQueryDialog(s, "Circles",
                                  {"Number of Circles", "Number of Equidistant Points on Circles"},
                                  v)) {
                MoveGridX = MoveGridY = 0;
                break;
            }
            double c = 0, p = 0;
            if (!TryParseReal(v[0], c) || c < 0) {
                ShowWarning(s, "Input Number of Circles.");
                continue;
            }
            if (!TryParseReal(v[1], p) || p < 0) {
                ShowWarning(s, "Input Number of Equidistant Points on Circles.");
                continue;
            }
            MoveGridX = c > 0 ? -0.5 / c : 0;
            MoveGridY = p > 0 ? -6.283185307179586 / p : 0;
            break;
        }
        RedrawNetwork(MarkVerticesUsing, true);
    };
    N3DSpin1.OnClick = [this, &s] {
        std::int64_t angle = 360;
        if (!InputWholeNumber(s, "Spin", "Angle in degrees", angle, INT32_MIN, INT32_MAX))
            return;
        SpinLayout3D(angle, SpinStep());
    };
    Normal1.OnClick = [this, &s] {
        InputSpinNormal(s, SpinNormal[0], SpinNormal[1], SpinNormal[2]);
    };
    Stepindegrees21.OnClick = [this, &s] {
        double step = SpinStep();
        if (InputReal(s, "Step", "Step in Degrees", step, 6))
            Stepindegrees21.Caption = "Step in Degrees: " + RealToString(step, 0, 3);
    };
    RenderingRefreshPeriod.OnClick = [this, &s] {
        double p = RefreshPeriod;
        if (!InputReal(s, "Rendering Refresh Period",
                       "Refresh Period in Seconds (0: without Refreshes)", p, 2))
            return;
        RenderingRefreshPeriod.Hint = RealToString(p, 0, 2);
        RefreshPeriod = StringToDouble(RenderingRefreshPeriod.Hint);
        RenderingRefreshPeriod.Caption =
            RefreshPeriod > 0
                ? "Rendering Refresh Period: " + RenderingRefreshPeriod.Hint + " seconds"
                : "Rendering Refresh Period: without Refreshes";
    };
    auto secondPair = [this, redraw](MenuItem& m, MenuItem& other, bool firstRedraw) {
        m.OnClick = [this, &m, &other, firstRedraw, redraw] {
            m.Checked = !m.Checked;
            if (m.Checked)
                other.Checked = false;
            if (firstRedraw)
                redraw();
            if (PartitionClasses1.Checked || ShapesBelongingtoPartitionClusters1.Checked) {
                if (LookUpSecondPartition)
                    S().SecondPartition = LookUpSecondPartition();
                SecondPartitionforFont1.Checked = true;
                SecondPartitionforFont1.Visible = false;
                UseThirdPartitionforFontSize1.Visible = false;
                UseThirdPartitionforColorofSymbols1.Visible = true;
            } else {
                SecondPartitionforFont1.Visible = true;
                UseThirdPartitionforFontSize1.Visible = true;
                UseThirdPartitionforColorofSymbols1.Visible = false;
            }
            redraw();
        };
    };
    secondPair(PartitionClasses1, ShapesBelongingtoPartitionClusters1, true);
    secondPair(ShapesBelongingtoPartitionClusters1, PartitionClasses1, false);
    Original1.OnClick = [this, redraw] {
        CircularLayout();
        redraw();
    };
    OnDropFiles = [this](const std::vector<std::string>& paths) {
        if (OpenDroppedFiles)
            OpenDroppedFiles(paths);
        RedrawNetwork(MarkVerticesUsing, true);
    };
}

} // namespace vanzo
