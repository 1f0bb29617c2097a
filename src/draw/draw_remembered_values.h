// The values the Draw window's dialogs propose next time, which the settings
// file keeps; a definition names one as "w:<name>".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vanzo {

// What Export > 2D > SVG writes: the picture in an HTML page, or an SVG
// picture with its controls. The number is the line of the save dialog's
// filter that chose it, and the EPS kind the picture's writer is given.
enum class SvgPage : int { Html = 1, WithControls = 2 };

struct DrawRememberedValues {
    // Options > Transform > Resize Clusters Area: the last factor times
    // 1000000 ("Form8.ResizeClusters1"), so 1.0 at first.
    std::int64_t ResizeClustersMillionths = 1000000;
    // The SVG export's last choice; the settings file keeps Html as
    // "Form8.SVGwithoutControls".
    SvgPage SvgForm = SvgPage::WithControls;
    // Layout > Pivot MDS > Random Pivots: the last number of pivots, 2D and
    // 3D alike ("Form8.RandomPivots1").
    std::int64_t RandomPivots = 20;
    // Layout > VOS Mapping: the random restarts ("Form8.N2D7") and the most
    // iterations in each restart ("Form8.VOSMapping1"), 2D and 3D alike.
    std::int64_t VosRestarts = 1;
    std::int64_t VosIterations = 1000;
    // Spin > Normal: the axis Spin around turns the layout about (a ROT3D
    // line sets it too), and Spin > Step in degrees, kept with the 3
    // decimals its caption shows. The settings file keeps neither.
    std::array<double, 3> SpinNormal{0.5773502691896, 0.5773502691896, 0.5773502691896};
    double SpinStep = 2;
    // Export > Append to Vanzo Project File: the project file Select File
    // chose, ".vnz" completed ("w:ProjectFile"); empty at start, for the run
    // of the program only.
    std::string ProjectFile;
    // Options > Layout > Redraw > Rendering Refresh Period: the seconds
    // between the copies of a picture being drawn, 0 or less for none; kept
    // as its dialog (2 decimals) or the settings file gave it, the word the
    // file gets back ("Form8.RenderingRefreshPeriod").
    std::string RefreshPeriod = "0";
    // FishEye: the amount of movement of the lenses and of the FishEye
    // mode, kept as Factor (2 decimals), a lens dialog (5 decimals) or the
    // settings file gave it ("Form8.Fisheye"); a lens's line writes it so.
    std::string FishEyeAmount = "3";
    // Options > Previous/Next: how many steps Next and Previous take (1 or
    // more) and the seconds to wait in each (0 or more, kept with the 2
    // decimals its item shows). The settings file keeps the items' captions
    // ("Max." and "Seconds" lines), which give them back.
    std::int64_t MaxNumber = 1;
    double SecondsToWait = 0;
    // Options > Lines > Draw Lines > Relations: the list of relations to
    // draw as last accepted (empty: all), which its dialog proposes again;
    // for the run of the program only.
    std::string DrawnRelations;
    // Layout > VOS Mapping > Locate vosmapexe (a hidden item): the program
    // it located, which the settings file keeps
    // ("Form8.LocateVOSMAPEXE1.Hint"); nothing starts it.
    std::string VosMappingProgram;
    // Export > 2D > VOSviewer > Locate VOSviewer: the program it located,
    // which Send to VOSviewer starts and the settings file keeps
    // ("Form8.LocateVosviewer1.Hint"); empty at start.
    std::string VosviewerProgram;
    // Export > 2D > JPEG > Compression Quality: the quality of the JPEG
    // pictures, 0..100, which its dialog proposes again, a JPEG line with
    // a quality of 1 or more sets and the settings file keeps
    // ("Form8.CompressionQuality1").
    int JpegQuality = 100;
};

// The remembered value's text; nullopt for a target that is none of these.
std::optional<std::string> DrawRememberedText(const DrawRememberedValues& r,
                                              std::string_view target);
// Keeps an accepted text; false for a target that is none of these.
bool RememberInDraw(DrawRememberedValues& r, std::string_view target, const std::string& text);

} // namespace vanzo
