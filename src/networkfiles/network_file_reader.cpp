#include "networkfiles/network_file_reader.h"

#include "core/files/file_name_extension.h"
#include "core/files/network_file_reader_lines.h"
#include "core/files/pending_lines.h"
#include "core/files/vertex_line.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/model/vertex_records_aside.h"
#include "core/text/ascii_text.h"
#include "core/text/number_text.h"
#include "core/text/strict_numbers.h"
#include "core/text/text_helpers.h"
#include "core/text/token_readers.h"
#include "core/text/xml_refs.h"
#include "foreign/foreign_network_reader.h"
#include "foreign/matrix_rows.h"
#include "platform/memstatus.h"
#include "platform/message_pump.h"
#include "platform/processors.h"
#include "platform/utf8.h"
#include "transform/network_lifecycle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace vanzo {

namespace {

std::string_view LastFour(std::string_view text) {
    return text.size() >= 4 ? text.substr(text.size() - 4) : text;
}

// A progress line is written every ProgressLines lines.
constexpr std::int64_t ProgressLines = 1000000;
// Data lines are read in blocks of these sizes, by up to MaxReaderThreads threads.
constexpr std::size_t FirstBlockBytes = 64 * 1024;
constexpr std::size_t LargestBlockBytes = 8 * 1024 * 1024;
constexpr std::size_t MaxReaderThreads = 4;
// After a block read that stopped within this many lines, as many lines are
// read one at a time.
constexpr std::int64_t ShortBlockLines = 1000;
// With two or more usable processors the default vertex records of a network
// this large are made on a thread of their own while the vertex lines are read.
constexpr vint RecordsAsideFrom = 65536;

// Why a read stopped before its end.
struct ReadFailure {
    std::string warning;
    std::string lineMessage; // the "Error in line number" box, or empty
};

class NetworkReader {
public:
    NetworkReader(Session& s, ObjectFileInput& in, const std::string& fileName,
                  const NetworkFileSettings& settings, bool openAndLog)
        : s_(s), in_(in), fileName_(fileName), settings_(settings), openAndLog_(openAndLog),
          descriptions_(settings.EqualVertexLabelsCheck) {}

    bool Run(std::uint8_t& kind, vint& n1);

private:
    bool Detect();
    bool ReadForeign(std::uint8_t& kind, vint& n1);
    bool ReadBody();
    void SectionLine(std::string_view line);
    bool VertexLine(std::string_view line);
    bool LineOrListLine(std::string_view line);
    DataLineContext LineContext() const;
    void ReadDataLineBlocks();
    bool MatrixSection();
    void Fail(std::string warning, std::string_view line = {}, bool withLine = false);
    void Progress();
    bool Decode() const { return !in_.TextFileUtf8; }
    void CloseInput() { in_.Close(); }
    void EndFrame() { s_.Hooks.End(); }
    void FinishRecords() {
        if (records_) {
            records_->Finish();
            records_.reset();
        }
    }

    Session& s_;
    ObjectFileInput& in_;
    const std::string& fileName_;
    std::string path_; // the name with its default extension
    const NetworkFileSettings& settings_;
    bool openAndLog_;

