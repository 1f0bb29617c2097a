// Text files read and written one line at a time. Inside the program texts
// are UTF-8; on disk a file is either 8-bit "ANSI" text (Windows-1252) or
// UTF-8, with or without a byte-order mark.
//
// Reading: a UTF-8 byte-order mark decides UTF-8 (and is skipped); without
// one the caller's choice holds. Lines may end in LF, CR LF or CR; a last
// line without a line end is a line too.
//
// Writing: line ends are CR LF unless the options say LF, since the
// program's files are Windows text files. A written file replaces its
// target only when complete (see safe_replace.h).
#pragma once

#include "platform/safe_replace.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace vanzo {

enum class TextEncoding {
    Ansi,    // Windows-1252
    Utf8,    // UTF-8 without byte-order mark
    Utf8Bom, // UTF-8 with byte-order mark
};

enum class LineEnd { CrLf, Lf };

inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// The message of a reader that stopped at a line beyond the limit.
inline constexpr std::string_view LineTooLongText =
    "Error reading file! A line is longer than 64 MB.";

std::string_view LineEndText(LineEnd end);

// Encodes a UTF-8 text for a file of the given encoding (1252 replaces
// characters it cannot hold by "?"; both UTF-8 kinds leave it as it is).
std::string EncodeForFile(std::string_view text, TextEncoding encoding);

class TextFileReader {
public:
    TextFileReader() = default;
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    // The longest line read: a longer one ends the reading (LineTooLong).
    static constexpr std::size_t MaxLineBytes = std::size_t{64} << 20;

    // Opens the file. With a byte-order mark it is read as UTF-8, otherwise
    // as withoutBom says (Ansi, or Utf8 / Utf8Bom for UTF-8). False when the
    // file cannot be opened or is not a regular file (a folder, a pipe or a
    // device: such input may never end).
    bool Open(const std::string& path, TextEncoding withoutBom = TextEncoding::Ansi);
    bool IsOpen() const { return file_ != nullptr; }
    void Close();

    bool HadBom() const { return hadBom_; }
    // Utf8Bom, Utf8 or Ansi: how the lines are decoded.
    TextEncoding Encoding() const { return encoding_; }

    // The next line, without its line end, as UTF-8 (in a UTF-8 file a byte
    // sequence that is not UTF-8 becomes U+FFFD). False at end of file.
    bool ReadLine(std::string& line);
    // True when no line is left.
    bool Eof();
    // True when a read from the disk failed (as opposed to the end), or a
    // line was longer than the limit.
    bool Failed() const { return failed_; }
    // True when reading stopped at a line longer than the limit: ReadLine
    // gave false and the file counts as ended.
    bool LineTooLong() const { return tooLong_; }
    // A smaller limit than MaxLineBytes (tests).
    void SetLineLimit(std::size_t bytes) { lineLimit_ = bytes; }

    // For readers that cut many lines at once: the bytes not read yet as
    // they are in the file (not decoded, line ends included), at least
    // wanted of them unless the file ends first. The view holds until the
    // next call of a reading function.
    std::string_view Unread(std::size_t wanted);
    // Passes over bytes of Unread as read.
    void Skip(std::size_t bytes) { pos_ += bytes; }
    // Gives back the room a large Unread made beyond the bytes not read yet.
    void ShrinkBuffer();
    // A line cut from Unread (without its line end) as ReadLine gives it.
    std::string DecodedLine(std::string_view raw) const;

private:
    int Peek();
    int Get();
    bool Fill();

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool hadBom_ = false;
    bool failed_ = false;
    bool tooLong_ = false;
    std::size_t lineLimit_ = MaxLineBytes;
    TextEncoding encoding_ = TextEncoding::Ansi;
};

struct TextWriteOptions {
    TextEncoding encoding = TextEncoding::Utf8;
    LineEnd lineEnd = LineEnd::CrLf;
};

// Writes a new file that replaces its target on Close, never before.
class TextFileWriter {
public:
    TextFileWriter() = default;
    // Drops the content when Close was not called: the target stays as it was.
    ~TextFileWriter() = default;

    // A symbolic link at path is written through or replaced as links says.
    bool Open(const std::string& path, TextWriteOptions options = {},
              LinkPolicy links = LinkPolicy::Follow);
    bool IsOpen() const { return out_.IsOpen(); }
    // Text is UTF-8 and is encoded as the options say.
    bool Write(std::string_view text);
    bool WriteLine(std::string_view text);
    // Completes the file and puts it in place; false when anything failed
    // (then the target is unchanged).
    bool Close();
    // Drops the content; the target is unchanged.
    void Abandon() { out_.Abandon(); }
    const TextWriteOptions& Options() const { return options_; }

private:
    SafeFileWriter out_;
    TextWriteOptions options_;
};

// Opens the file for appending (creating it), writes text and a line end,
// and closes it again, as the log does for each line. A byte-order mark is
// written only into a new, empty file of encoding Utf8Bom.
bool AppendLineToFile(const std::string& path, std::string_view text,
                      TextWriteOptions options = {TextEncoding::Ansi, LineEnd::CrLf});

// Opens a regular file for reading, never waiting (a pipe without writer)
// and refusing anything else; nullptr when it cannot.
std::FILE* OpenRegularFileForReading(const std::string& path);

// True when the file starts with a UTF-8 byte-order mark.
bool FileHasUtf8Bom(const std::string& path);

// True when the bytes are valid UTF-8 and hold at least one byte above 127:
// a text written as UTF-8 rather than ASCII or 1252. When truncated is true
// the bytes are a leading sample, and a sequence cut at its end is allowed.
bool IsNonAsciiUtf8(std::string_view bytes, bool truncated = false);
// The same test on a file: its first sampleBytes bytes, or the whole file
// when sampleBytes is 0. A byte-order mark counts as UTF-8 content. False
// when the file cannot be read or is not a regular file.
bool FileIsNonAsciiUtf8(const std::string& path, std::size_t sampleBytes = 0);

} // namespace vanzo
