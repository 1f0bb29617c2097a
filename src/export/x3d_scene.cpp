/*
 * Writes a network as an X3D 3.0 scene in XML. ExportX3d opens the file, gives the writer its
 * partition and vectors, and has the head, the arcs, the edges and the vertices written before it
 * closes the document and logs the export. Radii is shared by the line pass, which places
 * arrowheads with it, and the vertex pass, which draws with it, so both agree on a vertex's size.
 * Text passes through Attribute or X3dString on its way into an attribute. Elements are opened and
 * closed by separate Line calls, so their conditions have to match in pairs.
 */
#include "export/x3d_scene.h"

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
#include "core/text/xml_text.h"
#include "export/drawing_view.h"
#include "export/palette.h"
#include "export/scene_common.h"
#include "platform/utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <optional>

namespace vanzo {

namespace {

// "&#", decimal digits and ";" at i: its length, and in cp the code (one
// past the largest code point when the digits go beyond it).
std::size_t ReferenceAt(std::string_view text, std::size_t i, char32_t& cp) {
    // For &#65; at i = 0 the digits end at k = 4, cp becomes 65 and the length returned is 5.
    // Without digits or without the semicolon the result is 0 and cp is left alone.
    std::size_t k = i + 2;
    if (text.substr(i, 2) != "&#")
        return 0;
    std::uint32_t code = 0;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9') {
        // The cap keeps the product within 32 bits however many digits follow, and a capped code
        // stays capped.
        code = std::min<std::uint32_t>(code * 10 + static_cast<std::uint32_t>(text[k] - '0'),
                                       0x110000);
        ++k;
    }
    if (k == i + 2 || k >= text.size() || text[k] != ';')
        return 0;
    cp = code;
    return k + 1 - i;
}

// Attribute text between single quotes: the characters XML gives a meaning
// there become references. Texts that went through EncodeXmlApostropheAmp
// already keep their references. Control characters that XML 1.0 does not
// allow, raw or as references, are dropped: a parser refuses the file.
std::string Attribute(std::string_view text) {
    // Works byte by byte. Bytes from 128 up belong to UTF-8 sequences and are copied unchanged,
    // since the character test would see them one at a time.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        char32_t cp = 0;
        if (c == '<') {
            out += "&#60;";
        } else if (c == '>') {
            out += "&#62;";
        } else if (c == '\'') {
            out += "&#39;";
        } else if (c == '"') {
            out += "&#34;";
        } else if (c == '&') {
            // An ampersand that does not begin a complete decimal reference is plain text and is
            // escaped; a hexadecimal reference is treated that way too.
            if (const std::size_t n = ReferenceAt(text, i, cp); n == 0) {
                out += "&#38;";
            } else {
                if (XmlAllowsChar(cp))
                    out += text.substr(i, n);
                // Skips the rest of the reference; the loop's own step supplies the last one.
                i += n - 1;
            }
        } else if (XmlAllowsChar(static_cast<unsigned char>(c)) ||
                   static_cast<unsigned char>(c) >= 128) {
            out += c;
        }
    }
    return out;
}

// Month, day and year of the local date. tm_mon counts from 0 and tm_year from 1900, so both are
// shifted: month 0 is written as 01.
std::string TodayText() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[48];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_year + 1900);
    return text;
}

enum class Solid { Sphere, Box, Cylinder, Cone };

