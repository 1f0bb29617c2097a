// The Draw window's layout commands by their menu item and by their macro
// line on the same states: the same messages, log lines, coordinates and
// current objects; where the two paths are documented to differ, each does
// its own.
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/vertex_lists.h"
#include "core/report/report_window.h"
#include "draw/draw_window.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"
#include "macro/object_selectors.h"
#include "objects/cluster_object.h"
#include "objects/partition_object.h"
#include "platform/clock.h"
#include "platform/fileattr.h"
#include "platform/scripted_dialogs.h"
#include "platform/tempfile.h"
#include "transform/network_lifecycle.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace vanzo {
namespace {

// The network of 6 vertices: a ring of lines, no lines, or a layout so wide
// that doubling or turning it leaves the numbers.
enum class Net { Ring, NoLines, Huge };
// The current partition: none, of the network's size, or of 5 vertices.
enum class Part { None, Same, Short };
// The current permutation: none, 6..1, or 6 zeros.
enum class Perm { None, Reversed, Zeros };

struct Outcome {
    std::vector<std::string> messages;
    std::vector<std::string> log;
    std::vector<std::string> places;
    std::string partition;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out) {
    *out << o.messages.size() << " messages" << (o.messages.empty() ? "" : ": " + o.messages[0])
         << ", log";
    for (const std::string& l : o.log)
        *out << " [" << l << "]";
    *out << ", partition " << o.partition << ", vertex 1 at "
         << (o.places.empty() ? "-" : o.places[0]);
}

// A run of its own with a Draw window, for one path of a command.
struct World {
    World(Net net, Part part, Perm perm) {
        folder = CreateTempFolder(TempFolder(), "vanzo-draw-drift-");
        s.WorkingFolder = folder;
        s.LogFileName = JoinPath(folder, "log1.log");
        s.clock = &clock;
        s.dialogs = &d;
        s.Report = &report;
        s.FrameWindows = {&main, &editor};
        InstallFrameHooks(s);
        ctx.selectors = window.Selectors();
        ctx.services.DrawWindow = &form;
        form.SetClientWidth(200);
        form.SetClientHeight(200);
        NewCurrentNetwork(s, 6, 0);
        net1& n = *s.CurrentNetwork;
        for (vint v = 1; v <= 6; ++v) {
            datav& r = *n.vd[static_cast<std::size_t>(v)];
            r.x = 0.1 * static_cast<double>(v);
            r.y = 0.05 * static_cast<double>(v * v % 7);
            r.z = 0.5;
            if (net != Net::NoLines)
                AddLine(s, n, v, v % 6 + 1, 1, 1, 1.0, true);
        }
        if (net == Net::Huge)
            for (vint v : {1, 2}) {
                datav& r = *n.vd[static_cast<std::size_t>(v)];
                r.x = r.y = v == 1 ? 1.7e308 : -1.7e308;
            }
        if (part != Part::None) {
            const vint size = part == Part::Same ? 6 : 5;
            AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, size, true);
            for (vint v = 1; v <= size; ++v)
                s.CurrentPartition->p[static_cast<std::size_t>(v)] = v <= 3 ? 1 : 2;
            form.PartitionShown = true;
        }
        if (perm != Perm::None) {
            AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, 6, true);
            for (vint v = 1; v <= 6; ++v)
                s.CurrentPermutation->p[static_cast<std::size_t>(v)] =
                    perm == Perm::Reversed ? 7 - v : 0;
        }
    }
    ~World() { DeleteFolderTree(folder); }
    // A current cluster of these vertices.
    void Cluster(const std::vector<vint>& members) {
        NewCluster(s, s.ClusterList, s.CurrentCluster);
        for (vint v : members)
            AppendToRing(s.CurrentCluster->k, v);
        s.CurrentCluster->dimen = static_cast<vint>(members.size());
    }

    Outcome Result() const {
        Outcome o{d.MessageTexts(), {}, {}, {}};
        std::ifstream in(s.LogFileName);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line[0] != '%')
                o.log.push_back(line);
        }
        const net1& n = *s.CurrentNetwork;
        for (vint v = 1; v <= n.dimen; ++v) {
            const datav& r = *n.vd[static_cast<std::size_t>(v)];
            char text[96];
            std::snprintf(text, sizeof text, "%.12g %.12g %.12g", r.x, r.y, r.z);
            o.places.push_back(text);
        }
        if (s.CurrentPartition != nullptr)
            o.partition = s.CurrentPartition->vsebina;
        return o;
    }
    // The answers of the dialogs in turn, "|" between two.
    Outcome Menu(const std::string& item, const std::string& answers) {
        for (std::size_t at = 0; at < answers.size();) {
            const std::size_t end = std::min(answers.find('|', at), answers.size());
            d.AddAnswer(answers.substr(at, end - at));
            at = end + 1;
        }
        MenuItem* clicked = form.FindMenuItem(item);
        EXPECT_NE(clicked, nullptr) << item;
        if (clicked != nullptr)
            clicked->OnClick();
        return Result();
    }
    // The line alone, without the run's own message when it stops.
    Outcome Macro(const std::string& line) {
        RunDrawMacroCommand(ctx, line, RoleOffsets{});
        return Result();
    }

    std::string folder;
    Session s;
    FakeClock clock;
    ScriptedDialogs d{{}};
    TForm4 report{s};
    Form main{"Form1"};
    Form editor{"Form2"};
    SelectorWindow window;
    MacroContext ctx{s};
    TForm8 form{s};
};

