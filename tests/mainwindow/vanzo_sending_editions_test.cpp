// Tools > Vanzo of the large editions: the exchange files, the arguments the
// located standard edition gets, and the refusals.
#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "exchange/standard_edition_send.h"
#include "mainwindow/main_window.h"
#include "objects/partition_object.h"
#include "platform/scripted_dialogs.h"
#include "support/fake_programs.h"
#include "temp_folder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

namespace vanzo {
namespace {

using ::testing::ElementsAre;

// Checks what a large edition hands to the standard edition: the files written, the arguments
// passed and the messages that stop a send. The fixture sets a shell script as the located
// program; it records its arguments in a file, so a test clicks a menu item and then waits for
// that file. Without label files the network and partition files are passed directly; with them
// the one argument is a generated log that names the network and label files. The last test puts
// the real program behind the script and reads its exit status and log.
class VanzoSending : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        s.WorkingFolder = Root();
        s.Net_Dir = Root();
        s.LogFileName = Root() + "/run.log";
        InstallFrameHooks(s);
        form = std::make_unique<TForm1>(s, d);
        // A stand-in for the standard edition: it writes its arguments.
        program = Root() + "/standard";
        // The arguments go to a temporary name and are then renamed, so a test that sees the file
        // args finds it complete.
        Write(program, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" + Root() +
                           "/args.tmp\"\nmv \"" + Root() + "/args.tmp\" \"" + Root() + "/args\"\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        form->OwnPrograms.Set("LocateVanzo1", program);
    }
    // The arguments the stand-in got, one a line; waits for it a while.
    std::vector<std::string> Arguments() {
        const std::string file = Root() + "/args";
        // Waits about two seconds at most. The file is not removed afterwards, so a second call in
        // the same test could return the arguments of the first start.
        for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<std::string> lines;
        std::istringstream in(Read(file));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::string File(const std::string& extension) const {
        return Root() + "/" + StandardEditionBaseName() + extension;
    }
    // The new network becomes the current one; a test that needs an earlier one keeps its
    // reference and sets CurrentNetwork back.
    net1& Net(vint n) {
        NewCurrentNetwork(s, n, 0);
        return *s.CurrentNetwork;
    }
    Session s;
    ScriptedDialogs d;
    std::unique_ptr<TForm1> form;
    std::string program;
};

TEST_F(VanzoSending, OnlyTheLargeEditionsShowIt) {
    // Compared with the constant rather than with true, so that the test holds in each edition it
    // is built for.
    EXPECT_EQ(form->Item("Vanzo1").Visible, LargeEdition);
    EXPECT_EQ(form->Item("ToolsSep1").Visible, LargeEdition);
    EXPECT_EQ(StandardEditionBaseName(), Edition == 3 ? "FromVanzoTox" : "FromVanzoMox");
}

TEST_F(VanzoSending, NetworkAndPartitionAsArguments) {
    net1& net = Net(3);
    Net(3); // an empty network is refused
    // The second network has three vertices but no lines, which counts as empty here.
    form->Item("SendtoVanzo1").OnClick();
    EXPECT_THAT(d.MessageTexts(), ElementsAre("Select non-empty Network first."));
    s.CurrentNetwork = &net;
    AddLine(s, net, 1, 2, 1, 1, 1, false);
    // Four vertices against the network's three, so the sizes differ and no partition file may
    // appear.
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 4, true);
    form->Item("withDefaultVertexLabels1").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Network and Partition of equal size needed.");
    EXPECT_FALSE(std::filesystem::exists(File(".clu")));
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 3, true);
    form->Item("withDefaultVertexLabels1").OnClick();
    // Both earlier clicks were refused, so these are the arguments of the first start: network
    // first, partition second.
    EXPECT_THAT(Arguments(), ElementsAre(File(".net"), File(".clu")));
    // The 11 characters cover the heading and the vertex count, and leave out the line ending.
    EXPECT_EQ(Read(File(".net")).substr(0, 11), "*Vertices 3");
    // The used item becomes its submenu's default (bold) item.
    EXPECT_TRUE(form->Item("SendtoVanzo1").Default);
    // Both items are the default at once, so the mark is kept for each submenu separately.
    EXPECT_TRUE(form->Item("withDefaultVertexLabels1").Default);
    // No answer is queued for this click, yet the default mark moves to the item.
    form->Item("AddVertexLabelsfromFiles1").OnClick();
    EXPECT_TRUE(form->Item("AddVertexLabelsfromFiles1").Default);
    EXPECT_FALSE(form->Item("withDefaultVertexLabels1").Default);
}

