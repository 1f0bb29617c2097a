// The Draw menu's items beside the DRAW line, and the Draw window's bitmap,
// JPEG, EPS/PS and SVG items beside the BITMAP, JPEG, EPS and SVG lines: from the same objects
// the same drawing or picture, log line and messages. The Draw items check
// their objects and the drawing limit; a line draws what it names, an
// object that does not map or does not fit drawn without.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/frame/command_frame.h"
#include "draw/draw_surface.h"
#include "draw/draw_window.h"
#include "mainwindow/draw_window_wiring.h"
#include "platform/recording_canvas.h"
#include "transform/network_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace vanzo {
namespace {

struct DrawOutcome {
    std::vector<std::string> messages;
    std::string logged; // the last log line, "" for none
    bool partitionShown = false, vectorShown = false;
    bool operator==(const DrawOutcome&) const = default;
};

void PrintTo(const DrawOutcome& o, std::ostream* out) {
    *out << o.messages.size() << " messages" << (o.messages.empty() ? "" : ": " + o.messages[0])
         << ", logged [" << o.logged << "], partition " << o.partitionShown << ", vector "
         << o.vectorShown;
}

// A surface that notes each picture it saves, with what it painted.
class NotingSurface final : public DrawSurface {
public:
    NotingSurface(int w, int h, std::vector<std::string>& saves) : canvas_(w, h), saves_(saves) {}
    Canvas& Paint() override { return canvas_; }
    const Canvas& Paint() const override { return canvas_; }
    bool SaveBitmap(const std::string& path) const override { return Note("bmp " + path); }
    bool SaveJpeg(const std::string& path, int q, bool grey) const override {
        return Note("jpg " + path + " " + std::to_string(q) + (grey ? " grey" : ""));
    }
    bool CopyToClipboard() const override { return Note("clipboard"); }

private:
    bool Note(const std::string& what) const {
        std::string picture = what;
        for (const std::string& call : canvas_.Log())
            picture += "\n" + call;
        saves_.push_back(picture);
        return true;
    }
    RecordingCanvas canvas_;
    std::vector<std::string>& saves_;
};

// A main window with its Draw window, network 1 of n placed vertices (none
// for 0), partition 1 and vector 1 of the given sizes (none for 0).
struct DrawWorld : drift::World {
    DrawWorld(vint n, vint partition, vint vector, const std::string& log) : World(n) {
        InstallFrameHooks(s);
        s.LogFileName = log;
        ConnectDrawWindow(f, draw, editor, nullptr);
        ctx.services.DrawWindow = &draw;
        draw.SetClientWidth(200);
        draw.SetClientHeight(200);
        draw.MakeSurface = [this](int w, int h) {
            return std::make_unique<NotingSurface>(w, h, saves);
        };
        if (n > 0)
            for (vint v = 1; v <= n; ++v)
                s.CurrentNetwork->vd[static_cast<std::size_t>(v)]->x = 0.1 * static_cast<double>(v);
        if (partition > 0)
            Partition(partition, 1);
        if (vector > 0) {
            NewVector(s, s.VectorList, s.CurrentVector, vector);
            for (vint v = 1; v <= vector; ++v)
                s.CurrentVector->p[static_cast<std::size_t>(v)] = v == 2 ? -1 : 1;
        }
    }
    DrawOutcome Outcome() const {
        return {Result().messages, drift::LastLoggedLine(ReadBytes(s.LogFileName)),
                draw.PartitionShown, draw.VectorShown};
    }
    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Clicks the Draw window's item in the window shown, the dialogs
    // answered in turn.
    void DrawItem(const std::string& item, const std::string& answers) {
        draw.Show();
        for (std::size_t at = 0; at < answers.size();) {
            const std::size_t end = std::min(answers.find('|', at), answers.size());
            d.AddAnswer(answers.substr(at, end - at));
            at = end + 1;
        }
        MenuItem* clicked = draw.FindMenuItem(item);
        ASSERT_NE(clicked, nullptr) << item;
        clicked->OnClick();
    }
    std::vector<std::string> saves;
    TForm8 draw{s};
    TForm2 editor{s};
};

class DrawViewDrift : public TempFolderTest {};

TEST_F(DrawViewDrift, MenuItemsAndDrawLines) {
    if (!FullVertexData)
        GTEST_SKIP() << "the Draw menu is disabled in the large editions";
    const std::string negative = "Negative values treated as positive.";
    const std::string partitionSize = "Network and Partition of equal size needed.";
    struct Case {
        const char* item;
        const char* line;
        vint network, partition, vector;
        DrawOutcome menu, byLine;
    };
    const DrawOutcome network{{}, "E 1 DRAW 0 0 0 0 0", false, false};
    const DrawOutcome nothing{{}, "", false, false};
    const Case cases[] = {
        {"Draw1", "E 1 DRAW 0 0 0 0 0", 4, 0, 0, network, network},
        {"DrawPartition1",
         "E 1 DRAW 1 0 0 0 0",
         4,
         4,
         0,
         {{}, "E 1 DRAW 1 0 0 0 0", true, false},
         {{}, "E 1 DRAW 1 0 0 0 0", true, false}},
        // The item warns of negative values; the line draws without a word.
        {"DrawVector1",
         "E 1 DRAW 0 1 0 0 0",
         4,
         0,
         4,
         {{negative}, "E 1 DRAW 0 1 0 0 0", false, true},
         {{}, "E 1 DRAW 0 1 0 0 0", false, true}},
        {"DrawVectorPartition1",
         "E 1 DRAW 1 1 0 0 0",
         4,
         4,
         4,
         {{negative}, "E 1 DRAW 1 1 0 0 0", true, true},
         {{}, "E 1 DRAW 1 1 0 0 0", true, true}},
        // A number that names no object draws without it, as the item
        // that does not draw it.
        {"Draw1", "E 1 DRAW 7 9 0 0 0", 4, 0, 0, network, network},
        // A partition of another size: the item refuses, the line draws
        // without it.
        {"DrawPartition1",
         "E 1 DRAW 1 0 0 0 0",
         4,
         3,
         0,
         {{partitionSize}, "", false, false},
         network},
        // No network: the item says so; the line names none to draw.
        {"Draw1", "E 1 DRAW 0 0 0 0 0", 0, 0, 0, {{"Network needed."}, "", false, false}, nothing},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " / " + c.line);
        ++n;
        DrawWorld menu(c.network, c.partition, c.vector, "menu" + std::to_string(n) + ".log");
        DrawWorld macro(c.network, c.partition, c.vector, "line" + std::to_string(n) + ".log");
        menu.f.Item(c.item).OnClick();
        EXPECT_EQ(menu.Outcome(), c.menu);
        macro.Macro(c.line);
        EXPECT_EQ(macro.Outcome(), c.byLine);
    }
}