struct Case {
    const char* item;
    const char* answers;
    const char* line;
    Net net;
    Part part;
    Perm perm;
    const char* message; // the one message both show, or none
    bool logged;         // both write the line's code once
};

TEST(DrawCommandsDrift, MenuItemAndMacroLineEndAlike) {
    const char* const rotateRefused =
        "Rotation not possible: the coordinates would not be finite numbers.";
    const Case cases[] = {
        {"Original1", "", "E 1 CIRCULAR", Net::Ring, Part::None, Perm::None, "", true},
        {"maxxmaxymaxz1", "", "E 1 NORMLAYOUT1", Net::Ring, Part::None, Perm::None, "", true},
        {"maxxyz1", "", "E 1 NORMLAYOUT2", Net::Ring, Part::None, Perm::None, "", true},
        {"Reflect1", "", "E 1 REFLECTYAXIS", Net::Ring, Part::None, Perm::None, "", true},
        {"Setzcoordinateto051", "", "E 1 SETZTO05", Net::Ring, Part::None, Perm::None, "", true},
        {"Resize1", "2\t0.5\t1", "E 1 RESIZELAYOUT 2 0.5 1", Net::Ring, Part::None, Perm::None, "",
         true},
        {"Resize1", "2\t1\t1|<cancel>", "E 1 RESIZELAYOUT 2 1 1", Net::Huge, Part::None, Perm::None,
         "Input factor x.", false},
        {"Translate1", "0.1\t-0.2\t0", "E 1 TRANSLATELAYOUT 0.1 -0.2 0", Net::Ring, Part::None,
         Perm::None, "", true},
        {"Translate1", "1e308\t0\t0|<cancel>", "E 1 TRANSLATELAYOUT 1e308 0 0", Net::Huge,
         Part::None, Perm::None, "Input x.", false},
        // The dialog asks the angle on the screen, the line carries the layout's.
        {"Rotate1", "90", "E 1 ROTATELAYOUT -90", Net::Ring, Part::None, Perm::None, "", true},
        {"Rotate1", "45|<cancel>", "E 1 ROTATELAYOUT -45", Net::Huge, Part::None, Perm::None,
         rotateRefused, false},
        {"ResizeClusters1", "0.5", "E 1 RESIZECLUSTER 1 0.5", Net::Ring, Part::Same, Perm::None, "",
         true},
        {"ResizeClusters1", "0.5", "E 1 RESIZECLUSTER 1 0.5", Net::Ring, Part::Short, Perm::None,
         "", false},
        {"DifferentCenters1", "", "E 1 PARTCIRCULAR 1", Net::Ring, Part::Same, Perm::None, "",
         true},
        {"DifferentCenters1", "", "E 1 PARTCIRCULAR 1", Net::Ring, Part::Short, Perm::None, "",
         false},
        {"Concentric1", "", "E 1 PARTCIRCCONC 1", Net::Ring, Part::Same, Perm::None, "", true},
        {"Concentric1", "", "E 1 PARTCIRCCONC 1", Net::Ring, Part::Short, Perm::None, "", false},
        {"usingPermutation1", "", "E 1 PERMUTCIRCULAR 1", Net::Ring, Part::None, Perm::Reversed, "",
         true},
        {"usingPermutation1", "", "E 1 PERMUTCIRCULAR 1", Net::Ring, Part::None, Perm::Zeros, "",
         false},
        {"TileComponents1", "", "E 1 TILE", Net::Ring, Part::None, Perm::None, "", true},
        // The energy layouts need lines: both end without a word.
        {"Frucht2D1", "", "E 1 FRUCHT", Net::NoLines, Part::None, Perm::None, "", false},
        {"Frucht3D1", "", "E 1 FRUCHT3D", Net::NoLines, Part::None, Perm::None, "", false},
        {"Free1", "", "E 1 KAMADA", Net::NoLines, Part::None, Perm::None, "", false},
        {"SeparateComponents1", "", "E 1 KAMADACOMP", Net::NoLines, Part::None, Perm::None, "",
         false},
        {"OptimizeInsideClusters1", "", "E 1 KAMADAINSIDE 1", Net::NoLines, Part::Same, Perm::None,
         "", false},
        {"N2D7", "1\t20", "E 1 VOS2D 1 20", Net::Ring, Part::None, Perm::None, "", true},
        {"N3D6", "2\t20", "E 1 VOS3D 2 20", Net::Ring, Part::None, Perm::None, "", true},
        // Spin around turns about the window's axis by its step, the line
        // about the axis and by the step it carries.
        {"N3DSpin1", "30", "E 1 ROT3D 0.577 0.577 0.577 30 2.000", Net::Ring, Part::None,
         Perm::None, "", true},
        {"InyDirection1", "", "E 1 LAYERSNY 1", Net::Ring, Part::Same, Perm::None, "", true},
        {"InzDirection1", "", "E 1 LAYERSNZ 1", Net::Ring, Part::Same, Perm::None, "", true},
        {"InyDirection1", "", "E 1 LAYERSNY 1", Net::Ring, Part::Short, Perm::None, "", false},
        {"InzDirection1", "", "E 1 LAYERSNZ 0", Net::Ring, Part::None, Perm::None, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        World menu(c.net, c.part, c.perm), macro(c.net, c.part, c.perm);
        const Outcome byMenu = menu.Menu(c.item, c.answers);
        const Outcome byLine = macro.Macro(c.line);
        EXPECT_EQ(byMenu, byLine);
        EXPECT_EQ(byMenu.messages,
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        const std::string code = std::string(c.line).substr(0, std::string(c.line).find(' ', 4));
        ASSERT_EQ(byMenu.log.size(), c.logged ? 1U : 0U);
        if (c.logged) {
            EXPECT_EQ(byMenu.log[0].rfind(code, 0), 0U) << byMenu.log[0];
        }
    }
}

// Where the documented behaviours differ, each path keeps its own.
TEST(DrawCommandsDrift, MenuOnlyChecksStayTheMenus) {
    {
        // Tile Components tests the energy layouts' needs; the line tiles.
        World menu(Net::NoLines, Part::None, Perm::None),
            macro(Net::NoLines, Part::None, Perm::None);
        EXPECT_TRUE(menu.Menu("TileComponents1", "").log.empty());
        EXPECT_EQ(macro.Macro("E 1 TILE").log, std::vector<std::string>{"E 1 TILE"});
    }
    {
        // Optimize inside Clusters only warns of a partition of another size.
        World menu(Net::Ring, Part::Short, Perm::None), macro(Net::Ring, Part::Short, Perm::None);
        EXPECT_EQ(menu.Menu("OptimizeInsideClusters1", "").messages,
                  std::vector<std::string>{"Network and Partition of equal size needed."});
        const Outcome line = macro.Macro("E 1 KAMADAINSIDE 1");
        EXPECT_TRUE(line.messages.empty());
        EXPECT_TRUE(line.log.empty());
    }
    {
        // The dialog takes factors up to 1000, the line any; the menu's
        // refused factor is not kept.
        World menu(Net::Ring, Part::Same, Perm::None), macro(Net::Ring, Part::Same, Perm::None);
        EXPECT_TRUE(menu.Menu("ResizeClusters1", "2000|<cancel>").log.empty());
        EXPECT_EQ(menu.form.Remembered.ResizeClustersMillionths, 1000000);
        EXPECT_EQ(macro.Macro("E 1 RESIZECLUSTER 1 2000").log.size(), 1U);
    }
    {
        // Pivot MDS from a cluster: the menu asks for enough members first,
        // the line leaves that to the layout's own refusal.
        World menu(Net::Ring, Part::None, Perm::None), macro(Net::Ring, Part::None, Perm::None);
        menu.Cluster({1, 2});
        macro.Cluster({1, 2});
        EXPECT_EQ(menu.Menu("N2D5", "").messages,
                  std::vector<std::string>{"Network and Cluster with at least 3 pivots needed!"});
        EXPECT_EQ(
            macro.Macro("E 1 MDS2DC 1").messages,
            std::vector<std::string>{"You should provide at least 3 pivots for 2D Pivot MDS."});
    }
    {
        // Random pivots: the dialog takes 3 to the network's vertices, asking
        // again without a word, and keeps the number it took; the line's
        // number goes to the layout as it is.
        World menu(Net::Ring, Part::None, Perm::None), macro(Net::Ring, Part::None, Perm::None);
        EXPECT_TRUE(menu.Menu("N2D4", "7|2|<cancel>").log.empty());
        EXPECT_TRUE(menu.d.MessageTexts().empty());
        EXPECT_EQ(menu.d.Records().front().text, "Input number of pivots in range [3..6]");
        EXPECT_EQ(menu.form.Remembered.RandomPivots, 20);
        EXPECT_EQ(menu.Menu("d1", "5").log, std::vector<std::string>{"E 1 MDS3D 5"});
        EXPECT_EQ(menu.form.Remembered.RandomPivots, 5);
        EXPECT_EQ(macro.Macro("E 1 MDS2D 7").log, std::vector<std::string>{"E 1 MDS2D 7"});
    }
    // Random pivots on both paths, with lines and without: the same messages
    // and log lines (the pivots are drawn at random, so the places differ).
    for (const Net net : {Net::Ring, Net::NoLines}) {
        World menu(net, Part::None, Perm::None), macro(net, Part::None, Perm::None);
        const Outcome byMenu = menu.Menu("N2D4", "3"), byLine = macro.Macro("E 1 MDS2D 3");
        EXPECT_EQ(byMenu.messages, byLine.messages);
        EXPECT_EQ(byMenu.log, std::vector<std::string>{"E 1 MDS2D 3"});
        EXPECT_EQ(byMenu.log, byLine.log);
        EXPECT_EQ(menu.Menu("d1", "4").log, macro.Macro("E 1 MDS3D 4").log);
    }
    {
        // VOS Mapping: the dialog refuses restarts and iterations out of
        // their ranges and keeps what it took; the line's numbers are
        // brought into the ranges. The item needs lines, the line fails
        // in the layout without a word.
        World menu(Net::Ring, Part::None, Perm::None), macro(Net::Ring, Part::None, Perm::None);
        EXPECT_TRUE(menu.Menu("N2D7", "0\t20|1\t10001|<cancel>").log.empty());
        EXPECT_EQ(menu.d.MessageTexts(),
                  (std::vector<std::string>{
                      "Input Number of Random Restarts [1..100]",
                      "Input Maximum Number of Iterations in each Restart [1..10000]"}));
        EXPECT_EQ(menu.form.Remembered.VosRestarts, 1);
        EXPECT_EQ(menu.form.Remembered.VosIterations, 1000);
        EXPECT_EQ(menu.Menu("N3D6", "3\t30").log.back(), "E 1 VOS3D 3 30");
        EXPECT_EQ(menu.form.Remembered.VosRestarts, 3);
        EXPECT_EQ(menu.form.Remembered.VosIterations, 30);
        EXPECT_EQ(macro.Macro("E 1 VOS2D 0 20000").log,
                  std::vector<std::string>{"E 1 VOS2D 1 10000"});
        World menuBare(Net::NoLines, Part::None, Perm::None),
            macroBare(Net::NoLines, Part::None, Perm::None);
        EXPECT_EQ(menuBare.Menu("N2D7", "").messages,
                  std::vector<std::string>{"Non-empty Network needed."});
        const Outcome line = macroBare.Macro("E 1 VOS2D 1 20");
        EXPECT_TRUE(line.messages.empty());
        EXPECT_TRUE(line.log.empty());
    }
    {
        // Resize Clusters Area needs the partition drawn; it keeps its factor.
        World menu(Net::Ring, Part::Same, Perm::None);
        menu.form.PartitionShown = false;
        EXPECT_TRUE(menu.Menu("ResizeClusters1", "").log.empty());
        EXPECT_TRUE(menu.d.Records().empty());
        menu.form.PartitionShown = true;
        EXPECT_EQ(menu.Menu("ResizeClusters1", "0.25").log.size(), 1U);
        EXPECT_EQ(menu.form.Remembered.ResizeClustersMillionths, 250000);
    }
}

// Spin around, the Layers items and EigenValues keep their items' own steps:
// the remembered axis and step, the partition drawn, the eigenvalues' answer.
TEST(DrawCommandsDrift, SpinLayersAndEigenvaluesItemsKeepTheirOwnSteps) {
    {
        // A line's axis becomes the window's, of length 1; the item turns
        // about it by the window's step, as the line does. Cancel turns
        // nothing; a zero axis is refused without a word.
        World menu(Net::Ring, Part::None, Perm::None), macro(Net::Ring, Part::None, Perm::None);
        EXPECT_TRUE(menu.Menu("N3DSpin1", "<cancel>").log.empty());
        const std::vector<std::string> before = menu.Result().places;
        EXPECT_EQ(menu.Menu("N3DSpin1", "").places, before);
        const Outcome line = macro.Macro("E 1 ROT3D 0 2 0 20 10");
        EXPECT_EQ(line.log, std::vector<std::string>{"E 1 ROT3D 0.000 1.000 0.000 20 10.000"});
        EXPECT_EQ(macro.form.Remembered.SpinNormal, (std::array<double, 3>{0, 1, 0}));
        World second(Net::Ring, Part::None, Perm::None);
        second.form.Remembered.SpinNormal = {0, 1, 0};
        second.form.Remembered.SpinStep = 10;
        EXPECT_EQ(second.Menu("N3DSpin1", "20"), line);
        EXPECT_FALSE(
            World(Net::Ring, Part::None, Perm::None).Macro("E 1 ROT3D 0 0 0 20 10").log.size());
    }
    {
        // A step of 0 is refused in the same words on both paths; the Step
        // item keeps the step with the 3 decimals its caption shows.
        World menu(Net::Ring, Part::None, Perm::None), macro(Net::Ring, Part::None, Perm::None);
        menu.form.Remembered.SpinStep = 0;
        const Outcome byMenu = menu.Menu("N3DSpin1", "20");
        EXPECT_EQ(byMenu.messages, std::vector<std::string>{"Step in degrees must not be 0."});
        EXPECT_EQ(byMenu.messages, macro.Macro("E 1 ROT3D 1 1 1 20 0").messages);
        menu.Menu("Stepindegrees21", "7.12345");
        EXPECT_EQ(menu.form.Remembered.SpinStep, 7.123);
        EXPECT_EQ(menu.form.FindMenuItem("Stepindegrees21")->Caption, "Step in Degrees: 7.123");
    }
    {
        // The Layers items need the partition drawn; a line's 0 lays out the
        // current partition and stops drawing with it.
        World menu(Net::Ring, Part::Same, Perm::None), macro(Net::Ring, Part::Same, Perm::None);
        menu.form.PartitionShown = false;
        EXPECT_TRUE(menu.Menu("InyDirection1", "").log.empty());
        EXPECT_EQ(macro.Macro("E 1 LAYERSNY 0").log, std::vector<std::string>{"E 1 LAYERSNY 1"});
        EXPECT_FALSE(macro.form.PartitionShown);
        // A number that names no partition ends the line.
        EXPECT_EQ(World(Net::Ring, Part::Same, Perm::None).Macro("E 1 LAYERSNY 9").log.size(), 0U);
        // The random variants write their letters as the line reads them.
        World random(Net::Ring, Part::Same, Perm::None),
            randomLine(Net::Ring, Part::Same, Perm::None);
        EXPECT_EQ(random.Menu("InzDirectionRandom1", "").log,
                  std::vector<std::string>{"E 1 LAYERSRZ 1"});
        EXPECT_EQ(randomLine.Macro("E 1 LAYERSRZ 1").log,
                  std::vector<std::string>{"E 1 LAYERSRZ 1"});
        EXPECT_TRUE(randomLine.form.PartitionShown);
    }
    // The lenses' items focus on vertex 3 (at 0.3, 0.1) and keep what they
    // previewed: the same places and log line as the line's; the item's
    // question is its only message.
    for (const auto& [item, line] : {std::pair{"Cartesian1", "E 1 FISHEYECART 2 0.3 0.1"},
                                     std::pair{"Polar1", "E 1 FISHEYEPOLAR 2 0.3 0.1"}}) {
        SCOPED_TRACE(line);
        World menu(Net::Ring, Part::None, Perm::None), macro(Net::Ring, Part::None, Perm::None);
        Outcome byMenu = menu.Menu(item, "3\t2|yes");
        EXPECT_EQ(byMenu.messages, std::vector<std::string>{"Keep these coordinates?"});
        byMenu.messages.clear();
        EXPECT_EQ(byMenu, macro.Macro(line));
        EXPECT_EQ(byMenu.log.size(), 1U);
    }
    // FishEye mode's press keeps the lens at the pointer: the same places as
    // its line replayed, the line's amount written as it was typed where the
    // line's run writes it with 5 decimals.
    for (const auto& [item, word] :
         {std::pair{"Cartesian2", "FISHEYECART"}, std::pair{"Polar2", "FISHEYEPOLAR"}}) {
        SCOPED_TRACE(item);
        World pressed(Net::Ring, Part::None, Perm::None), macro(Net::Ring, Part::None, Perm::None);
        pressed.Menu(item, "");
        pressed.d.AddAnswer("yes");
        pressed.form.FormMouseDown(MouseButton::Left, {}, 100, 80);
        const Outcome byPress = pressed.Result();
        ASSERT_EQ(byPress.log.size(), 1U);
        const std::string head = "E 1 " + std::string(word) + " ";
        ASSERT_TRUE(byPress.log[0].starts_with(head + "3 ")) << byPress.log[0];
        const std::string focus = byPress.log[0].substr(head.size() + 2);
        const Outcome byLine = macro.Macro(byPress.log[0]);
        EXPECT_EQ(byLine.places, byPress.places);
        EXPECT_EQ(byLine.log, std::vector<std::string>{head + "3.00000 " + focus});
    }
    {
        // A lens previewed and not kept is asked again; Cancel then leaves
        // the layout as it was.
        World menu(Net::Ring, Part::None, Perm::None);
        const std::vector<std::string> before = menu.Result().places;
        const Outcome byMenu = menu.Menu("Cartesian1", "3\t2|no|<cancel>");
        EXPECT_EQ(byMenu.places, before);
        EXPECT_TRUE(byMenu.log.empty());
    }
    {
        // EigenValues refuses an answer as a whole and ends; an accepted
        // answer is proposed next time and shown in the item's caption.
        // The item sorts the numbers it is given and runs with the window's
        // values of lines; the line runs with its numbers. (On a ring the
        // eigenvalues are double: the places depend on the random start.)
        World menu(Net::Ring, Part::None, Perm::None), macro(Net::Ring, Part::None, Perm::None);
        EXPECT_EQ(menu.Menu("N1231", "2 1|no").log, macro.Macro("E 1 EIGEN 0 1 2 n 0").log);
        EXPECT_EQ(menu.Result().log, std::vector<std::string>{"E 1 EIGEN 0 1 2 n 0"});
        EXPECT_EQ(menu.d.MessageTexts(),
                  std::vector<std::string>{"Normalize result to [0, 1] interval?"});
        // A line without the word runs with the last layout's values of lines.
        macro.form.L.EigenMode = 's';
        EXPECT_EQ(macro.Macro("E 1 EIGEN 0 1 2").log.back(), "E 1 EIGEN 0 1 2 s 0");
    }
    {
        World menu(Net::Ring, Part::None, Perm::None);
        EXPECT_EQ(menu.Menu("N1231", "1 x").messages,
                  std::vector<std::string>{"You must select 2 or 3 eigenvectors!"});
        EXPECT_TRUE(menu.Result().log.empty());
        menu.Menu("N1231", "2 1|no");
        EXPECT_EQ(menu.form.L.SelectedEigenvalues, "2 1");
        EXPECT_EQ(menu.form.FindMenuItem("N1231")->Caption, "2 1");
        menu.Menu("N1231", "<ok>|no");
        EXPECT_EQ(menu.Result().log,
                  (std::vector<std::string>{"E 1 EIGEN 0 1 2 n 0", "E 1 EIGEN 0 1 2 n 0"}));
        // The item needs lines and ends without a word.
        World bare(Net::NoLines, Part::None, Perm::None);
        EXPECT_TRUE(bare.Menu("N1231", "1 2").log.empty());
        EXPECT_TRUE(bare.d.Records().empty());
    }
}

// Info > Correlation (Layout, Geodesics)* and its LAYOUTCORR line: the same
// report's log line on a network of 4 to 49999 vertices, the same warning
// below 4 vertices.
TEST(DrawCommandsDrift, LayoutCorrelationOnBothPaths) {
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "3 vertices" : "6 vertices");
        World menu(Net::Ring, Part::None, Perm::None), macro(Net::Ring, Part::None, Perm::None);
        for (World* w : {&menu, &macro})
            if (small)
                NewCurrentNetwork(w->s, 3, 0);
        const std::string number = small ? "2" : "1";
        menu.Menu("CorrelationwithGraphTheoreticDistance1", "");
        DispatchMacroLine(macro.ctx, CommandRowsOfKind('N'),
                          "N " + number + " LAYOUTCORR " + number + " (6)", {});
        EXPECT_EQ(menu.Result(), macro.Result());
        if (small)
            EXPECT_EQ(menu.Result().messages,
                      std::vector<std::string>{
                          "Option can be used for networks with at least 4 vertices."});
        else
            EXPECT_EQ(menu.Result().log.back(), "N 1 LAYOUTCORR 1 (6)");
    }
}