    bool failed_ = false;
    std::optional<ReadFailure> failure_;
    std::uint8_t kind_ = KindKetra;
    vint n_ = 0;
    vint n1_ = 0;
    int section_ = SectionNone;
    std::int32_t relation_ = 1;
    std::string matrixSuffix_;
    std::int64_t lineCounter_ = 1;
    // Data lines are read a line at a time up to this line count (blocks
    // that end after a few lines cost more than they save).
    std::int64_t blocksFrom_ = 0;
    bool linesWithinMode_ = false;
    net1* net_ = nullptr;
    std::unique_ptr<PendingLines> pending_;
    // The default vertex records being made aside, until the vertex lines end.
    std::unique_ptr<VertexRecordsAside> records_;
    VertexDescriptions descriptions_;
    VertexLineFields fields_;
    KetraCount ketra_;
    // The relation headers read, in file order; each goes before the ones
    // read earlier in the network's text, which is made once at the end.
    std::vector<std::string> relationLabels_;
    // The "*Vertices" line held a number (a header was seen when false).
    bool countRead_ = true;
};

// The open input as the foreign-format readers see it.
class InputLines final : public ForeignLineSource {
public:
    InputLines(ObjectFileInput& in, const std::string& path) : in_(in), path_(path) {}
    bool ReadLine(std::string& line) override { return in_.File.ReadLine(line); }
    bool Eof() override { return in_.Eof(); }
    bool Restart() override {
        in_.Close();
        return in_.Open(path_);
    }

private:
    ObjectFileInput& in_;
    const std::string& path_;
};

void NetworkReader::Fail(std::string warning, std::string_view line, bool withLine) {
    failed_ = true;
    ReadFailure f;
    f.warning = std::move(warning);
    if (withLine)
        f.lineMessage = "Error in line number " + IntToString(lineCounter_) +
                        " containing text:\n" + std::string(line);
    failure_ = std::move(f);
}

void NetworkReader::Progress() {
    std::string elapsed = s_.Hooks.Elapsed();
    s_.Hooks.Report(IntToStringWidth(lineCounter_, 15) +
                    " lines read ...  Time spent: " + std::string(Utf8Left(elapsed, 50)));
}

// Reads the lines before the network's content and tells the file's kind; n_
// receives the vertex count. False when the file is not to be read on.
bool NetworkReader::Detect() {
    in_.LineBuffer = "xx";
    kind_ = KindKetra;
    vint count = 0;
    const std::string nameEnd = AsciiUpper(LastFour(path_));
    auto stops = [&](std::string_view upper) {
        return StartsWith(upper, "*VERTICES") ||
               upper.substr(std::min<std::size_t>(3, upper.size()), 9) == "*VERTICES" ||
               StartsWith(upper, "0 HEAD") || LastFour(upper) == nameEnd;
    };
    std::string upper = "XX";
    while (!failed_ && !in_.Eof() && !stops(upper)) {
        in_.ReadLine();
        std::string& line = in_.LineBuffer;
        const bool marked = line.empty() || line[0] == '*' || line[0] == '%' ||
                            (line.size() >= 4 && line[3] == '*');
        if (marked || StartsWithUpper(line, "DL")) {
            kind_ = KindOwnFormat;
            section_ = SectionVertices;
            upper = AsciiUpper(line);
            if (!line.empty() && line[0] == '%') {
                // «% made by hand» shows as «  made by hand».
                std::string rest = line.substr(line.size() > 1 && line[1] == ' ' ? 2 : 1);
                s_.Hooks.Report("  " + (Decode() ? DecodeXmlRefs(rest) : rest));
            }
            std::size_t from = 0;
            if (StartsWith(upper, "*VERTICES"))
                from = 10;
            else if (upper.size() >= 12 && upper.substr(3, 9) == "*VERTICES")
                from = 13;
            if (from > 0) {
                // The signs are kept: "-1" is a wrong count, not 1.
                std::size_t p = from;
                vint n = 0;
                countRead_ = TryStringToInteger(ReadTokenKeepDash(line, p), n);
                n_ = countRead_ ? n : 0;
                vint m = 0;
                n1_ = TryStringToInteger(ReadTokenKeepDash(line, p), m) ? m : 0;
                if (n1_ < 0)
                    n_ = -1;
            } else if (StartsWith(upper, "DL")) {
                kind_ = KindUcinetDl;
                return true;
            }
            continue;
        }
        if (line[0] == ';') {
            kind_ = KindBallAndStick;
            line.erase(0, 1);
            upper = AsciiUpper(line);
            if (stops(upper))
                return true;
            continue;
        }
        upper = AsciiUpper(line);
        if (LastFour(upper) == nameEnd) {
            kind_ = KindMoleculeList;
            return true;
        }
        const std::string_view end = LastFour(upper);
        if (end == ".MOL" || end == ".MDL") {
            kind_ = KindMdlMol;
            return true;
        }
        if (StartsWith(upper, "0 HEAD")) {
            kind_ = KindGedcom;
        } else if (kind_ == KindKetra) {
            ketra_.Add(line);
            count = ketra_.largest;
        }
    }
    if (kind_ == KindKetra)
        n_ = count;
    else if (kind_ != KindOwnFormat)
        return true; // counted by the format's own reader
    return n_ > 0;
}

void NetworkReader::SectionLine(std::string_view line) {
    const std::string upper = AsciiUpper(line);
    int section = SectionNone;
    if (StartsWith(upper, "*ARCS"))
        section = SectionArcs;
    if (StartsWith(upper, "*EDGES"))
        section = SectionEdges;
    if (StartsWith(upper, "*ARCSLIST"))
        section = SectionArcsList;
    if (StartsWith(upper, "*EDGESLIST"))
        section = SectionEdgesList;
    if (StartsWith(upper, "*MATRIX"))
        section = SectionMatrix;
    if (section == SectionNone)
        return;
    section_ = section;
    relation_ = 1;
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
        std::size_t p = colon + 2;
        std::int32_t r = 0;
        if (TryStringToInteger(ReadQuotedToken(line, p), r)) {
            relation_ = r;
            std::string label = ReadQuotedToken(line, p);
            label = DecodeFileText(label, !Decode());
            relationLabels_.push_back("*" + IntToString(r) + "* \"" + label + "\" ");
        }
    }
    if (section == SectionMatrix) {
        const std::size_t bracket = line.find('[');
        if (bracket != std::string_view::npos) {
            std::size_t end = bracket;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t')
                ++end;
            matrixSuffix_ = std::string(line.substr(bracket, end - bracket));
        }
    }
}

