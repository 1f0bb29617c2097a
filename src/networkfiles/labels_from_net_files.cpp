/*
 * Replaces labels of the form "v" and a number with the data of the same-numbered lines of a
 * network file. The numbers of all vertices are collected and checked before a file is opened or a
 * label changed. The file is then read forward once for rising numbers and reopened when a number
 * is lower than the one before. Both public functions use the same reader and differ only in the
 * flag for descriptions, which also decides how lines are skipped and which log code is written.
 */
#include "networkfiles/labels_from_net_files.h"

#include "core/base/edition.h"
#include "core/files/file_name_extension.h"
#include "core/files/object_file_input.h"
#include "core/files/vertex_line.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/strict_numbers.h"
#include "core/text/token_readers.h"
#include "core/text/xml_refs.h"
#include "platform/utf8.h"
#include "transform/network_lifecycle.h"

#include <vector>

namespace vanzo {

namespace {

bool IsMarkedLine(std::string_view line) {
    return !line.empty() && (line[0] == '*' || line[0] == '%');
}

// Restarts at position 1 on each call and leaves p just after the number, where the reading of the
// label goes on.
std::int64_t FirstTokenId(std::string_view line, std::size_t& p) {
    p = 1;
    return StringToInt64(ReadToken(line, p));
}

// Holds the state of one run: the open file, the count of lines and the description carried from
// line to line.
class LabelReader {
public:
    LabelReader(Session& s, const NetworkFileSettings& settings, bool withDescriptions)
        : s_(s), withDescriptions_(withDescriptions),
          descriptions_(settings.EqualVertexLabelsCheck) {}

    bool Run(const std::string& fileName, const std::string& secondModeFileName, bool newNetwork);

private:
    bool Open(const std::string& name) {
        if (in_.Open(name))
            return true;
        s_.Hooks.Warn("Cannot open file " + name);
        return false;
    }
    // Reads the next line (with descriptions: the next that does not begin
    // with "*" or "%"); false at the end of the file.
    bool NextLine();
    bool ReadOne();
    void RememberDescription(std::string_view line);

