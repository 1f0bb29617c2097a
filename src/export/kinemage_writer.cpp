/*
 * Writes a network's drawing as a kinemage text file of vertex lists, line lists and animation
 * groups. ExportKinemage opens the file, sets the scale and network in a KinemageWriter and, by
 * scope, writes one kinemage, a numbered series over successive networks, or one kinemage with a
 * group per relation. Vertices and lines go through the same placement, so line ends meet their
 * points. Write failures collect in the writer's ok flag and are tested once at the end, while a
 * refused partition makes Kinemage return false and the file is abandoned.
 */
#include "export/kinemage_writer.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/program_version.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/model/relation_labels.h"
#include "core/numeric/geometry.h"
#include "core/text/number_text.h"
#include "core/text/xml_refs.h"
#include "export/drawing_view.h"
#include "export/palette.h"
#include "export/picture_export.h"
#include "export/scene_common.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace vanzo {

namespace {

// More class groups than this are refused: a partition with a missing value
// among small cluster numbers would write one group per integer between.
constexpr std::int64_t MaxClassGroups = 100000;

// Changes ASCII letters only, independent of the locale; list headers pass their colour names
// through it, so "Yellow" is written as "yellow".
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A text inside "{" and "}": references as the point labels use, and the
// braces too, so that a label cannot end its item.
std::string KinemageText(std::string_view text) {
    // Braces are replaced after EncodeXmlRefs has run, so the references written for them are not
    // encoded a second time.
    std::string out;
    for (char c : EncodeXmlRefs(text)) {
        if (c == '{')
            out += "&#123;";
        else if (c == '}')
            out += "&#125;";
        else
            out += c;
    }
    return out;
}

// The header texts of the line lists in the three places they are written.
struct ListHeaders {
    // The two separators follow "{" and a colour name and lead up to the colour in lower case. The
    // two defaults are whole header tails, with empty braces and a fixed colour, for lines that
    // have neither a relation colour nor a description.
    const char* relationSeparator;
    const char* labelSeparator;
    const char* defaultEdge;
    const char* defaultArc;
};
// The three sets differ only in their spacing. With the separator here a blue edge list begins
// "@vectorlist {Blue}  color= blue".
constexpr ListHeaders CompleteHeaders{"}  color= ", "}  color= ", "{}  color=  blue",
                                      "{} color=  yellow"};
constexpr ListHeaders ClassHeaders{"}  color= ", "}  color= ", "{}  color=  blue",
                                   "{}  color=  yellow"};
constexpr ListHeaders RelationHeaders{"} color= ", "}  color= ", "{} color=  blue",
                                      "{} color=  yellow"};

// Holds references to the caller's view, options and file, so it must not outlive the
// ExportKinemage call that makes it. The caller sets net before each kinemage, as nearly every
// method reads it.
struct KinemageWriter {
    const DrawingView& w;
    Session& s;
    const SceneExportOptions& o;
    const KinemageArguments& a;
    TextFileWriter& f;
    double scale = 10;
    // Becomes false at the first failed write and is never set back, so callers of Line need not
    // test each call.
    bool ok = true;
    // Set by RelationsKinemage; it changes how the label prefix closes and lets
    // DescriptionVertexLists take colours from the partition.
    bool relationsMode = false;
    // The network of the kinemage being written.
    const net1* net = nullptr;

    // WriteLine stands first in the condition so that it runs even after an earlier failure; the
    // other way round, later lines would be skipped.
    void Line(const std::string& text) { ok = f.WriteLine(text) && ok; }

    // For spheres, colour "Cyan", number 0 and radius 0.2 the line is "@spherelist {0} color=cyan
    // radius= 0.20". Label lists carry no radius.
    void ListHeader(const std::string& colour, std::int64_t number, double radius) {
        std::string text = a.kind == KinemageKind::Spheres  ? "@spherelist "
                           : a.kind == KinemageKind::Labels ? "@labellist "
                                                            : "@balllist ";
        text += "{" + IntToString(number) + "} color=" + Lower(colour);
        if (a.kind != KinemageKind::Labels)
            text += " radius= " + RealToString(radius, 0, 2);
        Line(text);
    }

    // The root makes a ball's cross-section, not its radius, grow with the vector value: 9 gives
    // radius 3, and so does -9. Without a usable vector each vertex gets 0.2.
    double Radius(vint v) const {
        const vec* first = a.useVector ? SceneFirstVector(s, *net) : nullptr;
        return first != nullptr ? std::sqrt(std::fabs(first->p[static_cast<std::size_t>(v)])) : 0.2;
    }

