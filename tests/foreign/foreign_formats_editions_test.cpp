// The foreign formats in every edition: DL files are read everywhere (the
// large editions without labels); Ketra and GraphML are written from
// networks without vertex records.
#include "networkfiles/network_file_reader.h"
#include "networkfiles/network_file_writer.h"
#include "support/net_file_fixture.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

// Reads a small DL matrix through the network file reader and hands the resulting network straight
// to the writer in three other formats, checking one telling piece of each output. The edition
// constants FullVertexData and LargeEdition select the expectations, so one test body serves the
// different builds.
class ForeignEditionsTest : public NetFileTest {
protected:
    NetworkFileSettings settings;
};

TEST_F(ForeignEditionsTest, DlReadAndForeignFormatsWritten) {
    Put("d.dat", "DL\nN=3\nLABELS:\na\nb\nc\nDATA:\n0 1 0\n0 0 2\n0 0 0\n");
    std::uint8_t kind = 0;
    vint n1 = 0;
    ASSERT_TRUE(ReadNetworkFile(s, Path("d.dat"), kind, n1, settings));
    const net1& net = *s.CurrentNetwork;
    EXPECT_EQ(net.dimen, 3);
    ASSERT_NE(net.l, nullptr);
    EXPECT_EQ(net.l->val, 2.0);
    if (FullVertexData) {
        EXPECT_EQ(net.vd[2]->id, "b");
    } else {
        EXPECT_TRUE(net.vd.empty());
    }
    WriteNetworkFile(s, net, Path("k"), FormatKetra, true, settings);
    const std::string ketra = Slurp(Path("k.ktr"));
    EXPECT_EQ(ketra.substr(0, 10), "         1");
    WriteNetworkFile(s, net, Path("g"), FormatGraphMLComplete, true, settings);
    const std::string xml = Slurp(Path("g.xml"));
    EXPECT_NE(xml.find("<edge source=\"v2\" target=\"v3\"> <data key=\"b1\">2</data> </edge>"),
              std::string::npos);
    WriteNetworkFile(s, net, Path("o"), FormatGedcom, true, settings);
    EXPECT_NE(Slurp(Path("o.ged")).find(" 1 NAME "), std::string::npos);
    Put("m.mol", "m.mol\n\n\n  1  0\n 0 0 0 C\nM  END\n");
    // Unlike the DL file, a MOL file is refused in a large edition, where the read must return
    // false.
    EXPECT_EQ(ReadNetworkFile(s, Path("m.mol"), kind, n1, settings), !LargeEdition);
}

} // namespace
} // namespace vanzo
