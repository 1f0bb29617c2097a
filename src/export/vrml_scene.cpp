/*
 * Writes a network as VRML 1.0 text, line by line, through one writer object. ExportVrml opens the
 * file, then has the header, the arcs, the edges and the vertices written in that order, and logs
 * the export once the file is closed. The writer carries state along: colours, widths, sizes and
 * factors found in one description stay in force for later items, so the order of the output
 * matters. Write errors are gathered in a flag that is looked at once, at the end.
 */
#include "export/vrml_scene.h"

#include "core/files/file_name_extension.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/program_version.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/text/link_address.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "core/text/xml_refs.h"
#include "export/drawing_view.h"
#include "export/palette.h"
#include "export/scene_common.h"

#include <cmath>
#include <optional>

namespace vanzo {

namespace {

const std::string Blanks48(48, ' ');

// A VRML string written without quotes must be one word without quotes,
// braces or backslashes; any other text (an empty one too) is written in
// quotes.
std::string VrmlStringField(const std::string& text) {
    // Blanks, control characters and bytes from 127 up fail the test, so a label such as a b is
    // quoted while a_b is written as it stands.
    bool plain = !text.empty();
    for (unsigned char c : text)
        plain = plain && c > 32 && c < 127 && c != '"' && c != '\\' && c != '{' && c != '}';
    return plain ? text : VrmlQuoted(text);
}

// The anchor's name: the address given after URL, always in quotes (the
// quotes the description holds are taken off first). An address that would
// run a script counts as none.
std::string AnchorName(const std::string& description) {
    const std::optional<std::string> word = WordAfterKey(description, "URL");
    if (!word)
        return VrmlQuoted(SceneWebAddress());
    std::string address = *word;
    // The quotes are removed as a pair, and the size test keeps a lone quote from being taken for
    // both ends.
    if (address.size() >= 2 && address.front() == '"' && address.back() == '"')
        address = address.substr(1, address.size() - 2);
    return VrmlQuoted(IsSafeLinkAddress(address) ? std::string_view(address) : SceneWebAddress());
}

// Holds references to the caller's objects and must not outlive them. The fields from lastMaterial
// on are the values in force, changed as descriptions are read.
struct VrmlWriter {
    const DrawingView& w;
    Session& s;
    const net1& net;
    const SceneExportOptions& o;
    const SceneArguments& a;
    TextFileWriter& f;
    bool ok = true;
    std::optional<Color> lastMaterial{};
    double lineFactor = 1;
    bool cube = false;
    double lineWidth = 0;
    double xFactor = 1, yFactor = 1;
    double vertexSize = 0;

    // The write stands before the && so that it is tried even after a failure; ok stays false from
    // the first failure on.
    void Line(const std::string& text) { ok = f.WriteLine(text) && ok; }

    // A VRML 1.0 Material applies to the shapes after it until another replaces it. It is written
    // outside the Separators, which would drop it at their closing brace.
    void Material(Color c) {
        Line("  Material { ambientColor  0.2 0.2 0.2");
        Line("             diffuseColor " + ColorToRgbTriple(c));
        Line("             specularColor 0 0 0");
        Line("             shininess 0.2");
        Line("             transparency 0}");
    }

    void Header() {
        // VRML 1.0 requires this exact text at the very start of the file.
        Line("#VRML V1.0 ascii");
        Line("DEF BackgroundColor Info {string \"" +
             ColorToRgbTriple(ColorNameToColor(a.background, ColorWhite)) + "\"}");
        Line("");
        Line("  Info { string \"");
        // The title stands inside the string: its quotes and backslashes
        // are escaped.
        const std::string title = VrmlQuoted(net.vsebina);
        // VrmlQuoted adds its own outer quotes; they are cut off because the Info string is
        // already open and is closed several lines below.
        Line("         File: " + title.substr(1, title.size() - 2));
        Line(std::string("         Scene obtained using Vanzo ") + ProgramVersion);
        Line("         " + std::string(SceneWebAddress()));
        Line(std::string(48, ' ') + "\" }");
        Line("");
        Line("  PointLight { location 0 0 0 }       ");
        Line("");
    }

