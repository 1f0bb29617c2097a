/*
 * Settles a file's encoding before opening it, since the reader takes the encoding as an argument.
 */
#include "core/files/object_file_input.h"

#include "platform/fileattr.h"

namespace vanzo {

bool ObjectFileInput::Open(const std::string& path) {
    const bool utf8 = FileHasUtf8Bom(path) || FileIsNonAsciiUtf8(path, EncodingProbeBytes);
    if (!File.Open(path, utf8 ? TextEncoding::Utf8 : TextEncoding::Ansi))
        return false;
    // A failed open leaves these three fields as they were.
    TextFileUtf8 = utf8;
    FileBytes = FileSize(path);
    LineBuffer.clear();
    return true;
}

} // namespace vanzo
