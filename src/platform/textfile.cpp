/*
 * Reads and writes text files line by line, with UTF-8 in memory and UTF-8 or Windows-1252 on
 * disk, and tests whether a file is UTF-8. The reader works on one buffer whose unread bytes lie
 * between pos_ and end_: Fill adds to it, Peek and Get take single bytes, and ReadLine scans it in
 * runs. Open must succeed before anything can be read, and it settles the encoding that ReadLine
 * converts from. The writer encodes text and passes it to out_, which Close commits. The detection
 * functions open files by themselves and need no reader.
 */
#include "platform/textfile.h"

#include "platform/cp1252.h"
#include "platform/fileattr.h"
#include "platform/huge_pages.h"
#include "platform/utf8.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vanzo {

namespace {

constexpr std::size_t ReadBufferSize = 64 * 1024;

// Replaces every byte sequence that is not UTF-8 by U+FFFD.
std::string RepairUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 8);
    std::size_t i = 0;
    while (i < s.size()) {
        AppendUtf8(out, DecodeUtf8(s, i));
    }
    return out;
}

} // namespace

std::string_view LineEndText(LineEnd end) {
    return end == LineEnd::CrLf ? "\r\n" : "\n";
}

std::string EncodeForFile(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Ansi) {
        return Cp1252FromUtf8(text);
    }
    return std::string(text);
}

// ---- reader ----

TextFileReader::~TextFileReader() {
    Close();
}

bool TextFileReader::Open(const std::string& path, TextEncoding withoutBom) {
    Close();
    if (IsDirectory(path)) {
        return false;
    }
    file_ = OpenRegularFileForReading(path);
    if (file_ == nullptr) {
        return false;
    }
    buffer_.resize(ReadBufferSize);
    pos_ = end_ = 0;
    failed_ = false;
    tooLong_ = false;
    hadBom_ = false;
    // The caller's encoding holds only for a file without a mark; a UTF-8 mark found below
    // overrides it, even when Ansi was asked for.
    encoding_ = withoutBom;
    Fill();
    // A sample shorter than the mark cannot hold it; fill until 3 bytes are
    // there or the file ends.
    while (end_ - pos_ < 3 && Fill()) {
    }
    if (end_ - pos_ >= 3 && std::string_view(buffer_.data() + pos_, 3) == Utf8Bom) {
        pos_ += 3;
        hadBom_ = true;
        encoding_ = TextEncoding::Utf8Bom;
    }
    return true;
}

void TextFileReader::Close() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    pos_ = end_ = 0;
}

// Moves the unread bytes to the front and reads more behind them, so pointers and views into the
// buffer are stale afterwards. False means that no byte was added, at the end of the file or on an
// error; only the error sets failed_. A buffer already full of unread bytes gives true without
// reading.
bool TextFileReader::Fill() {
    if (file_ == nullptr) {
        return false;
    }
    if (pos_ > 0) {
        // Keep unread bytes at the front.
        std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(pos_),
                  buffer_.begin() + static_cast<std::ptrdiff_t>(end_), buffer_.begin());
        end_ -= pos_;
        pos_ = 0;
    }
    if (end_ == buffer_.size()) {
        return true;
    }
    const std::size_t n = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
    if (n == 0 && std::ferror(file_)) {
        failed_ = true;
    }
    end_ += n;
    return n > 0;
}

int TextFileReader::Peek() {
    if (tooLong_ || (pos_ == end_ && !Fill())) {
        return -1;
    }
    // The cast keeps byte 0xFF at 255, apart from the -1 that stands for the end.
    return static_cast<unsigned char>(buffer_[pos_]);
}

int TextFileReader::Get() {
    const int c = Peek();
    if (c >= 0) {
        ++pos_;
    }
    return c;
}

bool TextFileReader::Eof() {
    return file_ == nullptr || Peek() < 0;
}

