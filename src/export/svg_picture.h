// The SVG picture of a layout with the HTML page beside it. The drawing
// sources are those of the EPS body (the entry fills one record for both);
// SvgOptions adds what only the SVG kinds use.
#pragma once

#include "export/eps_body.h"
#include "export/export_state.h"
#include "export/picture_kind.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vanzo {

struct SvgOptions {
    PictureKind kind = PictureKind::SvgGeneral;
    int lineValueStyle = 1; // 1 to 6, the line-value and relation kinds
    // "SVG with Controls": each group gets its on/off control in the picture;
    // otherwise ("HTML with SVG") only its checkbox in the page. The nested kinds
    // always use the page's checkboxes (HtmlOnlySvg).
    bool pictureControls = true;
    std::string fileName; // full path of the picture, ending ".svg"
    std::string title;    // the network's title
    std::string creationDate;

    // The export options.
    int gradients = 0; // background: 0 none, 1 linear, 2 radial
    std::string backColor = "No", backColor2 = "No", backColor3 = "No", frameColor = "No";
    std::string frameRadius = "0", frameWidth = "1"; // as typed
    double backOpacity = 1;
    bool effect3dLinear = false, effect3dRadial = false;
    std::string vertexOpacity = "1.00", lineOpacity = "1.00"; // as typed
    bool titlesVertices = false, titlesLines = false, titlesClusters = false;
    bool colorGradientLines = false;
    // The Draw window's Line Values > Options > "Different Colors".
    bool lineValueColors = false;
    bool listFontBold = false;

    // Kinds 3 to 5: the class of each vertex (index vertex - 1), and whether
    // the class partition is the one that colours the vertices.
    std::vector<std::int64_t> classClusters;
    bool classIsColorPartition = false;
    // Kinds 6 and 7: the dividing values of the line values, ascending;
    // none when the user cancelled them (then nothing is written).
    std::optional<std::vector<double>> dividingValues;
    // Each vertex's description (index = vertex number), for "URL".
    std::vector<std::string> vertexDescriptions;
    // The page of a series picture links to the next page.
    bool nextObjectsExist = false;
};

// What was written, for the entry's messages and the tests.
struct SvgPictureResult {
    bool written = false;   // false: cancelled or a file could not be written
    bool cancelled = false; // kinds 6 and 7 without dividing values
    std::string failedFile; // the file that could not be written
    std::string svgText;    // the picture, lines joined by CR LF
    std::string htmlText;   // the page
};

// Writes the picture and the page beside it (named after
// options.fileName); w's current values start as the writer's (fontName:
// the program's font). The picture goes into file when one is given (opened
// by the caller, who closes it and puts it in place), else to
// options.fileName.
SvgPictureResult WriteSvgPicture(TWriterState& w, const EpsBodySources& drawing,
                                 const SvgOptions& options, TextFileWriter* file = nullptr);

} // namespace vanzo
