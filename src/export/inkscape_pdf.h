// A PDF beside an SVG picture, made by the located Inkscape. Inkscape runs on
// by itself; the picture is complete whether or not the PDF comes.
#pragma once

#include <string>
#include <vector>

namespace vanzo {

struct Session;

// The arguments after the program's path for a version class (0: before
// 1.0) and the picture's base name (its name without the extension).
std::vector<std::string> InkscapePdfArguments(int versionClass, const std::string& base);

// Shows the located path, "does not exist. Check: " and "Tools / Inkscape"
// when the file is missing; false then.
bool CheckInkscapeLocated(Session& s, const std::string& inkscape);

// Starts Inkscape on the picture's ".svg" to write its ".pdf" (pictureName
// without its last four characters names both). False, after a message,
// when Inkscape is not located or does not start.
bool StartPdfThroughInkscape(Session& s, const std::string& inkscape,
                             const std::string& pictureName);

} // namespace vanzo