// LF, CR LF and a lone CR each end a line. A last line without a line end is still returned, and a
// line end at the very end adds no empty line: "a\nb" and "a\nb\n" both give two lines. After a
// line over the limit, Peek reports the end until the file is opened anew.
bool TextFileReader::ReadLine(std::string& line) {
    line.clear();
    if (Eof()) {
        return false;
    }
    // The bytes go straight into line; only a line that holds bytes above
    // 127 is converted (a copy), so ASCII lines cost no allocation.
    std::string& raw = line;
    for (;;) {
        if (pos_ == end_ && !Fill()) {
            break;
        }
        // Scan the buffered bytes for a line end.
        const char* begin = buffer_.data() + pos_;
        const char* stop = buffer_.data() + end_;
        const char* p = begin;
        while (p != stop && *p != '\n' && *p != '\r') {
            ++p;
        }
        pos_ += static_cast<std::size_t>(p - begin);
        // Refused before the bytes are added: a line over the limit never
        // grows the string past it.
        if (raw.size() + static_cast<std::size_t>(p - begin) > lineLimit_) {
            tooLong_ = true;
            failed_ = true;
            line.clear();
            return false;
        }
        raw.append(begin, p);
        if (p != stop) {
            const int c = Get();
            // Peek may refill the buffer here when CR was its last byte, so a CR LF split between
            // two reads still counts as one line end.
            if (c == '\r' && Peek() == '\n') {
                Get();
            }
            break;
        }
    }
    // Valid UTF-8 in a UTF-8 file stays as it is.
    if (HasNonAscii(raw) && (encoding_ == TextEncoding::Ansi || !IsValidUtf8(raw))) {
        // DecodedLine returns a string of its own, so assigning it to line is fine although raw
        // refers to the same string.
        line = DecodedLine(raw);
    }
    return true;
}

std::string TextFileReader::DecodedLine(std::string_view raw) const {
    if (encoding_ == TextEncoding::Ansi) {
        return Utf8FromCp1252(raw);
    }
    if (!IsValidUtf8(raw)) {
        return RepairUtf8(raw);
    }
    return std::string(raw);
}

// Shows the coming bytes without consuming them. The view is shorter than wanted only when the
// file ends or fails first, may be longer, and holds until the buffer is next filled, resized or
// closed.
std::string_view TextFileReader::Unread(std::size_t wanted) {
    // The buffer must have room for wanted bytes, or the loop below would not end: Fill gives true
    // on a full buffer.
    if (buffer_.size() < wanted) {
        ReserveOnHugePages(buffer_, wanted);
        buffer_.resize(wanted);
    }
    while (end_ - pos_ < wanted && Fill()) {
    }
    return std::string_view(buffer_.data() + pos_, end_ - pos_);
}

void TextFileReader::ShrinkBuffer() {
    const std::size_t unread = end_ - pos_;
    const std::size_t size = std::max(ReadBufferSize, unread);
    if (buffer_.size() <= size) {
        return;
    }
    // A new vector is swapped in because resizing the old one downwards would keep its memory.
    std::vector<char> smaller(size);
    std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(pos_),
              buffer_.begin() + static_cast<std::ptrdiff_t>(end_), smaller.begin());
    buffer_.swap(smaller);
    pos_ = 0;
    end_ = unread;
}

// ---- writer ----

bool TextFileWriter::Open(const std::string& path, TextWriteOptions options, LinkPolicy links) {
    options_ = options;
    if (IsDirectory(path) || !out_.Open(path, links)) {
        return false;
    }
    if (options.encoding == TextEncoding::Utf8Bom) {
        out_.Write(Utf8Bom);
    }
    return true;
}

bool TextFileWriter::Write(std::string_view text) {
    // UTF-8 goes out as it is, without a copy.
    if (options_.encoding != TextEncoding::Ansi)
        return out_.Write(text);
    return out_.Write(EncodeForFile(text, options_.encoding));
}

bool TextFileWriter::WriteLine(std::string_view text) {
    std::string bytes = EncodeForFile(text, options_.encoding);
    bytes += LineEndText(options_.lineEnd);
    return out_.Write(bytes);
}

bool TextFileWriter::Close() {
    return out_.Commit();
}

