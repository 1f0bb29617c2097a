/*
 * Collects text in memory and hands it to the file writer in large pieces, keeping any write
 * failure until Close reports it.
 */
#include "core/files/object_file_output.h"

namespace vanzo {

bool ObjectFileOutput::Open(const std::string& path, bool utf8, bool withBom, int attempts) {
    TextWriteOptions options;
    options.encoding = !utf8     ? TextEncoding::Ansi
                       : withBom ? TextEncoding::Utf8Bom
                                 : TextEncoding::Utf8;
    options.lineEnd = LineEnd::CrLf;
    buffer_.clear();
    ok_ = true;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (file_.Open(path, options)) {
            TextFileUtf8 = utf8;
            // The size is tested only at line ends, so the buffer may pass FlushSize by a line;
            // the spare room avoids regrowing it.
            buffer_.reserve(FlushSize + 4096);
            return true;
        }
    }
    return false;
}

void ObjectFileOutput::Flush() {
    if (!buffer_.empty() && file_.IsOpen())
        ok_ = file_.Write(buffer_) && ok_;
    buffer_.clear();
}

bool ObjectFileOutput::Close() {
    Flush();
    const bool committed = file_.Close();
    return committed && ok_;
}

void ObjectFileOutput::Abandon() {
    buffer_.clear();
    file_.Abandon();
}

} // namespace vanzo
