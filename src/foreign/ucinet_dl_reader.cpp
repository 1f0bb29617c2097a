/*
 * Reads a DL matrix file in two stages: the size line comes first, so that the network can be made
 * with the right number of vertices, and the sections after it then fill that network.
 * ReadUcinetDlFile works out the relation count afresh from the size line, so st.line must still
 * hold that line when it starts. The sections may come in any order, and lines that open no known
 * section are passed over.
 */
#include "foreign/ucinet_dl_reader.h"

#include "core/text/ascii_text.h"
#include "core/text/number_text.h"
#include "core/text/strict_numbers.h"
#include "core/text/token_readers.h"
#include "core/text/xml_refs.h"
#include "foreign/matrix_rows.h"

#include <limits>
#include <string>
#include <vector>

namespace vanzo {

namespace {

// The token at 1-based position p as a positive count; 0 when it is none.
std::int64_t CountAt(std::string_view line, std::size_t p) {
    std::int64_t value = 0;
    if (!TryStringToInteger(ReadToken(line, p), value) || value < 0)
        return 0;
    return value;
}

// The token after the first `key` in the line; `otherwise` when there is none.
std::int64_t CountAfter(std::string_view upper, std::string_view key, std::int64_t otherwise) {
    const std::size_t at = upper.find(key);
    if (at == std::string_view::npos)
        return otherwise;
    // find counts from 0 and ReadToken from 1, hence the + 1: in "N=5 NM=2" the key is at 4, and 4
    // + 3 + 1 = 8 is the place of the 2.
    return CountAt(upper, at + key.size() + 1);
}

// A label line: the line whole, one pair of enclosing double quotes removed.
std::string LabelText(const ForeignReadState& st, std::string_view line) {
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
        line = line.substr(1, line.size() - 2);
    return DecodeFileText(line, !st.decode);
}

} // namespace

DlSize ReadDlSizeLine(std::string_view line) {
    const std::string upper = AsciiUpper(line);
    DlSize size;
    std::int64_t n = 0, n1 = 0, m = 1;
    if (StartsWith(upper, "N=")) {
        n = CountAt(upper, 3);
        m = CountAfter(upper, "NM=", 1);
    } else if (StartsWith(upper, "NR=")) {
        // "NR=3 NC=4" gives n1 = 3 and n = 7: both modes are numbered in one run, rows first.
        n1 = CountAt(upper, 4);
        const std::size_t nc = upper.find("NC=", 3);
        const std::int64_t columns = nc == std::string::npos ? 0 : CountAt(upper, nc + 4);
        // Both counts may be as large as a number can be: checked before adding.
        n = n1 > 0 && columns > 0 && columns <= std::numeric_limits<std::int64_t>::max() - n1
                ? n1 + columns
                : 0;
        m = CountAfter(upper, "NM=", 1);
    } else if (StartsWith(upper, "DIM")) {
        std::size_t p = 4;
        std::int64_t a = 0, b = 0, c = 0;
        // The two numbers must agree: "DIM 4 5" leaves a = 0 and so gives no size. ReadToken moves
        // p on, so for "DIM 4 4" the third token is empty and m is 1.
        if (!TryStringToInteger(ReadToken(upper, p), a) ||
            !TryStringToInteger(ReadToken(upper, p), b) || a != b)
            a = 0;
        n = a > 0 ? a : 0;
        const std::string third = ReadToken(upper, p);
        m = TryStringToInteger(third, c) ? c : 1;
    }
    // A refused line returns the untouched DlSize, whose n = 0 tells the caller so; an unreadable
    // or zero NM= is refused too.
    if (n <= 0 || n > std::numeric_limits<vint>::max() || m <= 0 ||
        m > std::numeric_limits<std::int32_t>::max())
        return size;
    size.n = static_cast<vint>(n);
    size.n1 = static_cast<vint>(n1);
    size.relations = static_cast<std::int32_t>(m);
    return size;
}

bool CountUcinetDl(ForeignReadState& st) {
    st.ReadLine();
    const DlSize size = ReadDlSizeLine(st.line);
    st.n = size.n;
    st.n1 = size.n1;
    if (st.n <= 0)
        return false;
    // Every matrix entry takes at least one character of the file.
    const double rows = static_cast<double>(st.n1 > 0 ? st.n1 : st.n);
    // Worked in double, where the product of two large counts cannot overflow. NR=3 NC=4 needs at
    // least 3 * 4 = 12 bytes, one relation being counted; a negative fileBytes skips the test.
    const double columns = static_cast<double>(st.n - st.n1);
    if (st.fileBytes >= 0 && rows * columns > static_cast<double>(st.fileBytes)) {
        st.Fail(ForeignReadState::ErrorReadingFile);
        return false;
    }
    return true;
}

bool ReadUcinetDlFile(ForeignReadState& st) {
    net1& net = *st.net;
    net.vsebina = IntToString(net.oznaka_tabele) + ". " + st.fileName +
                  (st.n1 > 0 ? " [2-Mode]" : "") + " (" + IntToString(st.n) + ")";
    const std::int32_t m = ReadDlSizeLine(st.line).relations;
    auto next = [&]() {
        if (!st.ReadLine())
            return false;
        ++st.lineCounter;
        if (st.lineCounter % 3000 == 0)
            st.Progress();
        return true;
    };
    auto vertexLabels = [&](vint from, vint to) {
        for (vint v = from; v <= to; ++v) {
            if (!next())
                return;
            // The line is consumed even without vertex records, so that a label is not taken for a
            // section heading.
            if (FullVertexData)
                net.vd[v]->id = LabelText(st, st.line);
        }
    };
    while (!st.failed && next()) {
        const std::string upper = AsciiUpper(st.line);
        // Tested before plain LABELS, which "LABELS 3" would match as well.
        if (StartsWith(upper, "LEVEL LABELS:") || StartsWith(upper, "LABELS 3")) {
            // Each label goes before the ones read earlier; joined once at
            // the end, as prepending each would copy the text every time.
            std::vector<std::string> labels;
            for (std::int32_t r = 1; r <= m && next(); ++r)
                labels.push_back("*" + IntToString(r) + "* \"" + LabelText(st, st.line) + "\" ");
            net.mulnet = JoinNewestFirst(labels) + net.mulnet;
        } else if (StartsWith(upper, "ROW LABELS:")) {
            // In a one-mode file n1 is 0 and this reads nothing; the column labels then name all
            // vertices, 1 to n.
            vertexLabels(1, st.n1);
        } else if (StartsWith(upper, "COLUMN LABELS:") || StartsWith(upper, "LABELS")) {
            vertexLabels(st.n1 + 1, st.n);
        } else if (StartsWith(upper, "DATA:")) {
            for (std::int32_t r = 1; r <= m; ++r) {
                // Fetches the first line of each matrix; a file ending here holds fewer matrices
                // than its size line gives.
                if (!next()) {
                    st.Fail("Error in matrix definition!");
                    return false;
                }
                if (!ReadMatrixRows(st, r, {}))
                    return false;
            }
        }
    }
    return !st.failed;
}

} // namespace vanzo