bool AppendLineToFile(const std::string& path, std::string_view text, TextWriteOptions options) {
    IgnoreFileSizeSignal();
    // Never through a symbolic link: a link in place of the log would add
    // lines to whatever file it names.
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    std::FILE* f = fdopen(fd, "ab");
    if (f == nullptr) {
        close(fd);
        return false;
    }
    std::string bytes;
    struct stat st {};
    // The mark belongs only at the start, so it is written just when the file is new or empty.
    if (options.encoding == TextEncoding::Utf8Bom && fstat(fd, &st) == 0 && st.st_size == 0) {
        bytes = Utf8Bom;
    }
    bytes += EncodeForFile(text, options.encoding);
    bytes += LineEndText(options.lineEnd);
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose writes out what is still buffered, so its failure counts as well; it stands first so
    // that the file is closed even after a failed fwrite.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

// ---- detection ----

std::FILE* OpenRegularFileForReading(const std::string& path) {
    // O_NONBLOCK keeps the open from hanging on a named pipe without a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat st {};
    // Checks the opened descriptor, not the path, so the file tested is the one that is read.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = fdopen(fd, "rb");
    if (f == nullptr) {
        close(fd);
    }
    return f;
}

bool FileHasUtf8Bom(const std::string& path) {
    std::FILE* f = OpenRegularFileForReading(path);
    if (f == nullptr) {
        return false;
    }
    char head[3] = {};
    const std::size_t n = std::fread(head, 1, 3, f);
    std::fclose(f);
    return n == 3 && std::string_view(head, 3) == Utf8Bom;
}

namespace {

// Length of bytes without a multi-byte sequence cut off at its end.
std::size_t CompletePrefix(std::string_view bytes) {
    std::size_t k = bytes.size();
    std::size_t back = 0;
    while (k > 0 && back < 3 && (static_cast<unsigned char>(bytes[k - 1]) & 0xC0) == 0x80) {
        --k;
        ++back;
    }
    if (k == 0) {
        return bytes.size();
    }
    const auto lead = static_cast<unsigned char>(bytes[k - 1]);
    const std::size_t need = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    return lead >= 0xC0 && back < need ? k - 1 : bytes.size();
}

} // namespace

bool IsNonAsciiUtf8(std::string_view bytes, bool truncated) {
    if (truncated) {
        bytes = bytes.substr(0, CompletePrefix(bytes));
    }
    return HasNonAscii(bytes) && IsValidUtf8(bytes);
}

// Tests the first sampleBytes bytes, or the whole file when that is 0. Pure ASCII gives false, as
// does a file that cannot be opened or read.
bool FileIsNonAsciiUtf8(const std::string& path, std::size_t sampleBytes) {
    std::FILE* f = OpenRegularFileForReading(path);
    if (f == nullptr) {
        return false;
    }
    // Checked chunk by chunk; a sequence split between chunks is carried over.
    std::string pending;
    std::vector<char> chunk(64 * 1024);
    std::size_t total = 0;
    bool valid = true;
    bool nonAscii = false;
    bool truncated = false;
    for (;;) {
        std::size_t want = chunk.size();
        if (sampleBytes > 0) {
            if (total >= sampleBytes) {
                // One more byte tells whether the sample really cut the file; a file ending
                // exactly at the limit must also end with a complete sequence.
                truncated = std::fgetc(f) != EOF; // the file goes on
                break;
            }
            want = std::min(want, sampleBytes - total);
        }
        const std::size_t n = std::fread(chunk.data(), 1, want, f);
        total += n;
        pending.append(chunk.data(), n);
        const std::size_t cut = CompletePrefix(pending);
        const std::string_view done(pending.data(), cut);
        nonAscii = nonAscii || HasNonAscii(done);
        if (!IsValidUtf8(done)) {
            valid = false;
            break;
        }
        // Only the unfinished sequence stays, at most three bytes, and the next chunk is appended
        // to it.
        pending.erase(0, cut);
        // A short read means the end of the file or an error, and ferror tells them apart.
        if (n < want) {
            valid = valid && std::ferror(f) == 0;
            break;
        }
    }
    std::fclose(f);
    // An unfinished sequence at the very end is invalid unless the sample
    // cut it.
    if (valid && !pending.empty() && !truncated) {
        valid = false;
    }
    return valid && nonAscii;
}

} // namespace vanzo
