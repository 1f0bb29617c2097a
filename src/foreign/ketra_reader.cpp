/*
 * Turns vertex lines with coordinates and neighbour numbers into vertices and edges of st.net.
 * Ketra lines carry their own vertex number and may come in any order, whereas the atoms of a
 * molecule are numbered by position. Both readers parse the neighbours before they store anything
 * of a line, and add an edge only from its lower end. For molecules, the count must be read and
 * the network made before the atoms are read; FindNextMoleculeHeader then leads to the next
 * molecule.
 */
#include "foreign/ketra_reader.h"

#include "core/frame/session.h"
#include "core/text/strict_numbers.h"
#include "core/text/text_helpers.h"
#include "core/text/token_readers.h"
#include "core/text/xml_refs.h"

#include <cstdlib>
#include <limits>
#include <vector>

namespace vanzo {

namespace {

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Must not be given the smallest vint, whose negation overflows; ReadNeighbours refuses that value
// first.
vint Magnitude(vint w) {
    return w < 0 ? -w : w;
}

// x, y and z of a vertex line from position p; items that are no numbers
// give the number they begin with.
void ReadCoordinates(std::string_view line, std::size_t& p, datav* d) {
    const double x = LeadingReal(ReadQuotedTokenSigned(line, p));
    const double y = LeadingReal(ReadQuotedTokenSigned(line, p));
    const double z = LeadingReal(ReadQuotedTokenSigned(line, p));
    if (d != nullptr) {
        d->x = x;
        d->y = y;
        d->z = z;
    }
}

// The neighbour words from position p, checked against 1..n; false with
// st.Fail on the first bad one.
bool ReadNeighbours(ForeignReadState& st, std::string_view line, std::size_t p,
                    std::vector<vint>& out) {
    out.clear();
    for (;;) {
        const std::string word = ReadWord(line, p);
        if (word.empty())
            return true;
        vint w = 0;
        // Zero and negative numbers pass these checks; it is left to the callers to drop them or
        // to use the sign.
        if (!TryStringToInteger(word, w) || w == std::numeric_limits<vint>::min()) {
            st.Fail("Error in arcs/edges definition!");
            return false;
        }
        if (Magnitude(w) > st.n) {
            st.Fail("Error: Dimension does not match!");
            return false;
        }
        out.push_back(w);
    }
}

// The line of vertex 1 gives it a description of its own; the others share it.
void SetKetraDescription(net1& net, vint v) {
    // The others copy the pointer that vertex 1 holds at that moment, so a vertex read before the
    // line of vertex 1 does not get the new description.
    if (v == 1)
        net.vd[1]->opis = std::make_shared<std::string>();
    else
        net.vd[v]->opis = net.vd[1]->opis;
}

} // namespace

bool EndsLikeFileName(std::string_view line, std::string_view name) {
    // Texts shorter than four characters are compared whole and must be equally long. "water.BS"
    // matches a path ending in "water.bs", since "r.BS" and "r.bs" differ only in case.
    const std::size_t a = line.size() >= 4 ? 4 : line.size();
    const std::size_t b = name.size() >= 4 ? 4 : name.size();
    if (a != b)
        return false;
    for (std::size_t i = 0; i < a; ++i)
        if (UpperAscii(line[line.size() - a + i]) != UpperAscii(name[name.size() - b + i]))
            return false;
    return true;
}

// Lines that begin with no number count as well, which raises the limit in Plausible: after 10
// lines, 1020 is still accepted and 1021 is not.
void KetraCount::Add(std::string_view line) {
    ++lines;
    std::size_t p = 1;
    vint first = 0;
    if (TryStringToInteger(ReadToken(line, p), first) && first > largest)
        largest = first;
}

bool ReadKetraLine(ForeignReadState& st, std::string_view line) {
    std::size_t p = 1;
    const std::string token = ReadToken(line, p);
    vint v = 0;
    if (!TryStringToInteger(token, v)) {
        st.Fail("Error in vertex label!");
        return false;
    }
    if (v < 1 || v > st.n) {
        st.Fail("Error: Dimension does not match!");
        return false;
    }
    datav* d = FullVertexData ? st.net->vd[v].get() : nullptr;
    // The line is gone through twice: q runs ahead to check the neighbours, while p stays at the
    // coordinates for the storing pass below. This is how a bad line leaves the vertex unchanged.
    std::size_t q = p;
    ReadCoordinates(line, q, nullptr);
    std::vector<vint> neighbours;
    if (!ReadNeighbours(st, line, q, neighbours))
        return false;
    if (d != nullptr) {
        d->id = token;
        ReadCoordinates(line, p, d);
        SetKetraDescription(*st.net, v);
    }
    // An edge listed at both ends would otherwise be added twice. On the line of vertex 2, the
    // neighbours 1 and -3 give just the edge 2–3 with value -1.
    for (const vint w : neighbours)
        if (w != 0 && Magnitude(w) > v)
            AddLine(st.s, *st.net, v, Magnitude(w), 1, 1, w > 0 ? 1.0 : -1.0, true);
    return true;
}

// True does not mean success: too large a count sets st.failed and still returns true. A file of
// 100 bytes allows at most 50 atoms, which is checked before a network of that size is made. A
// negative fileBytes turns the check off.
bool ReadMoleculeCount(ForeignReadState& st) {
    st.ReadLine();
    vint n = 0;
    if (!TryStringToInteger(st.line, n))
        return false;
    st.n = n;
    // An atom takes a line of at least two bytes.
    if (st.fileBytes >= 0 && n > st.fileBytes / 2)
        st.Fail(ForeignReadState::ErrorReadingFile);
    return true;
}

bool ReadMoleculeAtoms(ForeignReadState& st) {
    std::vector<vint> neighbours;
    vint atom = 0;
    // The count is tested before ReadLine, so the line behind the last atom stays unread for
    // FindNextMoleculeHeader.
    while (!st.failed && atom < st.n && st.ReadLine()) {
        ++st.lineCounter;
        const std::string& line = st.line;
        if (IsBlankOrSectionLine(line))
            break;
        if (st.lineCounter % 1000000 == 0)
            st.Progress();
        // Such lines take no atom number, so the neighbour numbers still fit the atoms that
        // follow.
        if (line[0] == '%' || line[0] == '*')
            continue;
        ++atom;
        std::size_t p = 1;
        const std::string label = ReadToken(line, p);
        std::size_t q = p;
        ReadCoordinates(line, q, nullptr);
        if (!ReadNeighbours(st, line, q, neighbours))
            return false;
        if (FullVertexData) {
            datav& d = *st.net->vd[atom];
            d.id = DecodeLineEndRefs(label);
            ReadCoordinates(line, p, &d);
            SetKetraDescription(*st.net, atom);
        }
        // This test also drops zero and negative numbers, as atom is at least 1.
        for (const vint w : neighbours)
            if (w > atom)
                AddLine(st.s, *st.net, atom, w, 1, 1, 1.0, true);
    }
    return !st.failed;
}

bool FindNextMoleculeHeader(ForeignReadState& st) {
    while (st.ReadLine()) {
        const std::string& line = st.line;
        if (!line.empty() && line[0] == '%') {
            // «% made by hand» shows as «  made by hand».
            const std::string rest = line.substr(line.size() > 1 && line[1] == ' ' ? 2 : 1);
            st.s.Hooks.Report("  " + (st.decode ? DecodeXmlRefs(rest) : rest));
            continue;
        }
        if (!line.empty() && line[0] != '*' && EndsLikeFileName(line, st.path))
            return true;
    }
    return false;
}

} // namespace vanzo
