// The one output channel of every object-file writer (networks in all
// formats, partitions, permutations and VertexIDs, vectors, clusters,
// hierarchies, project files): UTF-8 (with or without byte-order mark) or
// 8-bit text, with CR LF line ends. The new content goes to a temporary file
// beside the target and replaces it only when Close succeeds, so a failed or
// abandoned save never destroys the old file.
#pragma once

#include "platform/textfile.h"

#include <string>
#include <string_view>

namespace vanzo {

class ObjectFileOutput {
public:
    // True when the current output is written in UTF-8. Writers pass the
    // texts that come from the user through EncodeXmlRefs when it is false.
    bool TextFileUtf8 = false;

    // Prepares the file (the temporary file beside it), trying up to
    // `attempts` times; false when it cannot be written.
    bool Open(const std::string& path, bool utf8, bool withBom, int attempts = 1000);
    bool IsOpen() const { return file_.IsOpen(); }

    void WriteOutputText(std::string_view text) { buffer_ += text; }
    void WriteOutputLine(std::string_view text) {
        buffer_ += text;
        EndLine();
    }
    // Ends the current line.
    void EndLine() {
        buffer_.append("\r\n", 2);
        if (buffer_.size() >= FlushSize)
            Flush();
    }
    // Direct access for writers that format numbers in place; the caller
    // ends its lines with EndLine.
    std::string& Buffer() { return buffer_; }

    // Writes what is buffered and puts the file in place. False when any
    // write failed (the target is then unchanged).
    bool Close();
    // Drops the new content; the target is unchanged.
    void Abandon();

private:
    static constexpr std::size_t FlushSize = 256 * 1024;
    void Flush();

    TextFileWriter file_;
    std::string buffer_;
    bool ok_ = true;
};

} // namespace vanzo
