// The command menus as declared: every item in its place with its caption,
// shortcut and edition hiding; every logged code shared with a macro row;
// every enabled item running a command, every disabled one a command not
// built yet.
#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/hierarchy_nodes.h"
#include "core/model/network.h"
#include "core/model/vertex_lists.h"
#include "macro/command_table.h"
#include "macro/dispatchers.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/dissimilarity_menu_handlers.h"
#include "mainwindow/menus/main_menus.h"
#include "objects/cluster_object.h"
#include "objects/hierarchy_object.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/scripted_dialogs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace vanzo {
namespace {

void ForEachItem(MenuItem& item, const std::function<void(MenuItem&)>& visit) {
    visit(item);
    for (MenuItem* c : item.Children())
        ForEachItem(*c, visit);
}

TEST(MainMenus, EveryRowMakesOneUniquelyNamedItemInItsPlace) {
    TForm1 f;
    std::set<std::string> names;
    for (const MenuItem* m : f.MenuItems())
        EXPECT_TRUE(names.insert(m->Name()).second) << "two items named " << m->Name();
    std::size_t rows = 0;
    for (const MenuDeclaration& d : MainMenuDeclarations()) {
        for (const MenuRow& r : d.rows) {
            ++rows;
            const MenuItem* m = f.FindMenuItem(std::string(r.name));
            ASSERT_NE(m, nullptr) << r.name;
            EXPECT_EQ(RowOf(f, *m), &r);
            // Its depth below the declared menu (a top-level menu, or a
            // submenu of the File menu).
            int depth = 0;
            const MenuItem* top = m;
            for (; top != nullptr && top->Name() != d.menu; top = top->Parent())
                ++depth;
            ASSERT_NE(top, nullptr) << r.name << " is not below " << d.menu;
            EXPECT_EQ(depth, r.depth) << r.name;
            const std::string caption(LargeEdition && !r.largeCaption.empty() ? r.largeCaption
                                                                              : r.caption);
            EXPECT_EQ(m->Caption, caption);
            EXPECT_EQ(m->ShortCut, r.shortCut);
            const bool shown = r.show == ShowAlways || (r.show == HideInLarge && !LargeEdition) ||
                               (r.show == HideInStandard && LargeEdition);
            EXPECT_EQ(m->Visible, shown) << r.name;
        }
    }
    EXPECT_EQ(f.DeclaredItems.size(), rows);
}

TEST(MainMenus, EditionsShowTheirItems) {
    TForm1 f;
    // The standard edition hides what belongs to VertexIDs, the large
    // editions what needs vertex records, permutations or drawing.
    EXPECT_EQ(f.Item("MakeVertexID1").Visible, LargeEdition);
    EXPECT_EQ(f.Item("Shrinkvid").Parent()->Visible, LargeEdition);
    EXPECT_EQ(f.Item("StandardVertexLabels1").Parent()->Visible, !LargeEdition);
    EXPECT_EQ(f.Item("MakePermutation1").Visible, !LargeEdition);
    EXPECT_EQ(f.Item("MakeNetwork1").Visible, !LargeEdition);
    EXPECT_FALSE(f.Item("NetworkShrink1").Visible);
    EXPECT_EQ(f.Item("VertexLabelVertexNumber1").Caption,
              LargeEdition ? "VertexID -> Vertex Number" : "Vertex Label -> Vertex Number");
    EXPECT_EQ(f.Item("Weak1").ShortCut, "Ctrl+W");
    EXPECT_EQ(f.Item("General1").ShortCut, "F7");
    EXPECT_EQ(f.Item("Clustering3").ShortCut, "F8");
    EXPECT_TRUE(f.Item("NormalizeFlow1").Checked);
    EXPECT_TRUE(f.Item("Free1").Checked);
}

TEST(MainMenus, EveryLoggedCodeIsReplayedByAMacroRow) {
    for (const MenuDeclaration& d : MainMenuDeclarations())
        for (const MenuRow& r : d.rows) {
            if (r.code.Empty())
                continue;
            EXPECT_NE(r.handler, nullptr) << r.name;
            EXPECT_NE(FindCommandRow(CommandRowsOfKind(r.code.kind), r.code.word), nullptr)
                << r.name << ": " << r.code.kind << " " << r.code.word;
        }
}

TEST(MainMenus, RadioItemsCheckOneOfTheirGroup) {
    TForm1 f;
    f.Item("LogarithmicWeights1").OnClick();
    EXPECT_TRUE(f.Item("LogarithmicWeights1").Checked);
    EXPECT_FALSE(f.Item("NormalizeFlow1").Checked);
    f.Item("IncludeLoops1").OnClick();
    EXPECT_TRUE(f.Item("IncludeLoops1").Checked);
    f.Item("IncludeLoops1").OnClick();
    EXPECT_FALSE(f.Item("IncludeLoops1").Checked);
}

TEST(MainMenus, RemembersOptionsInTheRecordTheItemsShow) {
    TForm1 f;
    const RememberedValues fresh;
    for (const MenuDeclaration& d : MainMenuDeclarations())
        for (const MenuRow& r : d.rows)
            if (r.shows != nullptr) {
                EXPECT_EQ(fresh.*(r.shows), r.checked) << r.name;
                EXPECT_EQ(static_cast<bool>(f.Item(std::string(r.name)).Checked), r.checked)
                    << r.name;
            }
    // Set elsewhere (a line, the settings file), an option shows at once.
    f.Remembered.TwoModeIncludeLoops = true;
    EXPECT_TRUE(f.Item("IncludeLoops1").Checked);
    f.Item("IncludeLoops1").OnClick();
    EXPECT_FALSE(f.Remembered.TwoModeIncludeLoops);
    f.Item("LogarithmicWeights1").OnClick();
    EXPECT_FALSE(f.Remembered.NormalizeFlow);
}

class MenuWalk : public TempFolderTest {
protected:
    // One object of every kind, the network with lines (and vertex records
    // where the edition keeps them).
    void MakeObjects() {
        NewCurrentNetwork(s, 3, 0);
        if (FullVertexData)
            SetDefaultVertexData(*s.CurrentNetwork, "");
        AddLine(*s.CurrentNetwork, 1, 2, 1, 1, 2.0, false);
        AddLine(*s.CurrentNetwork, 2, 3, 1, 1, 1.0, true);
        s.CurrentNetwork->vsebina = "1. n (3)";
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 3, true);
        s.CurrentPartition->p = {0, 1, 2, 2};
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, 3, false);
        s.CurrentPermutation->p = {0, 2, 3, 1};
        NewVector(s, s.VectorList, s.CurrentVector, 3);
        s.CurrentVector->p = {0, 1, 2, 4};
        NewCluster(s, s.ClusterList, s.CurrentCluster);
        RingAddUnique(s.CurrentCluster->k, 2);
        RingAddUnique(s.CurrentCluster->k, 3);
        s.CurrentCluster->dimen = 2;
        NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
        AddChildNode(s.CurrentHierarchy->k, "1", "", 2, 0, NodePlain, 0)->num = 3;
        s.CurrentHierarchy->dimen = 3;
    }
    Session s;
    ScriptedDialogs d;
};

