// The input state shared by the readers of object files (networks,
// partitions, vectors, project and time-event files): the open file, the
// last line read and whether the file is read as UTF-8.
#pragma once

#include "platform/textfile.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace vanzo {

struct ObjectFileInput {
    // How much of a file decides its encoding: a sample, so that a huge
    // file is not read twice.
    static constexpr std::size_t EncodingProbeBytes = std::size_t{16} << 20;

    TextFileReader File;
    // The last line read. After an object has been read it holds the line
    // that ended it, from which the next reader of the same file goes on.
    std::string LineBuffer;
    // The file is UTF-8: it begins with a byte-order mark, or its first
    // EncodingProbeBytes are valid UTF-8 with some above 127 (as other
    // programs write them without a mark). Other files are 8-bit text whose "&#...;" references are
    // decoded by the readers.
    bool TextFileUtf8 = false;
    // The file's size in bytes; -1 when not known.
    std::int64_t FileBytes = -1;

    // Opens the file and decides the encoding; false when it cannot be opened.
    bool Open(const std::string& path);
    bool IsOpen() const { return File.IsOpen(); }
    // Reads the next line into LineBuffer; false (LineBuffer empty) at the end.
    bool ReadLine() { return File.ReadLine(LineBuffer); }
    bool Eof() { return File.Eof(); }
    void Close() { File.Close(); }
};

} // namespace vanzo