// The pictures the window saves: the item saves the view the window shows
// to the file chosen, the line the view it sets. A cancelled dialog saves
// nothing; a name without its extension gets it on the menu only.
TEST_F(DrawViewDrift, PicturesOnBothPaths) {
    if (!FullVertexData)
        GTEST_SKIP() << "the large editions keep no vertex records";
    struct Case {
        const char* item;
        const char* answers;
        const char* line; // "" for the item's own case
        vint network;
        bool partitionShown;            // the view the window shows the item
        std::vector<std::string> saved; // the picture's kind, file and settings
        std::string logged;
    };
    const Case cases[] = {
        {"Bitmap1",
         "p.bmp",
         "E 1 BITMAP 1 0 0 0 0 \"p.bmp\"",
         4,
         true,
         {"bmp p.bmp"},
         "E 1 BITMAP 1 0 0 0 0 \"p.bmp\""},
        {"Run2",
         "p.jpg",
         "E 1 JPEG 0 0 0 0 0 \"p.jpg\" 0 0",
         4,
         false,
         {"jpg p.jpg 100"},
         "E 1 JPEG 0 0 0 0 0 \"p.jpg\" 100 0"},
        // A partition that does not map is drawn without, as a window
        // that does not show it.
        {"Bitmap1",
         "p.bmp",
         "E 1 BITMAP 9 0 0 0 0 \"p.bmp\"",
         4,
         false,
         {"bmp p.bmp"},
         "E 1 BITMAP 0 0 0 0 0 \"p.bmp\""},
        // The menu's dialog: cancelled, and a name without its extension.
        {"Run2", "<cancel>", "", 4, false, {}, ""},
        {"Bitmap1", "<cancel>", "", 4, false, {}, ""},
        {"Bitmap1", "p", "", 4, false, {"bmp p.bmp"}, "E 1 BITMAP 0 0 0 0 0 \"p.bmp\""},
        // Without a network nothing is painted, nor saved.
        {"Bitmap1", "p.bmp", "E 1 BITMAP 0 0 0 0 0 \"p.bmp\"", 0, false, {}, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " / " + c.answers);
        ++n;
        DrawWorld menu(c.network, c.network, 0, "menu" + std::to_string(n) + ".log");
        menu.draw.PartitionShown = c.partitionShown;
        menu.DrawItem(c.item, c.answers);
        const DrawOutcome byMenu = menu.Outcome();
        EXPECT_TRUE(byMenu.messages.empty());
        EXPECT_EQ(byMenu.logged, c.logged);
        ASSERT_EQ(menu.saves.size(), c.saved.size());
        for (std::size_t i = 0; i < c.saved.size(); ++i)
            EXPECT_EQ(menu.saves[i].substr(0, menu.saves[i].find('\n')), c.saved[i]);
        if (*c.line == '\0')
            continue;
        DrawWorld macro(c.network, c.network, 0, "line" + std::to_string(n) + ".log");
        macro.Macro(c.line);
        EXPECT_EQ(macro.Outcome(), byMenu);
        EXPECT_EQ(macro.saves, menu.saves);
    }
}

