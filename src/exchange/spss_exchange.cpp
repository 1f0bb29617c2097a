/*
 * Turns a network, or partitions and vectors, into SPSS syntax and starts a program on the result.
 * SendToSpss opens the syntax file and points the session's OutputFile at it for as long as the
 * writers run. The writers put out their text through Line, so they work only while that pointer
 * is set to an open file. Each data block first declares its variables and labels and then lists
 * its values one per line, so declarations and values must keep the same order. Only a file that
 * was closed without error is handed to the program.
 */
#include "exchange/spss_exchange.h"

#include "core/base/edition.h"
#include "core/files/object_file_output.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/network_walks.h"
#include "core/model/vertex_lists.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "core/text/xml_refs.h"
#include "exchange/exchange_folder.h"
#include "exchange/exchange_texts.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"
#include "platform/message_pump.h"
#include "platform/shell.h"
#include "platform/tempfile.h"
#include "platform/utf8.h"

#include <vector>

namespace vanzo {

namespace {

void Line(Session& s, std::string_view text) {
    s.OutputFile->WriteOutputLine(text);
}

// Vertex numbers index vd directly, without a shift. A network whose vd is empty or too short
// simply has no record for the vertex, and the callers fall back to a number.
bool HasRecord(const net1& net, vint v) {
    const auto at = static_cast<std::size_t>(v);
    return FullVertexData && at < net.vd.size() && net.vd[at] != nullptr;
}

// The VertexIDs of the large editions, when they fit the dimension.
const clu1* VertexIds(const Session& s, vint n) {
    return LargeEdition && s.CurrentPermutation != nullptr && s.CurrentPermutation->dimen == n
               ? s.CurrentPermutation
               : nullptr;
}

// The label is cut before it is encoded, so the limit counts the label's own text and no encoded
// reference is split. The result can therefore be longer than the limit.
std::string Label120(const std::string& label) {
    return SpssStringText(EncodeXmlRefs(Utf8Left(label, 120)));
}

// The digits a field needs for every value, at least `least`: a partition's
// missing value has more digits than the narrowest field.
int FieldWidth(std::int64_t largest, int least) {
    // The one extra position leaves room for a minus sign, since WriteSpssData passes magnitudes.
    // A largest value of 9 digits gives 10; a largest value of 500 needs only 4, so a least width
    // of 8 wins.
    return std::max(least, static_cast<int>(IntToString(largest).size()) + 1);
}

// The given object matters only for which 0; otherwise the session's list is walked and its order
// kept. With which 1 and no current cluster nothing is chosen and the result is empty.
template <class T>
std::vector<const T*> Chosen(const Session& s, const T* head, const T* given, int which) {
    std::vector<const T*> out;
    if (which == 0) {
        out.push_back(given);
        return out;
    }
    for (const T* o = head; o != nullptr; o = o->nasl)
        if (which == 2 ||
            (s.CurrentCluster != nullptr && RingContains(s.CurrentCluster->k, o->oznaka_tabele)))
            out.push_back(o);
    return out;
}

// PSPP's listing, line by line (line ends of either kind).
void ReportListing(Session& s, const std::string& listing) {
    ReportLine(s, "");
    std::size_t from = 0;
    while (from < listing.size()) {
        std::size_t end = listing.find('\n', from);
        // A last line without a line end runs to the end of the text. A closing line end adds no
        // empty line: "a\r\nb\n" is reported as "a" and "b".
        if (end == std::string::npos)
            end = listing.size();
        std::string line = listing.substr(from, end - from);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        ReportLine(s, line);
        from = end + 1;
    }
}

} // namespace

void WriteSpssBanner(Session& s) {
    // 40 characters from the first "#" to the last.
    auto boxed = [](std::string text) {
        // The frame's "#", three blanks, these 35 characters and the closing "#" make up the 40. A
        // longer text would be cut by the resize.
        text.resize(35, ' ');
        return "COMMENT   #   " + text + "#";
    };
    const std::string rule = "COMMENT   " + std::string(40, '#');
    Line(s, rule);
    Line(s, boxed("SPSS called from Vanzo"));
    Line(s, boxed("Vanzo: analysis and drawing"));
    Line(s, boxed("of large networks; objects"));
    Line(s, boxed("sent with the Tools menu"));
    Line(s, rule);
    // No banner line ends with a period, so the empty line is what parts the comments from the
    // first command.
    Line(s, "");
}

void WriteNetworkForSpss(Session& s, const net1& net) {
    const vint n = net.dimen;
    // With n1 at 0 the matrix is square over all vertices. Otherwise rows are the first mode and
    // columns the second: 5 vertices with 2 in the first mode give 2 rows and 3 columns, and
    // vertex 4 is column 2.
    const vint n1 = net.dimen2 > 0 && IsTwoModeConsistent(net) ? net.dimen2 : 0;
    const vint rows = n1 > 0 ? n1 : n;
    const vint columns = n - n1;
    const clu1* ids = VertexIds(s, n);
    auto variable = [&](vint v) {
        // The leading blank belongs to the name returned here; the label loop below cuts it off
        // again where it needs the bare name.
        return " v" + IntToString(ids != nullptr ? ids->p[static_cast<std::size_t>(v)] : v);
    };
    auto plainName = [&](vint v) {
        if (HasRecord(net, v))
            return Label120(net.vd[static_cast<std::size_t>(v)]->id);
        return ids != nullptr ? "v" + IntToString(ids->p[static_cast<std::size_t>(v)])
                              : IntToString(v);
    };
    // A row's label as a data line: encoded, not a string.
    auto caseName = [&](vint v) {
        if (HasRecord(net, v))
            return SpssDataText(
                EncodeXmlRefs(Utf8Left(net.vd[static_cast<std::size_t>(v)]->id, 120)));
        return ids != nullptr ? "v" + IntToString(ids->p[static_cast<std::size_t>(v)])
                              : IntToString(v);
    };
    // A row's values: of several lines the newest in the ring gives the
    // entry; the lines leaving the row vertex and edges count, and in a
    // two-mode network every line at a first-mode vertex.
    std::vector<double> row(static_cast<std::size_t>(columns) + 1);
    // Refills the one shared buffer for vertex i, so a row must be written out before the next
    // call. Slot 0 stays unused, which lets column c sit at index c.
    auto fillRow = [&](vint i) {
        std::fill(row.begin(), row.end(), 0.0);
        // The vertex's entry is looked up only when the network has lines; otherwise the walk is
        // given null.
        const linesp entry = net.l == nullptr ? nullptr : net.vl[static_cast<std::size_t>(i)];
        for (linesp l = FirstIncidentLineInOrder(entry, i, AnyDirection); l != nullptr;
             l = NextIncidentLineInOrder(entry, l, i, AnyDirection)) {
            const vint other = OtherEnd(l, i);
            // An arc counts in the row of the vertex it runs from. For an arc from 2 to 5, row 2
            // gets the value in column 5 and row 5 passes it over, while an edge is met from both
            // ends and fills both rows.
            const bool leaves = l->edge || (RunsFromI(net, l) ? l->i == i : l->j == i);
            if (leaves || n1 > 0)
                row[static_cast<std::size_t>(other - n1)] = l->val;
        }
    };
    if (n1 == 0) {
        Line(s, "MATRIX DATA VARIABLES=");
        for (vint v = 1; v <= n; ++v)
            Line(s, variable(v));
        // FULL announces both triangles and the diagonal, which is what the loops below write: n
        // values for each of n rows. An asymmetric network needs this, as its two triangles
        // differ.
        Line(s, " /FORMAT=FULL /CONTENTS=MAT.");
        Line(s, "BEGIN DATA");
        for (vint i = 1; i <= n; ++i) {
            fillRow(i);
            for (vint c = 1; c <= n; ++c)
                Line(s, FormatValueWithPoint(row[static_cast<std::size_t>(c)]));
        }
        Line(s, "END DATA.");
        Line(s, "FORMATS");
        for (vint v = 1; v <= n; ++v)
            Line(s, variable(v));
        Line(s, " (F20.2).");
        Line(s, "VARIABLE LABELS");
        for (vint v = 1; v <= n; ++v) {
            const std::string name = variable(v);
            Line(s, name + " \"" +
                        (HasRecord(net, v) ? plainName(v)
                                           : (ids != nullptr ? name.substr(1) : IntToString(v))) +
                        "\"");
        }
        Line(s, ".");
        return;
    }
    // A two-mode matrix is not square, so it goes out as ordinary cases, one for each first-mode
    // vertex.
    const int idWidth = FieldWidth(n, 8);
    // Each case takes one record for the label, one for the number and one for each column, so 3
    // columns give RECORDS=5. The data loop must write exactly that many lines per case, or all
    // later cases shift.
    Line(s, "DATA LIST RECORDS=" + IntToString(columns + 2) + " / caselab (A25) / caseID (F" +
                IntToString(idWidth) + ".0)");
    for (vint k = 1; k <= columns; ++k)
        Line(s, " /col" + IntToString(k) + " (F30.2)");
    Line(s, ".");
    Line(s, "VARIABLE LABELS");
    Line(s, " caselab \"Vertex label\"");
    Line(s, " caseID \"Vertex number\"");
    // Column k stands for vertex n1 + k, the same shift that fillRow uses; the two must change
    // together.
    for (vint k = 1; k <= columns; ++k)
        Line(s, " col" + IntToString(k) + " \"" + plainName(n1 + k) + "\"");
    Line(s, ".");
    Line(s, "BEGIN DATA");
    for (vint i = 1; i <= rows; ++i) {
        Line(s, caseName(i));
        Line(s, IntToString(i));
        fillRow(i);
        for (vint c = 1; c <= columns; ++c)
            Line(s, FormatValueWithPoint(row[static_cast<std::size_t>(c)]));
    }
    Line(s, "END DATA.");
}

// Chooses the objects, checks their dimensions, and only then writes the declarations and the
// data. Partitions come before vectors in each loop, and that shared order is what ties a value to
// its variable.
bool WriteSpssData(Session& s, const clu1* partitions, const vec* vectors, int which) {
    std::vector<const clu1*> parts;
    std::vector<const vec*> vecs;
    if (partitions != nullptr)
        parts = Chosen(s, s.PartitionList, partitions, which);
    if (vectors != nullptr)
        vecs = Chosen(s, s.VectorList, vectors, which);
    // For single objects a partition takes precedence, and a vector given along with it is not
    // sent.
    if (which == 0 && partitions != nullptr)
        vecs.clear();
    // The first chosen object sets the dimension the others must match. When nothing was chosen n
    // is 0, the check passes and the data block has no cases.
    vint n = !parts.empty() ? parts.front()->dimen : !vecs.empty() ? vecs.front()->dimen : 0;
    bool same = true;
    for (const clu1* p : parts)
        same = same && p->dimen == n;
    for (const vec* v : vecs)
        same = same && v->dimen == n;
    // This check has to stay ahead of the first Line call, so that a refusal leaves the output
    // untouched.
    if (!same) {
        ShowWarning(s, partitions != nullptr && vectors != nullptr
                           ? "All exported partitions and vectors must be of the same dimension!"
                       : partitions != nullptr
                           ? "All exported partitions must be of the same dimension!"
                           : "All exported vectors must be of the same dimension!");
        return false;
    }
    // Field widths that hold every value, the missing value too.
    std::int64_t largest = 0;
    // One width serves all partitions. The largest magnitude is taken, so a value of -12345678
    // counts as 8 digits and gets a field of 9.
    for (const clu1* p : parts)
        for (vint i = 1; i <= n; ++i)
            largest =
                std::max<std::int64_t>(largest, std::llabs(p->p[static_cast<std::size_t>(i)]));
    const int partWidth = FieldWidth(largest, 8);
    Line(s, "DATA LIST RECORDS=" +
                IntToString(static_cast<std::int64_t>(parts.size() + vecs.size()) + 2) +
                " / vertxlab (A25) / vertexID (F" + IntToString(FieldWidth(n, 8)) + ".0)");
    // The letters keep the kinds apart, as a partition and a vector may bear the same number: C3
    // and V3 are different variables.
    for (const clu1* p : parts)
        Line(s, " /C" + IntToString(p->oznaka_tabele) + " (F" + IntToString(partWidth) + ".0)");
    for (const vec* v : vecs)
        Line(s, " /V" + IntToString(v->oznaka_tabele) + " (F30.4)");
    Line(s, ".");
    Line(s, "VARIABLE LABELS");
    Line(s, " vertxlab \"Vertex label\"");
    Line(s, " vertexID \"Vertex number\"");
    for (const clu1* p : parts)
        Line(s, " C" + IntToString(p->oznaka_tabele) + " \"" + Label120(p->vsebina) + "\"");
    for (const vec* v : vecs)
        Line(s, " V" + IntToString(v->oznaka_tabele) + " \"" + Label120(v->vsebina) + "\"");
    Line(s, ".");
    Line(s, "BEGIN DATA");
    const net1* net = s.CurrentNetwork;
    // Partitions and vectors carry no vertex labels here, so those of the current network are
    // borrowed, but only when its dimension is n.
    const bool labels = FullVertexData && net != nullptr && net->dimen == n && !net->vd.empty();
    const clu1* ids = VertexIds(s, n);
    for (vint i = 1; i <= n; ++i) {
        if (labels && HasRecord(*net, i))
            Line(s, SpssDataText(
                        EncodeXmlRefs(Utf8Left(net->vd[static_cast<std::size_t>(i)]->id, 120))));
        else if (ids != nullptr)
            Line(s, "v" + IntToString(ids->p[static_cast<std::size_t>(i)]));
        else
            Line(s, "Vertex" + IntToString(i));
        Line(s, IntToString(i));
        for (const clu1* p : parts)
            Line(s, IntToString(p->p[static_cast<std::size_t>(i)]));
        for (const vec* v : vecs)
            Line(s, FormatValueWithPoint(v->p[static_cast<std::size_t>(i)]));
    }
    Line(s, "END DATA.");
    return true;
}

bool IsPsppProgram(const std::string& spssPath) {
    const std::string name = FileNameOf(spssPath);
    // Both tests compare the start of the file name and respect case, so "pspp" with any ending
    // other than one that makes "psppire" is accepted.
    return name.rfind("pspp", 0) == 0 && name.rfind("psppire", 0) != 0;
}

// After BeginCommand there is no early return, so EndCommandWithTime is reached whether the write,
// the check or the start fails.
bool SendToSpss(Session& s, const net1* network, const clu1* partitions, const vec* vectors,
                int which, const std::string& spssPath) {
    const std::string path = JoinPath(ExchangeFolder(s), "VanzoSPSS.sps");
    // The syntax replaces the old file only when it is complete.
    ObjectFileOutput file;
    if (!file.Open(path, false, false, 1)) {
        bool ok = true;
        ShowWarningAndFail(s, "Cannot write to file " + path, ok);
        return false;
    }
    BeginCommand(s, "SPSS called with Vanzo objects");
    ReportLine(s, " SPSS syntax file " + path + " generated.");
    // The new output is a local object, so the former pointer must be put back before this
    // function returns; otherwise the session would keep a dangling one.
    ObjectFileOutput* former = s.OutputFile;
    s.OutputFile = &file;
    WriteSpssBanner(s);
    if (network != nullptr)
        WriteNetworkForSpss(s, *network);
    bool complete = true;
    if (partitions != nullptr || vectors != nullptr)
        complete = WriteSpssData(s, partitions, vectors, which);
    s.OutputFile = former;
    // Refused objects leave the old file as it was.
    bool written = false;
    // No message is shown for refused objects, because WriteSpssData has already given its
    // warning.
    if (!complete)
        file.Abandon();
    else if (!(written = file.Close()))
        ShowWriteFailure(s, path);
    bool started = false;
    if (written && complete && !spssPath.empty()) {
        if (IsPsppProgram(spssPath)) {
            // The command-line PSPP writes its listing to its output, which
            // would reach no one: it goes into the Report.
            RunOptions options;
            options.whileWaiting = PumpMessages;
            std::string listing;
            // Any result from 0 up counts as started, so the listing reaches the Report even when
            // the result is not 0.
            started = RunAndCapture({spssPath, path}, listing, options, true) >= 0;
            if (started)
                ReportListing(s, listing);
        } else {
            started = StartProgram({spssPath, path});
        }
    }
    if (started) {
        if (network != nullptr)
            AppendLogLine(s, WriteSpssNetCode.Head("1") + IntToString(network->oznaka_tabele) +
                                 " " + spssPath);
        else
            AppendLogLine(s, WriteSpssVecParCode.Head("1") + spssPath);
    } else if (written && complete) {
        // An empty program path also ends up here, since the syntax file is complete and can still
        // be run by hand.
        DialogsOf(s).ShowMessage("Cannot run program RUNSYNTX/SPSS. Locate the program first.\nOr, "
                                 "you can run " +
                                 path + " in SPSS manually.");
    }
    EndCommandWithTime(s);
    return started;
}

} // namespace vanzo