    // Runs over all lines of the network but handles either arcs or edges. lastMaterial,
    // lineFactor, lineWidth and cube pass from the arc run into the edge run.
    void LinePass(bool edges) {
        // Counts within this pass, and just the lines that were placed, so that the default colour
        // is set for the first line really drawn.
        int drawn = 0;
        ForEachLine(net, [&](const lines& l) {
            if (l.edge != edges || !RelationDrawn(w, l.nnum))
                return;
            LinePlacement pl;
            if (!PlaceLine(net, l, pl))
                return;
            ++drawn;
            const std::string description = LineDescription(l);
            const Color def = l.edge ? w.edgeColor : w.arcColor;
            // The colour source is chosen in this order: grey by line value, relation,
            // description, default. The grey and description cases skip the Material when the
            // colour equals the last one remembered.
            if (w.greyScale) {
                const Color c = ColorNameToColor(GrayName(l.val, w.maxAbsLineValue), def);
                if (lastMaterial != c) {
                    Material(c);
                    lastMaterial = c;
                }
            } else if ((l.edge && w.edgeColorByRelation) || (!l.edge && w.arcColorByRelation)) {
                Material(ClusterColor(l.nnum, s.RelationColors).i);
            } else if (!description.empty()) {
                const Color c = FindColorInDescription(" c ", description, def);
                if (lastMaterial != c) {
                    Material(c);
                    lastMaterial = c;
                }
            } else if (drawn == 1) {
                Material(def);
                lastMaterial = def;
            }
            // A # comment runs to the end of the line, so nothing may follow the vertex numbers
            // here.
            Line("  Separator {" + Blanks48 + "# Line " + IntToStringWidth(l.i, 7) + "." +
                 IntToString(l.j));
            Line("    Transform {");
            Line("       translation " + PointF5(pl.mid));
            Line("       rotation " + F5(pl.rotation[0]) + " " + F5(pl.rotation[1]) + " " +
                 F5(pl.rotation[2]) + " " + F5(pl.rotation[3]) + " }");
            // A number found here replaces the one in force and stays for the following lines.
            // When a description holds both cube and cyl, the later test makes it a cylinder.
            if (!description.empty()) {
                if (auto factor = NumberAfterKey(description, " w "))
                    lineFactor = *factor;
                if (auto width = NumberAfterKey(description, " size "))
                    lineWidth = *width;
                if (description.find("cube") != std::string::npos)
                    cube = true;
                if (description.find("cyl") != std::string::npos)
                    cube = false;
            }
            // With width 0.04 and factor 2, r is 0.08: the arrow cone gets radius 0.24 and height
            // 0.40, and a bar is 0.16 wide, as thick as the cylinder would be.
            const double r = lineFactor * lineWidth;
            // The cone shares the Transform of the line's body, so it sits at the midpoint of the
            // arc.
            if (!l.edge)
                Line("    Cone { bottomRadius " + F74(3 * r) + " height " + F74(5 * r) +
                     " }             # Arrow");
            if (cube)
                Line("    Cube {  width " + F74(2 * r) + " depth " + F74(2 * r) + " height " +
                     F5(pl.length) + " }");
            else
                Line("    Cylinder {  radius " + F74(r) + " height " + F5(pl.length) + " }");
            Line("  }");
        });
    }