    // The three coordinates have no separator of their own: the padding to width 10 keeps them
    // apart.
    void Point(vint v) {
        const datav& d = *net->vd[static_cast<std::size_t>(v)];
        const char* close = relationsMode ? ")_" : ") ";
        std::string label = VertexLabelPrefix(w, *net, v, {" ", "(", close});
        label += a.labelMode == 2 ? IntToString(v) : SubLabel(w, d.id);
        const ScenePoint p = Placed(d);
        Line("{" + KinemageText(label) + "}" + RealToString(p.x, 10, 4) + RealToString(p.y, 10, 4) +
             RealToString(p.z, 10, 4));
    }

    // The picture's y runs downwards and the kinemage's upwards, hence 1 - y: at scale 10 a
    // picture y of 0.25 becomes 7.5. The flip comes before the scaling, so it holds for any scale.
    ScenePoint Placed(const datav& d) const {
        return {PictureCoordinate(d.x) * scale, (1 - PictureCoordinate(d.y)) * scale,
                PictureCoordinate(d.z) * scale};
    }

    // Line ends use the placement of Point but are separated by commas, without padding.
    std::string Coordinates(vint v) const {
        const ScenePoint p = Placed(*net->vd[static_cast<std::size_t>(v)]);
        return RealToString(p.x, 0, 4) + ", " + RealToString(p.y, 0, 4) + ", " +
               RealToString(p.z, 0, 4);
    }

    // The two passes of line lists over the lines given (in the ring's
    // order); beforeFirst runs at the first line written.
    void LineLists(const ListHeaders& h, const std::vector<const lines*>& given,
                   const std::function<void()>& beforeFirst = {}) {
        // Covers both passes, so beforeFirst runs once even when there are arcs and edges. When no
        // line gets past the arc and edge switches it does not run at all, and the caller's group
        // is not written.
        bool first = true;
        // Arcs come first, as arrow lists, then edges, as vector lists; one list cannot hold both
        // because the keyword differs.
        for (int pass = 0; pass < 2; ++pass) {
            const bool edges = pass == 1;
            if (edges ? !a.drawEdges : !a.drawArcs)
                continue;
            const std::string keyword = edges ? "@vectorlist " : "@arrowlist ";
            // Only arrows have a radius, a fifth of the arrow size option: size 2 gives "radius=
            // 0.400".
            const std::string radius =
                edges ? "" : " radius= " + RealToString(StringToSingle(o.arrowSize) / 5.0, 0, 3);
            // No colour has this name, so the first coloured line of a pass always opens a list.
            // After that a header is written only on a change: blue, blue, red gives two lists,
            // but blue, red, blue gives three, as the given order is kept.
            std::string last = "xx";
            int count = 0;
            for (const lines* line : given) {
                const lines& l = *line;
                if (l.edge != edges)
                    continue;
                if (first && beforeFirst) {
                    beforeFirst();
                    last = "xx";
                }
                first = false;
                ++count;
                const std::string label = LineDescription(l);
                // The relation's colour has priority when the view colours this sort of line by
                // relation; otherwise the colour in the line's description counts, with blue for
                // edges and yellow for arcs when it names none.
                if ((l.edge && w.edgeColorByRelation) || (!l.edge && w.arcColorByRelation)) {
                    const std::string colour(ClusterColor(l.nnum, s.RelationColors).m);
                    if (colour != last)
                        Line(keyword + "{" + colour + h.relationSeparator + Lower(colour) + radius);
                    last = colour;
                } else if (!label.empty()) {
                    const std::string colour =
                        ReadDescriptionValue(" c ", label, l.edge ? "blue" : "yellow");
                    if (colour != last)
                        Line(keyword + "{" + colour + h.labelSeparator + Lower(colour) + radius);
                    last = colour;
                } else if (count == 1) {
                    Line(keyword + (l.edge ? h.defaultEdge : h.defaultArc + radius));
                }
                const vint from = ArcTail(*net, &l);
                const vint to = ArcHead(*net, &l);
                // "P" starts a new stroke at this point. Without it the line would be joined to
                // the end of the one before.
                Line("P " + Coordinates(from));
                Line(Coordinates(to));
            }
        }
    }

