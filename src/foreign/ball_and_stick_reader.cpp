/*
 * Reads a Ball-and-stick file in two passes over the same lines. The first pass counts atom lines
 * into st.n. The caller then reopens the file and makes a network of that size, and the second
 * pass fills vertices 1 to st.n and turns bond lines into edges. Both passes treat each line
 * between the types and the ";BONDS" line as an atom, blank ones included, so a change to that
 * rule in one pass must be made in the other too. Type lines are gathered as one text, which is
 * searched for each atom's size and colour.
 */
#include "foreign/ball_and_stick_reader.h"

#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/strict_numbers.h"
#include "core/text/token_readers.h"
#include "core/text/xml_refs.h"

#include <memory>
#include <unordered_map>

namespace vanzo {

namespace {

// Tries the key at each position and folds only a to z, so "x;bonds" matches at index 1. The key
// itself must stay in upper case.
bool ContainsBonds(std::string_view line) {
    static constexpr std::string_view key = ";BONDS";
    if (line.size() < key.size())
        return false;
    for (std::size_t i = 0; i + key.size() <= line.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < key.size() && same; ++k) {
            char c = line[i + k];
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
            same = c == key[k];
        }
        if (same)
            return true;
    }
    return false;
}

bool HasEquals(std::string_view line) {
    return line.find('=') != std::string_view::npos;
}

// The element symbol of an atom line: one letter and a blank when a digit 1..9
// follows it, else the first two characters. This and the next two helpers
// serve the editions that keep vertex data only.
[[maybe_unused]] std::string ElementSymbol(std::string_view line) {
    if (line.empty())
        return std::string();
    // "C12: ..." gives "C " and "Cl3: ..." gives "Cl". The padding blank keeps a one-letter symbol
    // from matching the start of a two-letter one in the type text. A 0 does not count as a digit
    // here.
    if (line.size() >= 2 && line[1] >= '1' && line[1] <= '9')
        return std::string(1, line[0]) + " ";
    return std::string(line.substr(0, 2));
}

// " x_fact f y_fact f ic RGB(r,g,b)" from the type text; empty when the
// symbol has no type.
[[maybe_unused]] std::string ElementDescription(const std::string& types,
                                                const std::string& symbol) {
    if (symbol.empty())
        return std::string();
    const std::size_t at = types.find(symbol);
    if (at == std::string::npos)
        return std::string();
    const std::size_t eq = types.find('=', at);
    if (eq == std::string::npos)
        return std::string();
    // ReadToken takes positions counted from 1 while find counts from 0, so + 2 means the
    // character after the one found. In "H =0.5" the sign has index 2 and reading starts at
    // position 4, the "0". The same holds for the parenthesis below.
    std::size_t p = eq + 2;
    const std::string f = ReadToken(types, p);
    const std::size_t paren = types.find('(', eq);
    std::string r, g, b;
    if (paren != std::string::npos) {
        std::size_t q = paren + 2;
        r = ReadToken(types, q);
        g = ReadToken(types, q);
        b = ReadToken(types, q);
    }
    return " x_fact " + f + " y_fact " + f + " ic RGB(" + r + "," + g + "," + b + ")";
}

// The label up to its first digit 1..9 («C12» gives «C»).
[[maybe_unused]] std::string CutBeforeDigit(const std::string& label) {
    // A label that starts with such a digit becomes empty, and "C0" stays whole.
    for (std::size_t i = 0; i < label.size(); ++i)
        if (label[i] >= '1' && label[i] <= '9')
            return label.substr(0, i);
    return label;
}

} // namespace

void CountBallAndStickAtoms(ForeignReadState& st) {
    // A file that ends within these lines leaves the count at 0, for which no network is made.
    for (int k = 0; k < 5 && st.ReadLine(); ++k) {
    }
    vint count = 0;
    bool inTypes = true;
    while (st.ReadLine()) {
        if (inTypes && HasEquals(st.line))
            continue;
        // Never set back: once a line without "=" has been seen, a later line with "=" counts as
        // an atom.
        inTypes = false;
        if (ContainsBonds(st.line))
            break;
        ++count;
    }
    st.n = count;
}