bool NetworkReader::VertexLine(std::string_view line) {
    std::size_t p = 1;
    const std::string token = ReadToken(line, p);
    vint v = 0;
    if (!TryStringToInteger(token, v)) {
        Fail("Error in vertices definition!");
        return false;
    }
    if (v < 1 || v > n_) {
        Fail("Vertex number too large or too small (" + IntToString(v) + ")!", line, true);
        return false;
    }
    ReadVertexLineFields(line, p, Decode(), fields_);
    if (records_)
        records_->Wait(v);
    datav& d = *net_->vd[v];
    d.id = fields_.hasLabelItem ? std::move(fields_.label) : token;
    d.x = fields_.x;
    d.y = fields_.y;
    d.z = fields_.z;
    d.koord = fields_.koord;
    d.opis = descriptions_.Take(fields_.rest);
    return true;
}

DataLineContext NetworkReader::LineContext() const {
    DataLineContext c;
    c.section = section_;
    c.relation = relation_;
    c.n = n_;
    c.n1 = n1_;
    c.threshold = settings_.LineReadingThreshold;
    c.lineMark = settings_.EqualLineLabelsCheck ? 1 : -1;
    c.decodeRefs = Decode();
    return c;
}

bool NetworkReader::LineOrListLine(std::string_view line) {
    std::string decoded;
    const DataLineContext c = LineContext();
    const DataLineError error =
        ReadDataLine(line, c, decoded,
                     [&](vint from, vint to, int mark, std::int32_t relation, double value,
                         bool isEdge, std::string_view label) {
                         pending_->Add(from, to, mark, relation, value, isEdge, label);
                         if (IsWithinMode(from, to, n1_))
                             linesWithinMode_ = true;
                     });
    if (error == DataLineError::None)
        return true;
    Fail(DataLineErrorText(error), line, true);
    return false;
}

