// Replacing a file without ever truncating it: the new content goes to a
// file in the target's folder (unnamed where the file system allows, else a
// unique temporary name), and only a complete, flushed file is given a
// temporary name and renamed over the target. When anything fails, or the
// content is abandoned, the old file stays as it was and the temporary file
// is removed; a program killed while writing leaves no file behind.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace vanzo {

// Ignores SIGXFSZ for the whole program (once), so that a write beyond the
// file-size limit fails with an error the writer reports, instead of the
// signal killing the program and leaving its temporary file. Every writer
// of this file calls it.
void IgnoreFileSizeSignal();

// What a save does with a symbolic link at the name it is given. A name the
// user gave is saved through the link: the file it names (at the end of a
// chain of links) gets the new content, the new file being made beside it,
// and the link stays. The program's own fixed-name files (log, report,
// settings, scratch files) replace a link put in their place instead, so a
// link planted in a working folder never redirects them onto another file.
enum class LinkPolicy { Follow, Replace };

// The file a chain of symbolic links at path ends at (path itself when it
// is no link); relative links count from their own folder. Empty when the
// chain is too long or a link cannot be read.
std::string LinkTarget(const std::string& path);

class SafeFileWriter {
public:
    SafeFileWriter() = default;
    ~SafeFileWriter(); // abandons content that was not committed
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Creates the temporary file next to target; false when it cannot, or
    // when the target is a read-only file or a folder. A symbolic link named
    // target is written through or replaced as links says.
    bool Open(const std::string& target, LinkPolicy links = LinkPolicy::Follow);
    bool IsOpen() const { return file_ != nullptr; }
    // False once any write has failed (the content can then not be committed).
    bool Write(std::string_view bytes);
    bool Ok() const { return ok_; }
    // Flushes, syncs and renames the temporary file over the target. False,
    // with the target untouched, when a write failed or the rename fails.
    bool Commit();
    // Drops the new content; the target is untouched.
    void Abandon();

    // The file the content replaces: the target, or the file its links name.
    const std::string& Target() const { return target_; }
    // The temporary file's name while writing; empty for an unnamed file.
    const std::string& TempPath() const { return temp_; }

private:
    std::FILE* file_ = nullptr;
    std::string target_;
    std::string temp_;
    bool ok_ = false;
    // Bytes written, and those of them whose writing to the disk has begun.
    static constexpr std::size_t WritebackBytes = 8 * 1024 * 1024;
    std::size_t written_ = 0;
    std::size_t writebackFrom_ = 0;
};

} // namespace vanzo
