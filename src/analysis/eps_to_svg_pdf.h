// An EPS picture made into SVG and PDF by Inkscape: base + "tmp.eps" gives
// base + ".svg" (leaf numbers replaced by vertex labels when asked) and
// base + ".pdf"; the temporary files are removed.
#pragma once

#include <string>
#include <vector>

namespace vanzo {

struct Session;

// The Inkscape command lines (argument vectors) for a version class (0, 10,
// 13, 14) of the located program.
std::vector<std::string> EpsToSvgArguments(const std::string& inkscape, int versionClass,
                                           const std::string& eps, const std::string& svg);
std::vector<std::string> SvgToPdfArguments(const std::string& inkscape, int versionClass,
                                           const std::string& svg, const std::string& pdf);

// False when Inkscape is missing or the SVG could not be made (a warning
// says which); the PDF step only reports its own failure.
bool ConvertEpsToSvgPdf(Session& s, const std::string& inkscape, const std::string& base,
                        int labels);

} // namespace vanzo