// The data lines that follow, a block at a time, read by several threads in
// large files. Stops before a line that is to be read on its own (a section
// line, an error, the end of the network), at the end of the file, and
// before a line longer than a block.
void NetworkReader::ReadDataLineBlocks() {
    const std::size_t threads = TeamSize(MaxReaderThreads);
    // Blocks grow while they are read to their end: a file that changes
    // sections often is read a small block at a time.
    std::size_t blockBytes = FirstBlockBytes;
    const std::int64_t start = lineCounter_;
    for (;;) {
        const std::string_view unread = in_.File.Unread(blockBytes);
        const std::size_t complete = CompleteLinesLength(unread);
        if (complete == 0)
            return;
        std::vector<DataLinePiece> pieces =
            ReadDataLineBlock(unread.substr(0, complete), LineContext(), in_.File, threads);
        std::size_t used = 0;
        for (DataLinePiece& piece : pieces) {
            PassMessagesWhenDue();
            pending_->Append(std::move(piece.batch));
            linesWithinMode_ = linesWithinMode_ || piece.withinMode;
            // The progress lines fall where the line-at-a-time reader writes them.
            const std::int64_t end = lineCounter_ + piece.lineCount;
            for (std::int64_t k = (lineCounter_ / ProgressLines + 1) * ProgressLines; k <= end;
                 k += ProgressLines) {
                lineCounter_ = k;
                Progress();
            }
            lineCounter_ = end;
            used += piece.bytes;
            if (piece.stopped) {
                in_.File.Skip(used);
                if (lineCounter_ - start < ShortBlockLines)
                    blocksFrom_ = lineCounter_ + ShortBlockLines;
                return;
            }
        }
        // Nothing taken and nothing stopped at: the next line is read alone.
        if (used == 0)
            return;
        in_.File.Skip(used);
        blockBytes = std::min(blockBytes * 2, LargestBlockBytes);
    }
}

// The rows of one matrix, from the current line on.
bool NetworkReader::MatrixSection() {
    const std::string label = " " + matrixSuffix_;
    const bool ok = ReadMatrixValues(
        in_.LineBuffer, n_, n1_, settings_.LineReadingThreshold,
        [&] {
            if (!in_.ReadLine())
                return false;
            ++lineCounter_;
            return true;
        },
        [&](vint row, vint column, double value) {
            pending_->Add(row, column, 1, relation_, value, n1_ > 0,
                          FullVertexData ? std::string_view(label) : std::string_view());
        });
    if (!ok)
        Fail("Error in matrix definition!");
    return ok;
}

bool NetworkReader::ReadBody() {
    const bool readVertices = FullVertexData && settings_.ReadSaveVertexLabels;
    while (!failed_) {
        if (records_ && section_ != SectionVertices)
            FinishRecords();
        if (section_ >= SectionArcs && section_ <= SectionEdgesList && lineCounter_ >= blocksFrom_)
            ReadDataLineBlocks();
        if (!in_.ReadLine())
            break;
        ++lineCounter_;
        KeepMessagesFlowing();
        const std::string& line = in_.LineBuffer;
        if (IsBlankOrSectionLine(line))
            break;
        if (lineCounter_ % ProgressLines == 0)
            Progress();
        if (line[0] == '*' || line[0] == '%') {
            kind_ = KindOwnFormat;
            SectionLine(line);
            continue;
        }
        switch (section_) {
        case SectionVertices:
            if (readVertices)
                VertexLine(line);
            break;
        case SectionArcs:
        case SectionEdges:
        case SectionArcsList:
        case SectionEdgesList:
            LineOrListLine(line);
            break;
        case SectionMatrix:
            MatrixSection();
            break;
        default:
            break;
        }
    }
    FinishRecords();
    if (!failed_) {
        // The blocks' large buffer is not needed while the lines are linked.
        in_.File.ShrinkBuffer();
        pending_->Flush();
    }
    return !failed_;
}

