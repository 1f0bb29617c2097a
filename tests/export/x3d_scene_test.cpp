/*
 * Exports small nets as X3D scenes and checks the file on three levels: exact lines, searches in
 * the raw bytes and, where the tools are installed, parsing by xmllint and loading by tovrmlx3d. A
 * test fills the net and the form first and exports last, since the exporter works from the form's
 * view. Export returns the lines of the file, and From cuts out the stretch that belongs to one
 * arc or vertex. The tests with odd texts or coordinates look at what must not reach the file as
 * much as at what must.
 */
#include "export/x3d_scene.h"

#include "export/palette.h"

#include "scene_fixture.h"

#include <algorithm>

namespace vanzo {
namespace {

class X3dTest : public SceneTest {
protected:
    // Takes the name without its extension and reads the file back with .x3d added. Each call with
    // the default name replaces the scene of the call before.
    std::vector<std::string> Export(const std::string& name = "scene") {
        SceneArguments a;
        a.fileName = Path(name);
        a.labelMode = static_cast<int>(form.Options.MarkVerticesUsing);
        EXPECT_TRUE(ExportX3d(form.View(), options, a));
        return CrLfLines(Path(name + ".x3d"));
    }
    // The lines from the first that starts with the text.
    static std::vector<std::string> From(const std::vector<std::string>& lines,
                                         const std::string& start, std::size_t count) {
        auto at = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        // Stays empty when no line starts with the text and is shorter than count when the file
        // ends early. Callers that index into the result check its size first.
        std::vector<std::string> out;
        for (; at != lines.end() && out.size() < count; ++at)
            out.push_back(*at);
        return out;
    }
    SceneExportOptions options;
};

// An arc from 1 to 2 with its cone backed off from the head vertex, a
// vertex with its label, and the head of the file.
TEST_F(X3dTest, ArcAndVertexLayout) {
    // Vertex 1 is at the centre of the layout and so at the origin; vertex 2 on the upper border
    // lands at (0, 3, 0).
    net1& net = Labelled({{0.5, 0.5, 0.5}, {0.5, 0, 0.5}});
    form.Options.MarkVerticesUsing = MarkMode::Labels;
    form.BoldFace1.Checked = false;
    // The cylinder is centred halfway, at 1.5. The cone is moved back from the head by the vertex
    // radius 0.15 plus 0.01, so it sits at 3 - 0.16 = 2.84.
    Arc(net, 1, 2);
    const std::vector<std::string> lines = Export();
    const std::string arc = ColorToRgbTriple(form.ArcColor);
    const std::string vertex = ColorToRgbTriple(form.VertexColor);
    const std::string font = ColorToRgbTriple(form.FontColor);
    ExpectLines(From(lines, "<?xml", 13),
                {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                 "<!DOCTYPE X3D PUBLIC \"ISO//Web3D//DTD X3D 3.0//EN\"   "
                 "\"http://www.web3d.org/specifications/x3d-3.0.dtd\">",
                 "<X3D version='3.0' profile='Immersive' "
                 "xmlns:xsd='http://www.w3.org/2001/XMLSchema-instance' "
                 "xsd:noNamespaceSchemaLocation='http://www.web3d.org/specifications/"
                 "x3d-3.0.xsd'>",
                 "<head>", "<meta name='title' content='1. Net (2)'/>", lines[5],
                 std::string("<meta name='generator' content='Vanzo ") + VANZO_VERSION + ": " +
                     std::string(SceneWebAddress()) + "'/>",
                 "</head>", "", "<Scene>", "", "  <Background skyColor='1.0000 1.0000 1.0000'/>",
                 ""});
    // The creation date changes from day to day, so the comparison above takes that line from the
    // file itself and only its length is checked here.
    EXPECT_EQ(lines[5].size(), std::string("<meta name='created' content='12-15-2026'/>").size());
    // Head (0, 3, 0), tail (0, 0, 0), length 3; t = (0.15 + 0.01) / 3.
    ExpectLines(
        From(lines, "  <Transform translation='0.00000 1.50000", 13),
        {"  <Transform translation='0.00000 1.50000 0.00000' rotation='0.00000 0.00000 "
         "1.00000 0.00000'>",
         "  <Shape>              <!-- Arc 1.2 -->",
         "    <Appearance><Material diffuseColor='" + arc + "'/></Appearance> ",
         "    <Cylinder radius='0.02000' height='3.00000'/>", "  </Shape>", "  </Transform>",
         "  <Transform translation='0.00000 2.84000 0.00000' rotation='0.00000 0.00000 "
         "1.00000 0.00000'>",
         "  <Shape>", "    <Appearance><Material diffuseColor='" + arc + "'/></Appearance> ",
         "    <Cone bottomRadius='0.06000' height='0.10000'/>", "  </Shape>", "  </Transform>",
         ""});
    // The label is moved along x by the sphere's radius, 0.15, so it starts at the surface. Its
    // text stands in inner quotes, written as references, because an X3D string attribute holds a
    // list of quoted strings.
    ExpectLines(From(lines, "  <Anchor description='1:", 13),
                {"  <Anchor description='1: v1'>",
                 "  <Transform translation='0.00000 0.00000 0.00000'>",
                 "  <Shape>              <!-- Vertex 1 -->",
                 "    <Appearance><Material diffuseColor='" + vertex + "'/></Appearance> ",
                 "    <Sphere radius='0.1500'/>", "  </Shape>", "  </Transform>",
                 "  <Transform translation='0.15000 0.00000 0.00000'>", "  <Shape>",
                 "    <Appearance> <Material diffuseColor='" + font + "'/> </Appearance>",
                 "    <Text string='&#34;v1&#34;'> <FontStyle family='&#34;Arial&#34;' "
                 "size='0.20000'/> </Text>",
                 "  </Shape>", "  </Transform>"});
    EXPECT_EQ(LastLog(), "E 1 X3D 0 0 0 0 0 \"" + Path("scene.x3d") + "\" 1.000 1.000");
}

// The solid of a vertex by the shape words of its description and the
// default shape.
TEST_F(X3dTest, VertexSolids) {
    struct Case {
        const char* description;
        int shape;
        const char* solid;
    };
    // A shape word in the description goes before the default shape: "man" gives a cone although
    // default 6 alone gives a sphere. Of two words, box wins over ellipse here.
    const Case cases[] = {
        {"x ellipse box", 0, "Box"},
        {"x woman", 1, "Sphere"},
        {"", 4, "Box"},
        {"", 5, "Cone"},
        {"", 6, "Sphere"},
        {"x diamond", 0, "Cylinder"},
        {"x triangle", 0, "Cone"},
        {"x man", 6, "Cone"},
        {"", 2, "Cylinder"},
        {"x house", 0, "Box"},
    };
    for (const Case& c : cases) {
        net1& net = Labelled({{0.2, 0.2, 0.5}});
        Describe(net, 1, c.description);
        // The options outlive the round, so the default shape is set anew for each case.
        options.shape = c.shape;
        const std::vector<std::string> lines = Export();
        // The three lines are the Shape with its comment, the Appearance and the solid. Only the
        // solid's name is compared, not its dimensions.
        const std::vector<std::string> shape = From(lines, "  <Shape>              <!-- Vertex", 3);
        ASSERT_EQ(shape.size(), 3U);
        EXPECT_EQ(shape[2].rfind(std::string("    <") + c.solid, 0), 0U)
            << c.description << " " << c.shape << ": " << shape[2];
    }
}

// Labels and titles with XML specials, quotes and backslashes stay text:
// the file is well-formed XML and loads in an independent X3D reader
// without a message.
TEST_F(X3dTest, TextsEscapedAndSceneLoads) {
    net1& net = Labelled({{0.1, 0.2, 0.3}, {0.9, 0.8, 0.7}, {0.5, 0.1, 0.9}});
    net.vsebina = "1. <a & 'b'> \"c\"";
    net.vd[1]->id = "it's <x> & \"y\" \\";
    Describe(net, 2, "box URL \"http://a.example/?a=1&b='2'\"");
    // Line labels, vector values, partition classes, gradients and bold text are switched on
    // together, so that the odd texts meet as many kinds of output as possible in one file.
    form.withLabels1.Checked = true;
    form.Options.MarkVerticesUsing = MarkMode::Labels;
    Arc(net, 1, 2, " l \"a <b> & 'c'\" c Red");
    Edge(net, 2, 3);
    Vector({1, 2, 3});
    vec& second = Vector({3, 2, 1});
    form.SecondVector = &second;
    form.VectorValues1.Checked = true;
    Partition({1, 2, 3});
    form.PartitionClasses1.Checked = true;
    s.SecondPartition = s.CurrentPartition;
    options.gradients = 1;
    options.backColor2 = "Red";
    form.BoldFace1.Checked = true;
    const std::vector<std::string> lines = Export("esc");
    // Markup characters become decimal references: < is &#60;, & is &#38;, the apostrophe &#39;
    // and the quote &#34;. Blanks stay, unlike in the VRML labels.
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  "<meta name='title' content='1. &#60;a &#38; &#39;b&#39;&#62; &#34;c&#34;'/>"),
        lines.end());
    if (!ProgramAnswers({"xmllint", "--version"}))
        GTEST_SKIP() << "xmllint is not installed";
    std::string out;
    // With --noout xmllint prints no document, so whatever is in the output on failure is its
    // messages.
    EXPECT_EQ(RunAndCapture({"xmllint", "--noout", Path("esc.x3d")}, out, {}, true), 0) << out;
    if (!ProgramAnswers({"tovrmlx3d", "--version"}))
        GTEST_SKIP() << "tovrmlx3d (package view3dscene) is not installed";
    EXPECT_EQ(RunAndCapture({"tovrmlx3d", Path("esc.x3d"), "--encoding=xml"}, out, {}, true), 0);
    EXPECT_EQ(out.find("Warning"), std::string::npos) << out;
    EXPECT_EQ(out.find("Error"), std::string::npos) << out;
    // The texts arrive as they were given.
    EXPECT_NE(out.find("it&apos;s &lt;x&gt; &amp; \\&quot;y\\&quot; \\\\\"'"), std::string::npos)
        << out;
    EXPECT_NE(out.find("style=\"BOLD\""), std::string::npos) << out;
}

