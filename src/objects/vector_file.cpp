/*
 * Reads and writes vectors as text, one row per vertex and one column per vector. A standalone
 * file and a project section share one reader and one writer; the entry points at the end differ
 * in the channel they pass in. Reading takes the size from a header scan, lets the first value
 * line fix the columns, makes the vectors, then fills them row by row; a failure on the way
 * disposes them and restores the former current vector. Writing puts out the given vector, or
 * those numbered in the current cluster.
 */
#include "objects/vector_file.h"

#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "core/text/text_helpers.h"
#include "core/text/token_readers.h"
#include "objects/object_file_common.h"
#include "objects/object_header.h"
#include "objects/object_value_text.h"
#include "objects/vector_object.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <vector>

namespace vanzo {

namespace {

// The values of one line. A value keeps its sign; one that begins with "."
// or "+" is a number too (".25", "+1.5"); any other first character is a
// quote. False, at the first token that is no number.
bool ReadLineValues(std::string_view line, std::vector<double>& values) {
    // p counts from 1, hence line[p - 1], and the token readers move it past what they read. On
    // false the numbers before the bad token are still in values, so the caller must not take them
    // for a full row.
    values.clear();
    std::size_t p = 1;
    for (;;) {
        while (p <= line.size() && (line[p - 1] == ' ' || line[p - 1] == '\t'))
            ++p;
        if (p > line.size())
            return true;
        const char first = line[p - 1];
        const std::string token =
            first == '.' || first == '+' ? ReadWord(line, p) : ReadQuotedTokenSigned(line, p);
        double x = 0;
        if (!ParseRealValue(token, x))
            return false;
        values.push_back(x);
    }
}

void DropVectors(Session& s, vec*& head, std::vector<vec*>& made) {
    // Newest first. The pointers are dead after disposal, so the list is cleared to keep them from
    // being used again.
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        vec* v = *it;
        DisposeVector(s, head, v, false, true);
    }
    made.clear();
}

bool ReadVectorObject(Session& s, vec*& head, const std::string& name, vec*& current,
                      ObjectInput& in, vint* vectorsMade) {
    if (vectorsMade != nullptr)
        *vectorsMade = 0;
    BeginReadingCommand(s, "Reading Vector   ---    " + name);
    vec* const formerCurrent = current;
    // Failures before the value rows are stored leave through here: the input is closed, and
    // current is put back because NewVector may have moved it.
    auto fail = [&](bool warn) {
        in.Close();
        if (warn)
            s.Hooks.Warn("Error reading file!");
        current = formerCurrent;
        s.Hooks.End();
        return false;
    };
    if (!OpenObjectInput(s, in, name, ".vec"))
        return false;
    const ObjectHeader header = ScanObjectHeader(s, in, true);
    const vint n = header.n;
    if (n <= 0) {
        ReportNoValues(s, !header.noHeader);
        return fail(false);
    }
    // The scan of a file without header has already read ahead, so the values are read from the
    // top again.
    if (in.OwnFile() && header.noHeader)
        in.Reopen();

    // The first value line fixes the number of vectors (comments of a file
    // without header were reported by the scan and are passed over).
    bool haveLine = false;
    while (in.Next()) {
        if (!(header.noHeader && !in.Line().empty() && in.Line().front() == '%')) {
            haveLine = true;
            break;
        }
    }
    std::vector<double> values;
    if (!haveLine || IsBlankOrSectionLine(in.Line()))
        return fail(true); // no value line: nothing to make vectors of
    if (!ReadLineValues(in.Line(), values) || values.empty())
        return fail(true);
    const std::size_t k = values.size();

    // n comes from the input and may be far larger than its content, so both tests run before a
    // vector is made and a refusal has nothing to dispose.
    if (!CountBackedByFile(n, in.FileBytes()) || !ValuesFitInMemory(n, sizeof(double), k))
        return fail(true);
    std::vector<vec*> made;
    try {
        for (std::size_t j = 1; j <= k; ++j) {
            NewVector(s, head, current, n);
            made.push_back(current);
        }
    } catch (const std::bad_alloc&) {
        DropVectors(s, head, made);
        return fail(true);
    } catch (const std::length_error&) {
        DropVectors(s, head, made);
        return fail(true);
    }
    for (std::size_t j = 0; j < k; ++j) {
        vec* v = made[j];
        v->vsebina = IntToString(v->oznaka_tabele) + ". " + name +
                     (k == 1 ? "" : " : " + IntToString(static_cast<std::int64_t>(j + 1))) + " (" +
                     IntToString(n) + ")";
    }

    bool ok = true;
    vint i = 1;
    vint surplus = 0;
    for (;;) {
        // The first value line is already parsed into values, so row 1 skips the reading. Later
        // rows are parsed even beyond n, so a bad surplus line fails the read too.
        if (i >= 2) {
            if (!in.Next())
                break;
            const std::string& line = in.Line();
            if (IsBlankOrSectionLine(line))
                break;
            if (header.noHeader && line.front() == '%')
                continue;
            if (!ReadLineValues(line, values)) {
                ReportBadLine(s, line);
                ok = false;
                break;
            }
        }
        if (i <= n) {
            // A row with more than k values loses the rest; one with fewer leaves the entries of
            // the later vectors as NewVector set them.
            const std::size_t columns = std::min(values.size(), k);
            for (std::size_t t = 0; t < columns; ++t)
                made[t]->p[static_cast<std::size_t>(i)] = values[t];
        } else {
            ++surplus;
        }
        ++i;
    }
    if (ok && in.LineTooLong()) {
        s.Hooks.Warn(std::string(LineTooLongText));
        ok = false;
    }
    in.Close();
    if (!ok) {
        DropVectors(s, head, made);
        current = formerCurrent;
        s.Hooks.End();
        return false;
    }
    // The loop of NewVector calls left the last vector current. There is a first one, since an
    // empty value line was refused above.
    current = made.front();
    // i is one past the last row taken. With n = 3, five rows leave i = 6 and surplus 2, reported
    // as 3 of 3; two rows leave i = 3, reported as 2 of 3.
    ReportShortOrLongObject(s, std::min(i - 1, n), n, surplus);
    if (in.OwnFile()) {
        const std::string logged = LoggedFileName(s, name);
        s.Hooks.Log(RDVCode.Head(IntToString(current->oznaka_tabele)) + "\"" + logged + "\" (" +
                    IntToString(n) + ")");
        s.Hooks.RecentFile(logged);
    }
    if (vectorsMade != nullptr)
        *vectorsMade = static_cast<vint>(k);
    s.Hooks.End();
    return true;
}

void WriteVectorValues(Session& s, const vec& vector, const std::string& name, vint rows,
                       ObjectOutput& out) {
    s.Hooks.Begin("Saving vector to file   ---    " + name);
    std::vector<const vec*> members;
    // Columns are gathered in the order of the vector list, not of the cluster. With rows above 0
    // but no match, members stays empty and the given vector is written alone.
    if (rows > 0 && s.CurrentCluster != nullptr)
        for (const vec* v = s.VectorList; v != nullptr; v = v->nasl)
            if (RingContains(s.CurrentCluster->k, v->oznaka_tabele))
                members.push_back(v);
    if (members.empty()) {
        out.WriteLine("*Vertices " + IntToString(vector.dimen));
        for (vint i = 1; i <= vector.dimen; ++i)
            out.WriteLine(VectorNumberText(vector.p[static_cast<std::size_t>(i)]));
        return;
    }
    std::string line = "*Vertices " + IntToString(members.front()->dimen);
    for (const vec* v : members) {
        line += ' ';
        line += IntToString(v->oznaka_tabele);
        rows = std::min(rows, v->dimen); // no vector is read beyond its values
    }
    out.WriteLine(line);
    for (vint i = 1; i <= rows; ++i) {
        line.clear();
        for (const vec* v : members) {
            line += ' ';
            line += VectorNumberText(v->p[static_cast<std::size_t>(i)]);
        }
        out.WriteLine(line);
    }
}

} // namespace