    Session& s_;
    bool withDescriptions_;
    ObjectFileInput in_;
    std::int64_t count_ = 0;
    VertexDescriptions descriptions_;
    VertexLineFields fields_;
};

// All reading goes through here, so count_ also includes lines read again after a reopening.
bool LabelReader::ReadOne() {
    if (!in_.ReadLine())
        return false;
    ++count_;
    if (count_ % 500000 == 0) {
        const std::string elapsed = s_.Hooks.Elapsed();
        s_.Hooks.Report(IntToStringWidth(count_, 10) +
                        " lines read ...  Time spent: " + std::string(Utf8Left(elapsed, 50)));
    }
    return true;
}

// Without descriptions a single "*" line is stepped over, such as the heading before the first
// vertex, and the line after it is taken as it is. With descriptions the loop passes any run of
// "*" and "%" lines.
bool LabelReader::NextLine() {
    if (!withDescriptions_) {
        if (!ReadOne())
            return false;
        if (!in_.LineBuffer.empty() && in_.LineBuffer[0] == '*')
            return ReadOne();
        return true;
    }
    do {
        if (!ReadOne())
            return false;
    } while (IsMarkedLine(in_.LineBuffer));
    return true;
}

// A vertex line passed over in the search still leaves its description for
// the lines after it: the text from the first item after the label and the
// coordinates (items with ".").
void LabelReader::RememberDescription(std::string_view line) {
    std::size_t p = 1;
    ReadToken(line, p);
    ReadVertexLabel(line, p);
    for (;;) {
        const std::size_t at = p;
        const std::string item = ReadQuotedTokenSigned(line, p);
        if (item.empty())
            return;
        if (item.find('.') == std::string::npos) {
            // Positions count from 1 and substr counts from 0, hence the -1.
            descriptions_.SetPrevious(line.substr(at - 1));
            return;
        }
    }
}

bool LabelReader::Run(const std::string& fileName, const std::string& secondModeFileName,
                      bool newNetwork) {
    net1* net = s_.CurrentNetwork;
    // Leaves without a warning, unlike the label check below.
    if (!FullVertexData)
        return false;
    if (net == nullptr)
        return false;
    const vint n = net->dimen;
    // One extra element lets vertex numbers from 1 to n serve as indexes.
    std::vector<std::int64_t> ids(static_cast<std::size_t>(n) + 1, 0);
    for (vint j = 1; j <= n; ++j) {
        const datav* d = net->vd.empty() ? nullptr : net->vd[j].get();
        std::int64_t id = 0;
        // "v12" gives 12, while "v", "v0" and "x3" end the command with the network untouched.
        if (d == nullptr || d->id.size() < 2 || d->id[0] != 'v' ||
            !TryStringToInteger(std::string_view(d->id).substr(1), id) || id == 0) {
            s_.Hooks.Warn("Label of vertex " + IntToString(j) + " is not of form v?");
            return false;
        }
        ids[static_cast<std::size_t>(j)] = id;
    }
    const std::string firstName = WithShortExtensionOrDefault(fileName, ".net");
    if (!Open(firstName))
        return false;
    s_.Hooks.Begin(std::string(withDescriptions_
                                   ? "Adding Labels and other Vertex Descriptions from File(s): "
                                   : "Adding Labels from File(s): ") +
                   fileName + " " + secondModeFileName);
    // Kept before a copy is made, so that the title and the log can name the source network.
    const std::int32_t noted = net->oznaka_tabele;
    if (newNetwork) {
        CopyNetworkDeep(s_, s_.CurrentNetwork, 0);
        // The copy is now the current network; without fetching it again the labels would go into
        // the source.
        net = s_.CurrentNetwork;
    }
    const vint n1 = net->dimen2;
    std::string currentName = firstName;
    std::int64_t previousId = 0;
    bool opened = true;
    for (vint j = 1; j <= n && opened; ++j) {
        const std::int64_t id = ids[static_cast<std::size_t>(j)];
        // With dimen2 = 3 the second file takes over at vertex 4. This test comes before the one
        // for a lower number, as a new file starts from its top anyway.
        if (n1 > 0 && !secondModeFileName.empty() && j == n1 + 1) {
            in_.Close();
            currentName = WithShortExtensionOrDefault(secondModeFileName, ".net");
            if (!Open(currentName)) {
                // Closes the Begin above; the earlier returns come before Begin and need no End.
                s_.Hooks.End();
                // Numbers 2, 5, 3 need a reopening for 3, because its line comes before that of 5
                // in a file sorted by number.
                return false;
            }
        } else if (j > 1 && id < previousId) {
            in_.Close();
            opened = in_.Open(currentName);
            if (!opened)
                break;
        }
        previousId = id;
        if (in_.Eof())
            break;
        NextLine();
        std::size_t p = 1;
        // Stops at the matching line or at the end of the file. With descriptions each line passed
        // over is remembered before the next one replaces it in the buffer.
        while (FirstTokenId(in_.LineBuffer, p) != id && !in_.Eof()) {
            if (withDescriptions_) {
                RememberDescription(in_.LineBuffer);
                NextLine();
            } else {
                ReadOne();
            }
        }
        // The search may have ended on the last line with or without a match, so the number is
        // compared again. Without a match the loop ends, this vertex and the later ones keep their
        // labels, and the report and log still follow.
        if (FirstTokenId(in_.LineBuffer, p) != id)
            break;
        datav& d = *net->vd[j];
        // A view into the reader's buffer, valid only until the next line is read.
        const std::string_view line = in_.LineBuffer;
        if (!withDescriptions_) {
            std::string label = ReadVertexLabel(line, p);
            d.id = DecodeFileText(label, in_.TextFileUtf8);
            continue;
        }
        std::size_t q = 1;
        // The number is read again as text because a line without a label gets "v" and this token,
        // as in "v12".
        const std::string token = ReadToken(line, q);
        ReadVertexLineFields(line, q, !in_.TextFileUtf8, fields_);
        d.id = fields_.hasLabelItem ? std::move(fields_.label) : "v" + token;
        d.x = fields_.x;
        d.y = fields_.y;
        d.z = fields_.z;
        d.koord = fields_.koord;
        d.opis = descriptions_.Take(fields_.rest);
    }
    s_.Hooks.Report(IntToStringWidth(count_, 10) + " lines read.");
    // If network 3 was copied to 7 and has 12 vertices, the title reads "7. Labels of N3 read from
    // a.net b.net (12)".
    net->vsebina = IntToString(net->oznaka_tabele) +
                   (withDescriptions_ ? ". Labels and Descriptions of N" : ". Labels of N") +
                   IntToString(noted) + " read from " + fileName + " " + secondModeFileName + " (" +
                   IntToString(n) + ")";
    const bool two = !secondModeFileName.empty();
    // The code follows from whether a second name was given, not from the network having two
    // modes.
    const CommandCode& code = withDescriptions_ ? (two ? Addlabdescnet2NCode : AddlabdescnetNCode)
                                                : (two ? Addlabnet2NCode : AddLabelsCode);
    std::string log =
        code.Head(IntToString(net->oznaka_tabele)) + IntToString(noted) + " \"" + fileName + "\"";
    if (two)
        log += " \"" + secondModeFileName + "\"";
    // The "1" or "0" records the new-network choice, and the number in brackets is the count of
    // vertices.
    log += std::string(" ") + (newNetwork ? "1" : "0") + " (" + IntToString(n) + ")";
    s_.Hooks.Log(log);
    in_.Close();
    s_.Hooks.End();
    return true;
}

} // namespace

// A new reader for each call starts with a line count of zero and no remembered description.
bool AddLabelsFromNetFiles(Session& s, const std::string& fileName,
                           const std::string& secondModeFileName, bool newNetwork,
                           const NetworkFileSettings& settings) {
    LabelReader reader(s, settings, false);
    return reader.Run(fileName, secondModeFileName, newNetwork);
}

bool AddLabelsAndDescriptionsFromNetFiles(Session& s, const std::string& fileName,
                                          const std::string& secondModeFileName, bool newNetwork,
                                          const NetworkFileSettings& settings) {
    LabelReader reader(s, settings, true);
    return reader.Run(fileName, secondModeFileName, newNetwork);
}

} // namespace vanzo