    // Vertex lists by the colour partition's clusters (the numbers in use,
    // in order), each in vertex order, of the vertices given.
    void ClusterVertexLists(const clu1& colour, const std::vector<vint>& vertices) {
        // The map yields the clusters in ascending order and holds only the numbers that occur, so
        // gaps in the numbering cost nothing.
        std::map<vint, std::vector<vint>> byCluster;
        for (vint v : vertices)
            byCluster[colour.p[static_cast<std::size_t>(v)]].push_back(v);
        // The vertices of a class group arrive class by class, so vertex order has to be restored
        // here.
        for (auto& entry : byCluster)
            std::sort(entry.second.begin(), entry.second.end());
        for (const auto& [k, members] : byCluster) {
            double lastRadius = 1;
            int count = 0;
            for (vint v : members) {
                ++count;
                const double r = Radius(v);
                // The radius belongs to the list header, so a change of radius needs a new list:
                // radii 2, 2, 3 in one cluster give two. The count test opens the first list even
                // when its radius equals the starting value of lastRadius.
                if (count == 1 || r != lastRadius) {
                    ListHeader(std::string(ClusterColor(k, s.PartitionColors).m), k, r);
                    lastRadius = r;
                }
                Point(v);
            }
        }
    }

    // Keeps strict vertex order and opens a new list at each change of colour or radius, so red,
    // blue, red gives three lists. ClusterVertexLists, in contrast, gathers the vertices of a
    // colour first.
    void DescriptionVertexLists() {
        std::string lastColour = "xx";
        double lastRadius = 1;
        // Stays null outside the relations kinemage, where vertices then take the " ic " colour of
        // their description, or cyan.
        const clu1* partition =
            relationsMode && a.usePartition ? SceneFirstPartition(s, *net) : nullptr;
        for (vint v = 1; v <= net->dimen; ++v) {
            const datav& d = *net->vd[static_cast<std::size_t>(v)];
            if (IsEmptyVertex(d))
                continue;
            const std::string colour =
                partition != nullptr
                    ? std::string(
                          ClusterColor(partition->p[static_cast<std::size_t>(v)], s.PartitionColors)
                              .m)
                    : ReadDescriptionValue(" ic ", VertexDescription(d), "cyan");
            const double r = Radius(v);
            if (colour != lastColour || r != lastRadius) {
                ListHeader(colour, 0, r);
                lastColour = colour;
                lastRadius = r;
            }
            Point(v);
        }
    }

    // RelationsKinemage passes complete as false because there the "Complete" group is opened only
    // once a line is to be drawn.
    void Head(int number, bool complete) {
        Line("@kinemage " + IntToString(number));
        Line("@caption");
        Line("Current network: " + EncodeLineEnds(net->vsebina));
        for (const char* l :
             {"@whitebackground", "@fontsizeword 18", "@zoom 1.00", "@thinline", "@zclipoff"})
            Line(l);
        if (complete)
            Line("@group {Complete} dominant animate movieview = 1");
    }

