/*
 * Reads an MDL MOL file in two steps that must run in this order. CountMdlMolAtoms goes on to the
 * counts line and sets st.n; once st.net has that many vertices, ReadMdlMolFile reads the atom
 * lines and then the bonds, up to "M  END" or the end of the file.
 */
#include "foreign/mdl_mol_reader.h"

#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/strict_numbers.h"
#include "core/text/token_readers.h"

#include <string>

namespace vanzo {

namespace {

// Characters from..from+2 (1-based) as an integer; false when they are none.
bool FixedField(std::string_view line, std::size_t from, vint& value) {
    // Columns, not blanks, separate the fields: "100101" gives 100 from position 1 and 101 from
    // position 4.
    if (line.size() < from)
        return false;
    std::string_view field = line.substr(from - 1, 3);
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ')
        field.remove_suffix(1);
    return TryStringToInteger(field, value);
}

} // namespace

// linesRead counts the lines already read after the name; with 1, two more follow. An unreadable
// count gives 0 atoms.
void CountMdlMolAtoms(ForeignReadState& st, int linesRead) {
    for (int k = linesRead; k < 3; ++k)
        if (!st.ReadLine())
            break;
    vint n = 0;
    st.n = FixedField(st.line, 1, n) ? n : 0;
}

bool ReadMdlMolFile(ForeignReadState& st) {
    st.lineCounter = 5;
    // All atoms share this one empty description.
    const auto description = std::make_shared<std::string>();
    for (vint v = 1; v <= st.n; ++v) {
        if (!st.ReadLine()) {
            st.Fail(ForeignReadState::ErrorReadingFile);
            return false;
        }
        ++st.lineCounter;
        if (FullVertexData) {
            datav& d = *st.net->vd[v];
            std::size_t p = 1;
            d.x = LeadingReal(ReadQuotedTokenSigned(st.line, p));
            d.y = LeadingReal(ReadQuotedTokenSigned(st.line, p));
            d.z = LeadingReal(ReadQuotedTokenSigned(st.line, p));
            d.id = ReadQuotedTokenSigned(st.line, p);
            d.opis = description;
        }
    }
    while (st.ReadLine() && st.line != "M  END") {
        ++st.lineCounter;
        vint a = 0, b = 0;
        // Lines without two numbers in these columns, such as property lines, are passed over.
        if (!FixedField(st.line, 1, a) || !FixedField(st.line, 4, b))
            continue;
        if (a < 1 || a > st.n || b < 1 || b > st.n) {
            st.Fail(ForeignReadState::ErrorReadingFile, "Error in line number " +
                                                            IntToString(st.lineCounter) +
                                                            " containing text:\n" + st.line);
            return false;
        }
        // The bond type is not read; each bond becomes an edge of value 1.
        AddLine(st.s, *st.net, a, b, 1, 1, 1.0, true);
    }
    return true;
}

} // namespace vanzo