bool NetworkReader::Run(std::uint8_t& kind, vint& n1) {
    const std::string title = "Reading Network   ---    " + fileName_;
    if (settings_.MacroMode)
        s_.Hooks.Report(title);
    else
        s_.Hooks.Begin(title);
    n1 = 0;
    auto endCall = [&](bool closeFile) {
        if (closeFile && openAndLog_)
            CloseInput();
        if (!settings_.MacroMode)
            EndFrame();
    };

    path_ = WithShortExtensionOrDefault(fileName_, ".net");
    if (openAndLog_ && !in_.Open(path_)) {
        s_.Hooks.Warn("Cannot open file " + path_);
        kind = kind_;
        endCall(false);
        return false;
    }
    const bool recognised = Detect();
    kind = kind_;
    n1 = n1_;
    if (!recognised) {
        // Say why: no header at all (an empty file, comments only, a text
        // in another encoding), or a count that is no number of vertices.
        // In a project file too, which else stops at this section unseen.
        if (!failed_)
            s_.Hooks.Warn(countRead_ && n_ == 0
                              ? "Error reading file!\nNo \"*Vertices\" line with a number of "
                                "vertices above 0."
                              : "Error in vertices definition!");
        endCall(true);
        return false;
    }
    if (kind_ != KindOwnFormat) {
        if (!openAndLog_) {
            // A section of an open file holds the own format only; the
            // foreign readers would read their file again from its name.
            s_.Hooks.Warn("Error reading file!\nA network section must be in the Vanzo format.");
            endCall(true);
            return false;
        }
        if (LargeEdition && kind_ != KindUcinetDl) {
            s_.Hooks.Warn("Format not supported in this version of Vanzo.");
            endCall(true);
            return false;
        }
        return ReadForeign(kind, n1);
    }
    if (n1_ > n_) {
        s_.Hooks.Warn("Error reading file!\nThe first mode has more vertices (" + IntToString(n1_) +
                      ") than the network (" + IntToString(n_) + ").");
        endCall(true);
        return false;
    }
    std::int64_t budget = settings_.VertexMemoryBudget;
    if (budget <= 0) {
        const MemoryStatus m = QueryMemoryStatus();
        budget = m.availablePhysical + m.availablePaging;
    }
    // n + 1 records; compared without adding, as n may be the largest number.
    if (budget > 0 && static_cast<std::int64_t>(n_) >= budget / BytesPerNetworkVertex()) {
        s_.Hooks.Warn("Not enough memory for a network of " + IntToString(n_) + " vertices!");
        endCall(true);
        return false;
    }

    in_.LineBuffer.clear();
    net1* previousCurrent = s_.CurrentNetwork;
    if (FullVertexData && settings_.ReadSaveVertexLabels && n_ >= RecordsAsideFrom &&
        TeamSize(2) >= 2) {
        NewNetwork(s_, s_.CurrentNetwork, n_, n1_);
        records_ = std::make_unique<VertexRecordsAside>(*s_.CurrentNetwork);
    } else {
        NewCurrentNetwork(s_, n_, n1_);
    }
    net_ = s_.CurrentNetwork;
    pending_ = std::make_unique<PendingLines>(s_, *net_);
    ReadBody();
    net_->mulnet = JoinNewestFirst(relationLabels_) + net_->mulnet;
    if (!failed_ && in_.File.LineTooLong())
        Fail(std::string(LineTooLongText));

    if (failed_) {
        s_.Hooks.Warn(failure_->warning);
        if (!failure_->lineMessage.empty())
            s_.Hooks.Warn(failure_->lineMessage);
        CloseInput();
        // The half-read network goes again, with its number.
        DisposeNetwork(s_, net_, false, true);
        s_.CurrentNetwork = previousCurrent;
        s_.Hooks.Report(IntToStringWidth(lineCounter_, 15) + " lines read.");
        EndFrame();
        return false;
    }

    std::string& t = net_->vsebina;
    t = IntToString(net_->oznaka_tabele) + ". " + fileName_;
    if (n1_ > 0 && fileName_.find("[2-Mode]") == std::string::npos)
        t += " [2-Mode] (";
    else
        t += " (";
    t += IntToString(n_) + ")";

    if (openAndLog_) {
        CloseInput();
        const std::string logged =
            settings_.MacroRecording ? std::string("?") : LoggedFileName(s_, fileName_);
        s_.Hooks.Log(RDNCode.Head(IntToString(net_->oznaka_tabele)) + "\"" + logged + "\" (" +
                     IntToString(n_) + ")");
        if (settings_.AddRecentFile)
            settings_.AddRecentFile(fileName_);
    }
    s_.LineBuffer = in_.LineBuffer;
    s_.Hooks.Report(IntToStringWidth(lineCounter_, 15) + " lines read.");
    EndFrame();
    if (linesWithinMode_)
        s_.Hooks.Warn("There are lines within a mode of 2-mode network.");
    return true;
}