    // Writes the whole network as the group "Complete" and then, when partitions apply, one
    // animation group per window of neighbouring classes. It returns false only when there would
    // be too many groups.
    bool Kinemage(int number, const clu1* classPartition, const clu1* colourPartition) {
        Head(number, true);
        // Keeps pointers into the network in ring order; LineLists and the class groups both draw
        // from this one filtered list.
        std::vector<const lines*> drawn;
        ForEachLine(*net, [&](const lines& l) {
            if (RelationDrawn(w, l.nnum))
                drawn.push_back(&l);
        });
        std::vector<vint> written;
        for (vint v = 1; v <= net->dimen; ++v)
            if (!IsEmptyVertex(*net->vd[static_cast<std::size_t>(v)]))
                written.push_back(v);
        // Both partitions must fit the network's size, as they are indexed by vertex number.
        // Otherwise colours come from the descriptions and the class groups are left out.
        const bool byPartition =
            a.usePartition && classPartition != nullptr && colourPartition != nullptr &&
            classPartition->dimen == net->dimen && colourPartition->dimen == net->dimen;
        if (!byPartition)
            DescriptionVertexLists();
        else
            ClusterVertexLists(*colourPartition, written);
        LineLists(CompleteHeaders, drawn);
        if (byPartition) {
            // The starting values are reversed, so a network with only empty vertices gives a
            // negative number of groups and the loop below does not run.
            std::int64_t smallest = 999999999, largest = 0;
            for (vint v = 1; v <= net->dimen; ++v) {
                if (IsEmptyVertex(*net->vd[static_cast<std::size_t>(v)]))
                    continue;
                smallest = std::min<std::int64_t>(smallest,
                                                  classPartition->p[static_cast<std::size_t>(v)]);
                largest =
                    std::max<std::int64_t>(largest, classPartition->p[static_cast<std::size_t>(v)]);
            }
            // The size of neighbourClusters is the width of the window, its sign the direction.
            // Classes 1 to 4 with width 2 make 4 - 1 + 2 = 5 groups, so that the window also
            // slides in and out at the ends.
            const std::int64_t g = std::llabs(a.neighbourClusters);
            const std::int64_t groups = largest - smallest + g;
            // By now the head and the complete group are in the file, so a refusal here relies on
            // the caller to abandon it.
            if (groups > MaxClassGroups) {
                ShowWarning(s, "The cluster numbers of the partition span " + IntToString(groups) +
                                   " class groups: more than " + IntToString(MaxClassGroups) +
                                   " cannot be written.");
                return false;
            }
            const auto cls = [classPartition](vint v) {
                return static_cast<std::int64_t>(classPartition->p[static_cast<std::size_t>(v)]);
            };
            // Group c holds the classes c - g + 1 .. c: vertices by their
            // class, lines by the larger class of their ends (with their
            // place in the ring, to keep its order).
            std::map<std::int64_t, std::vector<vint>> byClass;
            for (vint v : written)
                byClass[cls(v)].push_back(v);
            std::map<std::int64_t, std::vector<std::pair<std::size_t, const lines*>>> byUpper;
            // The index i remembers the line's place in the ring, which sorting by class would
            // lose.
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                const lines& l = *drawn[i];
                byUpper[std::max(cls(l.i), cls(l.j))].push_back({i, &l});
            }
            for (std::int64_t step = 0; step < groups; ++step) {
                // With classes 1 to 4 and width 2, c runs from 1 up to 5 for a positive setting
                // and from 5 down to 1 for a negative one.
                const std::int64_t c =
                    a.neighbourClusters > 0 ? smallest + step : largest + g - 1 - step;
                Line("@group {class=" + IntToString(c) + "} dominant animate movieview = 1");
                std::vector<vint> members;
                for (auto it = byClass.lower_bound(c - g + 1);
                     it != byClass.end() && it->first <= c; ++it)
                    members.insert(members.end(), it->second.begin(), it->second.end());
                ClusterVertexLists(*colourPartition, members);
                std::vector<std::pair<std::size_t, const lines*>> inside;
                // The larger class is in the window by the map's range; the test on the smaller
                // class makes sure the other end is too. For c = 4 and width 2 a line between
                // classes 3 and 4 passes (4 < 5), one between 2 and 4 does not (4 < 4 fails).
                for (auto it = byUpper.lower_bound(c - g + 1);
                     it != byUpper.end() && it->first <= c; ++it)
                    for (const auto& entry : it->second)
                        if (c < std::min(cls(entry.second->i), cls(entry.second->j)) + g)
                            inside.push_back(entry);
                // Lines were collected by class; sorting by place brings back ring order, on which
                // the runs of equal colour in LineLists depend.
                std::sort(inside.begin(), inside.end(),
                          [](const auto& x, const auto& y) { return x.first < y.first; });
                std::vector<const lines*> groupLines;
                for (const auto& entry : inside)
                    groupLines.push_back(entry.second);
                LineLists(ClassHeaders, groupLines);
            }
        }
        Line("");
        return true;
    }