// Append to Vanzo Project File beside its WNAPPEND line: the same section
// appended and the same log line; the item also says that it made the file.
// Without a chosen file the item says so and appends nothing.
TEST(DrawCommandsDrift, ProjectFileAppendOnBothPaths) {
    const auto ReadFileBytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    World menu(Net::Ring, Part::None, Perm::None), macro(Net::Ring, Part::None, Perm::None);
    Outcome none = menu.Menu("Append1", "");
    EXPECT_EQ(none.messages, std::vector<std::string>{"Select Vanzo project file first."});
    EXPECT_TRUE(none.log.empty());
    const std::string file = JoinPath(menu.folder, "p.vnz");
    menu.form.Remembered.ProjectFile = file;
    const Outcome byMenu = menu.Menu("Append1", "");
    ASSERT_EQ(byMenu.messages.size(), 2u);
    ASSERT_EQ(byMenu.log.size(), 1u);
    const std::string written = ReadFileBytes(file);
    std::remove(file.c_str());
    DispatchMacroLine(macro.ctx, CommandRowsOfKind('N'), "N 1 WNAPPEND \"" + file + "\" 0 (6)",
                      RoleOffsets{});
    const Outcome byLine = macro.Result();
    EXPECT_TRUE(byLine.messages.empty());
    EXPECT_EQ(byLine.log, byMenu.log);
    EXPECT_EQ(ReadFileBytes(file), written);
    std::remove(file.c_str());
}

