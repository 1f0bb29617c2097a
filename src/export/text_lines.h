// A text document built in memory, line by line, and written as a whole at
// the end: the SVG pictures and their HTML pages. A failed write then never
// leaves half a file over the target.
#pragma once

#include "platform/textfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace vanzo {

class TextLines {
public:
    // Text without a line end; the next Line completes it.
    void Write(std::string_view text) { open_ += text; }
    void Line(std::string_view text = {}) {
        open_ += text;
        lines_.push_back(std::move(open_));
        open_.clear();
    }
    const std::vector<std::string>& Lines() const { return lines_; }
    // A finished line, to change once what follows it is known.
    std::string& LineAt(std::size_t i) { return lines_[i]; }
    // Every line, CR LF after each; false when the file could not be written.
    bool WriteTo(const std::string& path, TextEncoding encoding) const;

private:
    std::vector<std::string> lines_;
    std::string open_;
};

} // namespace vanzo