// Picks the solid from shape words in the description, or from the option's number when none is
// there. With several words, box or house goes first, then diamond, then triangle or man, and
// ellipse or woman last.
Solid VertexSolid(const std::string& d, int defaultShape) {
    // The leading blank in the keys matters: without it the search for man would also succeed
    // inside woman.
    auto has = [&](const char* key) { return d.find(key) != std::string::npos; };
    const bool ellipse = has(" ellipse"), box = has(" box"), diamond = has(" diamond"),
               triangle = has(" triangle"), house = has(" house"), man = has(" man"),
               woman = has(" woman");
    if (!box && !triangle && !diamond && !man && !house &&
        (ellipse || woman || defaultShape == 0 || defaultShape == 6))
        return Solid::Sphere;
    if (box || house ||
        (!ellipse && !diamond && !triangle && !man && !woman &&
         (defaultShape == 1 || defaultShape == 4)))
        return Solid::Box;
    if (diamond || (!ellipse && !box && !triangle && !house && !man && !woman && defaultShape == 2))
        return Solid::Cylinder;
    if (triangle || man ||
        (!ellipse && !box && !diamond && !house && !woman &&
         (defaultShape == 3 || defaultShape == 5)))
        return Solid::Cone;
    // Reached when no shape word is present and the option lies outside 0 to 6.
    return Solid::Sphere;
}

// Holds references to the caller's objects. The three pointers may stay null, which means that no
// partition or vector is used; they have to be set before the passes run.
struct X3dWriter {
    const DrawingView& w;
    Session& s;
    const net1& net;
    const SceneExportOptions& o;
    const SceneArguments& a;
    TextFileWriter& f;
    bool ok = true;
    // The width factor in force: a line that names none uses that of an earlier line, also from
    // the arc pass into the edge pass.
    double lineFactor = 1;
    const clu1* partition = nullptr;
    const vec* first = nullptr;
    const vec* second = nullptr;

    // The write stands before the && so that it is tried even after a failure, and one failure
    // keeps ok false to the end.
    void Line(const std::string& text) { ok = f.WriteLine(text) && ok; }

    static std::string ShapeAppearance(Color c) {
        return "    <Appearance><Material diffuseColor='" + ColorToRgbTriple(c) +
               "'/></Appearance> ";
    }
    static std::string TextAppearance(Color c) {
        return "    <Appearance> <Material diffuseColor='" + ColorToRgbTriple(c) +
               "'/> </Appearance>";
    }
    // Begins with the > that ends the caller's open Text tag and also closes the element, so the
    // caller must not do either. A font size of 15 becomes 15 / 40 = 0.375 scene units.
    std::string FontStyle(double size, bool withStyle) const {
        return "> <FontStyle family=" + std::string("'") + X3dString(s.FontName) + "'" + " size='" +
               F5(size / 40) + "'" + (withStyle && w.boldFont ? " style='BOLD'" : "") +
               "/> </Text>";
    }

    void Head() {
        Line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        Line("<!DOCTYPE X3D PUBLIC \"ISO//Web3D//DTD X3D 3.0//EN\"   "
             "\"http://www.web3d.org/specifications/x3d-3.0.dtd\">");
        Line("<X3D version='3.0' profile='Immersive' "
             "xmlns:xsd='http://www.w3.org/2001/XMLSchema-instance' "
             "xsd:noNamespaceSchemaLocation='http://www.web3d.org/specifications/x3d-3.0.xsd'>");
        Line("<head>");
        Line("<meta name='title' content='" + Attribute(net.vsebina) + "'/>");
        Line("<meta name='created' content='" + TodayText() + "'/>");
        Line(std::string("<meta name='generator' content='Vanzo ") + ProgramVersion + ": " +
             Attribute(SceneWebAddress()) + "'/>");
        Line("</head>");
        Line("");
        Line("<Scene>");
        Line("");
        const Color back = ColorNameToColor(a.background, ColorWhite);
        // With gradients the sky has three colours and two angles: the first colour is straight
        // up, the other two belong to the angles in radians, and 1.571 is the horizon. X3D wants
        // one colour more than angles.
        if (o.gradients == 0)
            Line("  <Background skyColor='" + ColorToRgbTriple(back) + "'/>");
        else
            Line("  <Background skyAngle='0.786, 1.571' skyColor='" +
                 ColorToRgbTriple(ColorNameToColor(o.backColor3, ColorWhite)) + ", " +
                 ColorToRgbTriple(ColorNameToColor(o.backColor2, ColorWhite)) + ", " +
                 ColorToRgbTriple(back) + "'/>");
        Line("");
    }