bool ReadBallAndStickFile(ForeignReadState& st) {
    std::string firstBondLabel;
    std::string types;
    std::int64_t lineNo = 0;
    // Header lines 1 to 5 and the type lines.
    while (st.ReadLine()) {
        ++lineNo;
        if (lineNo == 3) {
            std::size_t p = 1;
            ReadToken(st.line, p);
            const std::string t2 = ReadToken(st.line, p);
            const std::string t3 = ReadToken(st.line, p);
            const std::string t4 = ReadToken(st.line, p);
            firstBondLabel = " c " + t2 + " " + t3 + " " + t4;
        }
        if (lineNo < 6)
            continue;
        // The line that ends this loop is already the first atom line. It stays in st.line, and
        // the atom loop must use it before reading on.
        if (!HasEquals(st.line))
            break;
        std::string typeLine = st.line;
        // "H=0.5" becomes "H =0.5", which makes a one-letter symbol two characters wide, as
        // ElementSymbol returns it. Without the blank the search for "H " would miss this line.
        if (typeLine.size() >= 2 && typeLine[1] == '=')
            typeLine.insert(1, " ");
        types += typeLine;
    }
    if (lineNo < 6)
        return true; // no atoms
    // Atom lines, the first of which is in st.line.
    std::unordered_map<std::string, std::shared_ptr<std::string>> descriptions;
    vint atom = 0;
    bool atLine = true;
    while (atLine && !ContainsBonds(st.line)) {
        // Vertices exist only for 1 to st.n, so an atom beyond the counted number fails the read
        // before vd is indexed with it.
        if (++atom > st.n) {
            st.Fail(ForeignReadState::ErrorReadingFile);
            return false;
        }
        const std::string& line = st.line;
        if (FullVertexData) {
            datav& d = *st.net->vd[atom];
            const std::size_t colon = line.find(':');
            d.id = DecodeLineEndRefs(line.substr(0, colon));
            // For "C12: 1 2 3" the colon has index 3 and reading starts at position 5, just after
            // it. Without a colon the whole line becomes the label and the position lies past the
            // end, so no coordinate text is found.
            std::size_t p = colon == std::string::npos ? line.size() + 1 : colon + 2;
            d.x = LeadingReal(ReadQuotedTokenSigned(line, p));
            d.y = LeadingReal(ReadQuotedTokenSigned(line, p));
            d.z = LeadingReal(ReadQuotedTokenSigned(line, p));
            const std::string text = ElementDescription(types, ElementSymbol(line));
            if (!text.empty()) {
                // Atoms with equal descriptions share one string, made when the text first occurs.
                // Changing it through one vertex would change it for the others too.
                auto& shared = descriptions[text];
                if (!shared)
                    shared = std::make_shared<std::string>(text);
                d.opis = shared;
            }
        }
        // `line` above refers to st.line, so everything taken from the atom must be read before
        // this call overwrites it.
        atLine = st.ReadLine();
        ++lineNo;
    }
    // Bond lines, up to the end of the file.
    bool first = true;
    while (st.ReadLine()) {
        ++lineNo;
        ++st.lineCounter;
        if (st.lineCounter % 3000 == 0)
            st.Progress();
        std::size_t p = 1;
        const std::string a = ReadToken(st.line, p);
        const std::string b = ReadToken(st.line, p);
        // Blank lines are passed over silently, while a line with a single name goes on to be
        // reported.
        if (a.empty() && b.empty())
            continue;
        vint from = 0, to = 0;
        if (FullVertexData) {
            from = VertexIndexByLabel(*st.net, a);
            to = VertexIndexByLabel(*st.net, b);
        }
        // Vertices are numbered from 1, so 0 stands for a label that was not found.
        if (from == 0 || to == 0) {
            st.s.Hooks.Report("Bond to an unknown atom in line " + IntToString(lineNo) +
                              " ignored: " + st.line);
        } else {
            AddLine(st.s, *st.net, from, to, 1, 1, 1.0, true,
                    first ? std::string_view(firstBondLabel) : std::string_view());
            first = false;
        }
    }
    // Must come after the bonds, which find their atoms by full label: once "C1" and "C2" are both
    // "C", they can no longer be told apart.
    if (FullVertexData)
        for (vint v = 1; v <= st.n; ++v)
            st.net->vd[v]->id = CutBeforeDigit(st.net->vd[v]->id);
    return true;
}

} // namespace vanzo