// Control characters XML 1.0 does not allow, raw or as references, are
// left out of every attribute; anchors that would run a script or carry
// their own content get no address. The file parses and loads.
TEST_F(X3dTest, ForbiddenCharactersAndScriptAddressesLeftOut) {
    net1& net = Labelled({{0.1, 0.2, 0.3}, {0.9, 0.8, 0.7}, {0.5, 0.1, 0.9}, {0.3, 0.3, 0.3}});
    // One forbidden character is raw and the other a reference; with both gone the word reads
    // "title" again.
    net.vsebina = "1. t\x01&#27;itle";
    // The literal is split because \x takes every hex digit that follows: "\x01b" would be the
    // single character 1b.
    net.vd[1]->id = "a\x01"
                    "b";
    // References to 0 and to a number far beyond Unicode are dropped, while &#233; is a valid
    // character and stays, which leaves efgh&#233;.
    net.vd[2]->id = "e\x1b"
                    "f&#0;g&#99999999999;h&#233;";
    // XML 1.0 allows the tab among the control characters, so this label must come through
    // unchanged.
    net.vd[3]->id = "tab\tok";
    Describe(net, 1, "box URL \"javascript:alert(1)\"");
    Describe(net, 2, "box URL \"DATA:text/html,<script>x</script>\"");
    // The reference stands for the letter s, so the scheme shows only once references are decoded.
    Describe(net, 3, "box URL \"java&#115;cript:alert(2)\"");
    Describe(net, 4, "box URL \"https://a.example/x\"");
    form.withLabels1.Checked = true;
    form.Options.MarkVerticesUsing = MarkMode::Labels;
    Arc(net, 1, 2, " l \"x\x02y\"");
    const std::vector<std::string> lines = Export("ctl");
    const std::string text = ReadBytes(Path("ctl.x3d"));
    // The search covers the whole file and not single attributes, so a text written in several
    // places has to be clean in each of them.
    for (const char* gone : {"\x01", "\x02", "\x1b", "&#0;", "&#27;", "&#99999999999;",
                             "javascript", "DATA:", "java&#115;cript"})
        EXPECT_EQ(text.find(gone), std::string::npos) << gone;
    EXPECT_NE(text.find("<meta name='title' content='1. title'/>"), std::string::npos);
    EXPECT_NE(text.find("  <Anchor description='1: ab'>"), std::string::npos);
    EXPECT_NE(text.find("  <Anchor description='2: efgh&#233;'>"), std::string::npos);
    EXPECT_NE(text.find("<Anchor url='&#34;https://a.example/x&#34;'"), std::string::npos);
    EXPECT_NE(text.find("tab\tok"), std::string::npos);
    if (!ProgramAnswers({"xmllint", "--version"}))
        GTEST_SKIP() << "xmllint is not installed";
    std::string out;
    EXPECT_EQ(RunAndCapture({"xmllint", "--noout", Path("ctl.x3d")}, out, {}, true), 0) << out;
    if (!ProgramAnswers({"tovrmlx3d", "--version"}))
        GTEST_SKIP() << "tovrmlx3d (package view3dscene) is not installed";
    EXPECT_EQ(RunAndCapture({"tovrmlx3d", Path("ctl.x3d"), "--encoding=xml"}, out, {}, true), 0)
        << out;
    EXPECT_EQ(out.find("Error"), std::string::npos) << out;
}

