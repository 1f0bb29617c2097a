/*
 * Writes a network as GraphML text, line by line through ForeignOutput. WriteGraphMLFile walks the
 * ring of lines twice: first to count arcs and edges and look for relations other than 1, which
 * decides the key declarations and the graph tag, then to write the edges. Values equal to a fixed
 * default are left out of nodes and edges. In complete mode, the words of vertex descriptions and
 * line labels are mapped by NodeKey and EdgeKey to the key ids that WriteNodeKeys and
 * WriteEdgeKeys have declared, so these tables must agree.
 */
#include "foreign/graphml_writer.h"

#include "core/model/relation_labels.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "core/text/xml_text.h"
#include "foreign/ucinet_dl_writer.h"

#include <cmath>
#include <ctime>

namespace vanzo {

namespace {

// The fixed part of one key declaration. The pointers own nothing; here they all point to string
// literals.
struct Key {
    const char* id;
    const char* kind;
    const char* name;
    const char* type;
    const char* desc;
};

// Builds one declaration with its default. Only the value is escaped; the other fields go in as
// they stand, so they must hold no "&", "<" or, inside the attributes, quotes.
std::string KeyLine(const Key& k, const std::string& value) {
    std::string line = std::string("  <key id=\"") + k.id + "\" for=\"" + k.kind +
                       "\" attr.name=\"" + k.name + "\" attr.type=\"" + k.type + "\"> <desc>" +
                       k.desc + "</desc>";
    const std::string id = k.id;
    // The blanks around the default differ for b9 and a1 alone; they lie between elements and do
    // not touch the value.
    line += id == "b9" ? "" : " ";
    line += "<default>" + EncodeXmlText(value) + "</default>";
    line += id == "a1" ? "</key>" : " </key>";
    return line;
}

// Declares a2 to a22; a1 is written by the caller because the minimal file needs it too. An id
// changed here must also change in NodeKey, or in the direct uses of a2 to a5 and a21.
void WriteNodeKeys(const ForeignOutput& out, const GraphMLKeyDefaults& d) {
    const std::pair<Key, std::string> keys[] = {
        {{"a2", "node", "x coordinate", "double", "x coordinate of the node"}, "0.5"},
        {{"a3", "node", "y coordinate", "double", "y coordinate of the node"}, "0.5"},
        {{"a4", "node", "z coordinate", "double", "z coordinate of the node"}, "0.5"},
        {{"a5", "node", "shape", "string", "Shape of the node: ellipse, box, triangle, diamond"},
         d.shape},
        {{"a6", "node", "x factor", "double", "Size of the node in horizontal direction"},
         d.xFactor},
        {{"a7", "node", "y factor", "double", "Size of the node in vertical direction"}, d.yFactor},
        {{"a8", "node", "Interior color", "string", "Interior color of the node"}, d.interiorColor},
        {{"a9", "node", "Border color", "string", "Border color of the node"}, d.borderColor},
        {{"a10", "node", "Border width", "double", "Border width of the node"}, d.borderWidth},
        {{"a11", "node", "Label color", "string", "Color of label of the node"}, d.labelColor},
        {{"a12", "node", "Label angle", "double", "Agle of label of the node (in degrees)"},
         d.labelAngle},
        {{"a13", "node", "Label radius", "double",
          "First polar parameter: distance of beginning of node label from node center"},
         d.labelRadius},
        {{"a14", "node", "Label phi", "double",
          "Second polar parameter: position of label in degrees"},
         d.labelPhi},
        {{"a15", "node", "Shape phi", "double", "Rotation of the node in degrees"}, "0"},
        {{"a16", "node", "Font type", "string",
          "Type of font for node label (e.g. Roman, Helvetica...)"},
         "Helvetica"},
        {{"a17", "node", "Font size", "double", "Size of font for node label"}, d.fontSize},
        {{"a18", "node", "Roundangle", "double", "Different boxes: rectangle (0), roundangle (>0)"},
         "0"},
        {{"a19", "node", "Diamond ratio", "double", "Different diamonds"}, "0.001"},
        {{"a20", "node", "Url", "string", "URL connected with the node"}, ProgramWebAddress},
        {{"a21", "node", "Time", "string", "Activity (time) intervals for the node"}, "[]"},
        {{"a22", "node", "Symbol size", "double", "Symbol size of the node"}, d.symbolSize},
    };
    for (const auto& [k, v] : keys)
        out.Line(KeyLine(k, v));
}

// Declares b3 to b21, while b1 and b2 come from the caller. Ids b3 to b20 are reached through
// EdgeKey, and b21 is passed to WriteWordData as the key for time.
void WriteEdgeKeys(const ForeignOutput& out, const GraphMLKeyDefaults& d) {
    const std::pair<Key, std::string> keys[] = {
        {{"b3", "edge", "Width", "double", "Width of the edge"}, d.edgeWidth},
        {{"b4", "edge", "Color", "string", "Color of the edge"}, d.edgeColor},
        {{"b5", "edge", "Pattern", "string", "Pattern of the edge (Solid or Dots)"}, d.edgePattern},
        {{"b6", "edge", "Arrow type", "string", "Type of the arrow for directed edge (A or B)"},
         "A"},
        {{"b7", "edge", "Arrow syze", "double", "Size of the arrow for directed edge"},
         d.arrowSize},
        {{"b8", "edge", "Angle initial", "double", "Angle at initial node (Bezier parameter)"},
         d.angle1},
        {{"b9", "edge", "Velocity initial", "double",
          "Velocity at initial node (Bezier parameter)"},
         d.velocity1},
        {{"b10", "edge", "Angle terminal", "double", "Angle at terminal node (Bezier parameter)"},
         d.angle2},
        {{"b11", "edge", "Velocity terminal", "double",
          "Velocity at terminal node (Bezier parameter)"},
         d.velocity2},
        {{"b12", "edge", "Arrow position", "double",
          "Arrow position [0..1] (relative distance from terminal node)"},
         d.arrowPosition},
        {{"b13", "edge", "Label", "string", "Label of the edge"}, "NoLabel"},
        {{"b14", "edge", "Label position", "double",
          "Position of edge label [0..1] (relative distance from terminal node)"},
         d.edgeLabelPosition},
        {{"b15", "edge", "Label radius", "double",
          "First polar parameter: distance of beginning of edge label from position defined "
          "by Label position"},
         d.edgeLabelRadius},
        {{"b16", "edge", "Label phi", "double",
          "Second polar parameter: position of label in degrees"},
         d.edgeLabelPhi},
        {{"b17", "edge", "Label color", "string", "Color of edge label"}, d.edgeLabelColor},
        {{"b18", "edge", "Label angle", "double", "Angle in degrees of edge label"},
         d.edgeLabelAngle},
        {{"b19", "edge", "Font type", "string",
          "Type of font for edge label (e.g. Roman, Helvetica...)"},
         "Helvetica"},
        {{"b20", "edge", "Font size", "double", "Size of font for edge label"}, d.edgeFontSize},
        {{"b21", "edge", "Time", "string", "Activity (time) intervals for the edge"}, "[]"},
    };
    for (const auto& [k, v] : keys)
        out.Line(KeyLine(k, v));
}

// Changes ASCII letters only, whatever the locale, so the bytes of UTF-8 characters stay intact.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// «      <data key="a8">Red</data>»
void DataLine(const ForeignOutput& out, const char* key, std::string_view value) {
    out.Line(std::string("      <data key=\"") + key + "\">" + EncodeXmlText(value) + "</data>");
}

// The words of a description or line label: "KEY value" pairs chosen by
// `keyOf`, and a bracketed time text.
template <class KeyOf>
void WriteWordData(const ForeignOutput& out, std::string_view text, std::string word, std::size_t p,
                   KeyOf keyOf, const char* timeKey) {
    // The caller has already read the first word, and p stands behind it. The value is read even
    // when keyOf does not know the word, so an unknown pair is dropped whole and the next word is
    // again a keyword. With NodeKey, "ic Red" gives a8 with Red.
    while (!word.empty()) {
        const std::string value = ReadQuotedTokenSigned(text, p);
        if (const char* key = keyOf(Upper(word)))
            DataLine(out, key, value);
        word = ReadWord(text, p);
    }
    // The time text is looked for in the whole text, apart from the pairs, and keeps its brackets:
    // "ic Red [1-3]" also gives a21 with "[1-3]". Without a closing bracket nothing is written.
    const std::size_t open = text.find('[');
    if (open != std::string_view::npos) {
        const std::size_t close = text.find(']', open);
        if (close != std::string_view::npos)
            DataLine(out, timeKey, text.substr(open, close - open + 1));
    }
}

// The match is exact, so the word must already be in upper case. The result nullptr makes
// WriteWordData drop the pair.
const char* NodeKey(const std::string& w) {
    static const std::pair<const char*, const char*> keys[] = {
        {"X_FACT", "a6"}, {"Y_FACT", "a7"}, {"IC", "a8"},  {"BC", "a9"},    {"BW", "a10"},
        {"LC", "a11"},    {"LA", "a12"},    {"LR", "a13"}, {"LPHI", "a14"}, {"PHI", "a15"},
        {"FONT", "a16"},  {"FOS", "a17"},   {"R", "a18"},  {"Q", "a19"},    {"URL", "a20"}};
    for (const auto& [word, key] : keys)
        if (w == word)
            return key;
    return nullptr;
}

// A table of its own is needed because vertices and lines share words with different ids: LC is
// a11 for a node but b17 for an edge.
const char* EdgeKey(const std::string& w) {
    static const std::pair<const char*, const char*> keys[] = {
        {"W", "b3"},   {"C", "b4"},     {"P", "b5"},   {"A", "b6"},     {"S", "b7"},
        {"A1", "b8"},  {"K1", "b9"},    {"A2", "b10"}, {"K2", "b11"},   {"AP", "b12"},
        {"L", "b13"},  {"LP", "b14"},   {"LR", "b15"}, {"LPHI", "b16"}, {"LC", "b17"},
        {"LA", "b18"}, {"FONT", "b19"}, {"FOS", "b20"}};
    for (const auto& [word, key] : keys)
        if (w == word)
            return key;
    return nullptr;
}

// A shape stands without a keyword, so it is recognised only as the first word, and only in lower
// case. If the first word is no shape, it is handed on as the first keyword instead of being lost.
// Positions in the text count from 1.
void WriteNodeDescription(const ForeignOutput& out, std::string_view description) {
    std::size_t p = 1;
    std::string word = ReadWord(description, p);
    if (word == "ellipse" || word == "box" || word == "triangle" || word == "diamond") {
        DataLine(out, "a5", word);
        word = ReadWord(description, p);
    }
    WriteWordData(out, description, word, p, NodeKey, "a21");
}

// Gives whole numbers without decimals: 3.00000001 becomes "3", while 2.5 goes to RealToString.
std::string WeightText(double v) {
    const double a = std::fabs(v);
    // The bound 9e18 keeps the cast within the range of a 64-bit integer. Infinity and NaN fail
    // the first comparison, so they never reach the cast. The value is truncated, not rounded:
    // 2.99999999 has a fraction near 1 and keeps its decimals.
    if (a - std::trunc(a) < 1e-7 && a < 9e18)
        return IntToString(static_cast<std::int64_t>(std::trunc(v)));
    return RealToString(v, 0, 7);
}

// Formats the time in the local zone. The time comes from the caller, not from the clock, so equal
// options give an equal comment within one zone. The text takes 20 characters and fits the buffer.
std::string CreationDate(std::chrono::system_clock::time_point now) {
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%m-%d-%Y, %H:%M:%S", &tm);
    return buffer;
}

} // namespace

// The order is fixed by the format: prolog, key declarations, then the graph with nodes before
// edges. The counts have to be known before the graph tag, which states them.
void WriteGraphMLFile(const ForeignOutput& out, const net1& net, const GraphMLOptions& options) {
    const bool complete = options.complete;
    const vint n = net.dimen;
    out.Line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    out.Line("<!-- Title: " + EncodeXmlComment(net.vsebina) + " -->");
    out.Line(std::string("<!-- Creator: Vanzo: ") + ProgramWebAddress + " -->");
    out.Line("<!-- CreationDate: " + CreationDate(options.now) + " -->");
    out.Line("<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"");
    out.Line("      xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
    out.Line("      xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
             "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">");

    // Counts and relation range.
    vint arcs = 0, edges = 0;
    bool onlyRelation1 = true;
    // The lines form a ring without a null end, so the loop stops on coming back to net.l; an
    // empty network has no ring and must be kept out of the do loop.
    if (net.l != nullptr) {
        const lines* l = net.l;
        do {
            ++(l->edge ? edges : arcs);
            onlyRelation1 = onlyRelation1 && l->nnum == 1;
            l = l->nextl;
        } while (l != net.l);
    }
    const bool hasLines = net.l != nullptr;

    out.Line(KeyLine({"a1", "node", "Label", "string", "Label of the node"}, "NoLabel"));
    if (complete)
        WriteNodeKeys(out, options.defaults);
    out.Line(KeyLine({"b1", "edge", "Weight", "double", "Weight (value) of the edge"}, "1"));
    // Key b2 is left out only when there are lines and all have relation 1, since no edge then
    // writes it. A network without lines still declares it with its relation list.
    if (!(hasLines && onlyRelation1)) {
        out.Line("  <key id=\"b2\" for=\"edge\" attr.name=\"Relation number\" attr.type=\"int\">");
        out.Line("    <desc>Relation number in multirelational network:");
        std::int32_t first = 0, last = -1;
        const RelationLabels labels(net.mulnet);
        // The counter is wider than the relation numbers, so that the loop also ends when last is
        // the largest 32-bit value.
        if (RelationRange(net, first, last))
            for (std::int64_t r = first; r <= last; ++r) {
                // The first and last characters are cut off as the enclosing quotes, so "likes" in
                // quotes is listed without them. Relations with an empty label get no line.
                std::string label = labels.Of(static_cast<std::int32_t>(r));
                if (label.size() >= 2)
                    label = label.substr(1, label.size() - 2);
                if (!label.empty())
                    out.Line(IntToStringWidth(r, 8) + " - " + EncodeXmlText(label));
            }
        out.Line("    </desc>");
        out.Line("    <default>1</default>");
        out.Line("  </key>");
    }
    if (complete)
        WriteEdgeKeys(out, options.defaults);

    // The graph: its nodes also when it has no lines.
    const bool directed = edges <= arcs;
    out.Line(std::string("  <graph id=\"G\" edgedefault=\"") +
             (directed ? "directed" : "undirected") + "\" parse.nodes=\"" + IntToString(n) +
             "\" parse.edges=\"" + IntToString(arcs + edges) + "\">");
    // The VertexIDs are used only when their dimension equals that of the network, which keeps
    // ids->p[v] in range for each vertex. Nodes and edge ends both take their names from nodeId,
    // as source and target must match a node id.
    const clu1* ids = options.vertexIds;
    const bool useIds = LargeEdition && ids != nullptr && ids->dimen == n;
    auto nodeId = [&](vint v) {
        return "v" + IntToString(useIds ? static_cast<std::int64_t>(ids->p[v]) : v);
    };
    for (vint v = 1; v <= n; ++v) {
        // The record is null in editions without full vertex data and in networks without records;
        // each use of d below has to allow for that.
        const datav* d = FullVertexData && !net.vd.empty() ? net.vd[v].get() : nullptr;
        // A label that is just "v" and the vertex number, such as "v7" for vertex 7, is not
        // written.
        const bool ownLabel = d != nullptr && d->id != "v" + IntToString(v);
        std::string line = "    <node id=\"" + nodeId(v) + "\"";
        // A minimal node is finished on one line, with no coordinates or description.
        if (!complete) {
            if (ownLabel)
                line += "> <data key=\"a1\">" + EncodeXmlText(d->id) + "</data> </node>";
            else
                line += "/>";
            out.Line(line);
            continue;
        }
        line += ">";
        if (ownLabel)
            line += " <data key=\"a1\">" + EncodeXmlText(d->id) + "</data>";
        out.Line(line);
        // Coordinates are written for each node in complete mode; a vertex without a record gets
        // 0, 0 and 0.5.
        DataLine(out, "a2", RealToString(d != nullptr ? d->x : 0, 0, 7));
        DataLine(out, "a3", RealToString(d != nullptr ? d->y : 0, 0, 7));
        DataLine(out, "a4", RealToString(d != nullptr ? d->z : 0.5, 0, 7));
        if (d != nullptr && d->opis && !d->opis->empty())
            WriteNodeDescription(out, *d->opis);
        out.Line("    </node>");
    }
    if (hasLines) {
        // Starting behind net.l makes the line at net.l the last one written. With a single line,
        // start is net.l itself and the loop runs once.
        const lines* start = net.l->nextl;
        const lines* l = start;
        do {
            std::string line = "    <edge ";
            // The attribute is written only where the line differs from the default of the graph
            // tag.
            if (l->edge && directed)
                line += "directed=\"false\" ";
            else if (!l->edge && !directed)
                line += "directed=\"true\" ";
            // The stored ends i and j need not follow the direction of the line, so RunsFromI
            // decides whether they are swapped for source and target.
            vint from = l->i, to = l->j;
            if (!RunsFromI(net, l))
                std::swap(from, to);
            line += "source=\"" + nodeId(from) + "\" target=\"" + nodeId(to) + "\"";
            const linelab* label = complete ? LineLabel(l) : nullptr;
            // Value 1 and relation 1 are the declared defaults, so such a line without a label
            // becomes an empty element. A value of 2 in relation 1 adds just b1 with "2".
            if (l->val == 1 && l->nnum == 1 && label == nullptr) {
                out.Line(line + "/>");
            } else {
                line += ">";
                if (l->val != 1)
                    line += " <data key=\"b1\">" + WeightText(l->val) + "</data>";
                if (l->nnum != 1)
                    line += " <data key=\"b2\">" + IntToString(l->nnum) + "</data>";
                // With a label the element spans several lines, because WriteWordData puts each
                // attribute on a line of its own. There is no shape word here, so the first word
                // is already a keyword.
                if (label != nullptr) {
                    out.Line(line);
                    const std::string& text = label->op;
                    std::size_t p = 1;
                    const std::string word = ReadWord(text, p);
                    WriteWordData(out, text, word, p, EdgeKey, "b21");
                    out.Line("    </edge>");
                } else {
                    out.Line(line + " </edge>");
                }
            }
            l = l->nextl;
        } while (l != start);
    }
    out.Line("  </graph>");
    out.Line("</graphml>");
}

} // namespace vanzo
