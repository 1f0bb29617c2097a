// The picture export entry and the Draw window's EPS/PS command: file names,
// the create test, the log line, the page kinds, the rendering of the picture
// by ghostscript with the vertices where the layout puts them, and the test
// before each picture of a series.
#include "draw/draw_fixture.h"
#include "export/eps_render.h"
#include "export/export_defaults.h"
#include "export/picture_export.h"
#include "mainwindow/settings_file.h"
#include "platform/textfile.h"
#include "svg_tools.h"

#include <array>
#include <fstream>
#include <limits>

namespace vanzo {
namespace {

class PictureExportTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        options.shapesFile = Path("shapes.cfg");
        form.ExportValues = &options;
        s.Export_Dir = folder;
    }
    // Four vertices of distinct colours at the quarter points of the layout.
    net1& FourVertices() {
        net1& net = Placed({{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}});
        const char* colors[] = {"Red", "Blue", "Green", "Yellow"};
        for (vint v = 1; v <= 4; ++v)
            Describe(net, v, std::string("ellipse ic ") + colors[v - 1]);
        return net;
    }
    // The log's lines, without its comment lines.
    std::vector<std::string> LogBody() {
        std::vector<std::string> out;
        std::istringstream in(ReadBytes(s.LogFileName));
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r')
                l.pop_back();
            if (!l.empty() && l[0] != '%')
                out.push_back(l);
        }
        return out;
    }
    bool Contains(const std::string& path, const std::string& text) {
        return ReadBytes(path).find(text) != std::string::npos;
    }
    void ExportFromMenu(const std::string& answer) {
        dialogs.AddAnswer(answer);
        form.X.EPSPS1.OnClick();
    }
    ExportDefaults options;
};