    // Two vectors give rx and ry separately; a single one gives both by its square root, so the
    // value 9 triples the radius. The description's factors count only when there is no first
    // vector, and a missing factor is 1.
    void Radii(vint v, double& rx, double& ry) const {
        const auto at = static_cast<std::size_t>(v);
        const double size = a.vertexSize;
        if (first != nullptr && second != nullptr) {
            rx = size * std::fabs(first->p[at]);
            ry = size * std::fabs(second->p[at]);
        } else if (first != nullptr) {
            rx = ry = size * std::sqrt(std::fabs(first->p[at]));
        } else {
            const std::string d = VertexDescription(*net.vd[at]);
            rx = size * NumberAfterKey(d, "x_fact").value_or(1);
            ry = size * NumberAfterKey(d, "y_fact").value_or(1);
        }
    }

    // Leaves the Transform open; the caller writes the closing tag.
    std::string TransformLine(const ScenePoint& p, const std::array<double, 4>& r) const {
        return "  <Transform translation='" + PointF5(p) + "' rotation='" + F5(r[0]) + " " +
               F5(r[1]) + " " + F5(r[2]) + " " + F5(r[3]) + "'>";
    }

    // Writes the arcs or the edges as cylinders, arcs with a cone as well. A line with a text is
    // wrapped in an anchor and shows the text at its midpoint.
    void LinePass(bool edges) {
        const double arrow = StringToSingle(o.arrowSize);
        ForEachLine(net, [&](const lines& l) {
            if (l.edge != edges || !RelationDrawn(w, l.nnum))
                return;
            LinePlacement pl;
            if (!PlaceLine(net, l, pl))
                return;
            const std::string description = LineDescription(l);
            std::string t;
            // Labels take precedence over values: when they are on and the description has no
            // label, t stays empty and the value is not shown instead.
            if (w.lineLabels) {
                if (const std::size_t at = description.find(" l "); at != std::string::npos) {
                    std::size_t p = at + 4;
                    t = EncodeXmlApostropheAmp(ReadQuotedToken(description, p));
                }
            } else if (w.lineValues) {
                t = RealToString(l.val, 0, w.decimalPlaces);
            }
            // The same test on t closes this anchor after the text, so t must not change in
            // between.
            if (!t.empty())
                Line("  <Anchor description='" + Attribute(t) + "'>");
            Line(TransformLine(pl.mid, pl.rotation));
            const Color def = l.edge ? w.edgeColor : w.arcColor;
            Color c = def;
            // The first case that applies decides: grey by value, relation, description, then the
            // default.
            if (w.greyScale)
                c = ColorNameToColor(GrayName(l.val, w.maxAbsLineValue), def);
            else if ((l.edge && w.edgeColorByRelation) || (!l.edge && w.arcColorByRelation))
                c = ClusterColor(l.nnum, s.RelationColors).i;
            else if (!description.empty())
                c = FindColorInDescription(" c ", description, def);
            // Line values used as widths win over the description and may be negative, which is
            // why the radii below are written as absolute values.
            if (w.differentWidths)
                lineFactor = l.val;
            else if (auto factor = NumberAfterKey(description, " w "))
                lineFactor = *factor;
            // With width 0.04 and factor 1, r is 0.02; an arrow size of 1 then gives a cone of
            // radius 0.06 and height 0.10.
            const double r = lineFactor * a.lineWidth * 0.5;
            Line("  <Shape>              <!-- " + std::string(l.edge ? "Edge " : "Arc ") +
                 IntToString(pl.tailVertex) + (l.edge ? "-" : ".") + IntToString(pl.headVertex) +
                 " -->");
            Line(ShapeAppearance(c));
            Line("    <Cylinder radius='" + F5(std::fabs(r)) + "' height='" + F5(pl.length) +
                 "'/>");
            Line("  </Shape>");
            if (!l.edge) {
                if (!w.arrowsInTheMiddle) {
                    // The line's Transform is closed first because the arrow's position is given
                    // in scene coordinates. The closing tag after the cone then ends whichever
                    // Transform is open.
                    Line("  </Transform>");
                    double rx = 0, ry = 0;
                    Radii(pl.headVertex, rx, ry);
                    // k is the share of the length to step back from the head. With radii 0.15, r
                    // 0.02 and length 1 it is 0.16, so the cone's centre lies at 0.84 of the head
                    // plus 0.16 of the tail.
                    const double k = (std::max(rx, ry) + 0.5 * r) / pl.length;
                    const ScenePoint at{(1 - k) * pl.head.x + k * pl.tail.x,
                                        (1 - k) * pl.head.y + k * pl.tail.y,
                                        (1 - k) * pl.head.z + k * pl.tail.z};
                    Line(TransformLine(at, pl.rotation));
                }
                Line("  <Shape>");
                Line(ShapeAppearance(c));
                Line("    <Cone bottomRadius='" + F5(std::fabs(arrow * r) * 3) + "' height='" +
                     F5(std::fabs(arrow * r) * 5) + "'/>");
                Line("  </Shape>");
            }
            Line("  </Transform>");
            if (!t.empty()) {
                // A new Transform with a translation but no rotation, so the text is not turned
                // with the line.
                Line("  <Transform translation='" + PointF5(pl.mid) + "'>");
                Line("  <Shape>");
                Line(TextAppearance(FindColorInDescription(" lc ", description, w.fontLinesColor)));
                double size = w.fontSize;
                // A fos of 0 counts as not given and leaves the general font size.
                if (auto fos = NumberAfterKey(description, " fos "); fos && *fos != 0)
                    size = *fos;
                Line("    <Text string='" + X3dString(t) + "'" + FontStyle(size, false));
                Line("  </Shape>");
                Line("  </Transform>");
                Line("  </Anchor>");
            }
            Line("");
        });
    }

