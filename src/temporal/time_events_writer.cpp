#include "temporal/time_events_writer.h"

#include "core/files/object_file_output.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "core/text/xml_refs.h"
#include "temporal/time_event_texts.h"
#include "temporal/time_records.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace vanzo {

namespace {

// A time point at which one interval of a vertex or a line starts or ends.
struct Event {
    vint t;
    std::uint8_t ending; // starts come before ends at the same time point
    std::uint8_t line;   // vertices before lines
    std::int64_t index;  // vertex number, or place in the ring of all lines
    bool first;          // the first interval of the list starts
    bool operator<(const Event& o) const {
        if (t != o.t)
            return t < o.t;
        if (ending != o.ending)
            return ending < o.ending;
        if (line != o.line)
            return line < o.line;
        return index < o.index;
    }
};

// The helpers below serve the editions that keep vertex data only (the
// others write no time events file).

// The list in increasing order, overlapping intervals joined, empty ones
// (from after to) left out: the same time points, in the order the file
// can tell them.
[[maybe_unused]] Selection Normalised(Selection list) {
    std::erase_if(list, [](const TRange& r) { return r.from > r.to; });
    std::sort(list.begin(), list.end(),
              [](const TRange& a, const TRange& b) { return a.from < b.from; });
    Selection out;
    for (const TRange& r : list) {
        if (!out.empty() && r.from <= out.back().to)
            out.back().to = std::max(out.back().to, r.to);
        else
            out.push_back(r);
    }
    return out;
}

[[maybe_unused]] void AddEvents(std::vector<Event>& events, const Selection& list, bool line,
                                std::int64_t index) {
    bool first = true;
    for (const TRange& r : list) {
        events.push_back({r.from, 0, static_cast<std::uint8_t>(line), index, first});
        if (r.to != Infinity)
            events.push_back({r.to, 1, static_cast<std::uint8_t>(line), index, false});
        first = false;
    }
}

// The value with 4 decimals; a value that would read back as 0 is written
// in full, so that the line is not lost.
[[maybe_unused]] std::string ValueText(double x) {
    std::string text = RealToString(x, 0, 4);
    if (x != 0 && StringToDouble(text) == 0) {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
        text.assign(buffer, result.ptr);
    }
    return text;
}

// A vertex label in quotes. In an 8-bit file a double quote is written as
// its character reference; in a UTF-8 file (read without decoding) another
// quote character is chosen.
[[maybe_unused]] std::string QuotedLabel(const std::string& label, bool utf8) {
    if (!utf8) {
        std::string text = EncodeXmlRefs(label);
        std::string out = "\"";
        for (const char c : text)
            out += c == '"' ? std::string("&#34;") : std::string(1, c);
        return out + "\"";
    }
    const std::string text = EncodeFileText(label, true);
    for (const char q : {'"', '\'', '|', '~', '^', '`'})
        if (text.find(q) == std::string::npos)
            return q + text + q;
    return "\"" + text + "\"";
}

[[maybe_unused]] std::string RelationPart(std::int32_t r) {
    return r == 1 ? std::string(" ") : ":" + IntToString(r) + " ";
}

[[maybe_unused]] std::string LineEndsText(const net1& net, const lines& line) {
    vint from = line.i, to = line.j;
    if (!line.edge)
        LineEnds(net, &line, from, to);
    return IntToString(from) + " " + IntToString(to);
}

// The text before a record as the end of an event line: a blank in front
// unless it has one, so that it is not read as part of the number before it.
[[maybe_unused]] std::string RestText(std::string text) {
    if (!text.empty() && text.front() != ' ' && text.front() != '\t')
        text.insert(text.begin(), ' ');
    return text;
}

} // namespace

bool WriteTimeEventsFile(Session& s, const std::string& fileName) {
    if (!FullVertexData) {
        (void)s;
        (void)fileName;
        return false;
    } else {
        std::string path = fileName;
        if (path.size() < 4 || path[path.size() - 4] != '.')
            path += ".tim";
        if (!CheckTimeRecords(s))
            return false;
        const net1& net = *s.CurrentNetwork;
        s.Hooks.Begin("Saving time network ---    " + path);
        ObjectFileOutput out;
        if (!out.Open(path, s.Options.SaveUnicode, s.Options.withBom)) {
            ShowWriteFailure(s, path);
            s.Hooks.End();
            return false;
        }
        const bool utf8 = out.TextFileUtf8;
        out.WriteOutputLine("*Vertices " + IntToString(net.dimen));
        out.WriteOutputLine("*Events");

        const TimeList vertexTimes = ParseVertexTimes(net);
        const TimeList lineTimes = ParseLineTimes(net);
        std::vector<const lines*> ring;
        ring.reserve(lineTimes.size());
        ForEachLine(net, [&ring](const lines& line) { ring.push_back(&line); });
        std::vector<Event> events;
        for (std::size_t v = 0; v < vertexTimes.size(); ++v)
            AddEvents(events, Normalised(vertexTimes[v]), false, static_cast<std::int64_t>(v) + 1);
        for (std::size_t k = 0; k < lineTimes.size(); ++k)
            AddEvents(events, Normalised(lineTimes[k]), true, static_cast<std::int64_t>(k));
        std::sort(events.begin(), events.end());

        std::int64_t timeWritten = -1;
        int phaseWritten = -1;
        for (const Event& e : events) {
            if (e.t != timeWritten || e.ending != phaseWritten) {
                out.WriteOutputLine((e.ending ? "TE " : "TI ") + IntToString(e.t));
                timeWritten = e.t;
                phaseWritten = e.ending;
            }
            if (!e.line) {
                const vint v = static_cast<vint>(e.index);
                const datav& d = *net.vd[static_cast<std::size_t>(v)];
                if (e.ending) {
                    out.WriteOutputLine("HV " + IntToString(v));
                } else if (!e.first) {
                    out.WriteOutputLine("SV " + IntToString(v));
                } else {
                    out.WriteOutputLine("AV " + IntToString(v) + " " + QuotedLabel(d.id, utf8) +
                                        " " + RealToString(d.x, 10, 4) + RealToString(d.y, 10, 4) +
                                        RealToString(d.z, 10, 4) +
                                        RestText(TextBeforeRecord(d.opis ? *d.opis : "")));
                }
                continue;
            }
            const lines& line = *ring[static_cast<std::size_t>(e.index)];
            const std::string kind = line.edge ? "E" : "A";
            const std::string head = RelationPart(line.nnum) + LineEndsText(net, line);
            if (e.ending) {
                out.WriteOutputLine("H" + kind + head);
            } else if (!e.first) {
                out.WriteOutputLine("S" + kind + head);
            } else {
                const linelab* label = LineLabel(&line);
                const std::string text = TextBeforeRecord(label ? label->op : std::string());
                out.WriteOutputLine("A" + kind + head + " " + ValueText(line.val) +
                                    RestText(EncodeFileText(text, utf8)));
            }
        }
        if (!out.Close()) {
            ShowWriteFailure(s, path);
            s.Hooks.End();
            return false;
        }
        s.Hooks.Log(WriteTimeEventsCode.Head(IntToString(net.oznaka_tabele)) + "\"" + path + "\"" +
                    SizeText(net.dimen));
        s.Hooks.End();
        return true;
    }
}

} // namespace vanzo
