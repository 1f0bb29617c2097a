/*
 * Tests how the working folder is chosen from a start folder, a redirect in its vanzo.dir file
 * and, as a last resort, a folder dialog. Temporary folders and scripted answers stand in for the
 * user's, and write protection is simulated by a set of paths. A successful choice returns the
 * folder and makes it the current one; cancelling returns nothing. A test must fill the protected
 * set and queue its answers before it calls Choose.
 */
#include "mainwindow/working_folder.h"

#include "platform/scripted_dialogs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace vanzo {
namespace {

const char* const Protected =
    "Disk is write protected. Select another directory for writing logs, reports and ini file.";

class WorkingFolder : public TempFolderTest {
protected:
    // The folders the test declares write-protected; the others are writable.
    std::set<std::string> protected_;
    // The function looks the set up at each call and captures the fixture, so it must not outlive
    // the test. Paths match only when spelled exactly as in the set, without a trailing separator.
    WriteProtectionTest Test() {
        return [this](const std::string& f) { return protected_.count(f) > 0; };
    }
    std::optional<std::string> Choose(const std::string& start) {
        return ChooseWorkingFolder(start, dialogs_, home_, Test());
    }
    ScriptedDialogs dialogs_;
    std::string home_ = "/home/someone";
};

TEST_F(WorkingFolder, RedirectLineIsTrimmed) {
    struct Case {
        std::string line, folder;
    } cases[] = {
        {"dir\\   \n", "dir"},      {"dir/\r\n", "dir"},    {"dir//", "dir/"},
        {"  dir  x  ", "  dir  x"}, {"   \nsecond", "   "}, {"", ""},
    };
    // Only the first line counts. Trailing blanks go first, then a single separator, so "dir//"
    // keeps one slash; leading blanks stay, and a line of blanks alone is left as it is.
    std::string a = Folder("a");
    for (const Case& c : cases) {
        Write(a + "/vanzo.dir", c.line);
        EXPECT_EQ(ReadFolderRedirect(a), c.folder) << c.line;
    }
    // No redirect file gives no value, unlike an empty file, which gives an empty text.
    EXPECT_EQ(ReadFolderRedirect(Folder("none")), std::nullopt);
}

TEST_F(WorkingFolder, StartFolderWithoutRedirect) {
    std::string a = Folder("a");
    EXPECT_EQ(Choose(a + "/"), a);
    EXPECT_EQ(Current(), a);
    EXPECT_TRUE(dialogs_.Records().empty());
}

TEST_F(WorkingFolder, RedirectIsFollowedAndMadeCurrent) {
    std::string a = Folder("a"), b = Folder("b");
    Write(a + "/vanzo.dir", b + "\\  \n");
    EXPECT_EQ(Choose(a), b);
    EXPECT_EQ(Current(), b);
    // Relative to the folder that holds the redirect.
    Write(a + "/vanzo.dir", "../b\n");
    EXPECT_EQ(Choose(a), b);
}

TEST_F(WorkingFolder, RedirectToMissingFolderKeepsTheStart) {
    std::string a = Folder("a");
    Write(a + "/vanzo.dir", Root() + "/nowhere\n");
    EXPECT_EQ(Choose(a), a);
    // A redirect of blanks names no existing folder and also falls back to the start.
    Write(a + "/vanzo.dir", "   \n");
    EXPECT_EQ(Choose(a), a);
    EXPECT_TRUE(dialogs_.Records().empty());
}

TEST_F(WorkingFolder, ProtectedFolderRedirectsThroughAChainWithoutAsking) {
    std::string a = Folder("a"), b = Folder("b"), c = Folder("c");
    protected_ = {a, b};
    Write(a + "/vanzo.dir", b);
    Write(b + "/vanzo.dir", c);
    EXPECT_EQ(Choose(a), c);
    EXPECT_EQ(Current(), c);
    EXPECT_TRUE(dialogs_.Records().empty());
}

TEST_F(WorkingFolder, LoopOfRedirectsEndsInTheFolderDialog) {
    std::string a = Folder("a"), b = Folder("b"), c = Folder("c");
    protected_ = {a, b};
    Write(a + "/vanzo.dir", b);
    // Both folders are protected and point at each other, so following redirects must end by
    // itself and turn to the user.
    Write(b + "/vanzo.dir", a);
    dialogs_.AddAnswer(c);
    EXPECT_EQ(Choose(a), c);
    ASSERT_EQ(dialogs_.Records().size(), 2u);
    EXPECT_EQ(dialogs_.Records()[0].text, Protected);
    EXPECT_EQ(dialogs_.Records()[1].kind, DialogKind::Folder);
    EXPECT_EQ(dialogs_.Records()[1].text, home_);
}

TEST_F(WorkingFolder, DialogProposesHomeFirstThenTheFolderLastTried) {
    std::string a = Folder("a"), d = Folder("d"), e = Folder("e");
    protected_ = {a, d};
    dialogs_.AddAnswers({d + "/", e});
    EXPECT_EQ(Choose(a), e);
    std::vector<std::string> texts;
    for (const DialogRecord& r : dialogs_.Records())
        texts.push_back(r.text);
    // The warning appears once although two folders fail, and the second dialog starts from d
    // without the slash that was typed.
    EXPECT_EQ(texts, (std::vector<std::string>{Protected, home_, d}));
}

TEST_F(WorkingFolder, CancelInTheDialogRefuses) {
    std::string a = Folder("a");
    protected_ = {a};
    // No answer is queued, and the dialog then counts as cancelled.
    EXPECT_EQ(Choose(a), std::nullopt);
    EXPECT_EQ(dialogs_.MessageTexts(), std::vector<std::string>{Protected});
}

TEST(WorkingFolderText, TrailingSeparatorsRemoved) {
    EXPECT_EQ(WithoutTrailingSeparator("/a/b//"), "/a/b");
    // The root keeps its separator, since removing it would leave an empty path.
    EXPECT_EQ(WithoutTrailingSeparator("/"), "/");
}

} // namespace
} // namespace vanzo