// The 3D scenes and Kinemages by their items and their E lines: the same
// file and log line. The item draws the partition the window draws and takes the sizes
// from the export options (1 and 1 without the window); the line names
// its objects, a number that names none drawing without, and carries the
// sizes. Cancel of the save dialog writes nothing.
TEST(DrawCommandsDrift, SceneExportsOnBothPaths) {
    const auto ReadFileBytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    struct Scene {
        const char* item;
        const char* answers; // after the file
        const char* line;    // {file} for the file's name
        const char* name;
        bool drawn; // the window draws the partition
    };
    const Scene scenes[] = {
        {"VRML1", "", "E 1 VRML 0 0 0 \"{file}\" 1 1", "a.wrl", false},
        {"VRML1", "", "E 1 VRML 1 0 0 \"{file}\" 1 1", "a.wrl", true},
        {"VRML1", "", "E 1 VRML 9 0 0 \"{file}\" 1 1", "a.wrl", false},
        {"X3D1", "", "E 1 X3D 0 0 0 0 0 \"{file}\" 1 1", "a.x3d", false},
        {"X3D1", "", "E 1 X3D 1 0 0 0 0 \"{file}\" 1 1", "a.x3d", true},
        {"MDL1", "|0.5", "E 1 MDLMOL 0 0 0 \"{file}\" 0.5", "a.mol", false},
        {"MDL1", "|2", "E 1 MDLMOL 1 0 0 \"{file}\" 2", "a.mol", true},
        // A Kinemage's kind is the filter line; the neighbour clusters are
        // asked only with the partition drawn.
        {"CurrentNetwork1", "\t2|-3|2", "E 1 MAGE 1 0 0 \"{file}\" 2 2 -3 0", "a.kin", true},
        {"CurrentNetwork1", "|0.5", "E 1 MAGE 0 0 0 \"{file}\" 1 0.5 1 0", "a.kin", false},
        {"Relations3", "\t3|1", "E 1 MAGE 0 0 0 \"{file}\" 3 1 1 2", "a.kin", false},
    };
    for (const Scene& c : scenes) {
        SCOPED_TRACE(c.line);
        World menu(Net::Ring, Part::Same, Perm::None), macro(Net::Ring, Part::Same, Perm::None);
        menu.form.PartitionShown = c.drawn;
        const std::string file = JoinPath(menu.folder, c.name);
        const Outcome byMenu = menu.Menu(c.item, JoinPath(menu.folder, "a") + c.answers);
        ASSERT_EQ(byMenu.log.size(), 1u);
        EXPECT_EQ(menu.s.Export_Dir, menu.folder);
        const std::string written = ReadFileBytes(file);
        std::remove(file.c_str());
        std::string line = c.line;
        line.replace(line.find("{file}"), 6, file);
        const Outcome byLine = macro.Macro(line);
        EXPECT_EQ(byLine.log, byMenu.log);
        EXPECT_EQ(byLine.messages, byMenu.messages);
        EXPECT_EQ(macro.form.PartitionShown, c.drawn);
        EXPECT_EQ(ReadFileBytes(file), written);
        std::remove(file.c_str());
        World cancelled(Net::Ring, Part::Same, Perm::None);
        const std::string folder = cancelled.s.Export_Dir;
        const Outcome none = cancelled.Menu(c.item, "<cancel>");
        EXPECT_TRUE(none.log.empty());
        EXPECT_TRUE(none.messages.empty());
        EXPECT_EQ(cancelled.s.Export_Dir, folder);
    }
}

