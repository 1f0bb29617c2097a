// Rendering an EPS file with ghostscript in the tests, and reading back the
// colour of a page point.
#pragma once

#include "platform/fileattr.h"
#include "platform/shell.h"
#include "support/session_fixture.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vanzo {

inline bool HaveGhostscript() {
    std::string out;
    return RunAndCapture({"gs", "--version"}, out) == 0;
}

struct Raster {
    int width = 0, height = 0;
    std::string pixels; // RGB, rows from the top
    // The colour at page point (x, y) of a page with y growing upwards.
    std::array<int, 3> At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 3;
        return {static_cast<unsigned char>(pixels[i]), static_cast<unsigned char>(pixels[i + 1]),
                static_cast<unsigned char>(pixels[i + 2])};
    }
};

// Renders the file at 72 dpi (one pixel per point); the PNG run proves that
// the file renders without error, the PPM run gives the pixels. With a
// corner (width x height points), only that much of the page from its
// origin is rasterised, the whole file still read: a page of tens of
// thousands of points takes minutes to rasterise whole.
struct PageCorner {
    int width = 0, height = 0;
};
inline bool Render(const std::string& eps, const std::string& folder, Raster& raster,
                   std::string& messages, PageCorner corner = {}) {
    const std::string png = JoinPath(folder, "out.png");
    const std::string ppm = JoinPath(folder, "out.ppm");
    std::vector<std::string> page = {"-dEPSCrop"};
    if (corner.width > 0)
        page = {"-dFIXEDMEDIA",
                "-g" + std::to_string(corner.width) + "x" + std::to_string(corner.height)};
    auto gs = [&](std::vector<std::string> args, const std::string& out) {
        std::vector<std::string> command = {"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-r72"};
        command.insert(command.end(), page.begin(), page.end());
        command.insert(command.end(), args.begin(), args.end());
        command.push_back("-sOutputFile=" + out);
        command.push_back(eps);
        return RunAndCapture(command, messages, {}, true);
    };
    const int pngRc = gs({"-sDEVICE=png16m"}, png);
    if (pngRc != 0 || !messages.empty() || !std::filesystem::exists(png))
        return false;
    if (gs({"-dUseFastColor", "-sDEVICE=ppmraw"}, ppm) != 0)
        return false;
    const std::string bytes = ReadBytes(ppm);
    // "P6", comment lines, "<w> <h>", "255", one blank and the pixels.
    std::size_t p = 0;
    auto token = [&]() {
        while (p < bytes.size() &&
               (std::isspace(static_cast<unsigned char>(bytes[p])) || bytes[p] == '#')) {
            if (bytes[p] == '#')
                p = bytes.find('\n', p);
            else
                ++p;
        }
        const std::size_t s = p;
        while (p < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[p])))
            ++p;
        return bytes.substr(s, p - s);
    };
    if (token() != "P6")
        return false;
    raster.width = std::stoi(token());
    raster.height = std::stoi(token());
    token();
    raster.pixels = bytes.substr(p + 1);
    return raster.pixels.size() == static_cast<std::size_t>(raster.width) * raster.height * 3;
}

inline bool Near(std::array<int, 3> got, std::array<int, 3> want) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > 40)
            return false;
    return true;
}

} // namespace vanzo
