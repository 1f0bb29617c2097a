/*
 * Checks that the ending of a file name picks the reader, and that the object read ends up in the
 * session and in its selector. The tests write small files, open them through one shared helper,
 * and then look at the session's current objects, the combo boxes and the recorded messages.
 * Session and selectors last for a whole test, so objects pile up from one open to the next.
 */
#include "mainwindow/open_file_by_extension.h"

#include "../objects/object_test_support.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "macro/macro_context.h"

#include <functional>
#include <gtest/gtest.h>

namespace vanzo {
namespace {

class OpenFileByExtensionTest : public ObjectFileTest {
protected:
    // Hands over the macro context each time, so logs can be played; the case without one calls
    // OpenFileByExtension directly.
    bool Open(const std::string& name) {
        return OpenFileByExtension(s, dialogs, selectors.Selectors(), &macro, name);
    }
    SelectorWindow selectors;
    MacroContext macro{s};
};

// The key is cut by length, not at the dot: "x.bs" gives ".BS" with the dot, "g.xnet" loses its x,
// and a name shorter than three characters is used whole.
TEST(ExtensionKeyTest, LastThreeCharactersInUpperCase) {
    EXPECT_EQ(ExtensionKey("a/b.net"), "NET");
    EXPECT_EQ(ExtensionKey("x.bs"), ".BS");
    EXPECT_EQ(ExtensionKey("g.xnet"), "NET");
    EXPECT_EQ(ExtensionKey("ab"), "AB");
}

// One small file of each kind, named in mixed case, becomes the current
// object of its kind and fills its selector.
TEST_F(OpenFileByExtensionTest, EachKindIsReadByItsReader) {
    // The macro context gets the same combo boxes that Open passes, before the log at the end is
    // played.
    macro.selectors = selectors.Selectors();
    struct Case {
        const char* name;
        const char* text;
        // Called only after the open, so it sees the session as the reader left it.
        std::function<bool()> made;
        ComboBox* combo;
    };
    const std::vector<Case> cases = {
        {"n.NeT", "*Vertices 2\r\n*Arcs\r\n1 2\r\n", [&] { return s.CurrentNetwork != nullptr; },
         &selectors.Relations},
        {"p.clu", "*Vertices 2\r\n1\r\n2\r\n", [&] { return s.CurrentPartition != nullptr; },
         &selectors.Clustering},
        {"v.vec", "*Vertices 2\r\n0.5\r\n1\r\n", [&] { return s.CurrentVector != nullptr; },
         &selectors.Vector},
        {"c.cls", "*Cluster c (2)\r\n1\r\n2\r\n", [&] { return s.CurrentCluster != nullptr; },
         &selectors.Cluster},
        {"h.hie",
         "*Hierarchy tree (2)\r\n +\"Root\" 0 0.000 2 \"\"\r\n   *         1\r\n"
         "   *         2\r\n",
         [&] { return s.CurrentHierarchy != nullptr; }, &selectors.Hierarchy},
        {"e.TIM", "*Vertices 2\r\nTI 1\r\nAV 1 a\r\n",
         [&] { return s.CurrentNetwork != nullptr && s.CurrentNetwork->dimen == 2; },
         &selectors.Relations},
        {"q.vnz", "*Permutation order (2)\r\n*Vertices 2\r\n2\r\n1\r\n\r\n",
         [&] { return s.CurrentPermutation != nullptr; }, &selectors.Permutation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Open(Put(c.name, c.text)));
        EXPECT_TRUE(c.made());
        EXPECT_FALSE(c.combo->Items.empty());
        EXPECT_EQ(s.Net_Dir, FolderOf(Path(c.name)));
    }
    // A log is played against the objects read so far.
    EXPECT_TRUE(Open(Put("job.LOG", "MSG hello\r\n")));
}

TEST_F(OpenFileByExtensionTest, UnknownAndUnreadableKindsAreRefused) {
    EXPECT_FALSE(Open(Put("notes.txt", "x\n")));
    // The ending is known here, so the refusal comes from the content, with a different message
    // from the one for "notes.txt".
    EXPECT_FALSE(Open(Put("events.tim", "x\n")));
    EXPECT_FALSE(Open(Path("missing.clu")));
    // Messages are gathered from both boxes and warnings, so the checks don't depend on which of
    // the two carried them.
    const std::vector<std::string> boxes = Boxes();
    std::string all;
    for (const std::string& b : boxes)
        all += b + "|";
    for (const std::string& w : warnings)
        all += w + "|";
    EXPECT_NE(
        all.find(Path("notes.txt") + " not accepted.\nFile extension not recognized by Vanzo."),
        std::string::npos)
        << all;
    EXPECT_NE(all.find("Error reading file!"), std::string::npos) << all; // events.tim
    EXPECT_NE(all.find("Cannot open file " + Path("missing.clu")), std::string::npos) << all;
    // No open has succeeded in this test, yet the folder is still remembered.
    EXPECT_EQ(s.Net_Dir, FolderOf(Path("missing.clu")));
    // Without the macro engine a log is refused.
    EXPECT_FALSE(
        OpenFileByExtension(s, dialogs, selectors.Selectors(), nullptr, Put("a.log", "MSG x\n")));
}

} // namespace
} // namespace vanzo