TEST_F(MenuWalk, EnabledItemsRunACommandDisabledOnesAreNotBuiltYet) {
    s.LogFileName = Root() + "/run.log";
    InstallFrameHooks(s);
    TForm1 f(s, d);
    f.Created();
    MakeObjects();
    f.UpdateCommandItems();
    int enabled = 0;
    for (const MenuDeclaration& decl : MainMenuDeclarations()) {
        const bool windowMenu = decl.menu == "FileMenu" || decl.menu == "OptionsMenu" ||
                                decl.menu == "MacroMenu" || decl.menu == "InfoMenu";
        ForEachItem(f.Item(std::string(decl.menu)), [&](MenuItem& m) {
            const MenuRow* r = RowOf(f, m);
            if (r == nullptr || !m.Children().empty() || m.IsSeparator())
                return;
            if (!m.Enabled) {
                // Not built, or waiting for a window this test does not connect.
                EXPECT_TRUE(r->handler == nullptr || (r->available != nullptr && !r->available(f)))
                    << m.Name() << " is disabled but its command is built";
                EXPECT_FALSE(m.OnClick && r->handler == nullptr) << m.Name();
                return;
            }
            ++enabled;
            ASSERT_TRUE(m.OnClick) << m.Name();
            // Items this edition hides (their commands need what it does
            // not keep) are not clicked.
            for (const MenuItem* p = &m; p != nullptr; p = p->Parent())
                if (!p->Visible)
                    return;
            if (r->handler == &ToggleCheck || r->handler == &amongconn1Click) {
                const bool before = m.Checked;
                m.OnClick();
                EXPECT_TRUE(m.Checked != before || r->radio) << m.Name();
                return;
            }
            // The window's own menus change looks and windows rather than
            // objects; their files' tests check what each item does.
            if (windowMenu) {
                if (m.Name() != "Exit1")
                    m.OnClick();
                return;
            }
            // Fresh objects for every command; proposed values are accepted,
            // questions and files declined.
            MakeObjects();
            const std::size_t log = Read(s.LogFileName).size();
            const std::size_t asked = d.Records().size();
            while (d.PendingAnswers() < 4)
                d.AddAnswer("<ok>");
            m.OnClick();
            // Edit Parameters and Remove Program show the program list.
            EXPECT_TRUE(Read(s.LogFileName).size() > log || d.Records().size() > asked ||
                        f.ListBox1.Visible)
                << m.Name() << " did nothing";
            f.ListBox1.Visible = false;
        });
    }
    EXPECT_GT(enabled, 20);
}

} // namespace
} // namespace vanzo
