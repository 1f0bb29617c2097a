/*
 * Builds a temporal network from event lines in two passes. The first counts the vertices and the
 * "CV" lines, so that the network can be made at its full size; the second carries out the events
 * in file order, at the time set by the last "TI" or "TE" line. Histories grow as text: events
 * append interval starts and ends to vertex descriptions and line labels, and Finish closes the
 * records left open. A malformed file is reported by throwing Bad, which Run catches to drop the
 * new network and restore the former one.
 */
#include "temporal/time_events_reader.h"

#include "core/files/object_file_input.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/text/number_check.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "core/text/text_case.h"
#include "core/text/token_readers.h"
#include "core/text/xml_refs.h"
#include "temporal/time_event_texts.h"
#include "transform/network_lifecycle.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace vanzo {

namespace {

// Time points beyond this would overflow the start of an interval.
constexpr std::int64_t LargestTimePoint = std::numeric_limits<std::int32_t>::max() - 1;

// Looks for a dot two to four places from the end, so an extension of one to three characters
// counts: "a.net" stays, while "net.json" becomes "net.json.tim".
std::string FileNameWithExtension(const std::string& name) {
    const std::size_t n = name.size();
    for (std::size_t back = 2; back <= 4; ++back)
        if (n >= back && name[n - back] == '.')
            return name;
    return name + ".tim";
}

bool IsVerticesLine(const std::string& line) {
    return line.size() >= 9 && UpperCase(line.substr(0, 9)) == "*VERTICES";
}

// Both passes skip a line that opens with anything else, such as "*Events"; they must share this
// list, or the count of versions and the events carried out would differ.
bool IsEventKeyword(const std::string& k) {
    static constexpr const char* keys[] = {"TI", "TE", "AV", "HV", "DV", "SV", "AE", "AA",
                                           "AP", "DE", "HE", "DA", "HA", "SE", "SA", "CA",
                                           "CE", "CT", "CD", "DP", "PE", "EP", "CV"};
    for (const char* key : keys)
        if (k == key)
            return true;
    return false;
}

// Serves a single Run: the time, its shift and the line counter start from their initial values
// and are not reset.
class TimeEventsReader {
public:
    TimeEventsReader(Session& s, const std::string& name) : s_(s), name_(name) {}
    bool Run();

private:
    // Carries the reason for refusing a file: EventPass adds the line number, Run turns it into
    // the warning.
    struct Bad {
        std::string reason;
    };

    // ---- passes
    bool CountPass(const std::string& path);
    void EventPass();
    void Event(const std::string& line);
    void Finish();

    // ---- arguments
    vint FileVertex(std::string_view line, std::size_t& p, bool mapped);
    std::int64_t TimePoint(std::string_view line, std::size_t& p);
    // The value word after the ends: a number, else fallback (the word then
    // belongs to the rest); noWord when nothing follows.
    double Value(std::string_view line, std::size_t& p, double fallback, double noWord);
    std::string Rest(std::string_view line, std::size_t p) const;
    void VertexRest(vint v, double defaultZ, std::string_view line, std::size_t p);

    // ---- texts
    std::string Start() const { return IntToString(t_ + d_); }
    // One less than Start(), so when one event closes an interval and opens another, the two meet
    // without overlap or gap.
    std::string End() const { return IntToString(t_ + d_ - 1); }
    std::string& Description(vint v) { return *net_->vd[static_cast<std::size_t>(v)]->opis; }
    // labels_ owns the label while a line points to it; each has its own allocation, so growth of
    // the vector leaves the pointers valid.
    linelab* NewLabel(std::string text) {
        labels_.push_back(std::make_unique<linelab>());
        labels_.back()->op = std::move(text);
        return labels_.back().get();
    }
    std::string OpenRecord(const std::string& text) const { return text + " [" + Start(); }
    void Close(lines* line) { LineLabel(line)->op += "-" + End() + "]"; }
    linesp Open(vint a, vint b, std::int32_t r, bool direction, bool edge) const {
        return FindLineInRelationUnbracketed(*net_, a, b, r, direction, edge);
    }
    void NewLine(vint from, vint to, int mark, std::int32_t r, double value, bool edge,
                 std::string label) {
        AddLine(*net_, from, to, mark, r, value, edge, NewLabel(std::move(label)));
    }
    // Strictly above the threshold: with a threshold of 0, a value of 0 makes no line and -2 makes
    // one.
    bool Passes(double value) const { return std::fabs(value) > threshold_; }
    // Decoding comes before escaping, so that a "[" produced by a character reference is escaped
    // too and cannot pass for the start of the record.
    std::string LineRestText(std::string_view line, std::size_t p) const {
        std::string text = Rest(line, p);
        if (!utf8_)
            text = DecodeXmlRefs(text);
        return EscapeRecordOpenings(text);
    }

