#include "export/vrml_scene.h"

#include "scene_fixture.h"

namespace vanzo {
namespace {

class VrmlTest : public SceneTest {
protected:
    std::vector<std::string> Export(const std::string& name = "scene") {
        SceneArguments a;
        a.fileName = Path(name);
        a.labelMode = form.MarkVerticesUsing;
        EXPECT_TRUE(ExportVrml(form, options, a));
        return CrLfLines(Path(name + ".wrl"));
    }
    SceneExportOptions options;
};

// The whole file of a small scene: header, an arc pointing up (zero axis),
// an arc pointing down, an edge along X, a loop that draws nothing, and the
// vertices (the one at the centre without Translation).
TEST_F(VrmlTest, SceneLayout) {
    net1& net = Labelled({{0.5, 0.5, 0.5}, {0.5, 0.25, 0.5}, {1, 0.5, 0.5}});
    net.vd[2]->id = "it's b";
    form.MarkVerticesUsing = 1;
    Arc(net, 1, 2);
    Arc(net, 2, 1);
    Arc(net, 3, 3);
    Edge(net, 1, 3);
    const std::vector<std::string> lines = Export();
    const std::string b48(48, ' ');
    const std::string arcGrey = "             diffuseColor 0.6824 0.6824 0.6824";
    const std::string edgeGrey = "             diffuseColor 0.5216 0.6392 0.6549";
    const std::string vertex = "             diffuseColor 1.0000 0.8039 0.3922";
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

} // namespace
} // namespace vanzo
