// What the readers and writers of partition, permutation, cluster, hierarchy
// and vector files share: the extension rule, the lines they read from their
// own file or from an open project file, the output they write to, comment
// and error reports, and the file name that log lines carry.
#pragma once

#include "core/base/edition.h"
#include "core/files/object_file_input.h"
#include "core/files/object_file_output.h"
#include "core/frame/log_line.h" // LoggedFileName
#include "platform/dialogs.h"

#include <functional>
#include <string>
#include <string_view>

namespace vanzo {

struct Session;

// Numbers in listings and in cluster and hierarchy files are right-aligned
// in this many characters.
inline const int ListingWidth = Edition == 1 ? 10 : 11;

// The name with ext (".clu") appended, unless its fourth character from the
// end is "." (then it is taken as it stands, whatever its extension).
std::string WithObjectExtension(const std::string& name, std::string_view ext);

// Opens the command frame of a reader; while a macro is played the title is
// only a Report line.
void BeginReadingCommand(const Session& s, const std::string& title);

// A "%" line: two blanks and its characters 2 to 201 as a Report line, with
// character references decoded in ANSI text.
void ReportCommentLine(const Session& s, std::string_view line, bool ansi);

// "Error reading file!" and the box that shows the offending line.
void ReportBadLine(Session& s, const std::string& line);
// "Error reading file!" and why an object file gave no values: its header's
// count is not above 0, or (without header) it holds no value lines.
void ReportNoValues(Session& s, bool hadHeader);

// A Yes/No question with the given icon; true for Yes.
bool AskYes(Session& s, MessageKind icon, const std::string& text);
// A plain message box with an OK button, centred.
void ShowCentredMessage(Session& s, const std::string& text);

// The lines an object reader takes: from the file it opens itself, or from
// the project file its caller has open (whose current line it shares and
// leaves on the line that ended the object).
class ObjectInput {
public:
    // Own file, opened by Open.
    ObjectInput() = default;
    // Project section: the caller's open input and its current line.
    explicit ObjectInput(ObjectFileInput& project) : in_(&project), ownFile_(false) {}
    ObjectInput(const ObjectInput&) = delete;
    ObjectInput& operator=(const ObjectInput&) = delete;

    bool OwnFile() const { return ownFile_; }
    // Own file: opens path as UTF-8 when it begins with a byte-order mark or
    // its bytes are UTF-8 with characters above ASCII, else as ANSI; false
    // when it cannot be opened.
    bool Open(const std::string& path);
    // Own file: reads it again from its first line.
    bool Reopen();
    void Close();

    bool AtEnd() { return in_->Eof(); }
    // The size of the file read (the project file for a section); -1 when
    // not known.
    std::int64_t FileBytes() const { return in_->FileBytes; }
    // Reading stopped at a line beyond the reader's limit.
    bool LineTooLong() const { return in_->File.LineTooLong(); }
    // Reads the next line into Line(); false at the end of the file.
    bool Next() { return in_->ReadLine(); }
    std::string& Line() { return in_->LineBuffer; }
    // True when the file is ANSI text (references are decoded).
    bool Ansi() const { return !in_->TextFileUtf8; }

private:
    ObjectFileInput own_;
    std::string path_;
    ObjectFileInput* in_ = &own_;
    bool ownFile_ = true;
};

// Where an object writer writes: a file of its own (which replaces its
// target only when complete) or the project file open in the session's
// output channel (Session::OutputFile).
class ObjectOutput {
public:
    // Own file, made by Create.
    explicit ObjectOutput(Session& s) : s_(s), out_(&own_), ownFile_(true) {}
    // Project section: the file open in the session's channel.
    static ObjectOutput Project(Session& s) { return ObjectOutput(s, false); }
    ObjectOutput(const ObjectOutput&) = delete;
    ObjectOutput& operator=(const ObjectOutput&) = delete;

    bool OwnFile() const { return ownFile_; }
    // Own file: creates path in the encoding the options choose (UTF-8 when
    // "Save Files as Unicode UTF8" is on, with a mark when "With BOM" is on
    // too, else ANSI), trying up to 1000 times; false when all fail.
    bool Create(const std::string& path);
    bool Ansi() const { return out_ == nullptr || !out_->TextFileUtf8; }
    // One line, ended by CR LF.
    void WriteLine(std::string_view text) {
        if (out_ != nullptr)
            out_->WriteOutputLine(text);
    }
    // Own file: completes it and puts it in place; false when that failed.
    bool Finish();

private:
    ObjectOutput(Session& s, bool ownFile);

    Session& s_;
    ObjectFileOutput own_;
    ObjectFileOutput* out_;
    bool ownFile_;
};

// Own file: opens the object file name (ext appended as WithObjectExtension
// does); when it cannot be opened, warns "Cannot open file ..." and closes
// the command frame. A project section has nothing to open.
bool OpenObjectInput(Session& s, ObjectInput& in, const std::string& name, std::string_view ext);

// Writes an object into a file of its own at path: writeBody writes its
// lines, then logLine goes to the log and the command frame is closed.
// Warns and returns false when the file cannot be made or completed.
bool WriteObjectFile(Session& s, const std::string& path,
                     const std::function<void(ObjectOutput&)>& writeBody,
                     const std::string& logLine);

// The section line of an object in a project file: keyword, a blank and the
// description of the title, in ANSI text with character references.
std::string SectionLine(std::string_view keyword, const std::string& title, bool ansi);

} // namespace vanzo