    // Writes an anchor for each vertex that is not empty, holding the solid and, where wanted, the
    // label beside it.
    void VertexPass() {
        const clu1* secondPartition = w.secondPartition;
        const clu1* third = w.thirdPartition;
        for (vint v = 1; v <= net.dimen; ++v) {
            const auto at = static_cast<std::size_t>(v);
            const datav& d = *net.vd[at];
            if (IsEmptyVertex(d))
                continue;
            const std::string description = VertexDescription(d);
            // The prefix is put before the label or number, so it also appears in the anchor's
            // description and in the text.
            std::string label = VertexLabelPrefix(w, net, v, {" ", "", " "});
            if (a.labelMode == 2)
                label += IntToString(v);
            else
                label = EncodeXmlApostropheAmp(label + SubLabel(w, d.id));
            std::optional<std::string> url = WordAfterKey(description, "URL");
            // Drops the first and last character, where the quotes stand. A shorter word gives an
            // empty address.
            const std::string u =
                url && url->size() >= 2 ? url->substr(1, url->size() - 2) : std::string();
            // An address that is refused here still gets an anchor, but one with the description
            // alone.
            if (url && !url->empty() && IsSafeLinkAddress(u)) {
                Line("  <Anchor url='" + X3dString(u) + "' description='" + IntToString(v) + ": " +
                     Attribute(label) + " " + Attribute(u) + "'>");
            } else {
                Line("  <Anchor description='" + IntToString(v) + ": " + Attribute(label) + "'>");
            }
            double rx = 0, ry = 0;
            Radii(v, rx, ry);
            const ScenePoint p = SceneCoordinates(d);
            Line("  <Transform translation='" + PointF5(p) + "'>");
            const Color c = partition != nullptr
                                ? ClusterColor(partition->p[at], s.PartitionColors).i
                                : FindColorInDescription(" ic ", description, w.vertexColor);
            const Solid solid = VertexSolid(description, o.shape);
            const std::string shapeLine =
                "  <Shape>              <!-- Vertex " + IntToString(v) + " -->";
            // A sphere becomes an ellipsoid when there is a second vector: a unit sphere inside an
            // extra Transform scaled by rx, ry, rx. The same flag closes that Transform below.
            const bool scaled = solid == Solid::Sphere && second != nullptr;
            if (scaled)
                Line("  <Transform  scale='" + F4(rx) + " " + F4(ry) + " " + F4(rx) + "'>");
            Line(shapeLine);
            Line(ShapeAppearance(c));
            switch (solid) {
            case Solid::Sphere:
                Line(scaled ? std::string("    <Sphere radius='1'/>")
                            : "    <Sphere radius='" + F4(rx) + "'/>");
                break;
            case Solid::Box:
                // Box sizes and the heights below are full extents, hence twice the radii.
                Line("    <Box size='" + F4(2 * rx) + " " + F4(2 * ry) + " " + F4(2 * rx) + "'/>");
                break;
            case Solid::Cylinder:
                Line("    <Cylinder radius='" + F4(rx) + "' height='" + F4(2 * ry) + "'/>");
                break;
            case Solid::Cone:
                Line("    <Cone bottomRadius='" + F4(rx) + "' height='" + F4(2 * ry) + "'/>");
                break;
            }
            Line("  </Shape>");
            if (scaled)
                Line("  </Transform>");
            Line("  </Transform>");
            const bool marking =
                w.markSecondPartitionClusters || w.markSecondPartitionSymbols || w.markVectorValues;
            // Without cluster marks, or when marking is not limited to the cluster, each vertex
            // counts as a member.
            const bool member =
                w.clusterMarks.empty() || !w.markClusterOnly || w.clusterMarks[at] == 1;
            // Modes 1, 2 and 3 show the label; other modes show it when a mark is switched on,
            // since the marks are part of the prefix.
            if (((a.labelMode & 3) != 0 || marking) && member) {
                // A cone is centred on its position and is half as wide there as at its base, so
                // half of rx reaches its side. At x = 1 with rx 0.2 the text starts at 1.1, for
                // the other solids at 1.2.
                const double k = solid == Solid::Cone ? 0.5 : 1;
                Line("  <Transform translation='" + F5(p.x + k * rx) + " " + F5(p.y) + " " +
                     F5(p.z) + "'>");
                Line("  <Shape>");
                Color lc = FindColorInDescription(" lc ", description, w.fontColor);
                // The second partition's colour replaces the one from the description when the
                // choice is both shown and checked.
                if (w.fontColorBySecondPartitionShown && w.fontColorBySecondPartition &&
                    secondPartition != nullptr)
                    lc = ClusterColor(secondPartition->p[at], s.PartitionColors2).i;
                Line(TextAppearance(lc));
                double size = w.fontSize;
                // A cluster scales the font size by halves: cluster 2 keeps it, cluster 3 turns 15
                // into 22.5. The description's fos is read only when this does not apply.
                if (w.fontSizeByThirdPartitionShown && w.fontSizeByThirdPartition &&
                    third != nullptr)
                    size = static_cast<double>(third->p[at]) * w.fontSize * 0.5;
                else if (auto fos = NumberAfterKey(description, "fos"))
                    size = *fos;
                Line("    <Text string='" + X3dString(label) + "'" + FontStyle(size, true));
                Line("  </Shape>");
                // Writes the start of the label a second time at the same place, in the third
                // partition's colour, so that the mark stands out from the rest.
                if ((w.markSecondPartitionClusters || w.markSecondPartitionSymbols) &&
                    secondPartition != nullptr && w.symbolColorByThirdPartition &&
                    third != nullptr) {
                    // Takes a whole character, not a byte, which could cut a UTF-8 sequence in
                    // two.
                    std::string symbol(Utf8Mid(label, 0, 1));
                    if (w.markSecondPartitionClusters) {
                        // The search starts at position 1 so that a leading blank does not end the
                        // mark at once: from a label of blank, 3, blank, abc it takes the blank
                        // and the 3. With no blank found the whole label is taken.
                        const std::size_t blank = label.find(' ', 1);
                        symbol = label.substr(0, blank);
                    }
                    Line("  <Shape>");
                    Line(TextAppearance(ClusterColor(third->p[at], s.PartitionColors2).i));
                    Line("    <Text string='" + X3dString(symbol) + "'" + FontStyle(size, true));
                    Line("  </Shape>");
                }
                Line("  </Transform>");
            }
            Line("  </Anchor>");
            Line("");
        }
    }
};

} // namespace