    void ReplaceVertex(vint v, std::string_view line, std::size_t p);

    Session& s_;
    std::string name_;
    std::string path_;
    ObjectFileInput in_;
    // Null until Run has made the network; the error path tells by this whether there is one to
    // dispose of.
    net1* net_ = nullptr;
    std::vector<std::unique_ptr<linelab>> labels_;
    // From a vertex number in the file to the network vertex that is its current version. Entry 0
    // is unused.
    std::vector<vint> map_;
    // Indexed by network vertex: 1 once VertexRest has opened a record for it.
    std::vector<char> named_;
    vint n_ = 0;
    // n_ plus one vertex for each "CV" line; new versions are numbered from n_ + 1 up to this.
    vint count_ = 0;
    vint lastUsed_ = 0;
    // Events before the first "TI" or "TE" line fall at time 1.
    std::int64_t t_ = 1;
    std::int64_t d_ = 0;
    std::int64_t lineCount_ = 0;
    double threshold_ = 0;
    bool utf8_ = false;
};

std::int64_t TimeEventsReader::TimePoint(std::string_view line, std::size_t& p) {
    const std::int64_t t = StringToInt64(ReadToken(line, p));
    if (t > LargestTimePoint)
        throw Bad{"time point out of range"};
    return t;
}

// With mapped, the number must be one of the n_ file vertices, as it will index map_; without it,
// versions are allowed too. For "*Vertices 3" and one "CV" line, 4 is accepted by "AV" but refused
// by "HV".
vint TimeEventsReader::FileVertex(std::string_view line, std::size_t& p, bool mapped) {
    const std::int64_t v = StringToInt64(ReadToken(line, p));
    const std::int64_t last = mapped ? n_ : count_;
    if (v < 1 || v > last)
        throw Bad{"vertex number out of range"};
    return static_cast<vint>(v);
}

double TimeEventsReader::Value(std::string_view line, std::size_t& p, double fallback,
                               double noWord) {
    // Reads ahead on a copy: p moves only past a number, so a word that is not one stays in the
    // rest and becomes label text.
    std::size_t q = p;
    const std::string word = ReadQuotedTokenSigned(line, q);
    if (word.empty())
        return noWord;
    if (const std::optional<double> x = ParseRealNumber(word)) {
        p = q;
        return *x;
    }
    return fallback;
}

// Positions count from 1; one past the end of the line gives an empty rest.
std::string TimeEventsReader::Rest(std::string_view line, std::size_t p) const {
    return p >= 1 && p <= line.size() ? std::string(line.substr(p - 1)) : std::string();
}

// Only a digit after the blanks starts the numbers; otherwise everything is description. The third
// number is optional: "0.1 0.2 Ann" sets x and y, gives z the default and leaves " Ann" as the
// description.
void TimeEventsReader::VertexRest(vint v, double defaultZ, std::string_view line, std::size_t p) {
    datav& d = *net_->vd[static_cast<std::size_t>(v)];
    std::size_t q = p;
    while (q <= line.size() && (line[q - 1] == ' ' || line[q - 1] == '\t'))
        ++q;
    if (q <= line.size() && line[q - 1] >= '0' && line[q - 1] <= '9') {
        d.x = StringToDouble(ReadQuotedTokenSigned(line, p));
        d.y = StringToDouble(ReadQuotedTokenSigned(line, p));
        std::size_t r = p;
        const std::string word = ReadQuotedTokenSigned(line, r);
        if (const std::optional<double> z = ParseRealNumber(word)) {
            d.z = *z;
            p = r;
        } else {
            d.z = defaultZ;
        }
        d.koord.clear();
    }
    // A fresh string, so a repeated "AV" for the same vertex drops its earlier description and
    // record and starts again at the current time.
    d.opis = std::make_shared<std::string>(OpenRecord(EscapeRecordOpenings(Rest(line, p))));
    named_[static_cast<std::size_t>(v)] = 1;
}

// Finds the size of the network before anything is built: "*Vertices 3" with two "CV" lines gives
// n_ = 3 and count_ = 5. It closes the file, so Run opens it again for the events.
bool TimeEventsReader::CountPass(const std::string& path) {
    if (!in_.Open(path))
        return false;
    utf8_ = in_.TextFileUtf8;
    bool header = false;
    std::int64_t versions = 0;
    std::int64_t n = 0;
    std::int64_t lineNumber = 0;
    while (in_.ReadLine()) {
        ++lineNumber;
        const std::string& line = in_.LineBuffer;
        if (IsVerticesLine(line)) {
            if (header)
                throw Bad{"a second \"*Vertices\" line (line " + IntToString(lineNumber) + ")"};
            header = true;
            // The first position after the nine characters of "*Vertices", counted from 1.
            std::size_t p = 10;
            n = StringToInt64(ReadToken(line, p));
            continue;
        }
        if (line.size() < 2)
            continue;
        const std::string key = UpperCase(line.substr(0, 2));
        if (!IsEventKeyword(key))
            continue;
        if (!header)
            throw Bad{"an event before the \"*Vertices\" line (line " + IntToString(lineNumber) +
                      ")"};
        if (key == "CV")
            ++versions;
    }
    in_.Close();
    if (!header)
        throw Bad{"no \"*Vertices\" line"};
    const std::int64_t total = n + versions;
    // Staying below the largest vint lets the loops up to count_ step past the last vertex without
    // overflow.
    if (n < 0 || total > std::numeric_limits<vint>::max() - 1)
        throw Bad{"too many vertices"};
    n_ = static_cast<vint>(n);
    count_ = static_cast<vint>(total);
    return true;
}

// Adds the line number here, as Event and its helpers do not know it.
void TimeEventsReader::EventPass() {
    while (in_.ReadLine()) {
        ++lineCount_;
        try {
            Event(in_.LineBuffer);
        } catch (const Bad& bad) {
            throw Bad{bad.reason + " (line " + IntToString(lineCount_) + ")"};
        }
        if (lineCount_ % 3000 == 0) {
            const std::string elapsed = s_.Hooks.Elapsed();
            s_.Hooks.Report("    " + IntToStringWidth(lineCount_, 10) +
                            " lines read ...  Time spent:  " +
                            (elapsed.size() > 3 ? elapsed.substr(3, 5) : elapsed));
        }
    }
}

void TimeEventsReader::Event(const std::string& text) {
    if (text.size() < 2 || IsVerticesLine(text))
        return;
    const std::string key = UpperCase(text.substr(0, 2));
    if (!IsEventKeyword(key))
        return;
    const std::string_view line = text;
    // Arguments start at position 4, after the two letters and a blank or colon. In "AE:3 1 2" the
    // first word read there is relation 3; in "AE 1 2" it is already the first vertex, and the
    // relation stays 1.
    std::size_t p = 4;
    std::int32_t r = 1;
    if (text.size() >= 3 && text[2] == ':') {
        const std::int64_t number = StringToInt64(ReadToken(line, p));
        if (number > std::numeric_limits<std::int32_t>::max())
            throw Bad{"relation number out of range"};
        r = static_cast<std::int32_t>(number);
    }
    const char k0 = key[0], k1 = key[1];
    if (key == "TI" || key == "TE") {
        t_ = TimePoint(line, p);
        // "TI 5" acts at the start of point 5: an interval closed there ends at 4 and one opened
        // starts at 5. "TE 5" acts at its end: they become 5 and 6.
        d_ = k1 == 'E' ? 1 : 0;
        return;
    }
    if (key == "AV") {
        const vint v = FileVertex(line, p, false);
        std::string label = ReadQuotedToken(line, p);
        net_->vd[static_cast<std::size_t>(v)]->id = utf8_ ? label : DecodeXmlRefs(label);
        VertexRest(v, 0.5, line, p);
        return;
    }
    if (key == "HV" || key == "DV" || key == "SV") {
        const vint v = map_[static_cast<std::size_t>(FileVertex(line, p, true))];
        if (!named_[static_cast<std::size_t>(v)])
            return; // nothing to hide or show before the vertex is added
        // Hiding leaves the record without "]" so that it can go on: added at "TI 1", hidden at
        // "TE 5" and shown at "TI 8" gives "[1-5,8". Deleting adds the "]".
        std::string& d = Description(v);
        if (key == "SV")
            d += "," + Start();
        else
            d += "-" + End() + (k0 == 'D' ? "]" : "");
        return;
    }
    if (key == "CV") {
        const vint v = FileVertex(line, p, true);
        ReplaceVertex(v, line, p);
        return;
    }
    // Line events: two file vertices through the map.
    const vint fa = FileVertex(line, p, true);
    // The file numbers are kept beside the mapped ones, because "CT" chooses a direction by them.
    const vint fb = FileVertex(line, p, true);
    const vint a = map_[static_cast<std::size_t>(fa)];
    const vint b = map_[static_cast<std::size_t>(fb)];
    if (key == "AE" || key == "AA" || key == "AP") {
        const double value = Value(line, p, 1.0, 1.0);
        if (!Passes(value))
            return;
        const std::string label = OpenRecord(LineRestText(line, p));
        // "AP" is two arcs in opposite directions; each gets its own label, so their histories can
        // part later.
        NewLine(a, b, 1, r, value, k1 == 'E', label);
        if (key == "AP")
            NewLine(b, a, 1, r, value, false, label);
        return;
    }
    if (key == "HE" || key == "HA" || key == "DE" || key == "DA" || key == "SE" || key == "SA") {
        // When no line is found the event is skipped without an error, here and in the events
        // below.
        lines* open = Open(a, b, r, true, k1 == 'E');
        if (open == nullptr)
            return;
        std::string& label = LineLabel(open)->op;
        if (k0 == 'S')
            label += "," + Start();
        else
            label += "-" + End() + (k0 == 'D' ? "]" : "");
        return;
    }
    if (key == "CE" || key == "CA") {
        const bool edge = k1 == 'E';
        lines* open = Open(a, b, r, true, edge);
        if (open == nullptr)
            return;
        // Closed before the new value is tested: a value within the threshold ends the line and
        // puts no successor in its place. An unreadable value keeps the old one, a missing one
        // means 1.
        Close(open);
        const double value = Value(line, p, open->val, 1.0);
        if (Passes(value))
            NewLine(a, b, 1, r, value, edge, OpenRecord(LineRestText(line, p)));
        return;
    }
    if (key == "CT") {
        // The edge is looked for first, so where both an edge and an arc are found, the edge is
        // the one turned.
        lines* open = Open(a, b, r, true, true);
        const bool wasEdge = open != nullptr;
        if (open == nullptr)
            open = Open(a, b, r, true, false);
        if (open == nullptr)
            return;
        Close(open);
        const std::string label = OpenRecord(TextBeforeRecord(LineLabel(open)->op));
        if (wasEdge) {
            // An edge has no direction to keep, so the arc runs from the smaller file number to
            // the larger: "CT 7 2" gives an arc from 2 to 7.
            const vint from = fa < fb ? a : b;
            NewLine(from, from == a ? b : a, 1, r, open->val, false, label);
        } else {
            NewLine(a, b, 1, r, open->val, true, label);
        }
        return;
    }
    if (key == "CD") {
        lines* open = Open(a, b, r, true, false);
        if (open == nullptr)
            return;
        Close(open);
        // The reversed arc takes over the value and the label text; only the text before the old
        // record is copied, so its history starts anew.
        NewLine(b, a, 1, r, open->val, false, OpenRecord(TextBeforeRecord(LineLabel(open)->op)));
        return;
    }
    if (key == "DP" || key == "PE") {
        lines* ab = Open(a, b, r, true, false);
        lines* ba = Open(b, a, r, true, false);
        // Both arcs must be found before either is closed; with one missing, neither changes.
        if (ab == nullptr || ba == nullptr)
            return;
        Close(ab);
        Close(ba);
        if (key == "DP")
            return;
        const double value = Value(line, p, ab->val, ab->val);
        if (!Passes(value))
            return;
        std::string rest = LineRestText(line, p);
        // Fewer than three characters, the leading blank included, count as no label, and the
        // former text is kept.
        if (rest.size() < 3)
            rest = TextBeforeRecord(LineLabel(ab)->op);
        NewLine(a, b, 1, r, value, true, OpenRecord(rest));
        return;
    }
    if (key == "EP") {
        // The reverse of "PE": the edge is closed and two opposite arcs follow it with the same
        // value and label.
        lines* open = Open(a, b, r, true, true);
        if (open == nullptr)
            return;
        Close(open);
        const double value = Value(line, p, open->val, open->val);
        if (!Passes(value))
            return;
        std::string rest = LineRestText(line, p);
        if (rest.size() < 3)
            rest = TextBeforeRecord(LineLabel(open)->op);
        const std::string label = OpenRecord(rest);
        NewLine(a, b, 1, r, value, false, label);
        NewLine(b, a, 1, r, value, false, label);
    }
}

// Gives file vertex v a new network vertex k, ends the old version and carries its visible lines
// over to k. At "TI 5" the old records end at 4 and the new ones start at 5.
void TimeEventsReader::ReplaceVertex(vint v, std::string_view line, std::size_t p) {
    if (lastUsed_ >= count_)
        throw Bad{"vertex number out of range"};
    const vint k = ++lastUsed_;
    const vint old = map_[static_cast<std::size_t>(v)];
    const datav& from = *net_->vd[static_cast<std::size_t>(old)];
    datav& made = *net_->vd[static_cast<std::size_t>(k)];
    made.id = net_->vd[static_cast<std::size_t>(v)]->id;
    made.x = from.x;
    made.y = from.y;
    made.z = from.z;
    made.koord.clear();
    // Runs after x, y and z are copied, so numbers on the line replace them and missing ones keep
    // the old version's.
    VertexRest(k, from.z, line, p);
    if (named_[static_cast<std::size_t>(old)]) {
        std::string& d = Description(old);
        const std::size_t last = d.find_last_of(",-[");
        // A last mark of "-" means the old version was already hidden or deleted, and its end
        // stands. Otherwise only the end is added; Finish supplies the "]".
        if (last == std::string::npos || d[last] != '-')
            d += "-" + End();
    }
    const linesp entry = net_->vl[static_cast<std::size_t>(old)];
    // Lines may be added during this walk because a copy has k wherever the line had the old
    // vertex, so no copy touches the vertex being walked.
    for (linesp l = FirstIncidentLine(entry, old, AnyDirection); l != nullptr;
         l = NextIncidentLine(entry, l, old, AnyDirection)) {
        std::string& label = LineLabel(l)->op;
        const std::size_t last = label.find_last_of(",-[]");
        // A hidden line is sealed and gets no copy, since it was not present at the change; one
        // already closed is left alone. Only a visible line goes on at the new version.
        if (last != std::string::npos && label[last] == '-') {
            label += "]";
            continue;
        }
        if (last != std::string::npos && label[last] == ']')
            continue;
        label += "-" + End() + "]";
        // The copy keeps the direction; a loop stays a loop, at the new version.
        vint tail = 0, head = 0;
        LineEnds(*net_, l, tail, head);
        tail = tail == old ? k : tail;
        head = head == old ? k : head;
        NewLine(tail, head, l->k, l->nnum, l->val, l->edge, OpenRecord(TextBeforeRecord(label)));
    }
    // Later events that name v now act on the new version.
    map_[static_cast<std::size_t>(v)] = k;
}

// Runs only after a full reading: closes the open records, then moves the line labels out of
// labels_.
void TimeEventsReader::Finish() {
    for (vint v = 1; v <= net_->dimen; ++v) {
        std::string& d = Description(v);
        if (!named_[static_cast<std::size_t>(v)]) {
            d = "[]"; // never present
            continue;
        }
        CompleteRecord(d);
    }
    // The texts take their place in the session's list of line labels, each
    // line its own record.
    ForEachLine(*net_, [&](lines& line) {
        CompleteRecord(LineLabel(&line)->op);
        SetLineLabel(&line, FindOrMakeLabel(s_, LineLabel(&line)->op, false));
    });
    // Only now may the temporary labels go: until SetLineLabel replaced them, the lines pointed
    // into this list.
    labels_.clear();
}

// Checks everything CountPass can find before a network exists, so those errors leave nothing to
// undo. From NewCurrentNetwork on, a failure has to dispose of the network as well.
bool TimeEventsReader::Run() {
    s_.Hooks.Begin("Reading time events network");
    path_ = FileNameWithExtension(name_);
    threshold_ = s_.Options.LineReadingThreshold;
    net1* formerCurrent = s_.CurrentNetwork;
    try {
        if (!CountPass(path_)) {
            ShowWarning(s_, "Cannot open file " + path_);
            s_.Hooks.End();
            return false;
        }
        if (!CheckMemoryFor(s_, count_, BytesPerNetworkVertex(), "Not enough memory!")) {
            s_.Hooks.End();
            return false;
        }
        if (!in_.Open(path_)) {
            ShowWarning(s_, "Cannot open file " + path_);
            s_.Hooks.End();
            return false;
        }
        map_.resize(static_cast<std::size_t>(n_) + 1);
        // At first each file vertex is its own current version.
        for (vint v = 1; v <= n_; ++v)
            map_[static_cast<std::size_t>(v)] = v;
        named_.assign(static_cast<std::size_t>(count_) + 1, 0);
        lastUsed_ = n_;
        NewCurrentNetwork(s_, count_, 0);
        net_ = s_.CurrentNetwork;
        // Each vertex gets its own string, as Description dereferences it and events append to it
        // in place.
        for (vint v = 1; v <= count_; ++v)
            net_->vd[static_cast<std::size_t>(v)]->opis = std::make_shared<std::string>();
        EventPass();
        if (in_.File.LineTooLong())
            throw Bad{std::string(LineTooLongText)};
    } catch (const Bad& bad) {
        in_.Close();
        // labels_ still holds the line labels here, so the lines do not point to freed ones while
        // the network is taken down.
        if (net_ != nullptr)
            DisposeNetwork(s_, net_, false, true);
        s_.CurrentNetwork = formerCurrent;
        ReportLine(s_, " Error in time events file: " + bad.reason + ".");
        std::string why = bad.reason;
        if (!why.empty())
            why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
        ShowWarning(s_, "Error reading file!\n" + why + ".");
        s_.Hooks.End();
        return false;
    }
    in_.Close();
    Finish();
    // Title, log and recent files use the name as given; the form with ".tim" added serves for
    // opening and warnings.
    net_->vsebina = IntToString(net_->oznaka_tabele) + ". " + name_ + SizeText(net_->dimen);
    s_.Hooks.Log(ReadTimeEventsCode.Head(IntToString(net_->oznaka_tabele)) + "\"" +
                 LoggedFileName(s_, name_) + "\"" + SizeText(net_->dimen));
    s_.Hooks.RecentFile(name_);
    const std::string elapsed = s_.Hooks.Elapsed();
    s_.Hooks.Report("Finished reading input file.  Time spent:  " +
                    (elapsed.size() > 3 ? elapsed.substr(3, 5) : elapsed));
    s_.Hooks.Report(IntToString(lineCount_) + " lines read.");
    s_.Hooks.End();
    return true;
}

} // namespace

bool ReadTimeEventsFile(Session& s, const std::string& fileName) {
    if (!FullVertexData)
        return false;
    TimeEventsReader reader(s, fileName);
    return reader.Run();
}

} // namespace vanzo
