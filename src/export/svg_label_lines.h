// Label texts of SVG pictures cut into their lines.
#pragma once

#include <string>
#include <vector>

namespace vanzo {

// The text (already XML-encoded) cut at each backslash-n pair; what follows
// a cut keeps at most 1000 characters, never ending inside a character
// reference.
std::vector<std::string> SvgLabelLines(const std::string& text);

} // namespace vanzo
