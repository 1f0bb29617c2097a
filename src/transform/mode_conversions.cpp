/*
 * Converts the current network between one-mode and two-mode form, or divides its line values by
 * loop values. Three conversions walk the source and add matching lines to a result, Cols=0 only
 * clears dimen2, and normalisation rewrites the lines of a copy. The source's number is read
 * before a result replaces it, because Finish puts it into the title and the log. Vertices count
 * from 1, rows first, so column c of n rows is vertex n + c.
 */
#include "transform/mode_conversions.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/objects.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "core/text/token_readers.h"
#include "transform/network_command.h"
#include "transform/result_vertex_ids.h"

#include <cmath>
#include <vector>

namespace vanzo {

namespace {

std::int64_t CountLines(net1& net) {
    std::int64_t m = 0;
    ForEachLine(net, [&m](lines&) { ++m; });
    return m;
}

// The label of a line's vertex in the incidence network.
[[maybe_unused]] std::string LineVertexLabel(const net1& source, const lines& line) {
    // A quoted label after " l " wins; otherwise the ids are joined, as a-b for an edge and a.b
    // for an arc from a to b.
    const linelab* label = LineLabel(&line);
    if (label != nullptr) {
        const std::size_t at = label->op.find(" l ");
        if (at != std::string::npos) {
            std::size_t p = at + 4;
            return ReadQuotedToken(label->op, p);
        }
    }
    auto id = [&source](vint v) { return source.vd[static_cast<std::size_t>(v)]->id; };
    if (line.edge)
        return id(line.i) + "-" + id(line.j);
    return id(ArcTail(source, &line)) + "." + id(ArcHead(source, &line));
}

// Rows keep their vertices; the others are line vertices or columns.
std::vector<vint> Sources(vint resultSize, vint n, bool columnsToo) {
    // Entry 0 is unused, and a value of 0 means no source vertex. With n = 3 and six result
    // vertices, entries 1 to 6 are 1 2 3 1 2 3 with columnsToo, else 1 2 3 0 0 0.
    std::vector<vint> sources(static_cast<std::size_t>(resultSize) + 1, 0);
    for (vint w = 1; w <= resultSize; ++w)
        sources[static_cast<std::size_t>(w)] = w <= n ? w : columnsToo ? w - n : 0;
    return sources;
}

// Runs once made has its final size, which goes into both texts. A null sources skips the vertex
// ids, so idsBefore and sourceSize then go unused.
void Finish(Session& s, net1& made, CommandCode code, std::int32_t old, const std::string& what,
            const std::string& arguments, const clu1* idsBefore, vint sourceSize,
            const std::vector<vint>* sources) {
    const std::string r = IntToString(made.oznaka_tabele);
    const std::string size = SizeText(made.dimen);
    made.vsebina = r + ". " + what + IntToString(old) + size;
    if (LargeEdition && sources != nullptr) {
        MakeResultVertexIds(s, idsBefore, sourceSize, *sources, made);
        LogSelectedVertexIds(s, idsBefore);
    }
    s.Hooks.Log(code.Head(r) + IntToString(old) + arguments + size);
}

} // namespace

// Gives the t-th line of the source its own column, vertex n + t, joined to the line's two ends.
// The lines are counted first because the result must be sized before any is added.
void MakeIncidenceNetwork(Session& s) {
    s.Hooks.Begin("Creating Incidence Network");
    net1& source = *s.CurrentNetwork;
    const clu1* idsBefore = s.CurrentPermutation;
    const std::int32_t old = source.oznaka_tabele;
    const vint n = source.dimen;
    const std::int64_t m = CountLines(source);
    net1* made = &source;
    EnlargeNetwork(s, made, static_cast<vint>(m), false);
    made->dimen2 = n;
    s.CurrentNetwork = made;
    std::int64_t t = 0;
    ForEachLine(source, [&](lines& line) {
        // Counted before the loop test below, so a loop still takes up a column and later lines
        // keep their numbers.
        ++t;
        const vint w = n + static_cast<vint>(t);
        if (t % 1000000 == 0)
            ReportLine(
                s, RealToString(100.0 * static_cast<double>(t) / static_cast<double>(m), 10, 2) +
                       "% finished.");
        if (FullVertexData)
            made->vd[static_cast<std::size_t>(w)]->id = LineVertexLabel(source, line);
        if (line.i == line.j)
            return; // a loop's line vertex stays isolated
        if (line.edge) {
            AddLine(*made, line.i, w, line.k, line.nnum, line.val, true, LineLabel(&line));
            AddLine(*made, line.j, w, line.k, line.nnum, line.val, true, LineLabel(&line));
        } else {
            // The tail's value is always negative and the head's keeps the arc's sign: an arc of 3
            // gives -3 and 3, an arc of -3 gives -3 twice.
            const double v = line.val;
            AddLine(*made, ArcTail(source, &line), w, line.k, line.nnum, -std::fabs(v), false,
                    LineLabel(&line));
            AddLine(*made, ArcHead(source, &line), w, line.k, line.nnum,
                    v > 0 ? std::fabs(v) : -std::fabs(v), false, LineLabel(&line));
        }
    });
    if (m > 1000000)
        ReportLine(s, RealToString(100, 10, 2) + "% finished.");
    const std::vector<vint> sources = Sources(made->dimen, n, false);
    Finish(s, *made, IncidenceCode, old, "Incidence Network [2-Mode] of N", "", idsBefore, n,
           &sources);
    s.Hooks.End();
}

// Vertex v becomes row v and column n + v. With n = 5 an edge 2-4 becomes the edges 2-9 and 4-7,
// while an arc from 2 to 4 becomes only the arc from 2 to 9.
void OneModeToTwoMode(Session& s) {
    s.Hooks.Begin("Transforming 1-Mode to 2-Mode Network");
    net1& source = *s.CurrentNetwork;
    const clu1* idsBefore = s.CurrentPermutation;
    const std::int32_t old = source.oznaka_tabele;
    const vint n = source.dimen;
    net1* made = &source;
    EnlargeNetwork(s, made, n, false);
    made->dimen2 = n;
    s.CurrentNetwork = made;
    // Each column gets its own copy of the data, so changing it does not change the row's.
    if (FullVertexData)
        for (vint v = 1; v <= n; ++v)
            made->vd[static_cast<std::size_t>(n + v)] =
                std::make_shared<datav>(*source.vd[static_cast<std::size_t>(v)]);
    ForEachLine(source, [&](lines& line) {
        if (line.edge) {
            AddLine(*made, line.i, n + line.j, line.k, line.nnum, line.val, true, LineLabel(&line));
            AddLine(*made, line.j, n + line.i, line.k, line.nnum, line.val, true, LineLabel(&line));
        } else {
            AddLine(*made, ArcTail(source, &line), n + ArcHead(source, &line), line.k, line.nnum,
                    line.val, false, LineLabel(&line));
        }
    });
    const std::vector<vint> sources = Sources(made->dimen, n, true);
    Finish(s, *made, OneModeToTwoModeCode, old, "2-Mode Network obtained from N", "", idsBefore, n,
           &sources);
    s.Hooks.End();
}

// Needs equal halves, which the command checks beforehand. The result takes the rows' vertex data
// and drops the columns', and a line from row i to its own column becomes a loop at i.
void TwoModeToOneModeRowsEqualCols(Session& s) {
    net1& source = *s.CurrentNetwork;
    const clu1* idsBefore = s.CurrentPermutation;
    const std::int32_t old = source.oznaka_tabele;
    const vint h = source.dimen / 2;
    net1* made = nullptr;
    NewNetwork(s, made, h, 0);
    ClearAdjacency(*made);
    if (FullVertexData)
        for (vint v = 1; v <= h; ++v)
            made->vd[static_cast<std::size_t>(v)] = source.vd[static_cast<std::size_t>(v)];
    // With h = 3, vertex 5 becomes 2 and vertex 3 stays.
    auto fold = [h](vint v) { return v > h ? v - h : v; };
    ForEachLine(source, [&](lines& line) {
        AddLine(*made, fold(ArcTail(source, &line)), fold(ArcHead(source, &line)), line.k,
                line.nnum, line.val, line.edge, LineLabel(&line));
    });
    const std::vector<vint> sources = Sources(h, h, false);
    Finish(s, *made, TwoModeToOneModeCode, old, "1-Mode Network obtained from 2-Mode Network N", "",
           idsBefore, source.dimen, &sources);
    s.CurrentNetwork = made;
}

// No line or vertex is touched, only the split goes. In place, the title and log name the same
// number as source and result.
void TwoModeToOneModeColsZero(Session& s, bool asNewNetwork) {
    net1* net = s.CurrentNetwork;
    const std::int32_t old = net->oznaka_tabele;
    if (asNewNetwork)
        EnlargeNetwork(s, net, 0, true);
    net->dimen2 = 0;
    s.CurrentNetwork = net;
    Finish(s, *net, TwoModeColsZeroCode, old,
           "1-Mode Network (Cols=0) obtained from 2-Mode Network N", asNewNetwork ? " 1" : " 0",
           nullptr, 0, nullptr);
}

// Anything but NegativeLoop gets the zero message, even Done, so call it only for a refusal.
const char* NormalizeRefusal(NormalizeResult r) {
    return r == NormalizeResult::NegativeLoop ? "Diagonal elements should be positive."
                                              : "Diagonal elements should not be 0.";
}

std::optional<LoopNormalization> LoopNormalizationNumbered(std::int64_t k) {
    if (k < LoopNormalizationNumber(LoopNormalization::Geo) ||
        k > LoopNormalizationNumber(LoopNormalization::MaxDir))
        return std::nullopt;
    return static_cast<LoopNormalization>(k);
}

// Reads the loop values, checks them all, and only then makes the copy, so a refusal leaves the
// current network alone. Names must stay in the order of the enum's numbers, since it is indexed
// by number - 1.
NormalizeResult NormalizeOneModeByLoops(Session& s, LoopNormalization kind) {
    using enum LoopNormalization;
    static const char* const Names[] = {"Geo", "Input", "Output", "Min", "Max", "MinDir", "MaxDir"};
    const std::string name = Names[LoopNormalizationNumber(kind) - 1];
    s.Hooks.Begin("Normalisation - " + name);
    net1& source = *s.CurrentNetwork;
    const vint n = source.dimen;
    // A vertex without a loop keeps 0 and so causes a refusal; of several loops at one vertex the
    // last one met counts.
    std::vector<double> loop(static_cast<std::size_t>(n) + 1, 0.0);
    ForEachLine(source, [&](lines& line) {
        if (line.i == line.j)
            loop[static_cast<std::size_t>(line.i)] = line.val;
    });
    for (vint v = 1; v <= n; ++v) {
        const double x = loop[static_cast<std::size_t>(v)];
        NormalizeResult refusal = NormalizeResult::Done;
        if (std::fabs(x) < 0.0001)
            refusal = NormalizeResult::ZeroLoop;
        else if (kind == Geo && x < 0)
            refusal = NormalizeResult::NegativeLoop;
        if (refusal != NormalizeResult::Done) {
            s.Hooks.End();
            return refusal;
        }
    }
    const std::int32_t old = source.oznaka_tabele;
    net1* made = &source;
    EnlargeNetwork(s, made, 0, true);
    s.CurrentNetwork = made;
    // These kinds treat the two directions differently, so an edge must become arcs first. With
    // Input, an edge of 8 between loops 2 and 4 gives 2 towards the loop of 4 and 4 towards the
    // other.
    if (kind == Input || kind == Output || kind == MinDir || kind == MaxDir)
        EdgesToArcs(*made, false);
    auto L = [&loop](vint v) { return loop[static_cast<std::size_t>(v)]; };
    // The callback both rescales a line and decides its fate: true removes it. Divisors come from
    // the saved loop values, so rescaling a loop here does not alter later results.
    RemoveLinesWhere(*made, [&](lines& line) {
        const vint f = line.edge ? line.i : ArcTail(source, &line);
        const vint t = line.edge ? line.j : ArcHead(source, &line);
        const double v = line.val;
        switch (kind) {
        case Geo:
            // A line of 6 between loops 4 and 9 becomes 6 / 2 / 3 = 1.
            line.val = v / std::sqrt(L(f)) / std::sqrt(L(t));
            break;
        case Input:
            line.val = v / L(t);
            break;
        case Output:
            line.val = v / L(f);
            break;
        case Min:
            line.val = v / std::min(L(f), L(t));
            break;
        case Max:
            line.val = v / std::max(L(f), L(t));
            break;
        case MinDir:
            // Equal loops pass, so both directions stay then. With loops 2 and 5, only the arc
            // from 2 to 5 stays, and a value of 10 becomes 5.
            if (L(f) > L(t))
                return true;
            line.val = v / L(f);
            break;
        case MaxDir:
            // Keeps the same arcs as MinDir but divides by the larger loop, so that 10 becomes 2.
            if (L(f) > L(t))
                return true;
            line.val = v / L(t);
            break;
        }
        return false;
    });
    Finish(s, *made, NormalizeByLoopsCode, old, "Normalisation [" + name + "] of N",
           " " + IntToString(LoopNormalizationNumber(kind)), nullptr, 0, nullptr);
    s.Hooks.End();
    return NormalizeResult::Done;
}

} // namespace vanzo
