// The EPS/PS writer of a layout picture: the body from what the Draw window
// shows, then the header with the box the body reached, the prolog (EPS
// kinds only) and the trailer.
#include "core/frame/session.h"
#include "core/model/drawing_walks.h"
#include "core/model/network.h"
#include "export/drawing_view.h"
#include "export/eps_body.h"
#include "export/eps_document.h"
#include "export/export_defaults_options.h"
#include "export/picture_export.h"

namespace vanzo {

namespace {} // namespace

// Shifts entries 1 to n down to 0 to n - 1, so vertex i is found at i - 1. A null partition,
// another dimension or too short a storage gives an empty vector, which the body's sources use for
// "no partition".
std::vector<std::int64_t> ClustersOf(const clu1* p, vint n) {
    std::vector<std::int64_t> out;
    if (p != nullptr && p->dimen == n && p->p.size() > static_cast<std::size_t>(n))
        out.assign(p->p.begin() + 1, p->p.begin() + 1 + n);
    return out;
}

namespace {

// Follows the same rules as ClustersOf: an absent or unfitting vector comes back empty, never
// partly filled.
std::vector<double> ValuesOf(const vec* v, vint n) {
    std::vector<double> out;
    if (v != nullptr && v->dimen == n && v->p.size() > static_cast<std::size_t>(n))
        out.assign(v->p.begin() + 1, v->p.begin() + 1 + n);
    return out;
}

// The cluster symbols a PostScript font can show: the symbols when all are
// plain ASCII, else none (the marks are then cluster numbers).
std::string EpsSymbols(const std::string& symbols) {
    // The cast matters where char is signed: bytes from 128 up would be negative there and pass
    // the test. One such byte empties the whole string, so the remaining symbols keep no shifted
    // places.
    for (char c : symbols)
        if (static_cast<unsigned char>(c) >= 128)
            return {};
    return symbols;
}

} // namespace

// Gathers the view, options and session into one value for WriteEpsBody. The result still points
// at the network, vertex attributes and shapes, and relationShown refers to the drawing view, so
// it must not be used after these are gone. Partitions and vectors are copied.
EpsBodySources BodySources(PictureExport& px) {
    const DrawingView& d = px.draw;
    const ExportDefaults& f = px.options;
    const Session& s = px.s;
    const net1& net = px.net;
    const vint n = net.dimen;
    EpsBodySources src;
    LineAttrContext& c = src.lineCtx;
    c.net = &net;
    c.vertexAttrs = &px.vertexAttrs;
    c.shapes = &px.shapes;
    c.options = ExportLineOptions(f);
    c.svg = false;
    c.pageHeight = px.e.pageHeight;
    c.lineLabelMode = px.args.lineLabelMode;
    c.decimals = d.decimalPlaces;
    c.straightLinesOnly = f.straightLinesOnly;
    c.linesFinishedAtBorder = f.linesFinishedAtBorder;
    c.differentWidths = d.differentWidths;
    c.edgeRelationColors = d.edgeColorByRelation;
    c.arcRelationColors = d.arcColorByRelation;
    c.greyScale = d.greyScale;
    c.maxAbsLineValue = d.maxAbsLineValue;
    c.relationOrder = s.RelationColors;
    src.drawEdges = px.args.drawEdges;
    src.drawArcs = px.args.drawArcs;
    // With no ranges the function stays empty, which the body takes as every relation. Both ends
    // of a range count: with (1,3) and (7,7), relations 3 and 7 are shown and 5 is not.
    if (!d.relationsToDraw.empty())
        src.relationShown = [&d](std::int32_t r) {
            for (auto [a, b] : d.relationsToDraw)
                if (r >= a && r <= b)
                    return true;
            return false;
        };
    src.lineDescription = [](const lines& l) {
        const linelab* label = LineLabel(&l);
        return label != nullptr ? label->op : std::string();
    };
    VertexDrawingSources& v = src.vertex;
    v.rgbColors = f.rgbColors;
    v.pageHeight = px.e.pageHeight;
    v.fosOption = OptionReal(f.fontSize);
    const clu1* second = d.secondPartition;
    const clu1* third = d.thirdPartition;
    if (d.fontColorBySecondPartitionShown && d.fontColorBySecondPartition)
        v.fontColorClusters = ClustersOf(second, n);
    if (d.fontSizeByThirdPartitionShown && d.fontSizeByThirdPartition)
        v.fontSizeClusters = ClustersOf(third, n);
    v.symbolsOrder = s.PartitionColors2;
    // One entry more than there are vertices, so that vertex i stands at index i and index 0 is an
    // unused filler.
    src.layout.assign(static_cast<std::size_t>(n) + 1, {0.0, 0.0});
    src.vertexLabels.assign(static_cast<std::size_t>(n) + 1, std::string());
    for (vint i = 1; i <= n; ++i) {
        // Each of the vertices 1 to n must have a record here, as the pointer is followed without
        // a test.
        const datav& rec = *net.vd[static_cast<std::size_t>(i)];
        src.layout[static_cast<std::size_t>(i)] = {rec.x, rec.y};
        src.vertexLabels[static_cast<std::size_t>(i)] = rec.id;
    }
    VertexLabelSources& l = src.labels;
    l.vertexLabelMode = px.args.vertexLabelMode;
    l.subLabelStart = d.labelStart;
    l.subLabelStop = d.labelStop;
    l.vectorValues = d.markVectorValues;
    l.decimals = d.decimalPlaces;
    l.vector1 = ValuesOf(s.CurrentVector, n);
    l.vector2 = ValuesOf(d.secondVector, n);
    src.lfos = OptionReal(f.lineFontSize);
    // "Mark Cluster Only": the members of the current cluster, when it has any.
    src.markClusterOnly = px.args.markClusterOnly;
    // Members outside 1 to n are dropped. With n = 5 and members 2 and 9, only index 1 is set. If
    // none remains, clusterMembers stays empty, which means there is no such cluster, rather than
    // a vector of false values.
    if (src.markClusterOnly && s.CurrentCluster != nullptr && s.CurrentCluster->k != nullptr) {
        std::vector<bool> members(static_cast<std::size_t>(n), false);
        bool any = false;
        ForEachMember(*s.CurrentCluster, [&](vint m) {
            if (m >= 1 && m <= n) {
                members[static_cast<std::size_t>(m - 1)] = true;
                any = true;
            }
        });
        if (any)
            src.clusterMembers = std::move(members);
    }
    src.clustersOfSecond = d.markSecondPartitionClusters;
    src.symbolsOfSecond = d.markSecondPartitionSymbols;
    src.second = ClustersOf(second, n);
    src.thirdForSymbolColor = d.symbolColorByThirdPartition;
    src.third = ClustersOf(third, n);
    src.usePartition = px.args.usePartition;
    src.first = ClustersOf(px.args.colorPartition, n);
    src.vertexOrder = s.PartitionColors;
    src.symbolSize = OptionReal(f.symbolSize);
    src.symbolChars = EpsSymbols(s.PartitionSymbols);
    return src;
}

// The body is built in memory first because drawing it settles the box that the header must print.
// Only then do header, prolog and trailer go to the file in that order, and the first failed part
// ends the writing with false.
bool WriteEpsPicture(PictureExport& px) {
    TWriterState w;
    w.exp = &px.e;
    w.epsFile = px.file;
    w.fos = OptionReal(px.options.lineFontSize);
    w.fontName = "Helvetica";
    WriteEpsBody(w, BodySources(px));
    if (!WriteEpsHeader(w))
        return false;
    // The trailer opens ColorDict and GraphPic in either case, so a picture written without the
    // prolog relies on both being defined before it is run.
    if (px.e.withProlog && !WritePostScriptProlog(w))
        return false;
    return FinishEpsFile(w);
}

} // namespace vanzo
