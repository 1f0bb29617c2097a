// Line values as line labels, default vertex labels and the partition that
// default labels give.
#include "core/frame/session.h"
#include "core/model/network.h"
#include "platform/scripted_dialogs.h"
#include "transform/labels.h"
#include "transform/network_lifecycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

// Connects a session to scripted dialogs and a log vector, so that the tests can read both the
// warnings and the log lines a transformation leaves. Network makes a new current network with
// vertex records, which the tests relabel through vd. Transformations that make a new object leave
// it current in the session, so the tests keep references to the sources to show that these are
// unchanged.
class Labels : public ::testing::Test {
protected:
    void SetUp() override {
        s.dialogs = &d;
        s.Hooks.AppendLogLine = [this](const std::string& line) { log.push_back(line); };
    }
    net1& Network(vint n) {
        NewCurrentNetwork(s, n, 0);
        SetDefaultVertexData(*s.CurrentNetwork, "");
        return *s.CurrentNetwork;
    }
    Session s;
    ScriptedDialogs d;
    std::vector<std::string> log;
    // The warnings shown, newest last.
    std::string LastWarning() const {
        const std::vector<std::string> texts = d.MessageTexts();
        return texts.empty() ? std::string() : texts.back();
    }
};

TEST_F(Labels, LineValuesReplaceTheLabelItemAndKeepTheRest) {
    net1& net = Network(3);
    // Only the text after l is replaced, here a by "2.50"; x and c Red must survive. The next two
    // lines have no label and get one with just that item.
    AddLine(s, net, 1, 2, 1, 1, 2.5, false, "x l a c Red");
    AddLine(s, net, 2, 3, 1, 1, 2.5, true);
    AddLine(s, net, 3, 1, 1, 1, 2.5, false);
    LineValuesAsLabels(s, 2);
    const net1& made = *s.CurrentNetwork;
    ASSERT_NE(&made, &net);
    std::vector<std::string> texts;
    std::vector<const linelab*> refs;
    // made.l is the newest line and the ring leads from it to the oldest, so starting at its nextl
    // gives the lines in the order they were added.
    const lines* line = made.l->nextl;
    do {
        refs.push_back(LineLabel(line));
        texts.push_back(LineLabel(line) != nullptr ? LineLabel(line)->op : "");
        line = line->nextl;
    } while (line != made.l->nextl);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"x l \"2.50\" c Red", " l \"2.50\"", " l \"2.50\""}));
    EXPECT_EQ(refs[1], refs[2]); // equal texts share one label
    EXPECT_EQ(made.vsebina, "2. Line Values of N1 used as Line Labels (3)");
    EXPECT_EQ(log.back(), "N 2 VALTOLAB 1 (3)");
}

TEST_F(Labels, DefaultLabelsInPlaceChangeTheCurrentNetworkOnly) {
    net1& first = Network(2);
    first.vd[1]->id = "alpha";
    first.vd[2]->id = "beta";
    // A copy sharing the vertex records.
    net1* shared = &first;
    // Enlarging by 0 gives a plain copy, and shared is changed to point to it while first still
    // names the source.
    EnlargeNetwork(s, shared, 0, true);
    s.CurrentNetwork = shared;
    // The records are still shared here, so the network needs its own before labels are written;
    // otherwise alpha and beta in first would be overwritten too.
    SetDefaultVertexLabels(s, false);
    EXPECT_EQ(shared->vd[1]->id, "v1");
    EXPECT_EQ(shared->vd[2]->id, "v2");
    EXPECT_EQ(first.vd[1]->id, "alpha");
    EXPECT_EQ(first.vd[2]->id, "beta");
    // Source and result are both 2, since the labels were changed in place.
    EXPECT_EQ(log.back(), "N 2 DEFAULTLAB 2 (2)");
    // As a new network the source keeps its labels too.
    s.CurrentNetwork = &first;
    SetDefaultVertexLabels(s, true);
    EXPECT_EQ(s.CurrentNetwork->vd[1]->id, "v1");
    EXPECT_EQ(first.vd[1]->id, "alpha");
    EXPECT_EQ(s.CurrentNetwork->vsebina, "3. Default Vertices Labels of N1 (2)");
}

TEST_F(Labels, DefaultLabelsPartitionMarksTheVerticesPresent) {
    net1& net = Network(3);
    net.vd[1]->id = "v3";
    net.vd[2]->id = "v7";
    net.vd[3]->id = "v9";
    ASSERT_TRUE(DefaultLabelsPartition(s, 10));
    // Slot 0 is unused and slot k stands for label vk, so v3, v7 and v9 set slots 3, 7 and 9,
    // whichever vertices carry them.
    EXPECT_EQ(s.CurrentPartition->p, (std::vector<vint>{0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(log.back(), "C 1 DEFAULTVERTPART 1 10 (10)");
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. Default Labels Partition of N1 (10)");

    // With size 8 the labels v3 and v7 still fit, and v9 at vertex 3 is the first to fail.
    EXPECT_FALSE(DefaultLabelsPartition(s, 8));
    EXPECT_EQ(LastWarning(), "Label of vertex 3 (v9) contains vertex number larger than 8.");
    // A wrong letter, the number 0 and a missing number are all refused. Vertex 1 carries the bad
    // label, so it is reported before the others are reached.
    for (const char* label : {"x1", "v0", "v"}) {
        net.vd[1]->id = label;
        EXPECT_FALSE(DefaultLabelsPartition(s, 10));
        EXPECT_EQ(LastWarning(),
                  "Label of vertex 1 (" + std::string(label) + ") is not of the form v?");
    }
    // The counter holds the next number to give, so 2 means that one partition exists and the
    // refused calls used none.
    EXPECT_EQ(s.PartitionCounter, 2); // nothing more was made
}

} // namespace
} // namespace vanzo
