// The temporal commands exist only in the standard edition: in the large
// editions, which keep no vertex descriptions or line labels, they make and
// write nothing.
#include "support/session_fixture.h"
#include "temporal/networks_in_time.h"
#include "temporal/time_events_reader.h"
#include "temporal/time_events_writer.h"

#include <fstream>

namespace vanzo {
namespace {

class TemporalEditionsTest : public SessionTest {};

TEST_F(TemporalEditionsTest, OnlyTheStandardEditionReadsAndWritesTimeEvents) {
    std::ofstream(Path("t.tim"), std::ios::binary) << "*Vertices 2\r\nTI 1\r\nAV 1 a\r\nAE 1 2\r\n";
    const bool read = ReadTimeEventsFile(s, Path("t.tim"));
    EXPECT_EQ(read, !LargeEdition);
    EXPECT_EQ(s.CurrentNetwork != nullptr, !LargeEdition);
    if (!read)
        Network(2);
    EXPECT_EQ(WriteTimeEventsFile(s, Path("back.tim")), !LargeEdition);
    EXPECT_EQ(FileExists(Path("back.tim")), !LargeEdition);
    const std::int32_t networks = s.NetworkCounter;
    EXPECT_EQ(GenerateNetworksInTime(s, false, false, false, false, 1, 2, 1), !LargeEdition);
    EXPECT_EQ(s.NetworkCounter - networks, LargeEdition ? 0 : 2);
}

TEST_F(TemporalEditionsTest, AddTimeIntervalsAndInfoOnlyInTheStandardEdition) {
    net1& net = Network(2);
    AddLine(net, 1, 2, 1, 1, 1, true);
    Partition({1, 2});
    clu1& first = *s.CurrentPartition;
    EXPECT_EQ(AddTimeIntervalsFromPartitions(s, &first), !LargeEdition);
    EXPECT_EQ(InfoTemporalNetwork(s, 0), !LargeEdition);
    if (!LargeEdition) {
        EXPECT_EQ(*net.vd[2]->opis, " [2-2]");
    }
    EXPECT_TRUE(Messages().empty());
}

} // namespace
} // namespace vanzo
