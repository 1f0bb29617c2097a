// An EPS picture as a one-page PDF cropped to its bounding box, made by
// ghostscript. Inkscape imports an EPS only through its PostScript input,
// which needs a display; a PDF it imports without one, so the pictures that
// Inkscape turns into SVG are handed to it as this PDF.
#pragma once

#include <string>
#include <vector>

namespace vanzo {

// The ghostscript run that writes pdf from eps (found in PATH, safe mode).
std::vector<std::string> EpsPagePdfCommand(const std::string& eps, const std::string& pdf);

// Runs it; true when pdf exists afterwards. A pdf left from an earlier run
// is removed first, so a failed run never passes for this one.
bool MakeEpsPagePdf(const std::string& eps, const std::string& pdf);

} // namespace vanzo
