/*
 * Reads a genealogy in two stages and holds the tools that its graph readers share.
 * CountGedcomIndividuals goes first and finds the number of individuals and the bound for record
 * numbers; ReadGedcomFile then hands them to the reader that the settings choose. GedcomScanner
 * leaves the text of the current line in st.line, where the number, name and sex helpers look for
 * it. A failure is kept in st, and ReadGedcomFile answers it by disposing the objects that
 * GedcomObjects has noted.
 */
#include "foreign/gedcom_reader.h"

#include "core/frame/object_steps.h"
#include "core/frame/session.h"
#include "core/model/object_lists.h"
#include "core/text/number_text.h"
#include "core/text/text_helpers.h"
#include "core/text/token_readers.h"
#include "core/text/xml_refs.h"
#include "foreign/gedcom_scan.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"

#include <algorithm>
#include <limits>

namespace vanzo {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits beyond this many make a number no record can have.
constexpr std::size_t MaxDigits = 18;

} // namespace

bool ParseGedcomYear(std::string_view line, std::int64_t& year) {
    // Positions 7.. of the line (1-based), searched from the end.
    std::size_t end = line.size();
    // Index 6 is the character just after "2 DATE", so the level digit is never taken for a year.
    // "2 DATE 12 MAR 1845" gives 1845.
    while (end > 6 && !IsDigit(line[end - 1]))
        --end;
    if (end <= 6)
        return false;
    std::size_t begin = end;
    while (begin > 6 && IsDigit(line[begin - 1]))
        --begin;
    // Eighteen digits always fit in 64 bits; of a longer run only the last ones count.
    if (end - begin > MaxDigits)
        begin = end - MaxDigits;
    std::int64_t value = 0;
    for (std::size_t i = begin; i < end; ++i)
        value = value * 10 + (line[i] - '0');
    // In "1845-1850" the dash follows a digit and joins a range, so the year is 1850; in "2 DATE
    // -44" it is a sign and the year is -44.
    if (begin >= 1 && line[begin - 1] == '-' && (begin < 2 || !IsDigit(line[begin - 2])))
        value = -value;
    // 18 becomes 1800 and 185 becomes 1850; zero, negative years and years from 200 on stay as
    // they are.
    if (value >= 1 && value <= 19)
        value *= 100;
    else if (value >= 20 && value <= 199)
        value *= 10;
    year = value;
    return true;
}

bool ExtractNumberAt(std::string_view line, std::size_t position, std::int64_t fallback,
                     std::int64_t maximum, std::int64_t& number) {
    std::size_t i = position == 0 ? 0 : position - 1;
    while (i < line.size() && !IsDigit(line[i]))
        ++i;
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (; i < line.size() && IsDigit(line[i]); ++i) {
        // Leading zeros count too, and a nineteenth digit refuses the number whatever the maximum
        // is.
        if (++digits > MaxDigits)
            return false;
        value = value * 10 + (line[i] - '0');
    }
    if (value == 0)
        value = fallback;
    if (value > maximum)
        return false;
    number = value;
    return true;
}

// ---- Scanner

bool GedcomScanner::Restart() {
    st_.lineCounter = 0;
    // Otherwise a line pushed back in an earlier pass would be delivered as the first of this one.
    pushedBack_ = false;
    if (st_.in.Restart())
        return true;
    st_.Fail(ForeignReadState::ErrorReadingFile);
    return false;
}

bool GedcomScanner::Next(GedcomLine& line) {
    // st.line still holds this line, as no other has been read since, and lineCounter has counted
    // it already.
    if (pushedBack_) {
        pushedBack_ = false;
        line = current_;
        return true;
    }
    if (!st_.ReadLine())
        return false;
    ++st_.lineCounter;
    if (st_.lineCounter % 1000000 == 0)
        st_.Progress();
    GedcomLine& c = current_;
    c = GedcomLine();
    std::size_t p = 1;
    c.record = IsPlainGedcomLine(st_.line, p);
    c.afterLevel = p;
    if (c.record) {
        c.type = SecondWordFrom(st_.line, p);
    } else {
        std::size_t q = 1;
        c.tag = SecondWord(st_.line, q);
        c.afterTag = q;
    }
    line = c;
    return true;
}

// The DATE line must follow directly. One without a year is used up; any other line is pushed
// back, since losing a record line would run two records together. The call changes st.line, so
// whatever the caller needs from its own line must be read before.
bool GedcomScanner::DateYear(std::int64_t& year) {
    GedcomLine next;
    if (!Next(next))
        return false;
    if (next.record || next.tag != "DATE") {
        PushBack();
        return false;
    }
    return ParseGedcomYear(st_.line, year);
}

// ---- Objects made besides the network

