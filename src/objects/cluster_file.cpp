/*
 * Reads and writes a cluster as plain vertex numbers, in a file of its own or as a section of a
 * project file. Both readers end in ReadClusterObject and differ in the input they hand over; both
 * writers share WriteClusterMembers. The reader links the new cluster first and fills it line by
 * line, so a failure on the way has to be undone by disposing it and restoring the former current
 * cluster.
 */
#include "objects/cluster_file.h"

#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/text_helpers.h"
#include "core/text/token_readers.h"
#include "objects/cluster_object.h"
#include "objects/hierarchy_walk.h"
#include "objects/object_file_common.h"
#include "objects/object_header.h"
#include "objects/object_value_text.h"

namespace vanzo {

namespace {

bool ReadClusterObject(Session& s, skupina*& head, const std::string& name, skupina*& current,
                       ObjectInput& in) {
    BeginReadingCommand(s, "Reading Cluster   ---    " + name);
    skupina* const formerCurrent = current;
    if (!OpenObjectInput(s, in, name, ".cls"))
        return false;
    // The loop condition looks at the line before the first Next, so text left from an earlier
    // read must not be there to end the loop.
    in.Line().clear();
    NewCluster(s, head, current);
    skupina* cluster = current;
    vint count = 0;
    bool ok = true;
    while (ok && !in.AtEnd() && !StartsWithUpper(in.Line(), "*PROPERTIES")) {
        in.Next();
        const std::string& line = in.Line();
        if (!line.empty() && line.front() == '%') {
            ReportCommentLine(s, line, in.Ansi());
            continue;
        }
        if (IsBlankOrSectionLine(line))
            break;
        // Positions in the line count from 1. A line may hold several members: "3 7" appends 3 and
        // 7 and raises count by 2.
        std::size_t p = 1;
        for (;;) {
            const std::string token = ReadToken(line, p);
            if (token.empty())
                break;
            vint v = 0;
            if (!ParseIntegerValue(token, v)) {
                ReportBadLine(s, line);
                // The break leaves only the token loop; ok ends the line loop as well.
                ok = false;
                break;
            }
            AppendToRing(cluster->k, v);
            ++count;
        }
    }
    // Tested only while ok holds, so a bad line already reported does not bring a second message.
    if (ok && in.LineTooLong()) {
        s.Hooks.Warn(std::string(LineTooLongText));
        ok = false;
    }
    in.Close();
    cluster->dimen = count;
    if (!ok) {
        // No log, as this command is already open. The counter is lowered to take back the number:
        // NewCluster gave out 7 and moved it to 8, and now it is 7 again.
        DisposeCluster(s, head, cluster, false, true);
        // The disposal turns references to the gone cluster into the list head, which need not be
        // the one that was current before.
        current = formerCurrent;
        s.Hooks.End();
        return false;
    }
    cluster->vsebina =
        IntToString(cluster->oznaka_tabele) + ". " + name + " (" + IntToString(count) + ")";
    // A section of a project file gets neither a log line nor a recent file entry of its own.
    if (in.OwnFile()) {
        const std::string logged = LoggedFileName(s, name);
        s.Hooks.Log(RDSCode.Head(IntToString(cluster->oznaka_tabele)) + "\"" + logged + "\" (" +
                    IntToString(count) + ")");
        s.Hooks.RecentFile(logged);
    }
    s.Hooks.End();
    return true;
}

// Begins the command but does not end it; WriteClusterSection calls End after it.
void WriteClusterMembers(Session& s, const skupina& cluster, const std::string& name,
                         ObjectOutput& out) {
    s.Hooks.Begin("Saving cluster to file   ---    " + name);
    ForEachRingMember(cluster.k, [&](vint v) { out.WriteLine(IntToStringWidth(v, ListingWidth)); });
}

} // namespace

bool ReadClusterFile(Session& s, skupina*& head, const std::string& name, skupina*& current) {
    ObjectInput in;
    return ReadClusterObject(s, head, name, current, in);
}

bool ReadClusterSection(Session& s, skupina*& head, const std::string& description,
                        skupina*& current, ObjectFileInput& input) {
    ObjectInput in(input);
    return ReadClusterObject(s, head, description, current, in);
}

// The extension is settled once, so that the file, the progress text and the log line carry the
// same name.
bool WriteClusterFile(Session& s, const skupina& cluster, const std::string& name) {
    const std::string path = WithObjectExtension(name, ".cls");
    return WriteObjectFile(
        s, path, [&](ObjectOutput& out) { WriteClusterMembers(s, cluster, path, out); },
        WSCode.Head(IntToString(cluster.oznaka_tabele)) + "\"" + path + "\" (" +
            IntToString(cluster.dimen) + ")");
}

// The section line takes the cluster's title; name appears in the progress text alone.
void WriteClusterSection(Session& s, const skupina& cluster, const std::string& name) {
    ObjectOutput out = ObjectOutput::Project(s);
    out.WriteLine(SectionLine("*Cluster", cluster.vsebina, out.Ansi()));
    WriteClusterMembers(s, cluster, name, out);
    s.Hooks.End();
}

} // namespace vanzo
