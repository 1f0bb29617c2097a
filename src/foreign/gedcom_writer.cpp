/*
 * Writes a genealogy network as GEDCOM: a header, an INDI record per vertex, then the FAM records.
 * The ring of lines is searched first, because individuals refer to families by number before the
 * families are written. While the individuals are written, children without a married pair of
 * parents are gathered into extra families, one per such parent, numbered after the m marriages.
 * The families come out last in number order, so that references and records agree.
 */
#include "foreign/gedcom_writer.h"

#include "core/text/number_text.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace vanzo {

namespace {

// Also false for a vertex without a shape text, whose sex is then written as X.
bool Holds(const net1& net, vint v, std::string_view word) {
    if (FullVertexData)
        return net.vd[v]->opis && net.vd[v]->opis->find(word) != std::string::npos;
    return false;
}

std::string Ref(char kind, std::int64_t number) {
    return std::string("@") + kind + IntToString(number) + "@";
}

} // namespace

void WriteOreAsGedcom(const ForeignOutput& out, const net1& net, std::string_view fileName) {
    const vint n = net.dimen;
    // Kinds of lines and the family numbers of the marriages.
    bool hasEdge = false;
    std::vector<const lines*> marriages;
    if (net.l != nullptr) {
        const lines* l = net.l;
        // All lines must be seen before the next loop: one edge anywhere makes the edges the
        // marriages, and only without edges do the arcs of relation 1 count.
        do {
            hasEdge = hasEdge || l->edge;
            l = l->nextl;
        } while (l != net.l);
        const lines* start = net.l->nextl;
        l = start;
        do {
            if (hasEdge ? l->edge : l->nnum == 1)
                marriages.push_back(l);
            l = l->nextl;
        } while (l != start);
    }
    std::unordered_map<const lines*, std::int64_t> familyOf;
    for (std::size_t k = 0; k < marriages.size(); ++k)
        familyOf[marriages[k]] = static_cast<std::int64_t>(k) + 1;
    const std::int64_t m = static_cast<std::int64_t>(marriages.size());
    auto isMarriage = [&](const lines* l) { return hasEdge ? l->edge : l->nnum == 1; };
    // An arc of relation 1 runs from wife to husband, so the shape of k decides which way to
    // search.
    auto marriageBetween = [&](vint k, vint p1) -> const lines* {
        if (hasEdge)
            return FindLine(net, k, p1, true, true);
        return Holds(net, k, "ellipse") ? FindLineInRelation(net, k, p1, 1, true, false)
                                        : FindLineInRelation(net, p1, k, 1, true, false);
    };

    // Single-parent families: per parent its number, per family its parent and children.
    std::vector<std::int64_t> singleOf(static_cast<std::size_t>(n) + 1, 0);
    std::vector<vint> singleParent;
    std::vector<std::vector<vint>> singleChildren;

    out.Line("0 HEAD");
    out.Line(" 1 CHAR ASCII");
    out.Line(" 1 FILE " + out.Encode(fileName));
    for (vint i = 1; i <= n; ++i) {
        out.Line("0 " + Ref('I', i) + " INDI");
        std::string name = "v" + IntToString(i);
        if (FullVertexData)
            name = net.vd[i]->id;
        out.Line(" 1 NAME " + out.Encode(name));
        out.Line(Holds(net, i, "ellipse")    ? " 1 SEX F"
                 : Holds(net, i, "triangle") ? " 1 SEX M"
                                             : " 1 SEX X");
        vint p1 = 0, p2 = 0;
        bool matched = false;
        const linesp entry = net.vl[i];
        for (linesp l = FirstIncidentLineInOrder(entry, i, AnyDirection); l != nullptr;
             l = NextIncidentLineInOrder(entry, l, i, AnyDirection)) {
            // Without the continue, a marriage arc into a husband would be taken for an arc from a
            // parent.
            if (isMarriage(l)) {
                out.Line(" 1 FAMS " + Ref('F', familyOf[l]));
                continue;
            }
            vint from = 0, to = 0;
            LineEnds(net, l, from, to);
            if (to != i || matched)
                continue;
            const vint k = OtherEnd(l, i);
            if (p1 == 0) {
                p1 = k;
                continue;
            }
            // Each later parent is tested against the first one only. With parents 2 and 3 joined
            // by marriage 4 the child gets "@F4@", and further parents are passed over.
            if (const lines* mar = marriageBetween(k, p1)) {
                out.Line(" 1 FAMC " + Ref('F', familyOf[mar]));
                matched = true;
            } else {
                p2 = k;
            }
        }
        auto single = [&](vint parent) {
            std::int64_t& number = singleOf[static_cast<std::size_t>(parent)];
            // With m = 3 the first single parent gets family 4, at index 4 - 3 - 1 = 0 of the two
            // lists. Later children of the same parent reuse the number.
            if (number == 0) {
                number = m + static_cast<std::int64_t>(singleParent.size()) + 1;
                singleParent.push_back(parent);
                singleChildren.emplace_back();
            }
            out.Line(" 1 FAMC " + Ref('F', number));
            singleChildren[static_cast<std::size_t>(number - m - 1)].push_back(i);
        };
        if (p1 != 0 && !matched) {
            single(p1);
            if (p2 != 0)
                single(p2);
        }
    }
    for (std::int64_t k = 1; k <= m; ++k) {
        const lines* l = marriages[static_cast<std::size_t>(k - 1)];
        vint wife = 0, husband = 0;
        if (l->edge) {
            // An edge has no direction, so the ellipse decides; if end i has none, j is taken as
            // the wife.
            const bool iIsWife = Holds(net, l->i, "ellipse");
            wife = iIsWife ? l->i : l->j;
            husband = iIsWife ? l->j : l->i;
        } else {
            LineEnds(net, l, wife, husband);
        }
        out.Line("0 " + Ref('F', k) + " FAM");
        out.Line(" 1 HUSB " + Ref('I', husband));
        out.Line(" 1 WIFE " + Ref('I', wife));
        const linesp entry = net.vl[wife];
        for (linesp c = FirstIncidentLineInOrder(entry, wife, RingFilter(net, OutputMode));
             c != nullptr;
             c = NextIncidentLineInOrder(entry, c, wife, RingFilter(net, OutputMode))) {
            const vint child = OtherEnd(c, wife);
            // The loop gives all the wife's children; only those to whom the husband has a line
            // too belong to this family.
            if (FindLine(net, husband, child, true, false) != nullptr)
                out.Line(" 1 CHIL " + Ref('I', child));
        }
    }
    for (std::size_t f = 0; f < singleParent.size(); ++f) {
        const vint parent = singleParent[f];
        out.Line("0 " + Ref('F', m + static_cast<std::int64_t>(f) + 1) + " FAM");
        // A single parent of unknown sex is written as HUSB.
        out.Line((Holds(net, parent, "ellipse") ? " 1 WIFE " : " 1 HUSB ") + Ref('I', parent));
        for (const vint c : singleChildren[f])
            out.Line(" 1 CHIL " + Ref('I', c));
    }
    out.Line("0 TRLR");
}

} // namespace vanzo