// The cluster keys (a middle click, or a left click with Shift or Alt)
// raise or lower cluster numbers of the current partition: each change is
// logged as the partition editor's line, and replaying the log gives the
// same partition and the same log.
TEST(DrawCommandsDrift, ClusterKeysReplayAsTheyWereLogged) {
    struct Click {
        MouseButton button;
        bool shift, alt;
        vint vertex; // 0: empty space, every vertex in the zoom window
    };
    struct Keys {
        const char* what;
        std::vector<Click> clicks;
        bool shown;
        std::vector<vint> after;
        std::size_t logged;
    };
    const MouseButton middle = MouseButton::Middle, left = MouseButton::Left;
    const Keys keys[] = {
        {"a middle click raises a vertex",
         {{middle, false, false, 5}},
         true,
         {1, 1, 1, 2, 3, 2},
         1},
        {"Alt lowers a vertex, never below 0",
         {{middle, false, true, 2}, {left, false, true, 2}},
         true,
         {1, 0, 1, 2, 2, 2},
         2},
        {"Shift on empty space raises every vertex",
         {{left, true, false, 0}},
         true,
         {2, 2, 2, 3, 3, 3},
         6},
        {"Alt on empty space lowers every vertex",
         {{left, false, true, 0}, {middle, false, true, 0}},
         true,
         {0, 0, 0, 0, 0, 0},
         12},
        {"nothing while the partition is not drawn",
         {{middle, false, false, 5}, {left, true, false, 0}},
         false,
         {1, 1, 1, 2, 2, 2},
         0},
    };
    for (const Keys& k : keys) {
        SCOPED_TRACE(k.what);
        World edited(Net::Ring, Part::Same, Perm::None),
            replayed(Net::Ring, Part::Same, Perm::None);
        edited.form.PartitionShown = k.shown;
        const net1& n = *edited.s.CurrentNetwork;
        for (const Click& c : k.clicks) {
            ShiftState state;
            state.shift = c.shift;
            state.alt = c.alt;
            int x = 195, y = 195;
            if (c.vertex != 0) {
                const datav& d = *n.vd[static_cast<std::size_t>(c.vertex)];
                x = edited.form.WorldToScreenX(d.x);
                y = edited.form.WorldToScreenY(d.y);
            }
            edited.form.FormMouseDown(c.button, state, x, y);
            edited.form.FormMouseUp(c.button, state, x, y);
        }
        const Outcome byKeys = edited.Result();
        for (const std::string& line : byKeys.log)
            RunPartitionMacroCommand(replayed.ctx, line, RoleOffsets{});
        EXPECT_EQ(byKeys, replayed.Result());
        EXPECT_EQ(byKeys.log.size(), k.logged);
        for (vint v = 1; v <= 6; ++v) {
            EXPECT_EQ(edited.s.CurrentPartition->p[static_cast<std::size_t>(v)],
                      k.after[static_cast<std::size_t>(v - 1)])
                << "vertex " << v;
            EXPECT_EQ(replayed.s.CurrentPartition->p[static_cast<std::size_t>(v)],
                      k.after[static_cast<std::size_t>(v - 1)])
                << "vertex " << v;
        }
    }
}

} // namespace
} // namespace vanzo
