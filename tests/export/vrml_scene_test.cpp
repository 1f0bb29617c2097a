/*
 * Exports small nets as VRML 1.0 scenes and compares the written lines with literal ones. A test
 * builds the net, adds lines, descriptions, partitions or vectors, sets the form's options and
 * only then exports, because the exporter is handed the view of the form at that moment. The file
 * is read back as CR LF lines and compared whole, from a starting line on, or by the lines of
 * interest. LastLog shows how the export was logged, including sizes that keys in the descriptions
 * have changed. The last test also passes the scene to an external reader when one is installed.
 */
#include "export/vrml_scene.h"

#include "export/palette.h"

#include "scene_fixture.h"

#include <algorithm>

namespace vanzo {
namespace {

class VrmlTest : public SceneTest {
protected:
    // The name is given without an extension, and the exporter adds .wrl. The label mode is copied
    // from the form, so a test has to set MarkVerticesUsing before the call.
    std::vector<std::string> Export(const std::string& name = "scene") {
        SceneArguments a;
        a.fileName = Path(name);
        a.labelMode = static_cast<int>(form.Options.MarkVerticesUsing);
        // EXPECT and not ASSERT, since a fatal assertion can return only from a void function.
        EXPECT_TRUE(ExportVrml(form.View(), options, a));
        return CrLfLines(Path(name + ".wrl"));
    }
    SceneExportOptions options;
};

// The whole file of a small scene: header, an arc pointing up (zero axis),
// an arc pointing down, an edge along X, a loop that draws nothing, and the
// vertices (the one at the centre without Translation).
TEST_F(VrmlTest, SceneLayout) {
    // The layout square is centred and scaled by 6, with y turned upwards: x = (x - 0.5) * 6 and y
    // = (0.5 - y) * 6. Vertex 2 at (0.5, 0.25) lands at (0, 1.5, 0), vertex 3 at (3, 0, 0) and
    // vertex 1 at the origin.
    net1& net = Labelled({{0.5, 0.5, 0.5}, {0.5, 0.25, 0.5}, {1, 0.5, 0.5}});
    // The apostrophe has to come out as a character reference and the blank as an underscore.
    net.vd[2]->id = "it's b";
    form.Options.MarkVerticesUsing = MarkMode::Labels;
    // The loop comes first: it draws nothing and does not take the first
    // line's Material.
    Arc(net, 3, 3);
    // A VRML cylinder stands along the y axis, so the arc from 1 up to 2 needs no turn and the arc
    // back needs half a turn. Both are headed "1.2", which leaves the rotation as the only sign of
    // direction.
    Arc(net, 1, 2);
    Arc(net, 2, 1);
    // The edge runs along x, a quarter turn from the cylinder's own axis. The turning axis points
    // along -z, the cross product of y and x, and is not of unit length.
    Edge(net, 1, 3);
    const std::vector<std::string> lines = Export();
    const std::string b48(48, ' ');
    const std::string arcGrey = "             diffuseColor 0.6824 0.6824 0.6824";
    const std::string edgeGrey = "             diffuseColor 0.5216 0.6392 0.6549";
    const std::string vertex = "             diffuseColor 1.0000 0.8039 0.3922";
    // A Material stays in force until the next one, so it is written only when the colour changes:
    // the second arc has none of its own, while the edge and the first vertex each bring a new
    // one.
    const std::vector<std::string> expected{
        "#VRML V1.0 ascii",
        "DEF BackgroundColor Info {string \"1.0000 1.0000 1.0000\"}",
        "",
        "  Info { string \"",
        "         File: " + net.vsebina,
        std::string("         Scene obtained using Vanzo ") + VANZO_VERSION,
        "         " + std::string(SceneWebAddress()),
        b48 + "\" }",
        "",
        "  PointLight { location 0 0 0 }       ",
        "",
        "  Material { ambientColor  0.2 0.2 0.2",
        arcGrey,
        "             specularColor 0 0 0",
        "             shininess 0.2",
        "             transparency 0}",
        "  Separator {" + b48 + "# Line       1.2",
        "    Transform {",
        "       translation 0.00000 0.75000 0.00000",
        "       rotation 0.00000 0.00000 1.00000 0.00000 }",
        "    Cone { bottomRadius  0.1200 height  0.2000 }             # Arrow",
        "    Cylinder {  radius  0.0400 height 1.50000 }",
        "  }",
        "  Separator {" + b48 + "# Line       1.2",
        "    Transform {",
        "       translation 0.00000 0.75000 0.00000",
        "       rotation 0.00000 0.00000 1.00000 -3.14159 }",
        "    Cone { bottomRadius  0.1200 height  0.2000 }             # Arrow",
        "    Cylinder {  radius  0.0400 height 1.50000 }",
        "  }",
        "  Material { ambientColor  0.2 0.2 0.2",
        edgeGrey,
        "             specularColor 0 0 0",
        "             shininess 0.2",
        "             transparency 0}",
        "  Separator {" + b48 + "# Line       1.3",
        "    Transform {",
        "       translation 1.50000 0.00000 0.00000",
        "       rotation 0.00000 0.00000 -300.00000 1.57080 }",
        "    Cylinder {  radius  0.0400 height 3.00000 }",
        "  }",
        "  Material { ambientColor  0.2 0.2 0.2",
        vertex,
        "             specularColor 0 0 0",
        "             shininess 0.2",
        "             transparency 0}",
        "  WWWAnchor{name \"" + std::string(SceneWebAddress()) + "\" description v1",
        "  Separator {" + b48 + "# Vertex       1",
        "    Sphere { radius  0.1500}",
        "  }",
        "  }",
        "  WWWAnchor{name \"" + std::string(SceneWebAddress()) + "\" description it&#39;s_b",
        "  Separator {" + b48 + "# Vertex       2",
        "    Translation { translation 0.00000 1.50000 0.00000 }",
        "    Sphere { radius  0.1500}",
        "  }",
        "  }",
        "  WWWAnchor{name \"" + std::string(SceneWebAddress()) + "\" description v3",
        "  Separator {" + b48 + "# Vertex       3",
        "    Translation { translation 3.00000 0.00000 0.00000 }",
        "    Sphere { radius  0.1500}",
        "  }",
        "  }",
    };
    ExpectLines(lines, expected);
    EXPECT_EQ(LastLog(), "E 1 VRML 0 0 0 \"" + Path("scene.wrl") + "\" 1.000 1.000");
}

// Keys of line descriptions carry over to the lines after them; " w " needs
// a blank on both sides; "cyl" wins over "cube".
TEST_F(VrmlTest, LineKeysCarryOver) {
    net1& net = Labelled({{0.2, 0.5, 0.5}, {0.8, 0.5, 0.5}});
    // A width of 2 doubles the 0.08 across a plain line of radius 0.04, which gives the 0.16 of
    // the cubes.
    Edge(net, 1, 2, " c Red w 2 cube");
    Edge(net, 1, 2);
    // Without a blank in front this is no width key, so the line keeps 0.16. It has a description
    // that names no colour, though, and so goes back to the edge colour.
    Edge(net, 1, 2, "w 3");
    // The size sets the running factor to 0.1 / 0.04 = 2.5. The width of 2 still holds, so the
    // radius is 0.04 * 2.5 * 2 = 0.2.
    Edge(net, 1, 2, " cube cyl size 0.1");
    std::vector<std::string> bodies, materials;
    // rfind with position 0 matches only at the start of a line. Just the solids and the colours
    // are kept, in file order, so that the rest of the layout does not matter here.
    for (const std::string& l : Export()) {
        if (l.rfind("    Cube", 0) == 0 || l.rfind("    Cylinder", 0) == 0)
            bodies.push_back(l);
        if (l.rfind("             diffuseColor", 0) == 0)
            materials.push_back(l);
    }
    ExpectLines(bodies, {"    Cube {  width  0.1600 depth  0.1600 height 3.60000 }",
                         "    Cube {  width  0.1600 depth  0.1600 height 3.60000 }",
                         "    Cube {  width  0.1600 depth  0.1600 height 3.60000 }",
                         "    Cylinder {  radius  0.2000 height 3.60000 }"});
    // Red, then the edge colour for the line whose description names none
    // (the one without a description keeps red), the vertex colour.
    ExpectLines(materials, {"             diffuseColor 1.0000 0.0000 0.0000",
                            "             diffuseColor 0.5216 0.6392 0.6549",
                            "             diffuseColor 1.0000 0.8039 0.3922"});
    // The running line width (set by " size ") is what the log holds.
    EXPECT_EQ(LastLog(), "E 1 VRML 0 0 0 \"" + Path("scene.wrl") + "\" 1.000 2.500");
}

// Vertices: partition colours (one Material per run of a cluster), vector
// sizes, keys, shapes, anchors with addresses, empty vertices left out.
TEST_F(VrmlTest, VerticesByPartitionVectorsAndKeys) {
    net1& net = Labelled({{0.1, 0.1, 0.5}, {0.2, 0.2, 0.5}, {0.3, 0.3, 0.5}, {0.4, 0.4, 0.5}});
    // The factor widens width and depth but not height, and it carries over: vertex 2 has no
    // description, yet its cube is 0.6 wide and 0.3 high.
    Describe(net, 1, "box x_fact 2 URL \"http://a.example/x\"");
    Describe(net, 3, "empty");
    Describe(net, 4, "ellipse size 0.3");
    Partition({1, 1, 2, 2});
    // Sizes go with the square root of the value: 4 doubles the 0.3 cube of vertex 1 to a height
    // of 0.6, and 1 leaves vertex 2 at 0.3.
    Vector({4, 1, 9, 0.25});
    SceneArguments a;
    a.fileName = Path("p.wrl");
    // Set on the arguments directly, because the Export helper switches on neither partition nor
    // vector. Label mode 2 gives the vertex numbers as descriptions.
    a.usePartition = a.useVector = true;
    a.labelMode = 2;
    options.shape = 1;
    ASSERT_TRUE(ExportVrml(form.View(), options, a));
    std::vector<std::string> lines = CrLfLines(Path("p.wrl"));
    // The net has no lines, so the first Material belongs to the vertices, and everything before
    // it is the header that SceneLayout checks.
    const auto from =
        std::find(lines.begin(), lines.end(), "  Material { ambientColor  0.2 0.2 0.2");
    ASSERT_NE(from, lines.end());
    const std::string b48(48, ' ');
    // The expected colours come from the palette functions, so a change of palette does not break
    // the test; what it checks is which cluster's colour is used.
    const std::string c1 = ColorToRgbTriple(ClusterColor(1, s.PartitionColors).i);
    const std::string c2 = ColorToRgbTriple(ClusterColor(2, s.PartitionColors).i);
    const std::vector<std::string> tail(from, lines.end());
    ExpectLines(tail,
                {
                    "  Material { ambientColor  0.2 0.2 0.2",
                    "             diffuseColor " + c1,
                    "             specularColor 0 0 0",
                    "             shininess 0.2",
                    "             transparency 0}",
                    "  WWWAnchor{name \"http://a.example/x\" description 1",
                    "  Separator {" + b48 + "# Vertex       1",
                    "    Translation { translation -2.40000 2.40000 0.00000 }",
                    "    Cube { width  1.2000 depth  1.2000 height  0.6000}",
                    "  }",
                    "  }",
                    "  WWWAnchor{name \"" + std::string(SceneWebAddress()) + "\" description 2",
                    "  Separator {" + b48 + "# Vertex       2",
                    "    Translation { translation -1.80000 1.80000 0.00000 }",
                    "    Cube { width  0.6000 depth  0.6000 height  0.3000}",
                    "  }",
                    "  }",
                    "  Material { ambientColor  0.2 0.2 0.2",
                    "             diffuseColor " + c2,
                    "             specularColor 0 0 0",
                    "             shininess 0.2",
                    "             transparency 0}",
                    "  WWWAnchor{name \"" + std::string(SceneWebAddress()) + "\" description 4",
                    "  Separator {" + b48 + "# Vertex       4",
                    "    Translation { translation -0.60000 0.60000 0.00000 }",
                    "    Sphere { radius  0.3000}",
                    "  }",
                    "  }",
                });
    EXPECT_EQ(LastLog(), "E 1 VRML 1 1 0 \"" + Path("p.wrl") + "\" 2.000 1.000");
}

// An address that would run a script or carry its own content counts as
// none: the anchor gets the program's address, as without URL.
TEST_F(VrmlTest, ScriptAddressesAreNotLinked) {
    net1& net = Labelled({{0.1, 0.2, 0.3}, {0.9, 0.8, 0.7}, {0.5, 0.5, 0.5}});
    Describe(net, 1, "box URL \"javascript:alert(1)\"");
    // The capital letter checks that the scheme is compared without regard to case.
    Describe(net, 2, "box URL \"Data:text/html,x\"");
    Describe(net, 3, "box URL \"http://a.example/\"");
    const std::string fallback = "WWWAnchor{name \"" + std::string(SceneWebAddress()) + "\"";
    int fallbacks = 0, kept = 0;
    for (const std::string& l : Export("links")) {
        EXPECT_EQ(l.find("javascript"), std::string::npos) << l;
        EXPECT_EQ(l.find("Data:"), std::string::npos) << l;
        // A comparison adds 0 or 1, so these count anchors. Two fallbacks and one kept address
        // account for all three vertices.
        fallbacks += l.rfind("  " + fallback, 0) == 0;
        kept += l.rfind("  WWWAnchor{name \"http://a.example/\"", 0) == 0;
    }
    EXPECT_EQ(fallbacks, 2);
    EXPECT_EQ(kept, 1);
}

// Texts that would end a string or a field are escaped: a title with
// quotes, a label with blanks and quotes, an empty label. The scene loads
// in an independent VRML reader without a message.
TEST_F(VrmlTest, TextsEscapedAndSceneLoads) {
    net1& net = Labelled({{0.1, 0.2, 0.3}, {0.9, 0.8, 0.7}, {0.5, 0.1, 0.9}});
    net.vsebina = "1. a \"quoted\" \\ title";
    net.vd[1]->id = "say \"hi\" {x}";
    // An empty label still has to be written as a pair of quotes, or the description field would
    // have no value.
    net.vd[2]->id = "";
    Arc(net, 1, 2, " c Blue w 0.5");
    Edge(net, 2, 3);
    Vector({1, 2, 3});
    vec& second = Vector({3, 2, 1});
    form.SecondVector = &second;
    form.Options.MarkVerticesUsing = MarkMode::Labels;
    const std::vector<std::string> lines = Export("esc");
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "         File: 1. a \\\"quoted\\\" \\\\ title"),
        lines.end());
    // One hit for the label with blanks and quotes and one for the empty label make 2; a label
    // written twice would fail the count as well.
    int quoted = 0;
    for (const std::string& l : lines) {
        quoted += l.find("description \"say_\\\"hi\\\"_{x}\"") != std::string::npos;
        quoted += l.find("description \"\"") != std::string::npos;
    }
    EXPECT_EQ(quoted, 2);
    // The reader is optional. The checks of the text above have already run when the test is
    // skipped here.
    if (!ProgramAnswers({"tovrmlx3d", "--version"}))
        GTEST_SKIP() << "tovrmlx3d (package view3dscene) is not installed";
    std::string out;
    EXPECT_EQ(RunAndCapture({"tovrmlx3d", Path("esc.wrl"), "--encoding=classic"}, out, {}, true),
              0);
    // An exit code of 0 does not rule out messages, so the output is searched for them too.
    EXPECT_EQ(out.find("Warning"), std::string::npos) << out;
    EXPECT_EQ(out.find("Error"), std::string::npos) << out;
    EXPECT_NE(out.find("WWWAnchor"), std::string::npos) << out;
}

} // namespace
} // namespace vanzo
