/*
 * Saves one network as text in any of the formats of one table, whose row number is the format
 * number. WriteNetworkFile checks that number, opens a new file or goes on in the caller's open
 * output, and lets a NetworkWriter do the rest. The writer first fixes the vertex counts and
 * column widths that its section methods share, then either passes the network to a foreign-format
 * writer or writes the vertices followed by the lines as pairs, lists or matrices. Text collects
 * in the output's buffer, and EndLine finishes each row. The lines are reached either through the
 * network's ring of all lines or through each vertex's own incident lines.
 */
#include "networkfiles/network_file_writer.h"

#include "core/frame/command_frame.h"
#include "core/text/size_text.h"
#include "foreign/gedcom_writer.h"
#include "foreign/graphml_writer.h"
#include "foreign/ketra_writer.h"
#include "foreign/ucinet_dl_writer.h"
#include "platform/clock.h"

#include "core/files/file_name_extension.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/text/line_value_text.h"
#include "core/text/number_text.h"
#include "core/text/text_helpers.h"
#include "core/text/xml_refs.h"
#include "platform/message_pump.h"
#include "platform/utf8.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace vanzo {

namespace {

// One row of the format table: description and pattern feed the save dialog's filter, and
// extension is the default for a name that has none.
struct FormatInfo {
    const char* description;
    const char* pattern;
    const char* extension;
    bool written; // by this writer
};

// The row index is the format number used by the save dialog and the WN log line, so rows must
// stay in the order of the Format constants. The compiler accepts too few rows and leaves null
// pointers in the rest, which NetworkSaveFilter would then append.
constexpr FormatInfo Formats[NetworkFileFormatCount] = {
    {"Vanzo Arcs/Edges (*.net)", "*.net", ".net", true},
    {"Vanzo ArcsList/EdgesList (*.net)", "*.net", ".net", true},
    {"Ketra (*.ktr)", "*.ktr", ".ktr", true},
    {"Vanzo ArcsList/EdgesList (min)(*.net)", "*.net", ".net", true},
    {"Vanzo Valued Matrix (*.mat)", "*.mat", ".mat", true},
    {"Vanzo Binary Matrix (*.mat)", "*.mat", ".mat", true},
    {"Ball and Stick files (*.bs)", "*.bs", ".bs", true},
    {"UCINET DL files (*.dat)", "*.dat", ".dat", true},
    {"GraphML (min) (*.xml)", "*.xml", ".xml", true},
    {"GraphML (complete) (*.xml)", "*.xml", ".xml", true},
    {"Ore to GEDCOM (*.ged)", "*.ged", ".ged", true},
};

// The widest vertex numbers in pairs: those of networks of up to 10,000 vertices.
constexpr int MaxPairWidth = 6;

// Formats for which WriteNetworkFile opens a new file without UTF-8, whatever SaveUnicode says.
// The own formats and UCINET DL follow the setting.
bool IsOwnEightBitOnly(int format) {
    return format == FormatKetra || format == FormatBallAndStick || format == FormatGraphMLMin ||
           format == FormatGraphMLComplete || format == FormatGedcom;
}

// Divides by ten until one digit is left: 250 becomes 25, then 2, which gives 3. Zero counts as
// one digit.
int DecimalDigits(std::int64_t n) {
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

// Writes v right-aligned in width characters at out (room for width and 20
// characters); returns the position after it.
char* PutInt(char* out, std::int64_t v, int width) {
    char buf[24];
    const char* end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    const int length = static_cast<int>(end - buf);
    for (int k = length; k < width; ++k)
        *out++ = ' ';
    std::memcpy(out, buf, static_cast<std::size_t>(length));
    return out + length;
}

// Appends v right-aligned in width characters.
void AppendInt(std::string& out, std::int64_t v, int width) {
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    const int length = static_cast<int>(end - buf);
    if (length < width)
        out.append(static_cast<std::size_t>(width - length), ' ');
    out.append(buf, end);
}

// Appends RealToString (v, width, decimals) with at least one blank before
// it: a number as wide as its field would otherwise run into the one before
// and the file could not be read back.
void AppendReal(std::string& out, double v, int width, int decimals) {
    const std::size_t at = out.size();
    AppendRealText(out, v, width, decimals);
    // 12345.6789 with width 10 and 4 decimals fills its field completely, so a blank goes in
    // front. With width 0 nothing is inserted.
    if (width > 0 && out.size() > at && out[at] != ' ')
        out.insert(at, 1, ' ');
}

// A valued matrix entry: RealToString (v, 15, 3) with a blank before it. A
// value that this would write as zero (0.0004, 1e-5) is written in its
// shortest exact form without exponent instead, so that it reads back as the nonzero value it
// is; every other value keeps its three decimals.
void AppendMatrixValue(std::string& out, double v) {
    const std::string text = RealToString(v, 15, 3);
    // Looks for a nonzero digit in the rounded text: 0.0006 gives 0.001 and stays rounded, 0.0004
    // gives 0.000 and goes on to the exact form. Zero and non-finite values have no exact form to
    // gain and leave here too.
    if (v == 0 || !std::isfinite(v) || text.find_first_of("123456789") != std::string::npos) {
        AppendReal(out, v, 15, 3);
        return;
    }
    char buf[400]; // room for the smallest subnormal in fixed form
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    const std::size_t length = static_cast<std::size_t>(end - buf);
    // Pads to the same 15 columns: 0.0004 has 6 characters and gets 9 blanks. A longer number
    // still gets one blank to part it from its neighbour.
    out.append(length < 15 ? 15 - length : 1, ' ');
    out.append(buf, end);
}

// The quote for a label: the double quote, or, when the label holds one, the
// first of a few other quote characters it does not hold, so that reading the
// file gives the label back unchanged.
char QuoteFor(std::string_view label) {
    for (char q : {'"', '\'', '`', '|', '~', '^', '#', '!'})
        if (label.find(q) == std::string_view::npos)
            return q;
    return '"';
}

// Writes one network once. It keeps references to the session, network, settings and output, so
// these must outlive it. Write sets the counts and widths, and the section methods rely on them.
class NetworkWriter {
public:
    NetworkWriter(Session& s, const net1& net, int format, const NetworkFileSettings& settings,
                  ObjectFileOutput& out, std::string fileName)
        : s_(s), net_(net), labels_(net.mulnet), format_(format), settings_(settings), out_(out),
          fileName_(std::move(fileName)), start_(std::chrono::steady_clock::now()),
          lastProgress_(start_) {}

    void Write();

private:
    std::string UserText(std::string_view text) const {
        return EncodeFileText(text, out_.TextFileUtf8);
    }
    void Progress();
    void VertexSection();
    void Pairs();
    void PairLine(const lines* line);
    void Lists(bool edges, const std::set<std::int32_t>& relations);
    void Matrices(const std::set<std::int32_t>& relations);
    bool WriteForeign();

    Session& s_;
    const net1& net_;
    RelationLabels labels_;
    int format_;
    const NetworkFileSettings& settings_;
    ObjectFileOutput& out_;
    std::string fileName_; // as written, with its extension
    // Declared in this order because lastProgress_ is initialised from start_.
    std::chrono::steady_clock::time_point start_, lastProgress_;
    // May wrap around: 2^32 is a multiple of 4,096, so the rhythm in Progress stays the same.
    std::uint32_t progressCalls_ = 0;
    vint n_ = 0;
    // Size of the first mode, or 0 when the network is written as one-mode.
    vint n1_ = 0;
    // Includes one leading blank, so headers and lists use width_ - 1. The value 1 means no
    // padding at all.
    int width_ = 1;     // W
    int pairWidth_ = 0; // the width of vertex numbers in pairs
};

void NetworkWriter::Progress() {
    // The clock is read every 4,096 lines: reading it for every line cost as
    // much as formatting the line.
    if ((++progressCalls_ & 4095) != 0)
        return;
    PassMessagesWhenDue();
    const auto now = std::chrono::steady_clock::now();
    // lastProgress_ starts at construction, so a save that takes less than ten seconds reports
    // nothing.
    if (now - lastProgress_ <= std::chrono::seconds(10))
        return;
    const std::string elapsed = s_.Hooks.Elapsed();
    s_.Hooks.Report(" Saving... Time spent: " + std::string(Utf8Left(elapsed, 50)));
    lastProgress_ = now;
}

// Writes the header and, if labels are saved, a row for each vertex. Everything is appended to the
// output's buffer through b, so each row must be closed with EndLine before the next begins.
void NetworkWriter::VertexSection() {
    std::string& b = out_.Buffer();
    b += "*Vertices ";
    AppendInt(b, n_, width_ - 1);
    // A second number marks a two-mode network. The reader takes a missing one as 0, meaning
    // one-mode.
    if (n1_ > 0) {
        b += ' ';
        AppendInt(b, n1_, width_ - 1);
    }
    out_.EndLine();
    // The header is enough for the reader, which makes all vertices from the count and only fills
    // them in from vertex rows.
    if (!settings_.ReadSaveVertexLabels)
        return;
    if (!FullVertexData) {
        // Without vertex records the labels come from the current permutation, if its size fits:
        // p[3] = 17 gives the row "3 v17". Otherwise the header stands alone.
        const clu1* ids = s_.CurrentPermutation;
        if (ids == nullptr || ids->dimen != n_)
            return;
        for (vint i = 1; i <= n_; ++i) {
            AppendInt(b, i, 0);
            b += " v";
            AppendInt(b, ids->p[i], 0);
            out_.EndLine();
        }
        return;
    }
    // Also decides about descriptions, which are written only behind coordinates.
    const bool coordinates = format_ != FormatListsMinimal && settings_.SaveVertexCoordinates;
    const datav* previous = nullptr;
    for (vint i = 1; i <= n_; ++i) {
        Progress();
        const datav* d = net_.vd.empty() ? nullptr : net_.vd[i].get();
        if (d == nullptr) {
            const int w = format_ == FormatListsMinimal ? width_ : 7;
            AppendInt(b, i, w);
            if (format_ == FormatListsMinimal)
                b += ' ';
            AppendInt(b, i, w);
            if (format_ != FormatListsMinimal)
                b += " 0.0 0.0 ";
            out_.EndLine();
            // Ends a run of equal descriptions, so the next vertex writes its own again.
            previous = nullptr;
            continue;
        }
        const std::string label = UserText(d->id);
        const char quote = QuoteFor(label);
        AppendInt(b, i, width_);
        b += ' ';
        b += quote;
        b += label;
        b += quote;
        if (coordinates) {
            // Counts characters, not bytes, so that labels with multi-byte letters still line up.
            // A label of 10 characters gets 25 blanks; one of 35 or more gets none and relies on
            // the blank AppendReal guarantees.
            const std::size_t length = Utf8Length(label);
            if (length <= 34)
                b.append(35 - length, ' ');
            AppendReal(b, d->x, 10, 4);
            AppendReal(b, d->y, 10, 4);
            AppendReal(b, d->z, 10, 4);
            WriteVertexExtraCoordinates(out_, *d);
            if (d->opis != nullptr) {
                // A description equal to that of the vertex just before is left out unless
                // SaveCompleteVertexDescription is set. Comparing the pointers first spares the
                // text comparison when both vertices share one string.
                const bool same = previous != nullptr && previous->opis != nullptr &&
                                  (previous->opis == d->opis || *previous->opis == *d->opis);
                if (i == 1 || settings_.SaveCompleteVertexDescription || !same)
                    b += *d->opis;
            }
        }
        out_.EndLine();
        previous = d;
    }
}

void NetworkWriter::PairLine(const lines* line) {
    Progress();
    std::string& b = out_.Buffer();
    vint from = line->i, to = line->j;
    // An edge is written with its ends as stored; for an arc, LineEnds supplies the ends in place
    // of i and j.
    if (!line->edge)
        LineEnds(net_, line, from, to);
    // The numbers are written in place and appended at once: appending each
    // piece cost more than formatting it.
    char text[2 * (MaxPairWidth + 24) + LineValueTextMax];
    // text has MaxPairWidth + 24 characters for each number: pairWidth_ is at most 6 and a 64-bit
    // number has at most 20 characters, so the number and the blank after it fit. Raising the
    // padding limit in Write means raising MaxPairWidth too.
    char* at = PutInt(text, from, pairWidth_);
    *at++ = ' ';
    at = PutInt(at, to, pairWidth_);
    *at++ = ' ';
    at = PutLineValueText(at, line->val);
    b.append(text, at);
    if (FullVertexData) {
        const linelab* label = LineLabel(line);
        // The emptiness check is needed because the first character of op is dropped below, and
        // substr(1) on an empty text would throw.
        if (label != nullptr && !label->op.empty()) {
            b += ' ';
            std::string_view text = std::string_view(label->op).substr(1);
            b += EncodeFileText(text, out_.TextFileUtf8);
        }
    }
    out_.EndLine();
}

// Every arc of every relation, then every edge, each relation in turn and
// the lines of a relation in the order they were made; one walk of the ring
// of all lines.
void NetworkWriter::Pairs() {
    // The lines form a ring, so a walk starts here and ends when it comes back. Write has already
    // returned for a network without lines, so there is at least one.
    const lines* first = net_.l->nextl;
    // Most networks hold one kind of lines of one relation: written as walked.
    bool single = true;
    const lines* line = first;
    do {
        // Stops at the first line that differs in kind or relation. When none does, the lines need
        // no grouping and no extra memory.
        if (line->edge != first->edge || line->nnum != first->nnum) {
            single = false;
            break;
        }
        line = line->nextl;
    } while (line != first);
    if (single) {
        out_.WriteOutputText(first->edge ? "*Edges" : "*Arcs");
        WriteRelationHeader(out_, labels_, first->nnum);
        line = first;
        do {
            PairLine(line);
            line = line->nextl;
        } while (line != first);
        return;
    }
    // The map yields relations in ascending order, and the vectors keep ring order within each.
    // For an edge of relation 1, an arc of 2 and an arc of 1, the file gets arcs 1, arcs 2, then
    // edges 1.
    std::map<std::int32_t, std::vector<const lines*>> groups[2]; // arcs, edges
    line = first;
    do {
        groups[line->edge ? 1 : 0][line->nnum].push_back(line);
        line = line->nextl;
    } while (line != first);
    for (int kind = 0; kind < 2; ++kind)
        for (const auto& [r, members] : groups[kind]) {
            out_.WriteOutputText(kind == 0 ? "*Arcs" : "*Edges");
            WriteRelationHeader(out_, labels_, r);
            for (const lines* member : members)
                PairLine(member);
        }
}

// Writes, for each relation, rows of a vertex followed by its neighbours; line values and line
// labels are not written. All vertices are walked again for every relation, so the time grows with
// the number of relations.
void NetworkWriter::Lists(bool edges, const std::set<std::int32_t>& relations) {
    const int w = width_ - 1;
    std::string listLine;
    for (std::int32_t r : relations) {
        bool headerWritten = false;
        for (vint i = 1; i <= n_; ++i) {
            Progress();
            const linesp entry = net_.vl[i];
            listLine.clear();
            AppendInt(listLine, i, w);
            int heads = 0;
            for (linesp line = FirstIncidentLineInOrder(entry, i, AnyDirection); line != nullptr;
                 line = NextIncidentLineInOrder(entry, line, i, AnyDirection)) {
                if (line->edge == edges && line->nnum == r) {
                    vint other = 0;
                    if (edges) {
                        // An edge is met from both its ends and taken only at i, so it appears
                        // once: the edge 3-7 stored with i = 3 is in the row of 3, not of 7.
                        if (line->i == i)
                            other = line->j;
                    } else if ((line->i == i && RunsFromI(net_, line)) ||
                               (line->j == i && !RunsFromI(net_, line))) {
                        // An arc goes in the row of the vertex it starts from. One stored as i =
                        // 3, j = 7 that does not run from i is listed under 7 with 3 as neighbour.
                        other = OtherEnd(line, i);
                    }
                    // Vertex numbers start at 1, so 0 means that the line does not belong in this
                    // row.
                    if (other != 0) {
                        if (!headerWritten) {
                            out_.WriteOutputText(edges ? "*Edgeslist" : "*Arcslist");
                            WriteRelationHeader(out_, labels_, r);
                            headerWritten = true;
                        }
                        listLine += ' ';
                        AppendInt(listLine, other, w);
                        ++heads;
                    }
                }
                // A long row is split: the next one repeats the vertex number and goes on with
                // further neighbours. heads returns to 0 so that a row with nothing but the
                // repeated number is not written at the end.
                if (listLine.size() > 240) {
                    out_.WriteOutputLine(listLine);
                    listLine.clear();
                    AppendInt(listLine, i, w);
                    heads = 0;
                }
            }
            if (heads > 0)
                out_.WriteOutputLine(listLine);
        }
    }
}

// Writes one full matrix per relation. A two-mode network of 100 vertices with 30 in the first
// mode gives 30 rows and 70 columns; a one-mode network gives a square.
void NetworkWriter::Matrices(const std::set<std::int32_t>& relations) {
    const vint rows = n1_ > 0 ? n1_ : n_;
    const vint columns = n_ - n1_;
    // Element 0 stays unused, so columns count from 1 like vertices: with n1_ = 30, vertex 45 is
    // column 15.
    std::vector<double> row(static_cast<std::size_t>(columns) + 1);
    for (std::int32_t r : relations) {
        out_.WriteOutputText("*Matrix");
        WriteRelationHeader(out_, labels_, r);
        for (vint i = 1; i <= rows; ++i) {
            // The vector is reused, so values of the row before must be cleared.
            std::fill(row.begin(), row.end(), 0.0);
            const linesp entry = net_.vl[i];
            for (linesp line = FirstIncidentLineInOrder(entry, i, AnyDirection); line != nullptr;
                 line = NextIncidentLineInOrder(entry, line, i, AnyDirection)) {
                if (line->nnum != r)
                    continue;
                // An arc fills only the cell of its start row, while an edge passes this test or
                // the next at either end and so fills both cells of a one-mode matrix. Values are
                // assigned, not added: of several lines between the same two vertices, the last
                // one walked counts.
                if (line->i == i && (RunsFromI(net_, line) || line->edge))
                    row[static_cast<std::size_t>(line->j - n1_)] = line->val;
                if (line->j == i && (!RunsFromI(net_, line) || line->edge))
                    row[static_cast<std::size_t>(line->i - n1_)] = line->val;
            }
            std::string& b = out_.Buffer();
            for (vint c = 1; c <= columns; ++c) {
                const double v = row[static_cast<std::size_t>(c)];
                // The binary form turns any nonzero value into 1, so a line with value 0 looks the
                // same as no line.
                if (format_ == FormatValuedMatrix)
                    AppendMatrixValue(b, v);
                else
                    b += v != 0 ? "1 " : "0 ";
            }
            out_.EndLine();
        }
    }
}

// The foreign formats; false for the own ones.
bool NetworkWriter::WriteForeign() {
    // The foreign writers know only this callback and the encoding flag; their text still ends up
    // in out_.
    ForeignOutput out{[this](std::string_view text) { out_.WriteOutputText(text); },
                      out_.TextFileUtf8};
    const clu1* ids = s_.CurrentPermutation;
    switch (format_) {
    case FormatKetra:
        WriteKetraFile(out, net_);
        return true;
    case FormatBallAndStick:
        WriteBallAndStickFile(out, net_, fileName_);
        return true;
    case FormatUcinetDl:
        WriteUcinetDlFile(out, net_, n1_, ids);
        return true;
    case FormatGraphMLMin:
    case FormatGraphMLComplete: {
        GraphMLOptions options;
        options.complete = format_ == FormatGraphMLComplete;
        options.defaults = settings_.GraphMLDefaults;
        options.vertexIds = ids;
        // A clock set in the session takes the place of the system time.
        options.now = s_.clock != nullptr ? s_.clock->Now() : std::chrono::system_clock::now();
        WriteGraphMLFile(out, net_, options);
        return true;
    }
    case FormatGedcom:
        WriteOreAsGedcom(out, net_, fileName_);
        return true;
    default:
        return false;
    }
}

void NetworkWriter::Write() {
    n_ = net_.dimen;
    // A network that claims two modes but fails the consistency check is written as one-mode.
    // Matrices subtracts n1_ from vertex numbers to get column indexes and depends on this.
    n1_ = net_.dimen2 > 0 && IsTwoModeConsistent(net_) ? net_.dimen2 : 0;
    if (WriteForeign())
        return;
    // 250 vertices give width 4, three digits and a blank. Without coordinates there are no
    // columns to align.
    width_ = format_ == FormatListsMinimal || !settings_.SaveVertexCoordinates
                 ? 1
                 : DecimalDigits(n_) + 1;
    // At 10,000 vertices the width is 5 + 1 = 6, the limit PairLine's buffer is sized for. Larger
    // networks get unpadded pairs.
    pairWidth_ = n_ <= 10000 ? width_ : 0; // at most MaxPairWidth
    VertexSection();
    if (net_.l == nullptr)
        return;
    if (format_ == FormatArcsEdges) {
        Pairs();
        return;
    }
    // Ordered sets, so relations are written in ascending order. Lists need arcs and edges apart,
    // while a matrix holds both kinds of a relation together.
    std::set<std::int32_t> arcRelations, edgeRelations, allRelations;
    const lines* first = net_.l->nextl;
    const lines* line = first;
    do {
        (line->edge ? edgeRelations : arcRelations).insert(line->nnum);
        allRelations.insert(line->nnum);
        line = line->nextl;
    } while (line != first);
    if (format_ == FormatValuedMatrix || format_ == FormatBinaryMatrix) {
        Matrices(allRelations);
        return;
    }
    Lists(false, arcRelations);
    Lists(true, edgeRelations);
}

} // namespace

// Joins description and pattern of every format with bars, in table order; the chosen filter line
// is turned back into a format number by position.
std::string NetworkSaveFilter() {
    std::string filter;
    for (const FormatInfo& f : Formats) {
        if (!filter.empty())
            filter += '|';
        filter += f.description;
        filter += '|';
        filter += f.pattern;
    }
    return filter;
}

std::string NetworkFormatExtension(int format) {
    return format >= 0 && format < NetworkFileFormatCount ? Formats[format].extension : "";
}

bool IsNetworkFormatWritten(int format) {
    return format >= 0 && format < NetworkFileFormatCount && Formats[format].written;
}

// Completes a row on which the caller has already written the section name, and ends it. Relation
// 1 without a label needs no number, as the reader assumes 1 when there is no colon.
void WriteRelationHeader(ObjectFileOutput& out, const RelationLabels& labels, std::int32_t r) {
    const std::string label = EncodeFileText(labels.Of(r), out.TextFileUtf8);
    if (r == 1 && label.empty()) {
        out.EndLine();
        return;
    }
    out.WriteOutputLine(" :" + IntToString(r) + " " + label);
}

// Appends to the current row without ending it.
void WriteVertexExtraCoordinates(ObjectFileOutput& out, const datav& vertex) {
    for (double v : vertex.koord)
        AppendReal(out.Buffer(), v, 10, 4);
}

// With newFile it opens, closes and logs a file of its own. Otherwise it appends the network to
// the caller's output, which must be open already and is left open, and logs nothing.
void WriteNetworkFile(Session& s, const net1& net, const std::string& fileName, int format,
                      bool newFile, const NetworkFileSettings& settings, ObjectFileOutput* output) {
    // Must come before any use of Formats[format].
    if (format < 0 || format >= NetworkFileFormatCount) {
        s.Hooks.Warn("Unknown network file format " + IntToString(format) + "!");
        return;
    }
    if (!Formats[format].written) {
        s.Hooks.Warn(std::string("Saving networks as ") + Formats[format].description +
                     " is not available in this version of Vanzo.");
        return;
    }
    ObjectFileOutput ownOutput;
    std::string name = fileName;
    if (newFile) {
        name = WithShortExtensionOrDefault(fileName, Formats[format].extension);
        const bool utf8 = settings.SaveUnicode && !IsOwnEightBitOnly(format);
        if (!ownOutput.Open(name, utf8, settings.withBom)) {
            ShowWriteFailure(s, name);
            return;
        }
        output = &ownOutput;
    } else {
        if (output == nullptr)
            return; // appending needs the caller's open output
        const std::string title =
            EncodeFileText(CaptionDescription(net.vsebina), output->TextFileUtf8);
        // This line parts the network from what the output already holds.
        output->WriteOutputLine("*Network " + title);
    }
    // Begun only after all early returns, so that each Begin is matched by the End below.
    s.Hooks.Begin("Saving network to file   ---    " + name);
    NetworkWriter writer(s, net, format, settings, *output, name);
    writer.Write();
    if (newFile) {
        // The log line is written only once the file has closed without error, so a failed save
        // leaves no WN row.
        if (!ownOutput.Close()) {
            ShowWriteFailure(s, name);
        } else {
            s.Hooks.Log(WNCode.Head(IntToString(net.oznaka_tabele)) + "\"" + name + "\" " +
                        IntToString(format) + SizeText(net.dimen));
        }
    }
    s.Hooks.End();
}

} // namespace vanzo
