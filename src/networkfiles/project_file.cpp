/*
 * Reads and writes a text file holding many objects as consecutive sections. Reading is a loop
 * over the input's line buffer: a header line selects the section reader, which takes over the
 * same open input, and control returns to the loop for the next header. Writing walks the
 * session's lists and sends each object to one output file. Both directions work through session
 * state, namely the object lists, the current objects and, for writing, the session's output
 * pointer.
 */
#include "networkfiles/project_file.h"

#include "core/base/edition.h"
#include "core/files/network_file_settings.h"
#include "core/files/object_file_input.h"
#include "core/files/object_file_output.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/xml_refs.h"
#include "networkfiles/network_file_reader.h"
#include "networkfiles/network_file_writer.h"
#include "objects/cluster_file.h"
#include "objects/hierarchy_file.h"
#include "objects/object_file_common.h"
#include "objects/partition_file.h"
#include "objects/vector_file.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"

#include <cctype>
#include <optional>

namespace vanzo {

namespace {

enum class SectionKind { None, Network, Partition, Permutation, Cluster, Hierarchy, Vector };

// Only the line is converted, so the word must be given in upper case. This is a prefix test:
// "*Vectors" also matches "*VECTOR".
bool StartsWithUpper(std::string_view line, std::string_view word) {
    if (line.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(line[i])) != word[i])
            return false;
    return true;
}

SectionKind KindOf(std::string_view line) {
    if (StartsWithUpper(line, "*NETWORK"))
        return SectionKind::Network;
    if (StartsWithUpper(line, "*PARTITION"))
        return SectionKind::Partition;
    // Just one of the two words is known in each edition. A section under the other word counts as
    // None, and the read loop passes over it line by line.
    if (StartsWithUpper(line, LargeEdition ? "*VERTEXID" : "*PERMUTATION"))
        return SectionKind::Permutation;
    if (StartsWithUpper(line, "*CLUSTER"))
        return SectionKind::Cluster;
    if (StartsWithUpper(line, "*HIERARCHY"))
        return SectionKind::Hierarchy;
    if (StartsWithUpper(line, "*VECTOR"))
        return SectionKind::Vector;
    return SectionKind::None;
}

std::string QuotedLogName(const Session& s, const std::string& name) {
    return "\"" + LoggedFileName(s, name) + "\"";
}

} // namespace

std::string ReadProjectSectionName(std::string_view line, bool utf8) {
    // Index 7 is where the blank falls after the shortest header word: "*Vector abc" has it there
    // and gives "abc", while in "*Partition abc" the search runs on to index 10. A line of seven
    // characters or fewer has no name.
    const std::size_t blank = line.size() > 7 ? line.find(' ', 7) : std::string_view::npos;
    if (blank == std::string_view::npos)
        return std::string();
    const std::string_view name = line.substr(blank + 1);
    return DecodeFileText(name, utf8);
}

bool ReadProjectFile(Session& s, const std::string& name) {
    ObjectFileInput in;
    if (!in.Open(name)) {
        bool ok = true;
        ShowWarningAndFail(s, "Cannot open file " + name, ok);
        return false;
    }
    const bool utf8 = in.TextFileUtf8;
    // Primes the loop with a line that is neither header nor comment, so the first pass does
    // nothing but read the real first line.
    in.LineBuffer = "x";
    if (!s.MacroMode) {
        BeginCommandWithoutWorking(s, "Reading Vanzo Project File  ---    " + name);
        EndCommand(s);
    } else {
        ReportLine(s, "Reading Vanzo Project File   ---    " + name);
    }
    const NetworkFileSettings settings = NetworkFileSettingsOf(s);
    bool ok = true;
    while (ok && in.IsOpen() && !in.Eof()) {
        // A copy, because the section readers go on to use the same input and its buffer.
        const std::string line = in.LineBuffer;
        const SectionKind kind = KindOf(line);
        if (kind == SectionKind::None) {
            if (!line.empty() && line[0] == '%')
                ReportCommentLine(s, line, !utf8);
            in.ReadLine();
            continue;
        }
        const std::string section = ReadProjectSectionName(line, utf8);
        // No line is read here after a section, so each reader has to leave the first line beyond
        // its section in the buffer. Reading another one here would lose the next header.
        switch (kind) {
        case SectionKind::Network: {
            std::uint8_t fileKind = 0;
            vint n1 = 0;
            ok = ReadNetworkFromOpenFile(s, in, section, fileKind, n1, settings);
            break;
        }
        case SectionKind::Partition:
            ok = ReadPartitionSection(s, s.PartitionList, section, s.CurrentPartition, true, in);
            break;
        case SectionKind::Permutation:
            ok = ReadPartitionSection(s, s.PermutationList, section, s.CurrentPermutation, false,
                                      in);
            break;
        case SectionKind::Cluster:
            ok = ReadClusterSection(s, s.ClusterList, section, s.CurrentCluster, in);
            break;
        case SectionKind::Hierarchy:
            ok = ReadHierarchySection(s, s.HierarchyList, section, s.CurrentHierarchy, in);
            break;
        case SectionKind::Vector:
            ok = ReadVectorSection(s, s.VectorList, section, s.CurrentVector, in);
            break;
        default:
            break;
        }
    }
    in.Close();
    // Reached after a failed section too, so the log line alone does not show that ok is true.
    s.Hooks.Log(RDVNZCode.Head("9999") + QuotedLogName(s, name));
    s.Hooks.RecentFile(LoggedFileName(s, name));
    return ok;
}

bool WriteProjectFile(Session& s, const std::string& name) {
    const NetworkFileSettings settings = NetworkFileSettingsOf(s);
    ObjectFileOutput file;
    if (!file.Open(name, settings.SaveUnicode, settings.withBom)) {
        ShowWriteFailure(s, name);
        EndCommand(s);
        return false;
    }
    ObjectFileOutput* former = s.OutputFile;
    // The writers below, except the network one, receive no stream, so the session has to point at
    // this file while they run. The former pointer must be put back before returning, since file
    // is a local object.
    s.OutputFile = &file;
    // The current pointer is taken by reference and moved to each object while it is written, then
    // restored, so saving leaves the user's selection unchanged. An empty list writes nothing.
    auto each = [&](auto* head, auto*& current, auto write) {
        auto* kept = current;
        for (auto* o = head; o != nullptr; o = o->nasl) {
            current = o;
            write(*o);
            file.WriteOutputLine("");
        }
        current = kept;
    };
    each(s.NetworkList, s.CurrentNetwork, [&](const net1& o) {
        WriteNetworkFile(s, o, name, FormatArcsEdges, false, settings, &file);
    });
    each(s.PartitionList, s.CurrentPartition,
         [&](const clu1& o) { WritePartitionSection(s, o, name, true); });
    each(s.VectorList, s.CurrentVector, [&](const vec& o) { WriteVectorSection(s, o, name); });
    each(s.PermutationList, s.CurrentPermutation,
         [&](const clu1& o) { WritePartitionSection(s, o, name, false); });
    each(s.ClusterList, s.CurrentCluster,
         [&](const skupina& o) { WriteClusterSection(s, o, name); });
    each(s.HierarchyList, s.CurrentHierarchy,
         [&](const hier& o) { WriteHierarchySection(s, o, name); });
    s.OutputFile = former;
    // Closing can still fail, so success is logged only after it.
    if (!file.Close()) {
        ShowWriteFailure(s, name);
        return false;
    }
    s.Hooks.Log(WRVNZCode.Head("9999") + QuotedLogName(s, name));
    return true;
}

} // namespace vanzo
