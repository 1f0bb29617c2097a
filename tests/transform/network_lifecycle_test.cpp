/*
 * These tests create networks in a session, then dispose or copy them and check the list, the
 * current network, the numbering and the log lines. The functions take the network pointer by
 * reference and change it: a copy puts the new network there, and a disposal leaves the network
 * that is current next, or null. Networks made by enlargement may share vertex records, while a
 * deep copy has its own. The session's counter holds the number the next network will get.
 */
#include "transform/network_lifecycle.h"

#include "core/frame/session.h"
#include "network_window_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vanzo {
namespace {

TEST(NetworkLifecycle, DisposeKeepsSharedRecords) {
    Session s;
    NewCurrentNetwork(s, 3, 0);
    net1* original = s.CurrentNetwork;
    AddLine(*original, 1, 2, 1, 1, 1, false);
    // The weak pointer watches the record without keeping it alive, so it shows when the last
    // network lets go of it.
    std::weak_ptr<datav> record = original->vd[2];
    net1* copy = original;
    EnlargeNetwork(s, copy, 0, true);
    // DisposeNetwork overwrites the pointer it is given, so the call gets a variable of its own.
    net1* victim = original;
    DisposeNetwork(s, victim, false, false);
    EXPECT_EQ(victim, copy); // the list head
    EXPECT_EQ(s.CurrentNetwork, copy);
    ASSERT_FALSE(record.expired());
    EXPECT_EQ(copy->vd[2]->id, "v2");
    DisposeNetwork(s, copy, false, false);
    EXPECT_TRUE(record.expired()); // the last network freed it
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(s.NetworkList, nullptr);
}

TEST(NetworkLifecycle, DisposeLogsAndNumbers) {
    Session s;
    std::vector<std::string> events;
    s.Hooks.BeginCommand = [&](const std::string& t) { events.push_back(t); };
    s.Hooks.AppendLogLine = [&](const std::string& t) { events.push_back(t); };
    s.Hooks.EndCommandWithTime = [&] { events.push_back("end"); };
    NewCurrentNetwork(s, 30, 0);
    NewCurrentNetwork(s, 4, 0);
    // Many lines, loops and multiple ones among them, in a high relation number; the log line
    // still gives only the vertex count, 4.
    for (int k = 0; k < 100; ++k)
        AddLine(*s.CurrentNetwork, 1 + k % 4, 1 + (k * 7) % 4, 32766, 1, 1, false);
    DisposeNetwork(s, s.CurrentNetwork, true, true);
    EXPECT_EQ(events, (std::vector<std::string>{"Disposing Network...", "N 2 DN1  (4)", "end"}));
    // The last argument true logs DN1 and gives the number back: the counter goes from 3 to 2, and
    // the next network is number 2 again.
    EXPECT_EQ(s.NetworkCounter, 2);
    NewCurrentNetwork(s, 1, 0);
    EXPECT_EQ(s.CurrentNetwork->oznaka_tabele, 2); // the number is given again
    net1* first = s.NetworkList;
    DisposeNetwork(s, first, true, false);
    EXPECT_EQ(events.back(), "end");
    EXPECT_EQ(events[events.size() - 2], "N 1 DN  (30)");
    // With false the number is not given back, so the counter stays 3 although network 1 is gone.
    EXPECT_EQ(s.NetworkCounter, 3);
}

TEST(NetworkLifecycle, CopyNetworkDeepOwnsItsRecords) {
    Session s;
    NewCurrentNetwork(s, 2, 0);
    net1* source = s.CurrentNetwork;
    source->vd[1]->koord = {0.25};
    source->vd[1]->x = 0.5;
    AddLine(*source, 1, 2, 1, 3, 2.5, true);
    net1* copy = source;
    CopyNetworkDeep(s, copy, 1);
    ASSERT_NE(copy, source);
    EXPECT_EQ(copy->dimen, 3);
    EXPECT_NE(copy->vd[1], source->vd[1]);
    EXPECT_EQ(copy->vd[1]->x, 0.5);
    EXPECT_EQ(copy->vd[1]->koord, std::vector<double>{0.25});
    EXPECT_EQ(copy->vd[1]->opis, source->vd[1]->opis); // description stays shared
    // An added vertex gets as many coordinates as the source's vertices hold, here one, set to
    // zero.
    EXPECT_EQ(copy->vd[3]->koord, std::vector<double>{0.0});
    copy->vd[1]->id = "changed";
    EXPECT_EQ(source->vd[1]->id, "v1");
    ASSERT_NE(copy->l, nullptr);
    EXPECT_EQ(copy->l->nnum, 3);
    EXPECT_TRUE(copy->l->edge);
}

class NetworkCommandsTest : public NetworkWindowTest {};

TEST_F(NetworkCommandsTest, DisposeAsksWithTheTitle) {
    AddNetwork(4);
    net1& second = AddNetwork(6);
    Answer({"no"});
    // A refusal returns false before anything is logged or disposed.
    EXPECT_FALSE(DisposeNetworkCommand(s, s.CurrentNetwork));
    EXPECT_EQ(s.CurrentNetwork, &second);
    EXPECT_EQ(dialogs.Records().back().text, "Dispose network 2. Net (6) ?");
    EXPECT_EQ(dialogs.Records().back().icon, MessageKind::Warning);
    EXPECT_EQ(dialogs.Records().back().buttons, ButtonSet::YesNo);
    EXPECT_TRUE(log.empty());
    Answer({"yes"});
    EXPECT_TRUE(DisposeNetworkCommand(s, s.CurrentNetwork));
    EXPECT_EQ(s.CurrentNetwork, s.NetworkList); // the first network
    EXPECT_EQ(log, std::vector<std::string>{"N 2 DN  (6)"});
    // The command doesn't give the number back: number 2 stays used and the next network is number
    // 3.
    EXPECT_EQ(s.NetworkCounter, 3);
}

TEST_F(NetworkCommandsTest, CopyAddingVerticesIsANewCurrentNetwork) {
    AddNetwork(30);
    net1& source = AddNetwork(30);
    AddLine(source, 1, 30, 1, 1, 2.0, false);
    net1* net = &source;
    ASSERT_TRUE(CopyNetworkAddingVertices(s, net, 5));
    EXPECT_EQ(net, s.CurrentNetwork);
    EXPECT_EQ(net->vsebina, "3. Copy of N2 [5]  (35)");
    EXPECT_EQ(titles, std::vector<std::string>{"Copying Network"});
    EXPECT_EQ(log, std::vector<std::string>{"N 3 NCOPY 2 [5]  (35)"});
    EXPECT_EQ(net->vd[35]->id, "v35");
    // A copy with no added vertex is equal, but its labels are its own.
    net1* same = &source;
    // The source pointer is passed through a fresh variable because each copy replaces it; with
    // zero added vertices the records are still copied, as the renaming below shows.
    ASSERT_TRUE(CopyNetworkAddingVertices(s, same, 0));
    EXPECT_EQ(same->dimen, 30);
    EXPECT_EQ(same->vsebina, "4. Copy of N2 [0]  (30)");
    ASSERT_NE(FindLine(*same, 1, 30, true, false), nullptr);
    same->vd[1]->id = "renamed";
    EXPECT_EQ(source.vd[1]->id, "v1");
    // No negative count.
    net1* refused = &source;
    EXPECT_FALSE(CopyNetworkAddingVertices(s, refused, -1));
    EXPECT_EQ(refused, &source);
    // The refused call used no number: four networks exist and the next one is number 5.
    EXPECT_EQ(s.NetworkCounter, 5);
}

} // namespace
} // namespace vanzo