TEST_F(VanzoSending, LabelFilesGoIntoAGeneratedLog) {
    Net(2); // vertices without lines are sent with label files
    const std::string labels = Root() + "/labels.net";
    Write(labels, "*Vertices 2\n1 \"a\"\n2 \"b\"\n");
    d.AddAnswer(labels);
    form->Item("andDescriptionsfromFiles1").OnClick();
    EXPECT_THAT(Arguments(), ElementsAre(File(".log")));
    std::vector<std::string> lines;
    std::istringstream in(Read(File(".log")));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.find('\r')));
    // substr(4) drops From, leaving 8 characters of edition name. With 53 before them, 20 spaces
    // and the star that makes 82, as long as the rows of Msg, a space and 78 stars.
    const std::string box = "Msg *                     Vanzo    called    from    " +
                            StandardEditionBaseName().substr(4) + std::string(20, ' ') + "*";
    EXPECT_EQ(box.size(), 82u);
    // The order matters when the log is played: network 1 has to be read before labels are added
    // to it, and it gets its name last.
    EXPECT_THAT(lines,
                ElementsAre("Msg ", "Msg " + std::string(78, '*'), box,
                            "Msg " + std::string(78, '*'), "N 1 RDN \"" + File(".net") + "\"",
                            "N 1 ADDLABDESCNET 1 \"" + labels + "\" 0",
                            "N 1 NETNAME " + StandardEditionBaseName() + ".net"));
}

TEST_F(VanzoSending, NotLocatedOrNotStarted) {
    net1& net = Net(2);
    AddLine(s, net, 1, 2, 1, 1, 1, false);
    // Nothing located, none beside the program (the test's) or on the path.
    FakePrograms nothing(Root() + "/bin", false);
    // Undoes the location set in SetUp, so that the search finds nothing.
    form->OwnPrograms.Set("LocateVanzo1", "");
    form->Item("SendtoVanzo1").OnClick();
    EXPECT_THAT(d.MessageTexts(), ElementsAre("Locate Vanzo first."));
    // A located path is tried as it stands; a missing program fails at the start, with another
    // message than none located.
    form->OwnPrograms.Set("LocateVanzo1", Root() + "/missing");
    form->Item("SendtoVanzo1").OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Error calling Vanzo.");
    // The network file is written even though no program could be started.
    EXPECT_TRUE(std::filesystem::exists(File(".net")));
}

// The real standard edition, started headless through a small wrapper, opens
// what a large edition sends: the network and partition as arguments, and
// the generated log with label files played to its end.
TEST_F(VanzoSending, TheStandardEditionOpensTheSentFiles) {
#ifndef VANZO_STANDARD_PROGRAM
    GTEST_SKIP() << "the standard edition is not built here";
#else
    if (!LargeEdition)
        GTEST_SKIP() << "only the large editions send";
    if (!std::filesystem::exists(VANZO_STANDARD_PROGRAM))
        GTEST_SKIP() << "the standard edition is not built here";
    const std::string there = Root() + "/standard-run";
    std::filesystem::create_directories(there);
    // Replaces the script of SetUp at the same path. It changes folder first so that errors.txt,
    // status and the program's own log land there, and the rename shows the exit status only once
    // it is complete.
    Write(program, "#!/bin/sh\ncd \"" + there + "\" || exit 1\nVANZO_HEADLESS=1 \"" +
                       VANZO_STANDARD_PROGRAM + "\" \"$@\" 2> errors.txt\necho $? > status.tmp\n" +
                       "mv status.tmp status\n");
    // Waits about ten seconds, as a real program has to start and finish, and removes the file so
    // that the next call waits for the next run.
    auto status = [&] {
        const std::string file = there + "/status";
        for (int i = 0; i < 1000 && !std::filesystem::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string text = Read(file);
        std::filesystem::remove(file);
        return text;
    };
    net1& net = Net(3);
    // Sending without label files needs at least one line in the network.
    AddLine(s, net, 1, 2, 1, 1, 1, false);
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 3, true);
    form->Item("withDefaultVertexLabels1").OnClick();
    EXPECT_EQ(status(), "0\n") << Read(there + "/errors.txt");
    // Its own log names the network it read.
    const std::string log = Read(there + "/log1.log");
    EXPECT_NE(log.find("N 1 RDN \"" + File(".net") + "\" (3)"), std::string::npos) << log;
    EXPECT_NE(log.find("C 1 RDC \"" + File(".clu") + "\""), std::string::npos) << log;

    const std::string labels = Root() + "/labels.net";
    Write(labels, "*Vertices 3\n1 \"a\"\n2 \"b\"\n3 \"c\"\n");
    d.AddAnswer(labels);
    form->Item("SendtoVanzoAddVertexLabels1").OnClick();
    EXPECT_EQ(status(), "0\n") << Read(there + "/errors.txt");
    // The redirection starts errors.txt afresh in each run, so this is the output of the second
    // run alone.
    EXPECT_EQ(Read(there + "/errors.txt"), "");
#endif
}

} // namespace
} // namespace vanzo