// The EPS/PS picture: the item writes the kind of the filter line it
// chooses and keeps it, the line writes the kind last chosen; the same file
// (but its date) and log line from the same view.
TEST_F(DrawViewDrift, EpsPicturesOnBothPaths) {
    if (!FullVertexData)
        GTEST_SKIP() << "the large editions keep no vertex records";
    struct Case {
        const char* answers;
        const char* line; // "" for the item's own case
        vint network;
        bool partitionShown;
        int kind; // the filter line, kept as EpsFilter
        std::string logged;
    };
    const Case cases[] = {
        // The dialog opens at the kind last chosen.
        {"p.eps", "E 1 EPS 1 0 0 0 0 \"p.eps\"", 4, true, 3, "E 1 EPS 1 0 0 0 0 \"p.eps\""},
        {"p.ps\t5", "E 1 EPS 0 0 0 0 0 \"p.ps\"", 4, false, 5, "E 1 EPS 0 0 0 0 0 \"p.ps\""},
        // A partition that does not map is drawn without.
        {"p.eps\t2", "E 1 EPS 9 0 0 0 0 \"p.eps\"", 4, false, 2, "E 1 EPS 0 0 0 0 0 \"p.eps\""},
        // The dialog cancelled: nothing written, the kind kept.
        {"<cancel>", "", 4, false, 3, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        ++n;
        DrawWorld menu(c.network, c.network, 0, "menu" + std::to_string(n) + ".log");
        menu.s.EpsFilter = 3;
        menu.draw.PartitionShown = c.partitionShown;
        menu.DrawItem("EPSPS1", c.answers);
        const DrawOutcome byMenu = menu.Outcome();
        EXPECT_TRUE(byMenu.messages.empty());
        EXPECT_EQ(byMenu.logged, c.logged);
        EXPECT_EQ(menu.s.EpsFilter, c.kind);
        if (*c.line == '\0')
            continue;
        const std::string file =
            std::string(c.answers).substr(0, std::string(c.answers).find('\t'));
        const std::string picture = drift::PictureWithoutDate(DrawWorld::ReadBytes(file));
        ASSERT_FALSE(picture.empty());
        std::filesystem::remove(file);
        DrawWorld macro(c.network, c.network, 0, "line" + std::to_string(n) + ".log");
        macro.s.EpsFilter = static_cast<std::uint8_t>(c.kind);
        macro.Macro(c.line);
        EXPECT_EQ(macro.Outcome(), byMenu);
        EXPECT_EQ(drift::PictureWithoutDate(DrawWorld::ReadBytes(file)), picture);
    }
}

// The SVG pictures: the item's kind and style against the line's, the same
// file and log line from the same view; the lines each kind needs, said
// alike; the item's name gets its ending, the line's kind and style are
// checked; the item alone tells of a second partition's classes; a line
// colours by the third partition it names, the item by the first.
TEST_F(DrawViewDrift, SvgPicturesOnBothPaths) {
    if (!FullVertexData)
        GTEST_SKIP() << "the large editions keep no vertex records";
    const std::string twoPartitions = "Two partitions used:\n  The first will determine "
                                      "colors.\n  The second will determine clusters.";
    struct Case {
        const char* item;    // "" for the line's own case
        const char* answers; // the item's save dialog
        const char* line;    // "" for the item's own case
        bool lines;          // arcs of different values
        bool partitionShown;
        bool secondPartition; // a second partition of the network's size
        bool written;         // the line-value classes ask their bounds first
        std::vector<std::string> menuMessages, lineMessages;
        std::string logged;
        // A third partition of the network's size, shown: the line colours
        // by it, the item by the first (its picture is the item's with the
        // third partition as the current one).
        bool thirdPartition = false;
    };
    const std::string noLines = "There are no lines in network.";
    auto WithoutDate = [](const std::string& svg) {
        std::string picture;
        std::istringstream in(svg);
        for (std::string line; std::getline(in, line);)
            if (!line.starts_with("<!-- CreationDate"))
                picture += line + "\n";
        return picture;
    };
    const Case cases[] = {
        {"General1",
         "p.svg\t2",
         "E 1 SVG 1 0 0 0 0 \"p.svg\" 1 0",
         true,
         true,
         false,
         true,
         {},
         {},
         "E 1 SVG 1 0 0 0 0 \"p.svg\" 1 0"},
        {"Classes2",
         "p.svg\t2",
         "E 1 SVG 0 0 0 0 0 \"p.svg\" 7 1",
         true,
         false,
         false,
         false,
         {},
         {},
         "E 1 SVG 0 0 0 0 0 \"p.svg\" 7 1"},
        {"MultipleNetworks1",
         "p.svg\t2",
         "E 1 SVG 0 0 0 0 0 \"p.svg\" 8 1",
         true,
         false,
         false,
         true,
         {},
         {},
         "E 1 SVG 0 0 0 0 0 \"p.svg\" 8 1"},
        // A partition that does not map is drawn without; a name without
        // its ending gets ".svg" from the item.
        {"LabelsArcsEdges1",
         "p\t2",
         "E 1 SVG 9 0 0 0 0 \"p.svg\" 2 0",
         true,
         false,
         false,
         true,
         {},
         {},
         "E 1 SVG 0 0 0 0 0 \"p.svg\" 2 0"},
        // The lines a kind needs.
        {"NestedClasses2",
         "p.svg",
         "E 1 SVG 0 0 0 0 0 \"p.svg\" 6 0",
         false,
         false,
         false,
         false,
         {noLines},
         {noLines},
         ""},
        {"MultipleNetworks1",
         "p.svg",
         "E 1 SVG 0 0 0 0 0 \"p.svg\" 8 0",
         false,
         false,
         false,
         false,
         {noLines},
         {noLines},
         ""},
        // The item's dialog cancelled.
        {"General1", "<cancel>", "", true, false, false, false, {}, {}, ""},
        // A kind or a style out of range, refused with the line.
        {"",
         "",
         "E 1 SVG 0 0 0 0 0 \"p.svg\" 9 0",
         true,
         false,
         false,
         false,
         {},
         {"Wrong SVG kind or line value style: E 1 SVG 0 0 0 0 0 \"p.svg\" 9 0"},
         ""},
        {"",
         "",
         "E 1 SVG 0 0 0 0 0 \"p.svg\" 1 7",
         true,
         false,
         false,
         false,
         {},
         {"Wrong SVG kind or line value style: E 1 SVG 0 0 0 0 0 \"p.svg\" 1 7"},
         ""},
        // The classes of the second partition: the item says so. The log
        // names no second partition the window does not mark with.
        {"Classes1",
         "p.svg\t2",
         "E 1 SVG 1 0 0 2 0 \"p.svg\" 3 0",
         true,
         true,
         true,
         true,
         {twoPartitions},
         {},
         "E 1 SVG 1 0 0 0 0 \"p.svg\" 3 0"},
        // The colours of the third partition on the line.
        {"General1",
         "p.svg\t2",
         "E 1 SVG 1 0 0 0 2 \"p.svg\" 1 0",
         true,
         true,
         false,
         true,
         {},
         {},
         "E 1 SVG 1 0 0 0 0 \"p.svg\" 1 0",
         true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " / " + c.line);
        ++n;
        auto world = [&](const std::string& log) {
            auto w = std::make_unique<DrawWorld>(4, 4, 0, log);
            if (c.lines) {
                w->Arc(1, 2, 1);
                w->Arc(2, 3, 2);
            }
            if (c.secondPartition) {
                clu1* first = w->s.CurrentPartition;
                w->Partition(4, 2);
                w->s.CurrentPartition->vsebina = "2. Second";
                w->f.Drugipart.Visible = true;
                w->f.Drugipart.Text = w->s.CurrentPartition->vsebina;
                w->s.CurrentPartition = first;
            }
            if (c.thirdPartition) {
                clu1* first = w->s.CurrentPartition;
                w->Partition(4, 3);
                w->s.CurrentPartition->vsebina = "2. Third";
                w->f.TretjiPart.Visible = true;
                w->f.TretjiPart.Text = w->s.CurrentPartition->vsebina;
                w->s.CurrentPartition = first;
            }
            w->draw.Remembered.SvgForm = SvgPage::WithControls;
            return w;
        };
        std::string picture;
        DrawOutcome byMenu{c.menuMessages, c.logged, c.partitionShown, false};
        if (*c.item != '\0') {
            auto menu = world("menu" + std::to_string(n) + ".log");
            menu->draw.PartitionShown = c.partitionShown;
            menu->DrawItem(c.item, c.answers);
            EXPECT_EQ(menu->Outcome(), byMenu);
            EXPECT_EQ(menu->draw.Remembered.SvgForm, SvgPage::WithControls);
            picture = WithoutDate(DrawWorld::ReadBytes("p.svg"));
            EXPECT_EQ(picture.empty(), !c.written);
            std::filesystem::remove("p.svg");
        }
        if (*c.line == '\0')
            continue;
        auto macro = world("line" + std::to_string(n) + ".log");
        macro->Macro(c.line);
        const DrawOutcome byLine = macro->Outcome();
        EXPECT_EQ(byLine.messages, c.lineMessages);
        EXPECT_EQ(byLine.logged, c.logged);
        if (c.thirdPartition) {
            const std::string byThird = WithoutDate(DrawWorld::ReadBytes("p.svg"));
            EXPECT_NE(byThird, picture);
            auto third = world("third" + std::to_string(n) + ".log");
            third->draw.PartitionShown = true;
            third->s.CurrentPartition = third->s.CurrentPartition->nasl;
            third->DrawItem(c.item, c.answers);
            EXPECT_EQ(WithoutDate(DrawWorld::ReadBytes("p.svg")), byThird);
        } else if (*c.item != '\0') {
            EXPECT_EQ(WithoutDate(DrawWorld::ReadBytes("p.svg")), picture);
        }
        std::filesystem::remove("p.svg");
    }
}

} // namespace
} // namespace vanzo
