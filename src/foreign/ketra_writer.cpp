/*
 * Writes one text line per vertex in two layouts that differ only in the header and the first
 * column. Both leave the coordinates and neighbours to AppendCoordinatesAndNeighbours, which adds
 * to the text already begun.
 */
#include "foreign/ketra_writer.h"

#include "core/text/number_text.h"
#include "core/text/xml_refs.h"

namespace vanzo {

namespace {

// The fields are separated by nothing but their own padding. An edge shows up on the lines of both
// its ends, from which the readers take it once.
void AppendCoordinatesAndNeighbours(std::string& text, const net1& net, vint v) {
    const datav* d = FullVertexData && !net.vd.empty() ? net.vd[v].get() : nullptr;
    if (d != nullptr) {
        text += RealToString(d->x, 10, 4);
        text += RealToString(d->y, 10, 4);
        text += RealToString(d->z, 10, 4);
        for (const double c : d->koord)
            text += RealToString(c, 10, 4);
    } else {
        text += "    0.0 0.0   ";
    }
    const linesp entry = net.vl[v];
    for (linesp l = FirstIncidentLineInOrder(entry, v, RingFilter(net, OutputMode)); l != nullptr;
         l = NextIncidentLineInOrder(entry, l, v, RingFilter(net, OutputMode)))
        text += IntToStringWidth(OtherEnd(l, v), 10);
}

} // namespace

void WriteKetraFile(const ForeignOutput& out, const net1& net) {
    std::string text;
    for (vint v = 1; v <= net.dimen; ++v) {
        text = IntToStringWidth(v, 10);
        AppendCoordinatesAndNeighbours(text, net, v);
        out.Line(text);
    }
}

// The name has to come first, because FindNextMoleculeHeader knows a header by its last four
// characters.
void WriteBallAndStickFile(const ForeignOutput& out, const net1& net, std::string_view fileName) {
    const std::size_t cut = fileName.find_last_of("\\/");
    out.Line(cut == std::string_view::npos ? fileName : fileName.substr(cut + 1));
    out.Line(IntToString(net.dimen));
    std::string text;
    for (vint v = 1; v <= net.dimen; ++v) {
        const bool record = FullVertexData && !net.vd.empty() && net.vd[v];
        // Line ends in a label are encoded so that an atom stays on one line; ReadMoleculeAtoms
        // decodes them.
        text = record ? EncodeLineEnds(net.vd[v]->id) : IntToStringWidth(v, 10);
        AppendCoordinatesAndNeighbours(text, net, v);
        out.Line(text);
    }
}

} // namespace vanzo