    // Writes an optional Material, then an anchor around a Separator, for each vertex that is not
    // empty. The Material goes before the anchor so that the next vertex can still use it.
    void VertexPass() {
        const clu1* partition = a.usePartition ? SceneFirstPartition(s, net) : nullptr;
        const vec* first = a.useVector ? SceneFirstVector(s, net) : nullptr;
        const vec* second = SceneSecondVector(w, net);
        // The vertex written before (0: none yet).
        vint previous = 0;
        for (vint v = 1; v <= net.dimen; ++v) {
            const datav& d = *net.vd[static_cast<std::size_t>(v)];
            if (IsEmptyVertex(d))
                continue;
            const auto at = static_cast<std::size_t>(v);
            const std::string description = VertexDescription(d);
            // A Material when the colour may differ from that of the vertex
            // written before; a vertex left out has none in force.
            const auto before = static_cast<std::size_t>(previous);
            if (partition != nullptr) {
                // Compares clusters, not colours, so two clusters of the same colour still give a
                // Material each.
                if (previous == 0 || partition->p[at] != partition->p[before])
                    Material(ClusterColor(partition->p[at], s.PartitionColors).i);
            } else if (previous == 0 || d.opis != net.vd[before]->opis) {
                Material(FindColorInDescription(" ic ", description, w.vertexColor));
            }
            previous = v;
            std::string text = VertexLabelPrefix(w, net, v, {"_", "(", ")_"});
            if (a.labelMode == 1) {
                std::string label = SubLabel(w, d.id);
                // Blanks become underscores, which lets a plain label go out as a single unquoted
                // word.
                for (char& c : label)
                    if (c == ' ')
                        c = '_';
                text = EncodeXmlRefs(text + label);
            } else {
                text += IntToString(v);
            }
            Line("  WWWAnchor{name " + AnchorName(description) + " description " +
                 VrmlStringField(text));
            Line("  Separator {" + Blanks48 + "# Vertex " + IntToStringWidth(v, 7));
            // Factors and size keep their last value when a description does not name them, so
            // they pass from one vertex to the next.
            if (auto x = NumberAfterKey(description, "x_fact"))
                xFactor = *x;
            if (auto y = NumberAfterKey(description, "y_fact"))
                yFactor = *y;
            if (auto size = NumberAfterKey(description, "size"))
                vertexSize = *size;
            double rx = vertexSize * xFactor, ry = vertexSize * yFactor;
            // Two vectors scale rx and ry separately. A single one enters by its square root, so
            // the value 4 doubles the radius and the drawn area follows the value. Signs are
            // dropped; a second vector alone changes nothing here.
            if (first != nullptr && second != nullptr) {
                rx *= std::fabs(first->p[at]);
                ry *= std::fabs(second->p[at]);
            } else if (first != nullptr) {
                rx *= std::sqrt(std::fabs(first->p[at]));
                ry *= std::sqrt(std::fabs(first->p[at]));
            }
            const ScenePoint p = SceneCoordinates(d);
            if (p.x != 0 || p.y != 0 || p.z != 0)
                Line("    Translation { translation " + PointF5(p) + " }");
            // The word box wins over everything; the word ellipse keeps the option's box shape
            // from applying.
            const bool box = description.find("box") != std::string::npos ||
                             (description.find("ellipse") == std::string::npos && o.shape == 1);
            if (box) {
                Line("    Cube { width " + F74(2 * rx) + " depth " + F74(2 * rx) + " height " +
                     F74(2 * ry) + "}");
            } else if (second != nullptr) {
                // A blank between the factors also when one fills its field.
                auto factor = [](double x) {
                    std::string t = F74(x);
                    return t.front() == ' ' ? t : " " + t;
                };
                Line("    Transform { scaleFactor       " + F74(rx) + factor(ry) + factor(rx) +
                     " }");
                Line("    Sphere { radius 1 }");
            } else {
                Line("    Sphere { radius " + F74(rx) + "}");
            }
            // The first brace closes the Separator, the second the anchor.
            Line("  }");
            Line("  }");
        }
    }
};

} // namespace

bool ExportVrml(const DrawingView& w, const SceneExportOptions& options, const SceneArguments& a) {
    Session& s = w.S();
    const net1* net = w.network;
    // Checked before the file is opened, so a refused export creates no file.
    if (!FullVertexData || net == nullptr)
        return false;
    const std::string path = WithShortExtensionOrDefault(a.fileName, ".wrl");
    TextFileWriter f;
    if (!OpenSceneFile(s, f, path, TextEncoding::Ansi))
        return false;
    VrmlWriter out{w, s, *net, options, a, f};
    // Copied into the writer because descriptions may change them during the passes, while the
    // arguments are const.
    out.lineWidth = a.lineWidth;
    out.vertexSize = a.vertexSize;
    out.Header();
    if (net->l != nullptr) {
        if (a.drawArcs)
            out.LinePass(false);
        if (a.drawEdges)
            out.LinePass(true);
    }
    out.VertexPass();
    // Closing counts as part of the writing, and the log line below is reached only when both
    // succeeded.
    if (!out.ok || !f.Close()) {
        ShowWriteFailure(s, path);
        return false;
    }
    const bool useVector = a.useVector;
    // An unused partition or vector is logged as 0. The sizes are divided by their factors again,
    // so a vertex size of 0.3 is logged as 2.
    AppendLogLine(s, VrmlECode.Head(IntToString(net->oznaka_tabele)) +
                         (a.usePartition ? ObjectNumberText(s.CurrentPartition) : "0") + " " +
                         (useVector ? ObjectNumberText(s.CurrentVector) : "0") + " " +
                         (useVector ? ObjectNumberText(SceneSecondVector(w, *net)) : "0") + " \"" +
                         path + "\" " + RealToString(out.vertexSize / 0.15, 0, 3) + " " +
                         RealToString(out.lineWidth / 0.04, 0, 3));
    return true;
}

} // namespace vanzo
