// The temporal items: File > Network > Read Time Events and Save as Time
// Events, Network > Temporal Network > Generate in Time and Info, and
// Operations > Network + Partition > Transform > Add Time Intervals
// determined by Partitions.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/objects.h"
#include "mainwindow/main_window.h"
#include "mainwindow/object_commands_wiring.h"
#include "objects/partition_object.h"
#include "platform/scripted_dialogs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vanzo {
namespace {

// Clicks the temporal items of a main form whose dialogs are scripted, and checks the networks,
// labels, messages and log lines they leave. SetUp wires the form and then collects logged lines
// in a vector; ReadEvents loads a small network of three vertices through the menu. Answers have
// to be queued before the click that uses them, and each test continues from the objects its
// earlier clicks made.
class TemporalMenus : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        form_ = std::make_unique<TForm1>(s, d);
        form_->Created();
        ConnectObjectCommands(*form_);
        s.Hooks.AppendLogLine = [this](const std::string& l) { log.push_back(l); };
    }
    TForm1& F() { return *form_; }
    std::string Path(const std::string& name) { return Root() + "/" + name; }
    std::string LastMessage() const {
        return d.MessageTexts().empty() ? "" : d.MessageTexts().back();
    }
    void ReadEvents() {
        // Vertices 1 and 2 come at time 1, vertex 3 comes at time 3, when vertex 2 goes; so two
        // vertices remain at time 3.
        std::ofstream(Path("e.tim"), std::ios::binary)
            << "*Vertices 3\r\nTI 1\r\nAV 1 a\r\nAV 2 b\r\nAE 1 2\r\nTI 3\r\nAV 3 c\r\nHV 2\r\n";
        d.AddAnswers({Path("e.tim")});
        F().Item("ReadTimeEvents1").OnClick();
    }

    // The form is declared last and goes first, since it was built on s and d.
    Session s;
    ScriptedDialogs d;
    std::vector<std::string> log;
    std::unique_ptr<TForm1> form_;
};

TEST_F(TemporalMenus, ReadAndSaveTimeEvents) {
    EXPECT_TRUE(F().Item("ReadTimeEvents1").Enabled);
    EXPECT_TRUE(F().Item("SaveasTimeEvents1").Enabled);
    ReadEvents();
    ASSERT_NE(s.CurrentNetwork, nullptr);
    EXPECT_EQ(F().Relations.Text, s.CurrentNetwork->vsebina);
    EXPECT_EQ(s.Net_Dir, Root());
    EXPECT_EQ(log.back(), "N 1 RDTIM \"" + Path("e.tim") + "\" (3)");
    d.AddAnswers({Path("out.tim")});
    F().Item("SaveasTimeEvents1").OnClick();
    EXPECT_TRUE(std::filesystem::exists(Path("out.tim")));
    EXPECT_EQ(log.back(), "N 1 WTIM \"" + Path("out.tim") + "\" (3)");
    // A network without records: the check's warning, no dialog.
    NewCurrentNetwork(s, 2, 0);
    // Counted before the click: the refusal may add one record, its own message, and no file
    // dialog.
    const std::size_t dialogs = d.Records().size();
    F().Item("SaveasTimeEvents1").OnClick();
    EXPECT_EQ(LastMessage(), "Vertex 1 does not have valid time record!");
    EXPECT_EQ(d.Records().size(), dialogs + 1);
}

TEST_F(TemporalMenus, GenerateInTimeAsksUntilTheValuesFit) {
    ReadEvents();
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 3, true);
    s.CurrentPartition->p = {0, 4, 5, 6};
    // The first answer ends at 1 before it starts at 3 and is refused; the second runs from 1 to 3
    // in steps of 2, making networks 2 and 3.
    d.AddAnswers({"3\t1\t1", "1\t3\t2"});
    F().Item("All17").OnClick();
    EXPECT_EQ(d.MessageTexts().front(), "Input Last Time Point (larger than First Time Point).");
    EXPECT_EQ(s.CurrentNetwork->vsebina, "3. Network N1 in time 3 (2)");
    EXPECT_EQ(F().Relations.Text, s.CurrentNetwork->vsebina);
    EXPECT_EQ(s.CurrentPartition->vsebina, "3. Partition C1 in time 3 (2)");
    EXPECT_EQ(F().Clustering.Text, s.CurrentPartition->vsebina);
    EXPECT_EQ(log.back(), "N 3 TIMEALLPARXXX 1 1 [1,3,2] (2)");
    // A partition of another size is left out; Cancel does nothing.
    s.CurrentNetwork = s.NetworkList;
    // The current partition is now the one for time 3 with two vertices, and network 1 has three.
    // No step is given here, and the line shows 1.
    d.AddAnswers({"2\t3"});
    F().Item("Interval1").OnClick();
    EXPECT_EQ(log.back(), "N 4 TIMEINTXXXXXX 1 [2,3,1] (3)");
    s.CurrentNetwork = s.NetworkList;
    const std::size_t lines = log.size();
    // No answer is queued any more, so this click counts as Cancel.
    F().Item("OnlyDifferent1").OnClick();
    EXPECT_EQ(log.size(), lines);
}

TEST_F(TemporalMenus, InfoAndAddTimeIntervals) {
    ReadEvents();
    d.AddAnswers({"<ok>"});
    F().Item("Info7").OnClick();
    EXPECT_EQ(log.back(), "N 1 INFOTEMPNET 1 1 (3)");
    // Add Time Intervals on a plain network with the second partition shown.
    NewCurrentNetwork(s, 2, 0);
    s.CurrentNetwork->vsebina = "2. plain (2)";
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 2, true);
    // Kept as a reference because the next append moves CurrentPartition on.
    clu1& first = *s.CurrentPartition;
    first.p = {0, 1, 2};
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 2, true);
    clu1& second = *s.CurrentPartition;
    second.p = {0, 3, 4};
    second.vsebina = "2. second (2)";
    s.CurrentPartition = &first;
    F().Item("TimeintervalsdetermindebyPartitions1").OnClick();
    EXPECT_EQ(LastMessage(), "Select Network and two Partitions of same dimensions first.");
    F().Drugipart.Visible = true;
    F().Drugipart.Text = second.vsebina;
    F().Item("TimeintervalsdetermindebyPartitions1").OnClick();
    // Vertex 2 has 2 in the first partition and 4 in the second, which become the start and end of
    // its interval.
    EXPECT_EQ(*s.CurrentNetwork->vd[2]->opis, " [2-4]");
    EXPECT_EQ(log.back(), "N 2 ADDTIMEINT 2 1 2 (2)");
    F().Item("TimeintervalsdetermindebyPartitions1").OnClick();
    EXPECT_EQ(LastMessage(), "There are already time records in the network.");
}

} // namespace
} // namespace vanzo