    // Takes the lines of all relations, without the RelationDrawn filter that Kinemage applies.
    void RelationsKinemage() {
        relationsMode = true;
        Head(1, false);
        // The lines of each relation in the ring's order; a relation
        // without lines writes nothing, so only those with lines are taken.
        std::vector<const lines*> everyLine;
        std::map<std::int64_t, std::vector<const lines*>> relations;
        ForEachLine(*net, [&](const lines& l) {
            everyLine.push_back(&l);
            relations[l.nnum].push_back(&l);
        });
        if (!relations.empty()) {
            const RelationLabels labels(net->mulnet);
            // One less than the smallest relation number cannot be a relation in the map, so it
            // stands for "all lines": relations 1 and 3 give 0, 1, 3, and 0 becomes the group
            // "Complete".
            std::vector<std::int64_t> numbers{relations.begin()->first - 1};
            for (const auto& entry : relations)
                numbers.push_back(entry.first);
            const std::int64_t all = numbers.front();
            for (std::int64_t r : numbers) {
                // Handed to LineLists as beforeFirst. It repeats the vertices in each group,
                // because the groups are shown one at a time and each must be a full picture.
                auto group = [&] {
                    if (r == all) {
                        Line("@group {Complete} dominant animate movieview = 1");
                    } else {
                        std::string label = labels.Of(static_cast<std::int32_t>(r));
                        // The size test keeps a label that is a single quote mark from counting as
                        // its own opening and closing quote.
                        if (label.size() >= 2 && label.front() == '"' && label.back() == '"')
                            label = label.substr(1, label.size() - 2);
                        Line("@group {" + IntToString(r) + " " + KinemageText(label) +
                             "} dominant animate movieview = 1");
                    }
                    DescriptionVertexLists();
                };
                LineLists(RelationHeaders, r == all ? everyLine : relations[r], group);
            }
        }
        Line("");
    }
};

} // namespace

// The arguments are taken by value because the series loop replaces the partitions in them. A
// missing network, or FullVertexData being off, ends the export before a file is opened.
bool ExportKinemage(const DrawingView& w, const SceneExportOptions& options, KinemageArguments a) {
    Session& s = w.S();
    if (!FullVertexData || w.network == nullptr)
        return false;
    const auto scale = static_cast<float>(10.0 * static_cast<double>(a.resizeFactor));
    const std::string path = WithExtensionUnlessDotInLastFour(a.fileName, ".kin");
    TextFileWriter f;
    if (!OpenSceneFile(s, f, path, TextEncoding::Ansi))
        return false;
    KinemageWriter out{w, s, options, a, f};
    out.scale = scale;
    out.net = w.network;
    out.Line("@text");
    out.Line(EncodeLineEnds(path));
    out.Line("First network: " + EncodeLineEnds(out.net->vsebina));
    out.Line(std::string("Scene obtained using Vanzo ") + ProgramVersion);
    out.Line(std::string(SceneWebAddress()));
    bool written = true;
    if (a.scope == KinemageScope::Relations) {
        out.RelationsKinemage();
    } else if (a.scope == KinemageScope::CurrentNetwork) {
        written = out.Kinemage(1, a.classPartition, a.colorPartition);
    } else {
        // Remembered before the loop: if one partition served for both classes and colours, each
        // step takes the then current partition for both; two different ones stay fixed through
        // the series.
        const bool same = a.classPartition == a.colorPartition;
        // The loop steps a copy, so the caller's view stays on its own network.
        DrawingView now = w;
        // Kinemages are numbered from 1 and stop at 998, or earlier when a network is missing, a
        // kinemage is refused or there are no next objects.
        for (int i = 1; i <= 998 && written; ++i) {
            out.net = now.network;
            if (out.net == nullptr)
                break;
            written = out.Kinemage(i, a.classPartition, a.colorPartition);
            if (!written || !CheckNextDrawObjects(now, a.classPartition) || !now.stepToNext)
                break;
            now = now.stepToNext();
            if (same)
                a.classPartition = a.colorPartition = s.CurrentPartition;
        }
    }
    // Kinemage has already shown its warning, so no second message is given.
    if (!written) {
        f.Abandon();
        return false;
    }
    // A failed write is found first; otherwise Close must succeed too before the export counts as
    // done.
    if (!out.ok || !f.Close()) {
        ShowWriteFailure(s, path);
        return false;
    }
    // The log line is written only after success and names the session's current objects, with 0
    // for a missing network and for a partition or vector not in use.
    const net1* net = s.CurrentNetwork;
    const vec* second = a.useVector && net != nullptr ? SceneSecondVector(w, *net) : nullptr;
    AppendLogLine(s, MageCode.Head(IntToString(net != nullptr ? net->oznaka_tabele : 0)) +
                         (a.usePartition ? ObjectNumberText(s.CurrentPartition) : "0") + " " +
                         (a.useVector ? ObjectNumberText(s.CurrentVector) : "0") + " " +
                         ObjectNumberText(second) + " \"" + a.fileName + "\" " +
                         IntToString(static_cast<int>(a.kind)) + " " +
                         RealToString(scale / 10.0, 0, 3) + " " + IntToString(a.neighbourClusters) +
                         " " + IntToString(static_cast<int>(a.scope)));
    return true;
}

} // namespace vanzo
