/*
 * Writes partitions, vectors and a network as text tables, one line of text per row, and appends a
 * log line for the export. One format code runs through everything: its units digit picks the
 * delimiter, and a value below 10 selects UTF-8. Both writers complete the file name, open the
 * file, build each row as one string, close the file and log only after a successful close. Row
 * labels come from the network or from vertex IDs, depending on the edition, and user text is
 * encoded before it is quoted.
 */
#include "exchange/delimited_exchange.h"

#include "core/base/edition.h"
#include "core/files/object_file_output.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/network_walks.h"
#include "core/model/vertex_lists.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "core/text/xml_refs.h"
#include "exchange/exchange_texts.h"
#include "platform/utf8.h"

#include <vector>

namespace vanzo {

namespace {

// Looks just at the fourth character from the end: "net.csv" stays as it is, while "data.json"
// becomes "data.json.txt".
std::string WithTxt(const std::string& name) {
    if (name.size() >= 4 && name[name.size() - 4] == '.')
        return name;
    return name + ".txt";
}

// A text from the user as the file holds it: encoded in an 8-bit file.
std::string FileText(const std::string& text, bool utf8) {
    return utf8 ? text : EncodeXmlRefs(text);
}

// Drops everything up to the first blank, so "3. Degree in net" gives "Degree in net"; a title
// without a blank is kept whole.
std::string TitleAfterNumber(const std::string& title) {
    const std::size_t blank = title.find(' ');
    return blank == std::string::npos ? title : title.substr(blank + 1);
}

// Gathers pointers without taking ownership, in list order rather than in the order of the
// cluster's numbers. A missing current object adds nothing, so the result can be empty.
template <class T>
void Collect(const Session& s, T* head, T* current, int selection, std::vector<const T*>& out) {
    if (selection == 0) {
        if (current != nullptr)
            out.push_back(current);
        return;
    }
    for (const T* o = head; o != nullptr; o = o->nasl)
        if (selection < 0 ||
            (s.CurrentCluster != nullptr && RingContains(s.CurrentCluster->k, o->oznaka_tabele)))
            out.push_back(o);
}

// Null outside the large editions, and in them when no permutation is current, so callers must
// test the result.
const clu1* VertexIds(const Session& s) {
    return LargeEdition ? s.CurrentPermutation : nullptr;
}

// The label of vertex v as a cell: the network's label in the standard
// edition, "v" and the VertexID in the large ones, else the number.
std::string VertexCell(const Session& s, const net1* net, vint v, bool utf8, char d) {
    if (FullVertexData) {
        // The table can have more rows than the network has vertices, since the longest partition
        // or vector sets its length; the surplus rows get an empty label.
        if (net == nullptr || v > net->dimen)
            return "";
        const auto at = static_cast<std::size_t>(v);
        if (at < net->vd.size() && net->vd[at] != nullptr)
            return DelimitedCell(FileText(net->vd[at]->id, utf8), d);
        return IntToString(v);
    }
    const clu1* ids = VertexIds(s);
    if (ids == nullptr || v > ids->dimen)
        return "";
    return "v" + IntToString(ids->p[static_cast<std::size_t>(v)]);
}

// The byte-order mark is dropped for 8-bit codes even when it is asked for. A failure is shown
// here, so the callers just return false.
bool OpenDelimited(Session& s, ObjectFileOutput& out, const std::string& name, int code,
                   bool withBom) {
    if (out.Open(name, code < 10, code < 10 && withBom, 1000))
        return true;
    ShowWriteFailure(s, name);
    return false;
}

} // namespace

// The remainder drops the encoding part, so 3 and 13 both give a comma; digits without a case of
// their own, 1 included, give TAB.
char DelimiterOfCode(int code) {
    switch (code % 10) {
    case 2:
        return ';';
    case 3:
        return ',';
    case 4:
        return ' ';
    default:
        return '\t';
    }
}

std::string_view DelimiterName(int delimiter) {
    static constexpr std::string_view Names[] = {"Tab       ", "Semicolon ", "Comma     ",
                                                 "Space     "};
    return delimiter >= 1 && delimiter <= 4 ? Names[delimiter - 1] : std::string_view();
}

// With 8-bit files and AsciiDelimiter 2 the code is 12, which DelimiterOfCode turns into ";" and
// the writers' comparison with 10 into 8-bit text.
int DelimitedFormatCode(const Session& s) {
    return s.Options.SaveUnicode ? s.Utf8Delimiter : 10 + s.AsciiDelimiter;
}

bool WriteDelimitedPartitionsVectors(Session& s, std::string& fileName, int selection, int kinds,
                                     int header, int code, bool withBom) {
    // The name is completed before it is opened, shown and logged, so all three agree, and the
    // caller gets it back through the reference.
    fileName = WithTxt(fileName);
    ObjectFileOutput out;
    if (!OpenDelimited(s, out, fileName, code, withBom))
        return false;
    // Comes after the open, so the early return above needs no EndCommandWithTime.
    BeginCommand(s, "Saving Partition(s)/Vector(s) to tab delimited file   ---    " + fileName);
    const bool utf8 = code < 10;
    const char d = DelimiterOfCode(code);
    std::vector<const clu1*> parts;
    std::vector<const vec*> vecs;
    if (kinds != 2)
        Collect(s, s.PartitionList, s.CurrentPartition, selection, parts);
    if (kinds != 1)
        Collect(s, s.VectorList, s.CurrentVector, selection, vecs);
    // The longest object sets the number of rows; with nothing collected it stays 0 and the file
    // holds just the heading line.
    vint rows = 0;
    for (const clu1* p : parts)
        rows = std::max(rows, p->dimen);
    for (const vec* v : vecs)
        rows = std::max(rows, v->dimen);
    const bool withLabel = FullVertexData ? s.CurrentNetwork != nullptr : VertexIds(s) != nullptr;
    std::string line = "Number";
    if (withLabel)
        line += std::string(1, d) + (FullVertexData ? "Label" : "VertexID");
    // With header 1, partition 12 is headed C12; another value takes the title. The title is cut
    // before it is encoded, so the cut cannot split a character reference.
    auto head = [&](char kind, std::int32_t number, const std::string& title) {
        line += d;
        if (header == 1)
            line += kind + IntToString(number);
        else
            line += QuotedDelimitedCell(
                FileText(std::string(Utf8Left(TitleAfterNumber(title), 100)), utf8));
    };
    for (const clu1* p : parts)
        head('C', p->oznaka_tabele, p->vsebina);
    for (const vec* v : vecs)
        head('V', v->oznaka_tabele, v->vsebina);
    out.WriteOutputLine(line);
    for (vint j = 1; j <= rows; ++j) {
        line = IntToString(j);
        if (withLabel)
            line += d + VertexCell(s, s.CurrentNetwork, j, utf8, d);
        for (const clu1* p : parts) {
            // The delimiter goes out before the length test, so an object that has run out of
            // vertices leaves an empty cell and later columns keep their place. With ";" and no
            // label column, row 3 of a 2-vertex partition and a 3-vertex vector starts "3;;".
            line += d;
            if (j <= p->dimen)
                line += IntToString(p->p[static_cast<std::size_t>(j)]);
        }
        for (const vec* v : vecs) {
            line += d;
            if (j <= v->dimen)
                line += FormatValueCopy(v->p[static_cast<std::size_t>(j)]);
        }
        out.WriteOutputLine(line);
    }
    const bool ok = out.Close();
    if (!ok)
        ShowWriteFailure(s, fileName);
    EndCommandWithTime(s);
    // An export by cluster (selection above 0) leaves no log line.
    if (ok && selection <= 0) {
        const CommandCode& logged =
            s.CurrentPartition != nullptr ? WTabCluVecCode : WTabCluVecVCode;
        const std::string number =
            IntToString(s.CurrentPartition != nullptr ? s.CurrentPartition->oznaka_tabele
                        : s.CurrentVector != nullptr  ? s.CurrentVector->oznaka_tabele
                                                      : 0);
        // The numbers after the file name stand in the order in which RunWriteDelimitedObjects
        // reads its values. The current partition under its title, in 8-bit text with ";", gives 0
        // 1 2 12 0.
        AppendLogLine(s, logged.Head(number) + "\"" + fileName + "\" " + IntToString(selection) +
                             " " + IntToString(kinds) + " " + IntToString(header) + " " +
                             IntToString(code) + " " + (withBom ? "1" : "0"));
    }
    return ok;
}

bool WriteDelimitedNetwork(Session& s, const net1& net, std::string& fileName, int code,
                           bool withBom) {
    fileName = WithTxt(fileName);
    ObjectFileOutput out;
    if (!OpenDelimited(s, out, fileName, code, withBom))
        return false;
    BeginCommand(s, "Saving Network to tab delimited file   ---    " + fileName);
    const bool utf8 = code < 10;
    const char d = DelimiterOfCode(code);
    const vint n = net.dimen;
    // The size of the first mode, or 0 for a table of all vertices by all vertices. With n = 5 and
    // n1 = 2 there are 2 rows, and the columns are vertices 3 to 5.
    const vint n1 = net.dimen2 > 0 && IsTwoModeConsistent(net) ? net.dimen2 : 0;
    const vint rows = n1 > 0 ? n1 : n;
    // The IDs are used just when their count equals the network's, which also keeps the index in
    // label within them.
    const clu1* ids = VertexIds(s) != nullptr && VertexIds(s)->dimen == n ? VertexIds(s) : nullptr;
    auto label = [&](vint v) {
        const auto at = static_cast<std::size_t>(v);
        if (FullVertexData && at < net.vd.size() && net.vd[at] != nullptr)
            return DelimitedCell(FileText(net.vd[at]->id, utf8), d);
        if (ids != nullptr)
            return "v" + IntToString(ids->p[at]);
        return IntToString(v);
    };
    std::string line;
    // Each column label follows a delimiter, which leaves the first cell empty above the row
    // labels.
    for (vint v = n1 + 1; v <= n; ++v)
        line += d + label(v);
    out.WriteOutputLine(line);
    // Sums of the lines from each row vertex: an arc in its tail's row, an
    // edge in both rows, a loop once; in a two-mode network every line in
    // its first-mode end's row. One row at a time.
    std::vector<double> row(static_cast<std::size_t>(n - n1) + 1);
    for (vint r = 1; r <= rows; ++r) {
        std::fill(row.begin(), row.end(), 0.0);
        const linesp entry = net.l == nullptr ? nullptr : net.vl[static_cast<std::size_t>(r)];
        for (linesp l = FirstIncidentLineInOrder(entry, r, AnyDirection); l != nullptr;
             l = NextIncidentLineInOrder(entry, l, r, AnyDirection)) {
            // In a one-mode network an arc is skipped in its head's row. A two-mode network
            // ignores direction, or an arc from a column vertex to a row vertex would be lost:
            // with n1 = 2, the arc from 4 to 1 is added in row 1 at index 4 - 2 = 2.
            const bool leaves = l->edge || (RunsFromI(net, l) ? l->i == r : l->j == r);
            if (leaves || n1 > 0)
                row[static_cast<std::size_t>(OtherEnd(l, r) - n1)] += l->val;
        }
        line = label(r);
        for (vint c = 1; c <= n - n1; ++c)
            line += d + FormatValueCopy(row[static_cast<std::size_t>(c)]);
        out.WriteOutputLine(line);
    }
    const bool ok = out.Close();
    if (!ok)
        ShowWriteFailure(s, fileName);
    EndCommandWithTime(s);
    if (ok)
        AppendLogLine(s, WTabNetCode.Head(IntToString(net.oznaka_tabele)) + "\"" + fileName +
                             "\" " + IntToString(code) + " " + (withBom ? "1" : "0") + " (" +
                             IntToString(n) + ")");
    return ok;
}

} // namespace vanzo