// Makes one item of an X3D string list inside a single-quoted attribute. The enclosing quotes are
// written as references, which the XML parser turns back into the quotes that delimit the item.
std::string X3dString(std::string_view text) {
    // Quotes and backslashes are escaped for the string list, then the text
    // is made fit for the attribute.
    std::string inner;
    for (char c : text) {
        // This escape belongs to the string list and has to come before the XML one: a quote
        // becomes a backslash and a quote, and Attribute then turns that quote into &#34;.
        if (c == '"' || c == '\\')
            inner += '\\';
        inner += c;
    }
    return "&#34;" + Attribute(inner) + "&#34;";
}

bool ExportX3d(const DrawingView& w, const SceneExportOptions& options, const SceneArguments& a) {
    Session& s = w.S();
    const net1* net = w.network;
    // Checked before the file is opened, so a refused export leaves no file behind.
    if (!FullVertexData || net == nullptr)
        return false;
    const std::string path = WithShortExtensionOrDefault(a.fileName, ".x3d");
    TextFileWriter f;
    // Must agree with the encoding named in the XML declaration that Head writes.
    if (!OpenSceneFile(s, f, path, TextEncoding::Utf8))
        return false;
    // The members after f keep their defaults here; the pointers follow below, before a pass reads
    // them.
    X3dWriter out{w, s, *net, options, a, f};
    out.partition = a.usePartition ? SceneFirstPartition(s, *net) : nullptr;
    out.first = a.useVector ? SceneFirstVector(s, *net) : nullptr;
    // Does not depend on useVector: with vectors off, spheres can still take the scaled form, with
    // radii from the description's factors.
    out.second = SceneSecondVector(w, *net);
    if (!a.useVector)
        out.first = nullptr;
    out.Head();
    // Without a line table there is nothing to walk, and the scene holds just the vertices.
    if (net->l != nullptr) {
        if (a.drawArcs)
            out.LinePass(false);
        if (a.drawEdges)
            out.LinePass(true);
    }
    out.VertexPass();
    out.Line("</Scene>");
    out.Line("</X3D>");
    // The closing tags have gone through Line as well, so ok covers the whole document; a failure
    // in Close counts the same.
    if (!out.ok || !f.Close()) {
        ShowWriteFailure(s, path);
        return false;
    }
    const clu1* second = w.secondPartitionWanted ? w.secondPartition : nullptr;
    // Logged only when the font size or the symbol colour is set to use the third partition, even
    // if one is selected.
    const clu1* third =
        w.fontSizeByThirdPartition || w.symbolColorByThirdPartition ? w.thirdPartition : nullptr;
    const bool useVector = a.useVector;
    // The sizes are divided by their factors to give the options' own units again: 0.15 is logged
    // as 1.
    AppendLogLine(s, X3dECode.Head(IntToString(net->oznaka_tabele)) +
                         (a.usePartition ? ObjectNumberText(s.CurrentPartition) : "0") + " " +
                         (useVector ? ObjectNumberText(s.CurrentVector) : "0") + " " +
                         (useVector ? ObjectNumberText(SceneSecondVector(w, *net)) : "0") + " " +
                         ObjectNumberText(second) + " " + ObjectNumberText(third) + " \"" + path +
                         "\" " + RealToString(a.vertexSize / 0.15, 0, 3) + " " +
                         RealToString(a.lineWidth / 0.04, 0, 3));
    return true;
}

} // namespace vanzo