// The foreign formats: their readers count, make the network and read it;
// the frame, the title, the log line and the end are the same as for the
// own format.
bool NetworkReader::ReadForeign(std::uint8_t& kind, vint& n1) {
    InputLines lines(in_, path_);
    ForeignReadState st(s_, lines);
    st.fileName = fileName_;
    st.path = path_;
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path_, error);
    st.fileBytes = error ? -1 : static_cast<std::int64_t>(bytes);
    st.decode = Decode();
    st.lineReadingThreshold = settings_.LineReadingThreshold;
    st.line = in_.LineBuffer;
    st.lineCounter = lineCounter_;
    st.progress = [this, &st] {
        lineCounter_ = st.lineCounter;
        Progress();
    };
    net1* previousCurrent = s_.CurrentNetwork;
    auto fail = [&] {
        if (st.failed) {
            s_.Hooks.Warn(st.warning);
            if (!st.lineMessage.empty())
                s_.Hooks.Warn(st.lineMessage);
        }
        CloseInput();
        if (st.net != nullptr) {
            // The half-read network goes again, with its number.
            DisposeNetwork(s_, st.net, false, true);
            s_.CurrentNetwork = previousCurrent;
        }
        s_.Hooks.Report(IntToStringWidth(st.lineCounter, 15) + " lines read.");
        EndFrame();
        return false;
    };
    const bool ok = ReadForeignNetwork(st, kind_, ketra_, settings_.Gedcom);
    kind = kind_;
    n1 = st.n1;
    if (ok && !st.failed && in_.File.LineTooLong())
        st.Fail(std::string(LineTooLongText));
    if (!ok || st.failed)
        return fail();
    if (kind_ != KindUcinetDl)
        TitleForeignNetwork(st, kind_ == KindMoleculeList ? 1 : 0);
    if (kind_ == KindMoleculeList) {
        st.lineCounter += 2;
        for (int index = 2;; ++index) {
            previousCurrent = s_.CurrentNetwork;
            st.net = nullptr;
            if (!ReadNextMolecule(st)) {
                if (st.failed)
                    return fail();
                st.net = s_.CurrentNetwork;
                break;
            }
            TitleForeignNetwork(st, index);
            st.lineCounter += 2;
        }
    }
    net_ = st.net;
    lineCounter_ = st.lineCounter;
    if (openAndLog_) {
        CloseInput();
        const std::string logged =
            settings_.MacroRecording ? std::string("?") : LoggedFileName(s_, fileName_);
        s_.Hooks.Log(RDNCode.Head(IntToString(net_->oznaka_tabele)) + "\"" + logged + "\" (" +
                     IntToString(net_->dimen) + ")");
        if (settings_.AddRecentFile)
            settings_.AddRecentFile(fileName_);
    }
    s_.LineBuffer = st.line;
    s_.Hooks.Report(IntToStringWidth(lineCounter_, 15) + " lines read.");
    EndFrame();
    return true;
}

} // namespace

bool ReadNetworkFile(Session& s, const std::string& fileName, std::uint8_t& kind, vint& n1,
                     const NetworkFileSettings& settings) {
    ObjectFileInput input;
    NetworkReader reader(s, input, fileName, settings, true);
    return reader.Run(kind, n1);
}

bool ReadNetworkFromOpenFile(Session& s, ObjectFileInput& input, const std::string& fileName,
                             std::uint8_t& kind, vint& n1, const NetworkFileSettings& settings) {
    NetworkReader reader(s, input, fileName, settings, false);
    return reader.Run(kind, n1);
}

} // namespace vanzo
