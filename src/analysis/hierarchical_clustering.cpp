/*
 * Clusters the vertices of a network by joining the two closest clusters again and again, then
 * draws the result and stores it. The last function drives it: the network's lines fill a triangle
 * of dissimilarities, the clustering loop overwrites that triangle while it lists the merges, and
 * the list feeds both the picture and the hierarchy. Merge numbers tie the steps together, since a
 * child -t stands for the cluster made by merge t, so the list must stay in merge order. After
 * clustering the triangle no longer holds the input dissimilarities.
 */
#include "analysis/hierarchical_clustering.h"

#include "analysis/dendrogram_eps.h"
#include "analysis/eps_to_svg_pdf.h"
#include "core/frame/command_frame.h"
#include "core/frame/last_report_line.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/model/hierarchy_nodes.h"
#include "core/model/vertex_lists.h"
#include "core/text/number_text.h"
#include "objects/hierarchy_object.h"
#include "objects/partition_object.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"
#include "platform/textfile.h"

#include <cmath>
#include <cstdlib>

namespace vanzo {

namespace {

// Start value of each nearest-neighbour search. The searches compare with a strict less-than, so
// only a dissimilarity below this can become a neighbour.
constexpr double NoNeighbour = 1e30;

} // namespace

// Works from the last merge down to the first. A cluster's number is lower than that of the merge
// that uses it, so each node has been created by its parent before its own turn comes. An empty
// list leaves the tree as it was.
void BuildMergeTree(hier& tree, const std::vector<MergeStep>& merges) {
    std::vector<vozel*> nodeOf(merges.size() + 1, nullptr);
    if (!merges.empty())
        nodeOf[merges.size()] = tree.k;
    for (std::size_t step = merges.size(); step >= 1; --step) {
        vozel* node = nodeOf[step];
        const MergeStep& m = merges[step - 1];
        node->ime += " [" + RealToString(m.height, 0, 2) + "]";
        vozel* last = nullptr;
        for (const std::int64_t child : {m.left, m.right}) {
            if (child < 0) {
                // Child -3 becomes id 100003, which keeps cluster ids apart from vertex numbers as
                // long as these stay below the base.
                const std::int64_t id = ClusterIdBase - child;
                last = AddChildNode(node, IntToString(id), "", static_cast<vint>(id),
                                    node->nivo + 1, NodePlain, 1, last);
                // Remembered under the merge number, so that the later pass for that merge finds
                // its node and can hang children on it.
                nodeOf[static_cast<std::size_t>(-child)] = last;
            } else {
                const vint v = static_cast<vint>(child);
                last = AddChildNode(node, "v" + IntToString(v), "", v, node->nivo + 1, NodePlain, 1,
                                    last);
                AppendToRing(last->cluster, v);
                CountUpToRoot(last);
            }
        }
    }
}

bool DissimilarityTriangle::Allocate(Session& s, vint n) {
    // Widened before multiplying, because n(n+1) outgrows 32 bits long before n itself does.
    const std::int64_t count =
        static_cast<std::int64_t>(n) * (static_cast<std::int64_t>(n) + 1) / 2;
    if (!CheckMemoryFor(s, count + 1, static_cast<std::int64_t>(sizeof(double)),
                        "Not enough memory for the dissimilarities of " + IntToString(n) +
                            " vertices."))
        return false;
    n_ = n;
    // One entry more than the triangle needs: At counts from 1 and slot 0 stays unused.
    d_.assign(static_cast<std::size_t>(count) + 1, 0.0);
    return true;
}

// The order of i and j does not matter, as both name one cell. Rows lie one after another and row
// a starts at its diagonal. With n = 4, (1,4) is slot 4, (2,2) is 2 + 6 * 1 / 2 = 5 and (4,4) is 4
// + 4 * 3 / 2 = 10, the last one.
double& DissimilarityTriangle::At(vint i, vint j) {
    if (i > j)
        std::swap(i, j);
    const std::int64_t a = i, b = j, n = n_;
    return d_[static_cast<std::size_t>(b + (2 * n - a) * (a - 1) / 2)];
}

void DissimilarityTriangle::Fill(const net1& net) {
    const lines* first = net.l;
    if (first == nullptr)
        return;
    const lines* line = first;
    // The lines form a ring, so the end is reached when the first line comes round again, not at a
    // null pointer.
    do {
        At(line->i, line->j) = line->val;
        line = line->nextl;
    } while (line != first);
}

LanceWilliams StartCoefficients(int method, LanceWilliams c) {
    switch (method) {
    case MethodMinimum:
        // With b = 0 this yields the smaller of two values: for 3 and 7 it is 1.5 + 3.5 - 0.5 * 4
        // = 3. With +0.5 in the next case the same pair gives 7. The caller's b is passed on in
        // both.
        return {0.5, 0.5, c.b, -0.5};
    case MethodMaximum:
        return {0.5, 0.5, c.b, 0.5};
    case MethodGeneral:
        if (c.a1 * c.a1 + c.a2 * c.a2 + c.b * c.b + c.g * c.g < 1e-6)
            return {0.625, 0.625, -0.25, 0};
        return c;
    // Average and the Ward methods get their weights anew during clustering, because these depend
    // on cluster sizes.
    default:
        return c;
    }
}

// Keeps for each active cluster its nearest other one (nn) and the distance to it (nd), so that a
// step finds the closest pair in one pass over the list. A merged cluster lives on in the slot of
// p; the slot of q drops out for good.
std::vector<MergeStep> ClusterByLanceWilliams(DissimilarityTriangle& d, int method,
                                              LanceWilliams c) {
    const vint n = d.Size();
    const auto at = [](vint v) { return static_cast<std::size_t>(v); };
    std::vector<double> nd(at(n) + 1, NoNeighbour);
    std::vector<vint> nn(at(n) + 1, 0), size(at(n) + 1, 1);
    std::vector<std::int64_t> id(at(n) + 1);
    // The active clusters as a doubly linked list; 0 ends it.
    std::vector<vint> next(at(n) + 1, 0), prev(at(n) + 1, 0);
    vint head = n > 0 ? 1 : 0;
    for (vint i = 1; i <= n; ++i) {
        id[at(i)] = i;
        next[at(i)] = i < n ? i + 1 : 0;
        prev[at(i)] = i - 1;
        for (vint j = 1; j <= n; ++j)
            if (j != i && d.At(i, j) < nd[at(i)]) {
                // On equal distances the lowest j stays, since only a smaller value replaces it.
                nd[at(i)] = d.At(i, j);
                nn[at(i)] = j;
            }
    }
    const auto unlink = [&](vint v) {
        if (prev[at(v)] != 0)
            next[at(prev[at(v)])] = next[at(v)];
        else
            head = next[at(v)];
        if (next[at(v)] != 0)
            prev[at(next[at(v)])] = prev[at(v)];
    };
    std::vector<MergeStep> merges;
    merges.reserve(at(n));
    for (vint step = 1; step < n; ++step) {
        // Equal distances go to the cluster that comes first in the list, so the list order
        // decides ties.
        vint p = head;
        for (vint k = next[at(head)]; k != 0; k = next[at(k)])
            if (nd[at(k)] < nd[at(p)])
                p = k;
        const vint q = nn[at(p)];
        const double w = nd[at(p)];
        // Both leave the list before the update, so that neither the loop over k nor the searches
        // inside it can meet p or q.
        unlink(p);
        unlink(q);
        const double sp = static_cast<double>(size[at(p)]);
        const double sq = static_cast<double>(size[at(q)]);
        if (method == MethodAverage) {
            // Sizes 2 and 1 give weights 2/3 and 1/3: distances 3 and 6 become 4 when b and g are
            // 0.
            c.a1 = sp / (sp + sq);
            c.a2 = sq / (sp + sq);
        }
        double best = NoNeighbour;
        vint bestK = 0;
        for (vint k = head; k != 0; k = next[at(k)]) {
            if (method == MethodWard || method == MethodWard2) {
                // These weights also depend on the third cluster and so are set inside the loop.
                // Three single vertices give 2/3, 2/3 and -1/3; with distances 4 and 6 and w = 2
                // the new value is 8/3 + 4 - 2/3 = 6 when g is 0.
                const double sk = static_cast<double>(size[at(k)]);
                const double h = sp + sq + sk;
                c.a1 = (sp + sk) / h;
                c.a2 = (sq + sk) / h;
                c.b = -sk / h;
            }
            // Both old distances are copied first, because the row of p is overwritten just below
            // with those of the merged cluster.
            const double dp = d.At(p, k), dq = d.At(q, k);
            const double value = c.a1 * dp + c.a2 * dq + c.b * w + c.g * std::fabs(dp - dq);
            d.At(p, k) = value;
            if (value < best) {
                best = value;
                bestK = k;
            }
            // The stored neighbour has just been merged away, so k searches the rest of the list
            // again. The merged cluster is not in the list yet; the test after this one compares
            // it.
            if (nn[at(k)] == p || nn[at(k)] == q) {
                nd[at(k)] = NoNeighbour;
                nn[at(k)] = 0;
                for (vint j = head; j != 0; j = next[at(j)])
                    if (j != k && d.At(k, j) < nd[at(k)]) {
                        nd[at(k)] = d.At(k, j);
                        nn[at(k)] = j;
                    }
            }
            if (nd[at(k)] > value) {
                nd[at(k)] = value;
                nn[at(k)] = p;
            }
        }
        // The merged cluster goes back in at the head, so it wins ties in the next step's search.
        prev[at(p)] = 0;
        next[at(p)] = head;
        if (head != 0)
            prev[at(head)] = p;
        head = p;
        nd[at(p)] = best;
        nn[at(p)] = bestK;
        MergeStep m;
        m.height = w;
        // Sizes and ids must be read here, before the lines below turn slot p into the merged
        // cluster.
        const bool pLeft = size[at(p)] >= size[at(q)];
        m.left = pLeft ? id[at(p)] : id[at(q)];
        m.right = pLeft ? id[at(q)] : id[at(p)];
        merges.push_back(m);
        id[at(p)] = -static_cast<std::int64_t>(step);
        size[at(p)] += size[at(q)];
    }
    return merges;
}

std::string ClusteringMethodText(int method, const LanceWilliams& c) {
    switch (method) {
    case MethodGeneral:
        return "General " + RealToString(c.a1, 0, 2) + " " + RealToString(c.a2, 0, 2) + " " +
               RealToString(c.b, 0, 2) + " " + RealToString(c.g, 0, 2);
    case MethodMinimum:
        return "Minimum";
    case MethodMaximum:
        return "Maximum";
    case MethodAverage:
        return "Average";
    case MethodWard:
        return "Ward";
    default:
        return "Ward^2";
    }
}

// Only the fourth-last character is tested: "tree.eps" becomes "tree", while "tree.html" stays
// whole.
std::string DendrogramBaseName(const std::string& fileName) {
    if (fileName.size() >= 4 && fileName[fileName.size() - 4] == '.')
        return fileName.substr(0, fileName.size() - 4);
    return fileName;
}

// An edit that reads as 0 counts as not set and gets a default.
DendrogramSettings ReadDendrogramSettings(const Session& s, vint n, double lastHeight) {
    const OptionsModel& o = s.Options;
    DendrogramSettings d;
    const int step = StringToInt(o.Edit3);
    // The default shares 550 among the leaves: 20 leaves get 27 each, 100 leaves get 5, which is
    // then raised to 8. A smaller step from the edit is raised too. The default font size depends
    // on the final step, so this comes first.
    d.step = step != 0 ? step : (n > 0 ? static_cast<int>(550 / n) : 550);
    if (d.step < 8)
        d.step = 8;
    const int font = StringToInt(o.Edit4);
    d.fontSize = font != 0 ? font : std::min(d.step - 1, 15);
    const int start = StringToInt(o.Edit6);
    d.start = start != 0 ? start : 95;
    const int width = StringToInt(o.Edit7);
    d.width = width != 0 ? width : 445;
    const int lineWidth = StringToInt(o.Edit8);
    d.lineWidth = lineWidth != 0 ? lineWidth : 1;
    d.labelLength = o.LabelLength();
    d.dmin = StringToDouble(o.Edit5);
    d.dmax = StringToDouble(o.Edit9);
    if (d.dmax == 0)
        d.dmax = lastHeight;
    return d;
}

bool HierarchicalClustering(Session& s, int method, const std::string& fileName,
                            int labelsOrNumbers, LanceWilliams coefficients, bool svg,
                            const std::string& inkscape) {
    net1* net = s.CurrentNetwork;
    if (net == nullptr || net->dimen < 1)
        return false;
    const vint n = net->dimen;
    DissimilarityTriangle d;
    if (!d.Allocate(s, n))
        return false;
    BeginCommand(s, "Hierarchical Clustering");
    d.Fill(*net);
    LanceWilliams c = StartCoefficients(method, coefficients);
    // The General defaults add up to exactly 1 and pass without the message. The message does not
    // stop the run.
    if (method == MethodGeneral && c.a1 + c.a2 + c.b < 1)
        DialogsOf(s).ShowMessage("Nonmonotonic method!");
    // Starting at j = i visits each cell of the triangle once. A loop over all ordered pairs would
    // square most cells twice, as (i, j) and (j, i) share one cell. The heights of the merges are
    // then in squared units as well.
    if (method == MethodWard2)
        for (vint i = 1; i <= n; ++i)
            for (vint j = i; j <= n; ++j)
                d.At(i, j) *= d.At(i, j);
    const std::vector<MergeStep> merges = ClusterByLanceWilliams(d, method, c);
    const double lastHeight = merges.empty() ? 0 : merges.back().height;
    const DendrogramSettings settings = ReadDendrogramSettings(s, n, lastHeight);
    const std::string methodText = ClusteringMethodText(method, c);

    // The picture is written before the permutation and the hierarchy are
    // made, so that a file that cannot be written leaves no object behind.
    const std::string base = DendrogramBaseName(fileName);
    // With svg, "tree.svg" is drawn to "treetmp.eps", so a "tree.eps" already in the folder is not
    // overwritten.
    const std::string epsName = base + (svg ? "tmp.eps" : ".eps");
    TextFileWriter file;
    bool opened = false;
    for (int attempt = 0; attempt < 1000 && !opened; ++attempt)
        opened = file.Open(epsName, {TextEncoding::Ansi, LineEnd::CrLf});
    if (!opened) {
        ShowWriteFailure(s, epsName);
        EndCommand(s);
        return false;
    }
    const std::string shortName = FileNameOf(base);
    if (!svg)
        ReportLine(s, " Creating " + shortName + ".eps...");
    // The label flag is set for the EPS only; with svg the choice goes to the conversion step
    // instead.
    DendrogramPicture picture{s,  *net, merges, settings, methodText, !svg && labelsOrNumbers == 1,
                              svg};
    const std::vector<vint> order = WriteDendrogramEps(picture, file);
    // A failed close counts as a failed write, and it is tested before any object is made.
    if (!file.Close()) {
        ShowWriteFailure(s, epsName);
        EndCommand(s);
        return false;
    }
    if (svg)
        ConvertEpsToSvgPdf(s, inkscape, base, labelsOrNumbers);
    else
        ReplaceLastReportLine(s, " Creating " + shortName + ".eps....finished. Time needed: " +
                                     ElapsedSinceCommandStart(s));

    const std::string tail =
        "[" + methodText + "] of N" + IntToString(net->oznaka_tabele) + " (" + IntToString(n) + ")";
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, n, false);
    clu1& perm = *s.CurrentPermutation;
    // The order counts from 0, the permutation from 1.
    for (std::size_t k = 0; k < order.size(); ++k)
        perm.p[k + 1] = order[k];
    perm.vsebina =
        IntToString(perm.oznaka_tabele) + ". Hierarchical Clustering Permutation " + tail;

    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    hier& tree = *s.CurrentHierarchy;
    tree.dimen = n;
    BuildMergeTree(tree, merges);
    tree.vsebina = IntToString(tree.oznaka_tabele) + ". Hierarchical Clustering " + tail;

    const CommandCode& code = svg ? HierarchicalClusteringSvgCode : HierarchicalClusteringEpsCode;
    std::string log = code.Head(IntToString(tree.oznaka_tabele)) + IntToString(net->oznaka_tabele) +
                      " " + IntToString(method) + " ";
    // Logs the coefficients as they were passed in, not the defaults that may have replaced them;
    // the names of the objects show the ones used.
    if (method == MethodGeneral)
        for (double x : {coefficients.a1, coefficients.a2, coefficients.b, coefficients.g})
            log += RealToString(x, 0, 2) + " ";
    log += IntToString(labelsOrNumbers) + " " + base + (svg ? ".svg (" : ".eps (") +
           IntToString(n) + ")";
    s.Hooks.Log(log);
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