bool ReadVectorFile(Session& s, vec*& head, const std::string& name, vec*& current,
                    vint* vectorsMade) {
    ObjectInput in;
    return ReadVectorObject(s, head, name, current, in, vectorsMade);
}

bool ReadVectorSection(Session& s, vec*& head, const std::string& description, vec*& current,
                       ObjectFileInput& input) {
    ObjectInput in(input);
    return ReadVectorObject(s, head, description, current, in, nullptr);
}

bool WriteVectorFile(Session& s, const vec& vector, const std::string& name, vint rows) {
    const std::string path = WithObjectExtension(name, ".vec");
    return WriteObjectFile(
        s, path, [&](ObjectOutput& out) { WriteVectorValues(s, vector, path, rows, out); },
        WVCode.Head(IntToString(vector.oznaka_tabele)) + "\"" + path + "\" " + IntToString(rows) +
            SizeText(vector.dimen));
}

void WriteVectorSection(Session& s, const vec& vector, const std::string& name) {
    ObjectOutput out = ObjectOutput::Project(s);
    out.WriteLine(SectionLine("*Vector", vector.vsebina, out.Ansi()));
    // Passing 0 rows bypasses the cluster, so the section holds this vector alone.
    // WriteVectorValues calls Begin but not End, so End has to follow here.
    WriteVectorValues(s, vector, name, 0, out);
    s.Hooks.End();
}

} // namespace vanzo
