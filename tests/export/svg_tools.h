// The outside programs the SVG tests check pictures and pages with:
// xmllint (well-formed XML), rsvg-convert (the picture renders), ImageMagick
// (the rendering's pixels) and Chromium headless (the page and its scripts).
#pragma once

#include "platform/fileattr.h"
#include "platform/shell.h"
#include "support/session_fixture.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

namespace vanzo {

// Says once on the test output when a program is missing and its checks
// are passed over.
inline bool HaveProgram(const std::string& name) {
    std::string out;
    const bool found = RunAndCapture({"sh", "-c", "command -v " + name}, out) == 0 && !out.empty();
    static std::set<std::string> told;
    if (!found && told.insert(name).second)
        std::cerr << name << " is not installed: its checks are skipped\n";
    return found;
}

// Empty when the file is well-formed XML, else xmllint's messages.
inline std::string XmlLintErrors(const std::string& path) {
    std::string out;
    const int rc = RunAndCapture({"xmllint", "--noout", path}, out, {}, true);
    return rc == 0 && out.empty() ? std::string() : "xmllint: " + out;
}

// Renders the picture with rsvg-convert; true when it renders without a
// message. With ImageMagick at hand the pixels are read back (RGB, rows
// from the top).
struct SvgRaster {
    int width = 0, height = 0;
    std::string pixels;
    std::array<int, 3> At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {static_cast<unsigned char>(pixels[i]), static_cast<unsigned char>(pixels[i + 1]),
                static_cast<unsigned char>(pixels[i + 2])};
    }
};

inline bool RenderSvg(const std::string& svg, const std::string& folder, std::string& messages,
                      SvgRaster* raster = nullptr) {
    const std::string png = JoinPath(folder, "svg-out.png");
    std::filesystem::remove(png);
    if (RunAndCapture({"rsvg-convert", "-b", "white", "-o", png, svg}, messages, {}, true) != 0 ||
        !messages.empty() || !std::filesystem::exists(png))
        return false;
    if (raster == nullptr || !HaveProgram("convert"))
        return true;
    std::string bytes;
    if (RunAndCapture({"convert", png, "-depth", "8", "rgb:-"}, bytes, {}, false, 1 << 24) != 0)
        return false;
    std::string size;
    RunAndCapture({"identify", "-format", "%w %h", png}, size);
    raster->width = std::stoi(size);
    raster->height = std::stoi(size.substr(size.find(' ') + 1));
    raster->pixels = bytes;
    return bytes.size() == static_cast<std::size_t>(raster->width) * raster->height * 3;
}

// Opens the page in Chromium headless and gives the DOM after its scripts
// ran; errors holds every uncaught script error. Pages in one folder may
// reach each other (file access between files). Each run has a profile of
// its own beside the page, so runs in parallel do not meet.
inline bool OpenInChromium(const std::string& page, std::string& dom, std::string& errors) {
    const std::string log = page + ".log";
    std::string out;
    const int rc = RunAndCapture(
        {"sh", "-c",
         "exec timeout 90 chromium --headless --no-sandbox --disable-gpu "
         "--allow-file-access-from-files "
         "--virtual-time-budget=3000 --enable-logging=stderr --v=0 --user-data-dir='" +
             page + ".profile' --dump-dom 'file://" + page + "' 2>'" + log + "'"},
        dom, {}, false, 1 << 22);
    errors.clear();
    const std::string messages = ReadBytes(log);
    for (std::size_t at = messages.find("Uncaught"); at != std::string::npos;
         at = messages.find("Uncaught", at + 1))
        errors += messages.substr(at, messages.find('\n', at) - at) + "\n";
    return rc == 0 && !dom.empty();
}

} // namespace vanzo