TEST(PictureExportNames, EpsNamesGetTheirKindsExtension) {
    const struct {
        const char* name;
        int kind;
        const char* want;
    } cases[] = {
        {"pic", 1, "pic.eps"}, {"pic", 3, "pic.eps"},     {"pic", 4, "pic.ps"},
        {"pic", 6, "pic.ps"},  {"pic.eps", 5, "pic.eps"}, {"pic.ps", 1, "pic.ps"},
        {"pic.a", 4, "pic.a"}, {"pic.", 1, "pic..eps"},   {"pic.abcd", 1, "pic.abcd.eps"},
        {"a", 2, "a.eps"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompleteEpsFileName(c.name, c.kind), c.want) << c.name << " " << c.kind;
}

TEST_F(PictureExportTest, MenuCommandWritesARenderablePictureWithVerticesInPlace) {
    FourVertices();
    form.Width = 400;
    form.Height = 300;
    ExportFromMenu(Path("four") + "\t1");
    const std::string path = Path("four.eps");
    ASSERT_TRUE(IsRegularFile(path));
    EXPECT_EQ(LogBody().back(), "E 1 EPS 0 0 0 0 0 \"" + path + "\"");
    EXPECT_EQ(s.EpsFilter, 1);
    EXPECT_TRUE(Contains(path, "%%BoundingBox: 0 0 400 300"));
    if (!HaveGhostscript())
        GTEST_SKIP() << "ghostscript is not installed";
    Raster r;
    std::string messages;
    ASSERT_TRUE(Render(path, folder, r, messages)) << messages;
    ASSERT_EQ(r.width, 400);
    ASSERT_EQ(r.height, 300);
    // Layout (x, y) with y down lies at page (W x, H (1 - y)).
    EXPECT_TRUE(Near(r.At(100, 225), {255, 0, 0}));
    EXPECT_TRUE(Near(r.At(300, 225), {0, 0, 255}));
    EXPECT_TRUE(Near(r.At(100, 75), {0, 255, 0}));
    EXPECT_TRUE(Near(r.At(300, 75), {255, 255, 0}));
    EXPECT_TRUE(Near(r.At(200, 150), {255, 255, 255}));
}

// A FONT keyword reaches the picture as a PostScript name only: nothing in
// it can end the name and run as code.
TEST_F(PictureExportTest, FontNamesFromDescriptionsCannotRunCode) {
    net1& net = FourVertices();
    Describe(net, 1, "ellipse ic Red font x(INJECTED-BY-LABEL)print/Helvetica");
    Describe(net, 2, "ellipse ic Blue font x{showpage}exec/Helvetica");
    Describe(net, 3, "ellipse ic Green font Times-Roman");
    form.Width = 400;
    form.Height = 300;
    ExportFromMenu(Path("fonts") + "\t1");
    const std::string path = Path("fonts.eps");
    ASSERT_TRUE(IsRegularFile(path));
    EXPECT_TRUE(Contains(path, "/xINJECTED-BY-LABELprintHelv fos  selectfont"));
    EXPECT_TRUE(Contains(path, "/xshowpageexecHelvetica fos  selectfont"));
    EXPECT_TRUE(Contains(path, "/Times-Roman fos  selectfont"));
    if (!HaveGhostscript())
        GTEST_SKIP() << "ghostscript is not installed";
    std::string messages;
    EXPECT_EQ(RunAndCapture({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop",
                             "-sDEVICE=nullpage", path},
                            messages, {}, true),
              0)
        << messages;
    EXPECT_EQ(messages.find("INJECTED"), std::string::npos) << messages;
    EXPECT_EQ(messages.find("Error"), std::string::npos) << messages;
}

TEST_F(PictureExportTest, PageKindsSetSizeBoxAndProlog) {
    FourVertices();
    form.Width = 400;
    form.Height = 300;
    options.borderLeft = "7";
    ExportFromMenu(Path("clip.eps") + "\t2");
    EXPECT_EQ(s.EpsFilter, 2);
    const std::string clip = ReadBytes(Path("clip.eps"));
    EXPECT_EQ(clip.find("%%BoundingBox: 0 0 500 500"), std::string::npos);
    // The tight box starts the left margin before the first vertex (at 125,
    // less its half size and half border).
    const std::size_t at = clip.find("%%BoundingBox: ");
    ASSERT_NE(at, std::string::npos);
    std::size_t p = at + 15;
    const int left = std::stoi(clip.substr(p));
    EXPECT_GT(left, 125 - 7 - 30);
    EXPECT_LT(left, 125 - 7);
    EXPECT_NE(clip.find("/ColorDict"), std::string::npos);
    ExportFromMenu(Path("page") + "\t6");
    const std::string ps = ReadBytes(Path("page.ps"));
    EXPECT_NE(ps.find("%%BoundingBox: 0 0 500 500"), std::string::npos);
    EXPECT_EQ(ps.find("/ColorDict"), std::string::npos); // the PS kinds carry no prolog
    EXPECT_EQ(s.Export_Dir, folder);
}

// The tight box holds the vertex labels, not only their anchors: a long
// label at the right of the layout widens the box by about its length.
TEST_F(PictureExportTest, TightBoxHoldsTheLabels) {
    net1& net = Placed({{0.2, 0.5}, {0.8, 0.5}});
    net.vd[2]->id = "a label of thirty characters..";
    auto right = [&](int markMode, const char* name) {
        form.Options.MarkVerticesUsing = static_cast<MarkMode>(markMode);
        ExportFromMenu(Path(name) + "\t2");
        const std::string eps = ReadBytes(Path(std::string(name) + ".eps"));
        const std::size_t at = eps.find("%%BoundingBox: ");
        EXPECT_NE(at, std::string::npos);
        std::istringstream box(eps.substr(at + 15));
        int x0 = 0, y0 = 0, x1 = 0;
        box >> x0 >> y0 >> x1;
        return x1;
    };
    const int bare = right(0, "bare");
    const int labelled = right(1, "labelled");
    EXPECT_GT(labelled - bare, 100);
}

// A long label at the right edge of the page: the page box of the EPS and
// the view box of the SVG grow to hold it; without labels both stay the page.
TEST_F(PictureExportTest, PageBoxesHoldLabelsAtTheRightEdge) {
    net1& net = Placed({{0.2, 0.5}, {0.95, 0.5}});
    net.vd[2]->id = "a label of thirty characters..";
    form.Width = 400;
    form.Height = 300;
    auto box = [&](const std::string& text, const std::string& key) {
        const std::size_t at = text.find(key);
        EXPECT_NE(at, std::string::npos) << key;
        std::istringstream in(text.substr(at == std::string::npos ? 0 : at + key.size()));
        std::array<int, 4> b{};
        in >> b[0] >> b[1] >> b[2] >> b[3];
        return b;
    };
    for (const int mark : {0, 1}) {
        SCOPED_TRACE(mark);
        form.Options.MarkVerticesUsing = static_cast<MarkMode>(mark);
        const std::string name = "edge" + std::to_string(mark);
        ExportFromMenu(Path(name) + "\t1");
        const std::array<int, 4> eps = box(ReadBytes(Path(name + ".eps")), "%%BoundingBox: ");
        dialogs.AddAnswer(Path(name + ".svg") + "\t2");
        form.X.General1.OnClick();
        const std::array<int, 4> svg = box(ReadBytes(Path(name + ".svg")), "viewBox=\"");
        if (mark == 0) {
            EXPECT_EQ(eps, (std::array<int, 4>{0, 0, 400, 300}));
            EXPECT_EQ(svg, (std::array<int, 4>{0, 0, 400, 300}));
            continue;
        }
        // The label starts near x = 380 and runs about 30 * 0.6 * font size.
        EXPECT_EQ(eps[0], 0);
        EXPECT_EQ(eps[1], 0);
        EXPECT_GT(eps[2], 500);
        EXPECT_EQ(eps[3], 300);
        EXPECT_EQ(svg[0], 0);
        EXPECT_EQ(svg[1], 0);
        EXPECT_GT(svg[2], 500); // the width
        EXPECT_EQ(svg[3], 300);
        if (!HaveGhostscript())
            continue;
        // The whole label is on the rendered page: ink beyond 400.
        Raster r;
        std::string messages;
        ASSERT_TRUE(Render(Path(name + ".eps"), folder, r, messages)) << messages;
        EXPECT_EQ(r.width, eps[2]);
        bool inkBeyond = false;
        for (int x = 420; x < r.width && !inkBeyond; ++x)
            for (int y = 0; y < r.height && !inkBeyond; ++y)
                inkBeyond = !Near(r.At(x, y), {255, 255, 255});
        EXPECT_TRUE(inkBeyond);
    }
}

TEST_F(PictureExportTest, UnwritableFileIsReportedWithoutLogOrPicture) {
    FourVertices();
    const std::string path = Path("missing/pic.eps");
    ExportFromMenu(path);
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(LogBody().empty());
    const std::vector<std::string> texts = dialogs.MessageTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "It is not possible to write to file " + path);
}

