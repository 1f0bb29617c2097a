// Labels, titles and relation labels that hold line ends (as "&#10;" in an
// 8-bit file decodes) are written so that every writer's reader gets the
// same text back, and the file gains no lines.
#include "core/text/xml_refs.h"
#include "networkfiles/network_file_reader.h"
#include "networkfiles/network_file_writer.h"
#include "support/net_file_fixture.h"
#include "support/network_test_util.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

// True when every CR and LF of the text belongs to a CR LF line end.
bool OnlyWritersLineEnds(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return false;
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return false;
    }
    return true;
}

class LineEndTextTest : public NetFileTest {
protected:
    NetworkFileSettings settings;
};

} // namespace

TEST(XmlRefs, LineEndsInFileTexts) {
    const std::string text = "a\nb\r\nc\r&#233;";
    EXPECT_EQ(EncodeXmlRefs(text), "a&#10;b&#13;&#10;c&#13;&#233;");
    EXPECT_EQ(EncodeFileText(text, true), "a&#10;b&#13;&#10;c&#13;&#233;");
    EXPECT_EQ(DecodeFileText(EncodeFileText(text, true), true), text);
    EXPECT_EQ(DecodeFileText(EncodeFileText("x\ny", false), false), "x\ny");
    // A UTF-8 file keeps every other reference as written.
    EXPECT_EQ(DecodeFileText("&#233;&#10;&#1;", true), "&#233;\n&#1;");
    // A text that already reads as a line end reference comes back as typed.
    for (const std::string typed :
         {"a&#10;b", "&#13;&#10;", "&#38;", "&#38;#10;", "&&#10;#", "a\n&#10;", "&#1;&#233;&"}) {
        EXPECT_EQ(DecodeFileText(EncodeFileText(typed, true), true), typed) << typed;
    }
    EXPECT_EQ(EncodeFileText("a&#10;b\n", true), "a&#38;#10;b&#10;");
}

TEST_F(LineEndTextTest, OwnFormatReadsBackTheSameTexts) {
    std::string input = "*Vertices 2\r\n1 \"a&#10;*Arcs\"\r\n2 \"b&#13;&#10;c\"\r\n"
                        "*Arcs :1 \"r&#10;s\"\r\n1 2 1\r\n";
    if (FullVertexData)
        input += "*Edges\r\n1 2 1 l x&#10;2 1\r\n";
    for (bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8);
        std::uint8_t kind = 0;
        vint n1 = 0;
        ASSERT_TRUE(ReadNetworkFile(s, Put("in.net", input), kind, n1, settings));
        const net1& net = *s.CurrentNetwork;
        if (FullVertexData) {
            ASSERT_EQ(net.vd[1]->id, "a\n*Arcs");
        }
        settings.SaveUnicode = utf8;
        WriteNetworkFile(s, net, Path("out.net"), FormatArcsEdges, true, settings);
        const std::string text = Slurp(Path("out.net"));
        EXPECT_TRUE(OnlyWritersLineEnds(text)) << text;
        ASSERT_TRUE(ReadNetworkFile(s, Path("out.net"), kind, n1, settings));
        const net1& back = *s.CurrentNetwork;
        EXPECT_EQ(RelationLabel(1, back.mulnet), RelationLabel(1, net.mulnet));
        EXPECT_EQ(testing::AllLines(back).size(), testing::AllLines(net).size());
        if (FullVertexData) {
            EXPECT_EQ(back.vd[1]->id, "a\n*Arcs");
            EXPECT_EQ(back.vd[2]->id, "b\r\nc");
        }
    }
}

// A label typed with the text "&#10;" in it is saved to a UTF-8 file and
// read back as typed, not as a line end.
TEST_F(LineEndTextTest, TypedReferenceComesBackFromUtf8File) {
    if (!FullVertexData)
        GTEST_SKIP() << "labels are kept in the standard edition";
    std::uint8_t kind = 0;
    vint n1 = 0;
    ASSERT_TRUE(
        ReadNetworkFile(s, Put("in.net", "*Vertices 2\r\n*Arcs\r\n1 2 1\r\n"), kind, n1, settings));
    s.CurrentNetwork->vd[1]->id = "x&#10;y";
    s.CurrentNetwork->vd[2]->id = "p\nq&#38;";
    settings.SaveUnicode = true;
    WriteNetworkFile(s, *s.CurrentNetwork, Path("out.net"), FormatArcsEdges, true, settings);
    ASSERT_TRUE(ReadNetworkFile(s, Path("out.net"), kind, n1, settings));
    EXPECT_EQ(s.CurrentNetwork->vd[1]->id, "x&#10;y");
    EXPECT_EQ(s.CurrentNetwork->vd[2]->id, "p\nq&#38;");
}

TEST_F(LineEndTextTest, ForeignFormatsGainNoLines) {
    if (!FullVertexData)
        GTEST_SKIP() << "labels are kept in the standard edition";
    for (bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8);
        settings.SaveUnicode = utf8;
        net1* made = nullptr;
        NewNetwork(s, made, 2, 0);
        ClearAdjacency(*made);
        SetDefaultVertexData(*made, "");
        net1& net = *made;
        net.vsebina = "1. t (2)";
        net.vd[1]->id = "O\nDATA";
        net.vd[2]->id = "H\r\nSEX"; // molecule labels hold no blanks
        net.mulnet = "*1* \"x\ny\" ";
        AddLine(net, 1, 2, 1, 1, 1.0, true);
        for (int format : {FormatUcinetDl, FormatBallAndStick, FormatGedcom}) {
            SCOPED_TRACE(format);
            WriteNetworkFile(s, net, Path("f"), format, true, settings);
            const std::string path = Path("f") + NetworkFormatExtension(format);
            const std::string text = Slurp(path);
            ASSERT_FALSE(text.empty());
            EXPECT_TRUE(OnlyWritersLineEnds(text)) << text;
            if (format == FormatGedcom)
                continue; // the Ore graph is read back as a genealogy
            std::uint8_t kind = 0;
            vint n1 = 0;
            ASSERT_TRUE(ReadNetworkFile(s, path, kind, n1, settings)) << text << warnings.back();
            EXPECT_EQ(s.CurrentNetwork->vd[1]->id, "O\nDATA");
        }
    }
}

} // namespace vanzo
