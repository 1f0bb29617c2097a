// The SVG and PDF of a matrix picture: Inkscape turns base + "tmp.eps" into
// an SVG, which gets the program's own head and label texts (so that labels
// in any script survive) as base + ".svg", and then a PDF of it.
#pragma once

#include "core/base/edition.h"

#include <functional>
#include <string>
#include <vector>

namespace vanzo {

struct Session;

// The label texts the SVG gets back, counted as the picture wrote them:
// labels 1..rows are the rows; then the counter goes on from
// columnStart and the labels are the columns'. None: the texts stay as
// Inkscape wrote them (vertex numbers).
struct SvgLabelSource {
    bool labels = false;
    vint rows = 0;
    vint columnStart = 1;
    vint columnEnd = 0;
    std::function<std::string(vint i, bool column)> text;
};

// Rewrites Inkscape's SVG lines (its first line, the XML declaration, is
// not passed in): the title and label texts become the program's, and below
// version class 14 the position lines of the texts are dropped. textsFound
// tells whether Inkscape kept the texts as texts.
std::vector<std::string> RewriteMatrixSvgLines(const std::vector<std::string>& lines,
                                               const SvgLabelSource& labels, int versionClass,
                                               bool& textsFound);

// The argument vectors of the two Inkscape runs by version class; eps is
// the picture Inkscape imports (base + "tmp.eps" or its PDF page).
std::vector<std::string> InkscapeEpsToSvgCommand(const std::string& exe, const std::string& eps,
                                                 const std::string& base, int versionClass);
std::vector<std::string> InkscapeSvgToPdfCommand(const std::string& exe, const std::string& base,
                                                 int versionClass, bool popplerImport);

// The whole conversion with its Report lines and warnings. nonLatinLabels:
// some label holds a character above 127 (reported when Inkscape stored
// the texts as paths). False when no SVG was made.
bool EpsToSvgPdf(Session& s, const std::string& exe, const std::string& base,
                 const SvgLabelSource& labels, bool popplerImport, bool nonLatinLabels,
                 bool blockMatrix);

// The text of a label in the SVG: "&", "'", "<", ">" and '"' as character
// references, so that no label can end its element or start markup.
std::string SvgLabelText(std::string_view text);

} // namespace vanzo