TEST_F(PictureExportTest, ExistingFileIsReplacedOnlyByTheWholePicture) {
    FourVertices();
    const std::string path = Path("old.eps");
    std::ofstream(path) << "user's picture";
    // A name that cannot be opened keeps the old picture untouched.
    ExportFromMenu(Path("old.eps/x"));
    EXPECT_EQ(ReadBytes(path), "user's picture");
    ExportFromMenu(path);
    EXPECT_NE(ReadBytes(path).find("%!PS-Adobe"), std::string::npos);
}

TEST_F(PictureExportTest, LogLineNamesOnlyThePartitionsOfTheNetworksSize) {
    FourVertices();
    Partition({1, 2, 1, 2});
    clu1* first = s.CurrentPartition;
    Partition({1, 2, 3}); // another size
    clu1* small = s.CurrentPartition;
    Vector({1, 2, 3, 4});
    s.CurrentPartition = first;
    form.PartitionShown = form.VectorShown = true;
    form.PartitionClasses1.Checked = true;
    s.SecondPartition = small;
    PictureExportArgs a;
    a.usePartition = a.useVector = true;
    a.fileName = Path("p.eps");
    EXPECT_EQ(PictureLogLine(form.View(), a), "E 1 EPS 1 1 0 0 0 \"" + a.fileName + "\"");
    s.SecondPartition = first;
    a.kind = PictureKind::SvgClasses;
    a.lineValueStyle = 0;
    EXPECT_EQ(PictureLogLine(form.View(), a), "E 1 SVG 1 1 0 1 0 \"" + a.fileName + "\" 3 0");
}