vec* GedcomObjects::NewYearVector(const std::string& text, const net1& net, vint n) {
    NewVector(s_, s_.VectorList, s_.CurrentVector, n);
    vec* v = s_.CurrentVector;
    FillMissingReals(v->p, n);
    // Vector 3 for network 1 with n = 250 is titled "3. Year of Marriage in N1 (250)".
    v->vsebina = IntToString(v->oznaka_tabele) + text + IntToString(net.oznaka_tabele) + " (" +
                 IntToString(n) + ")";
    vectors_.push_back(v);
    return v;
}

clu1* GedcomObjects::NewPartition(vint n) {
    AppendPartitionNode(s_, s_.PartitionList, s_.CurrentPartition, n, true);
    partitions_.push_back(s_.CurrentPartition);
    return s_.CurrentPartition;
}

void GedcomObjects::TitlePartition(clu1& c, const std::string& text, const net1& net) {
    c.vsebina = IntToString(c.oznaka_tabele) + text + IntToString(net.oznaka_tabele) + " (" +
                IntToString(c.dimen) + ")";
}

// Works from the newest object to the oldest. No destructor calls it, so after a good read the
// objects stay with the session; clearing the lists makes a second call do nothing.
void GedcomObjects::DisposeAll() {
    for (auto it = partitions_.rbegin(); it != partitions_.rend(); ++it) {
        clu1* c = *it;
        DisposePartitionOrPermutation(s_, s_.PartitionList, c, "Partition", false, true);
    }
    for (auto it = vectors_.rbegin(); it != vectors_.rend(); ++it) {
        vec* v = *it;
        DisposeVector(s_, s_.VectorList, v, false, true);
    }
    partitions_.clear();
    vectors_.clear();
}

// ---- Helpers of the readers

bool GedcomNumber(ForeignReadState& st, const GedcomLine& line, std::int64_t fallback,
                  std::int64_t maximum, std::int64_t& number) {
    if (ExtractNumberAt(st.line, line.afterLevel, fallback, maximum, number))
        return true;
    st.Fail(GedcomValueTooBig, st.line);
    return false;
}

std::string GedcomName(const ForeignReadState& st, const GedcomLine& line) {
    std::string_view rest;
    // afterTag counts from 1, so as an offset from 0 it skips the separator. The test keeps substr
    // from throwing when the line ends at the tag, which gives an empty name.
    if (line.afterTag < st.line.size())
        rest = std::string_view(st.line).substr(line.afterTag); // after the separator
    std::string name = ReplaceChar(rest, U'"', U'-');
    return DecodeFileText(name, !st.decode);
}

bool GedcomFemale(const ForeignReadState& st, const GedcomLine& line) {
    std::size_t p = line.afterTag;
    return ReadToken(st.line, p) == "F";
}

// ---- Counting and dispatch

GedcomCount CountGedcomIndividuals(ForeignReadState& st, const GedcomSettings& settings) {
    const bool bipartite = settings.GedcomAsPGraph && settings.BipartitePGraph;
    GedcomCount count;
    std::int64_t largest = 0;
    std::int64_t lines = 0;
    while (!st.failed && st.ReadLine()) {
        if (++lines % 1000000 == 0)
            st.Progress();
        std::size_t p = 1;
        if (!IsPlainGedcomLine(st.line, p))
            continue;
        const std::string type = SecondWordFrom(st.line, p);
        if (type == "INDI") {
            ++count.individuals;
            std::int64_t number = 0;
            // The limit leaves room within vint for the 1 added to the largest number below. A
            // record without a number counts as 0 and does not raise the largest.
            if (!ExtractNumberAt(st.line, p, 0, INT64_MAX / 2, number) ||
                number >= std::numeric_limits<vint>::max()) {
                st.Fail(GedcomValueTooBig, st.line);
                break;
            }
            largest = std::max(largest, number);
        } else if (type == "FAM") {
            if (!bipartite)
                break;
            ++count.families;
        }
    }
    count.maxNumber = largest + 1;
    st.n = count.individuals;
    if (!st.failed)
        st.s.Hooks.Report(IntToStringWidth(count.individuals, 10) + " records about individuals.");
    return count;
}

bool ReadGedcomFile(ForeignReadState& st, const GedcomSettings& settings,
                    const GedcomCount& count) {
    GedcomObjects objects(st.s);
    bool ok = false;
    if (!settings.GedcomAsPGraph)
        ok = ReadGedcomAsOreGraph(st, settings, count, objects);
    else if (settings.BipartitePGraph)
        ok = ReadGedcomAsBipartitePGraph(st, settings, count, objects);
    else
        ok = ReadGedcomAsPGraph(st, settings, count, objects);
    if (!ok || st.failed) {
        objects.DisposeAll();
        return false;
    }
    return true;
}

} // namespace vanzo
