/*
 * Puts the gathered lines into a file, then the unfinished last text without a line end, stopping
 * at the first failed step.
 */
#include "export/text_lines.h"

namespace vanzo {

bool TextLines::WriteTo(const std::string& path, TextEncoding encoding) const {
    TextFileWriter f;
    if (!f.Open(path, {encoding, LineEnd::CrLf}))
        return false;
    for (const std::string& line : lines_)
        if (!f.WriteLine(line))
            return false;
    if (!open_.empty() && !f.Write(open_))
        return false;
    return f.Close();
}

} // namespace vanzo