// Coordinates far beyond the layout square are held within a range a scene
// reader takes: every number stays short and finite.
TEST_F(X3dTest, HugeCoordinatesStayFinite) {
    // The last coordinate is close to the largest double, and scaling it by 6 as it stands would
    // overflow to infinity.
    net1& net = Labelled({{1e300, 0.2, 0.3}, {0.9, -1e300, 0.7}, {0.5, 0.1, 1.7e308}});
    Edge(net, 1, 2);
    Arc(net, 2, 3);
    Export("huge");
    const std::string text = ReadBytes(Path("huge.x3d"));
    std::size_t run = 0;
    for (const char c : text) {
        // Counts the digits and points in a row and starts over at any other character. In plain
        // notation 1e300 would make a run of 301 digits.
        run = (c >= '0' && c <= '9') || c == '.' ? run + 1 : 0;
        ASSERT_LE(run, 20u);
    }
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    if (!ProgramAnswers({"xmllint", "--version"}))
        GTEST_SKIP() << "xmllint is not installed";
    std::string out;
    EXPECT_EQ(RunAndCapture({"xmllint", "--noout", Path("huge.x3d")}, out, {}, true), 0) << out;
}

// The cluster symbol of the second partition gets its own text in the
// colour of the third partition's cluster; a symbol is one character, also
// when it takes several bytes.
TEST_F(X3dTest, SymbolsInThirdPartitionColours) {
    Labelled({{0.2, 0.2, 0.5}, {0.8, 0.8, 0.5}});
    // Each symbol takes three bytes in UTF-8, so picking the symbol by byte would cut one apart.
    // Cluster 1 gets the second symbol, as the count starts at 0.
    s.PartitionSymbols = "\u25A0\u25CF";
    s.SecondPartition = &Partition({0, 1});
    // Vertex 2 is in cluster 1 of the second partition, which picks its symbol, and in cluster 3
    // of this one, which picks the symbol's colour from PartitionColors2.
    s.ThirdPartition = &Partition({2, 3});
    form.ShapesBelongingtoPartitionClusters1.Checked = true;
    form.UseThirdPartitionforColorofSymbols1.Checked = true;
    form.Options.MarkVerticesUsing = MarkMode::Labels;
    form.BoldFace1.Checked = false;
    const std::vector<std::string> lines = Export();
    // The stretch holds two texts for vertex 2: the whole label at index 10, then the symbol
    // alone, with its colour at 13 and its text at 14.
    const std::vector<std::string> label = From(lines, "  <Anchor description='2:", 17);
    ASSERT_EQ(label.size(), 17U);
    EXPECT_EQ(label[0], "  <Anchor description='2: \u25CF v2'>");
    EXPECT_EQ(label[10],
              "    <Text string='&#34;\u25CF v2&#34;'> <FontStyle family='&#34;Arial&#34;' "
              "size='0.20000'/> </Text>");
    EXPECT_EQ(label[13], "    <Appearance> <Material diffuseColor='" +
                             ColorToRgbTriple(ClusterColor(3, s.PartitionColors2).i) +
                             "'/> </Appearance>");
    EXPECT_EQ(label[14], "    <Text string='&#34;\u25CF&#34;'> <FontStyle family='&#34;Arial&#34;' "
                         "size='0.20000'/> </Text>");
}

} // namespace
} // namespace vanzo
