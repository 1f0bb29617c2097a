// What an SVG or PDF picture shows, read independently of the program: its
// page size in points, the words of its texts and the number of its drawn
// paths, counted as paintings (a path both filled and stroked counts twice,
// as Inkscape writes it as two paths of the same outline and a PDF writer
// may join them). The PDF is read by the poppler tools (pdfinfo, pdftotext
// and pdftocairo, whose SVG of the page draws each path of the PDF once).
#pragma once

#include "platform/fileattr.h"
#include "platform/shell.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace vanzo {

struct PictureFacts {
    double width = 0, height = 0;   // points
    std::vector<std::string> words; // sorted
    int paths = 0;                  // fills and strokes of paths
};

inline bool HavePopplerTools() {
    return IsRegularFile("/usr/bin/pdfinfo") && IsRegularFile("/usr/bin/pdftotext") &&
           IsRegularFile("/usr/bin/pdftocairo");
}

namespace picture_facts_detail {

inline std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline double Attribute(const std::string& text, std::size_t from, const std::string& name) {
    const std::size_t at = text.find(" " + name + "=\"", from);
    return at == std::string::npos ? 0 : std::atof(text.c_str() + at + name.size() + 3);
}

// The fills and strokes of the path elements from "from" on.
inline int Paintings(const std::string& text, std::size_t from) {
    int n = 0;
    for (std::size_t at = text.find("<path", from); at != std::string::npos;
         at = text.find("<path", at + 5)) {
        const std::string element = text.substr(at, text.find("/>", at) - at);
        for (const char* paint : {"fill:", "stroke:"}) {
            const std::size_t p = element.find(paint);
            if (p != std::string::npos && element.compare(p + std::strlen(paint), 4, "none") != 0)
                ++n;
        }
    }
    return n;
}

inline std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace picture_facts_detail

// An SVG written by Inkscape: the page in user units (1/96 inch) of the
// svg element, the texts of its tspan elements (character references
// left as written), its path elements.
inline PictureFacts SvgFacts(const std::string& svgPath) {
    using namespace picture_facts_detail;
    const std::string text = Bytes(svgPath);
    PictureFacts f;
    const std::size_t svg = text.find("<svg");
    if (svg == std::string::npos)
        return f;
    f.width = Attribute(text, svg, "width") * 0.75;
    f.height = Attribute(text, svg, "height") * 0.75;
    std::string texts;
    for (std::size_t end = text.find("</tspan>"); end != std::string::npos;
         end = text.find("</tspan>", end + 1)) {
        const std::size_t open = text.rfind('>', end);
        texts += text.substr(open + 1, end - open - 1) + " ";
    }
    f.words = Words(texts);
    f.paths = Paintings(text, 0);
    return f;
}

// A one-page PDF; scratch is a file name for the page's SVG.
inline PictureFacts PdfFacts(const std::string& pdfPath, const std::string& scratch) {
    using namespace picture_facts_detail;
    PictureFacts f;
    std::string out;
    RunAndCapture({"pdfinfo", pdfPath}, out);
    const std::size_t size = out.find("Page size:");
    if (size != std::string::npos) {
        std::istringstream in(out.substr(size + 10));
        std::string by;
        in >> f.width >> by >> f.height;
    }
    RunAndCapture({"pdftotext", "-q", pdfPath, "-"}, out);
    f.words = Words(out);
    RunAndCapture({"pdftocairo", "-q", "-svg", pdfPath, scratch}, out);
    const std::string page = Bytes(scratch);
    // The glyphs are paths in the definitions; the drawing follows them.
    const std::size_t defs = page.find("</defs>");
    f.paths = Paintings(page, defs == std::string::npos ? 0 : defs);
    return f;
}

} // namespace vanzo
