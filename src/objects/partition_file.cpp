/*
 * Reads and writes partitions, permutations and VertexIDs, in files of their own or as sections of
 * a project file. Both readers wrap their source in an ObjectInput and share ReadPartitionObject,
 * which takes the count from the header, appends a node of that size and fills it. It then either
 * completes the object with title and notes or removes it and restores the former current one.
 * Both writers share WritePartitionValues, and isPartition selects the words, extension and log
 * code throughout.
 */
#include "objects/partition_file.h"

#include "core/frame/log_codes.h"
#include "core/frame/object_steps.h"
#include "core/frame/session.h"
#include "core/model/object_lists.h"
#include "core/model/partition_arrays.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "core/text/text_helpers.h"
#include "core/text/token_readers.h"
#include "objects/object_file_common.h"
#include "objects/object_header.h"
#include "objects/object_value_text.h"
#include "objects/partition_object.h"

#include <new>
#include <stdexcept>

namespace vanzo {

std::string PartitionKindWord(bool isPartition) {
    if (isPartition)
        return "Partition";
    return LargeEdition ? "VertexID" : "Permutation";
}

std::string PartitionFileExtension(bool isPartition) {
    if (isPartition)
        return ".clu";
    return LargeEdition ? ".vid" : ".per";
}

namespace {

bool ReadPartitionObject(Session& s, clu1*& head, const std::string& name, clu1*& current,
                         bool isPartition, ObjectInput& in) {
    BeginReadingCommand(s, "Reading " + PartitionKindWord(isPartition) + "   ---    " + name);
    // Appending a node makes it current, so the former one is kept here for the failure paths.
    clu1* const formerCurrent = current;

    if (!OpenObjectInput(s, in, name, PartitionFileExtension(isPartition)))
        return false;

    const ObjectHeader header = ScanObjectHeader(s, in);
    const vint n = header.n;
    if (n <= 0) {
        ReportNoValues(s, !header.noHeader);
        in.Close();
        s.Hooks.End();
        return false;
    }

    // The value loop tests the line before it reads one. Without this, a line left over from the
    // scan could end the loop at once.
    in.Line().clear();
    // Both checks must precede the allocation, as n is only what the header claims. A 40-byte file
    // announcing 2000000 values is refused: that is above both its size and ShortObjectValues
    // (1048576).
    bool made = CountBackedByFile(n, in.FileBytes()) && ValuesFitInMemory(n, sizeof(vint));
    if (made) {
        try {
            AppendPartitionNode(s, head, current, n, isPartition);
        } catch (const std::bad_alloc&) {
            made = false;
        } catch (const std::length_error&) {
            made = false;
        }
    }
    if (!made) {
        in.Close();
        s.Hooks.Warn("Error reading file!");
        // The append may have failed partway, so current is set back whatever it holds now.
        current = formerCurrent;
        s.Hooks.End();
        return false;
    }
    clu1* obj = current;
    // Without a header the scan has gone through the whole file just to count its lines, so the
    // values need a second pass from the start.
    if (in.OwnFile() && header.noHeader)
        in.Reopen();

    bool ok = true;
    vint read = 0;
    vint surplus = 0;
    while (ok && !in.AtEnd() && !StartsWithUpper(in.Line(), "*PROPERTIES")) {
        in.Next();
        const std::string& line = in.Line();
        if (IsBlankOrSectionLine(line))
            break;
        // The comments of a file without header were reported by the scan.
        if (header.noHeader && line.front() == '%')
            continue;
        // The reader moves p past each token, so a line may hold several values; an empty token
        // means the line is used up.
        std::size_t p = 1;
        for (;;) {
            const std::string token = ReadTokenKeepDash(line, p);
            if (token.empty())
                break;
            vint value = 0;
            if (!ParseIntegerValue(token, value)) {
                ReportBadLine(s, line);
                ok = false;
                break;
            }
            // Values fill p[1] to p[n], and further ones are only counted. With n = 3, the lines
            // "1 2" and "3 4" end with read 3 and surplus 1.
            if (read < n)
                obj->p[static_cast<std::size_t>(++read)] = value;
            else
                ++surplus;
        }
    }
    // Asked only while ok still holds, so a line already reported as bad brings no second message.
    if (ok && in.LineTooLong()) {
        s.Hooks.Warn(std::string(LineTooLongText));
        ok = false;
    }
    in.Close();

    if (!ok) {
        // The partly filled node is already linked into the list, so it is removed through head
        // before current goes back.
        DisposePartitionOrPermutation(s, head, obj, isPartition ? "partition " : "permutation ",
                                      false, true);
        current = formerCurrent;
        s.Hooks.End();
        return false;
    }

    // The title is built only after a successful read. For a section, name is the description from
    // its section line.
    obj->vsebina = IntToString(obj->oznaka_tabele) + ". " + name + " (" + IntToString(n) + ")";
    ReportShortOrLongObject(s, read, n, surplus);
    // The permutation note, the log line and the recent file entry belong to files of their own; a
    // section gets none of them. An invalid permutation is noted but kept.
    if (in.OwnFile()) {
        if (!LargeEdition && !isPartition && !IsPermutation(obj->p, n))
            s.Hooks.Report(" Note: This is not a valid permutation.");
        const std::string logged = LoggedFileName(s, name);
        s.Hooks.Log((isPartition ? RDCCode : RDPCode).Head(IntToString(obj->oznaka_tabele)) + "\"" +
                    logged + "\" (" + IntToString(n) + ")");
        s.Hooks.RecentFile(logged);
    }
    s.Hooks.End();
    return true;
}

void WritePartitionValues(Session& s, const clu1& obj, const std::string& name, bool isPartition,
                          ObjectOutput& out) {
    s.Hooks.Begin("Saving " +
                  std::string(isPartition    ? "partition"
                              : LargeEdition ? "VertexID"
                                             : "permutation") +
                  " to file   ---    " + name);
    out.WriteLine("*Vertices " + IntToString(obj.dimen));
    for (vint v = 1; v <= obj.dimen; ++v)
        out.WriteLine(IntToString(obj.p[static_cast<std::size_t>(v)]));
}

} // namespace

bool ReadPartitionFile(Session& s, clu1*& head, const std::string& name, clu1*& current,
                       bool isPartition) {
    ObjectInput in;
    return ReadPartitionObject(s, head, name, current, isPartition, in);
}

bool ReadPartitionSection(Session& s, clu1*& head, const std::string& description, clu1*& current,
                          bool isPartition, ObjectFileInput& input) {
    ObjectInput in(input);
    return ReadPartitionObject(s, head, description, current, isPartition, in);
}

bool WritePartitionFile(Session& s, const clu1& obj, const std::string& name, bool isPartition) {
    // The extension is settled once, so the file, the command title and the log line all carry the
    // same path.
    const std::string path = WithObjectExtension(name, PartitionFileExtension(isPartition));
    return WriteObjectFile(
        s, path, [&](ObjectOutput& out) { WritePartitionValues(s, obj, path, isPartition, out); },
        (isPartition ? WCCode : WPCode).Head(IntToString(obj.oznaka_tabele)) + "\"" + path + "\"" +
            SizeText(obj.dimen));
}

void WritePartitionSection(Session& s, const clu1& obj, const std::string& name, bool isPartition) {
    ObjectOutput out = ObjectOutput::Project(s);
    out.WriteLine(SectionLine(isPartition    ? "*Partition"
                              : LargeEdition ? "*VertexID"
                                             : "*Permutation",
                              obj.vsebina, out.Ansi()));
    WritePartitionValues(s, obj, name, isPartition, out);
    // Closes the command that WritePartitionValues began and left open.
    s.Hooks.End();
}

} // namespace vanzo
