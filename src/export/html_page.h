// The HTML page beside an SVG picture: it embeds the picture and, for every
// kind but "General", offers one checkbox per group of the picture with the
// script that shows or hides the group. Pictures of a series link to the
// pages of the previous and the next picture.
#pragma once

#include "export/text_lines.h"

#include "export/picture_kind.h"
#include <cstdint>

#include <string>

namespace vanzo {

struct HtmlPageInfo {
    std::string svgFileName; // full path of the picture
    double pageWidth = 0, pageHeight = 0;
    PictureKind kind = PictureKind::SvgGeneral;
    std::string title;             // the network's title, as the user typed it
    bool nextObjectsExist = false; // the Draw window can step to the next objects
};

// The page's file name: the picture's name up to its last "." and "htm".
std::string HtmlPageFileName(const std::string& svgFileName);
// The series number of a picture: the four characters before the first
// ".svg" read as a whole number (0: not a picture of a series).
std::int64_t SeriesNumber(const std::string& svgFileName);
// The file name, without folder, of the page of picture k of the series.
std::string SeriesPageName(const std::string& svgFileName, std::int64_t k);

class HtmlPage {
public:
    explicit HtmlPage(HtmlPageInfo info) : info_(std::move(info)) {}

    void WriteHtmlHead();
    void WriteHtmlScript();
    void WriteHtmlBodyStart();
    void WriteHtmlFormStart();
    // element: the group's number (page controls) or "'c" N "'" (picture
    // controls), written into the script call as it is; label as the user
    // sees it.
    void WriteHtmlCheckboxRow(const std::string& element, const std::string& label);
    void WriteHtmlFormEnd();
    void WriteHtmlTail();

    bool Started() const { return !text_.Lines().empty(); }
    const TextLines& Text() const { return text_; }
    // Writes the page beside the picture.
    bool Save() const;

private:
    HtmlPageInfo info_;
    TextLines text_;
};

} // namespace vanzo