// Export > 2D > SVG > General from the menu: a well-formed picture with the
// vertices' colours, its log line naming the kind.
TEST_F(PictureExportTest, SvgFromTheMenuWritesAWellFormedPictureAndItsPage) {
    FourVertices();
    dialogs.AddAnswer(Path("four.svg") + "\t2");
    form.X.General1.OnClick();
    const std::string path = Path("four.svg");
    ASSERT_TRUE(IsRegularFile(path));
    EXPECT_EQ(LogBody().back().substr(0, 10), "E 1 SVG 0 ");
    EXPECT_TRUE(Contains(path, "<svg"));
    EXPECT_TRUE(Contains(path, "fill:rgb(255,0,0)"));
    EXPECT_TRUE(Contains(path, "fill:rgb(0,0,255)"));
    if (!HaveProgram("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    EXPECT_EQ(XmlLintErrors(path), "");
}

// Without the export options window, the defaults a settings file gives
// reach the picture: the vertices' interior colour and the SVG tooltip
// groups.
TEST_F(PictureExportTest, SettingsFileDefaultsReachThePictureWithoutTheWindow) {
    Placed({{0.25, 0.25}, {0.75, 0.75}});
    auto svg = [this](const std::string& name) {
        dialogs.AddAnswer(Path(name) + "\t2");
        form.X.General1.OnClick();
        return ReadBytes(Path(name));
    };
    auto groups = [](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = text.find("<g>\r\n"); at != std::string::npos;
             at = text.find("<g>\r\n", at + 1))
            ++n;
        return n;
    };
    const std::string before = svg("before.svg");
    EXPECT_EQ(before.find("fill:rgb(255,0,0)"), std::string::npos);
    const std::string ini = Path("export.ini");
    std::ofstream(ini, std::ios::binary) << "Form10.ic Red\r\nForm10.SVGTitlesVertices\r\n";
    SettingsWindows settings(s);
    settings.ExportValues = &options;
    ASSERT_TRUE(LoadExportDefaults(settings, ini));
    const std::string after = svg("after.svg");
    EXPECT_NE(after.find("fill:rgb(255,0,0)"), std::string::npos);
    EXPECT_EQ(groups(after), groups(before) + 2); // one group per vertex
}

// True when no number in the text runs longer than 20 characters, and none
// is "nan" or "inf".
bool OnlyShortFiniteNumbers(const std::string& text) {
    std::size_t run = 0;
    for (const char c : text) {
        run = (c >= '0' && c <= '9') || c == '.' ? run + 1 : 0;
        if (run > 20)
            return false;
    }
    return text.find("nan") == std::string::npos && text.find("inf") == std::string::npos;
}

// Coordinates far beyond the page are held within a range that PostScript
// and SVG readers take: the pictures render, the vertices on the page stay
// where they are.
TEST_F(PictureExportTest, HugeCoordinatesStayFiniteAndRender) {
    net1& net = FourVertices();
    net.vd[2]->x = 1e300;
    net.vd[3]->y = -1e300;
    net.vd[4]->x = std::numeric_limits<double>::max();
    net.vd[4]->y = std::numeric_limits<double>::lowest();
    AddLine(s, net, 1, 2, 1, 1, 1.0, true);
    AddLine(s, net, 3, 4, 1, 1, 1.0, true);
    form.Width = 400;
    form.Height = 300;
    ExportFromMenu(Path("huge") + "\t1");
    const std::string eps = Path("huge.eps");
    ASSERT_TRUE(IsRegularFile(eps));
    EXPECT_TRUE(OnlyShortFiniteNumbers(ReadBytes(eps)));
    dialogs.AddAnswer(Path("huge.svg") + "\t2");
    form.X.General1.OnClick();
    ASSERT_TRUE(IsRegularFile(Path("huge.svg")));
    EXPECT_TRUE(OnlyShortFiniteNumbers(ReadBytes(Path("huge.svg"))));
    if (HaveProgram("xmllint")) {
        EXPECT_EQ(XmlLintErrors(Path("huge.svg")), "");
    }
    if (!HaveGhostscript())
        GTEST_SKIP() << "ghostscript is not installed";
    Raster r;
    std::string messages;
    // The page's corner that holds the vertices on it.
    ASSERT_TRUE(Render(eps, folder, r, messages, {400, 300})) << messages;
    EXPECT_TRUE(Near(r.At(100, 225), {255, 0, 0}));
}

// "Apply to" items, the objects there are and what the window shows.
TEST_F(PictureExportTest, NextObjectsMustExistAndFit) {
    Network(4);
    net1* n1 = s.CurrentNetwork;
    Partition({1, 1, 2, 2});
    clu1* p1 = s.CurrentPartition;
    form.PartitionShown = true;
    // The last network of the list: no next one, even with another partition.
    Partition({1, 2, 2, 2});
    s.CurrentPartition = p1;
    EXPECT_FALSE(CheckNextDrawObjects(form.View(), p1));
    Network(4);
    s.CurrentNetwork = n1;
    EXPECT_TRUE(CheckNextDrawObjects(form.View(), p1));
    Network(5); // the network after the second has another size
    s.CurrentNetwork = n1->nasl;
    EXPECT_FALSE(CheckNextDrawObjects(form.View(), p1)); // p1 does not fit 5 vertices
    s.CurrentNetwork = n1;
    TForm8::ChooseItem(form.NetworkPartition1, {&form.Network3, &form.NetworkPartition1});
    EXPECT_TRUE(CheckNextDrawObjects(form.View(), p1)); // next partition fits the next network
    Partition({1, 2, 3});
    clu1* last = s.CurrentPartition;
    s.CurrentPartition = p1->nasl;
    EXPECT_FALSE(CheckNextDrawObjects(form.View(), p1->nasl)); // the next partition has 3 vertices
    EXPECT_FALSE(CheckNextDrawObjects(form.View(), last));     // no partition after the last
    EXPECT_FALSE(CheckNextDrawObjects(form.View(), nullptr));  // an advancing kind without object
}

TEST_F(PictureExportTest, ExportMenuOffersWhatIsBuilt) {
    EXPECT_TRUE(form.Export1.Enabled);
    EXPECT_TRUE(form.X.EPSPS1.Enabled);
    EXPECT_TRUE(form.X.Options3.Enabled);
    EXPECT_TRUE(form.X.SendtoVosviewer1.Enabled);
    EXPECT_TRUE(form.X.Append1.Enabled);
    EXPECT_TRUE(form.X.General1.Enabled);
    // One 3D submenu, after 2D, with every scene enabled.
    std::vector<std::string> captions;
    for (const MenuItem* m : form.Export1.Children())
        captions.push_back(m->Caption);
    EXPECT_EQ(captions,
              (std::vector<std::string>{"2D", "3D", "Options", "Append to Vanzo Project File"}));
    for (const MenuItem* m :
         {&form.X.X3D1, &form.X.Kinemages1, &form.X.CurrentNetwork1,
          &form.X.Currentandallfollowing1, &form.X.Relations3, &form.X.VRML1, &form.X.MDL1})
        EXPECT_TRUE(m->Enabled) << m->Name();
}

} // namespace
} // namespace vanzo
