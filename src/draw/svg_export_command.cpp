/*
 * Settles the file names, line-value style, class partition and refusals of an SVG export, and
 * writes one picture or a numbered series. A series draws the current objects, checks that there
 * are next ones, steps to them and refreshes the partitions in its own copy of the settings, so
 * the caller's record stays unchanged.
 */
#include "draw/svg_export_command.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/network_walks.h"
#include "core/text/format_real.h"
#include "core/text/number_text.h"
#include "draw/draw_window.h"
#include "export/export_defaults.h"
#include "export/picture_export.h"
#include "platform/dialogs.h"
#include "platform/fileattr.h"

namespace vanzo {

// "net" becomes "net.svg", and "net.htm" passes the first step unchanged and becomes "net.svg" in
// the second. In "net.html" the full stop is five from the end, so the result is "net.html.svg".
std::string SvgPictureName(const std::string& chosen) {
    std::string name = chosen;
    const std::size_t n = name.size();
    bool dot = false;
    for (std::size_t k = 2; k <= 4; ++k)
        dot = dot || (n >= k && name[n - k] == '.');
    if (!dot)
        name += ".svg";
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".htm") == 0)
        name.replace(name.size() - 4, 4, ".svg");
    return name;
}

// Expects a name with a four-character ending: "net.svg" with k = 12 gives "net0012.svg". A name
// shorter than four characters leaves just the number and ".svg".
std::string SvgSeriesName(const std::string& name, int k) {
    const std::string base = name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
    const std::string digits = IntToString(k);
    return base + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits + ".svg";
}

// With both colors and grey set, colors decides when widths is set (6), and grey decides when it
// is not (3).
std::uint8_t SvgLineValueStyle(bool colors, bool grey, bool widths) {
    if (widths)
        return colors ? 6 : grey ? 5 : 4;
    return grey ? 3 : colors ? 2 : 1;
}

std::string EqualLineValuesText(const net1& net) {
    if (net.l == nullptr)
        return "There are no lines in network.";
    // The first line's value is the reference for an exact comparison, so a single line always
    // counts as all equal.
    const double last = net.l->val;
    bool differ = false;
    ForEachLine(net, [&](const lines& l) { differ = differ || l.val != last; });
    if (differ)
        return {};
    return "All values of lines are equal to " + FormatReal(last, 0, 4, 14, 0.0001, false) + ".";
}

const clu1* SvgClassPartition(const TForm8& draw, PictureKind kind) {
    const Session& s = draw.S();
    const clu1* second = draw.ShownSecondPartition();
    const bool classes = kind == PictureKind::SvgClasses || kind == PictureKind::SvgNestedClasses ||
                         kind == PictureKind::SvgClassesSemiLines;
    if (!classes || second == nullptr || draw.Options.FontColorBySecondPartition ||
        draw.Options.FontSizeByThirdPartition)
        return s.CurrentPartition;
    return second;
}

std::string SvgLinesRefusal(const net1& net, PictureKind kind) {
    if (kind == PictureKind::SvgMultipleRelations)
        return net.l == nullptr ? "There are no lines in network." : std::string();
    if (kind == PictureKind::SvgLineValuesNested || kind == PictureKind::SvgLineValuesClasses)
        return EqualLineValuesText(net);
    return {};
}

bool WriteSvgPictures(TForm8& draw, PictureExportArgs a, const std::string& name) {
    Session& s = draw.S();
    const ExportDefaults& options = draw.ExportDefaultsUsed();
    // The result is held until the cluster marks are freed, so a failed picture releases them too.
    auto one = [&](const std::string& file) {
        a.fileName = file;
        draw.BuildClusterMarks();
        const bool ok = ExportLayoutPicture(draw.View(), options, a);
        draw.FreeClusterMarks();
        return ok;
    };
    if (!draw.Options.SvgSeries)
        return one(name);
    // Must be taken before the loop: the first step replaces the colour partition, after which a
    // comparison could no longer tell whether both had been one partition.
    const bool same = a.classPartition == a.colorPartition;
    // Each picture is written before the next objects are looked for, so the last of the series is
    // drawn as well. Leaving by the break keeps the window on the objects just tried.
    for (int k = 1; k <= 9998; ++k) {
        if (!one(SvgSeriesName(name, k)) || !CheckNextDrawObjects(draw.View(), a.classPartition))
            break;
        draw.StepToNextDrawObjects();
        // The colours follow the current partition; a separate class
        // partition stays as it was.
        a.colorPartition = draw.PartitionShown ? s.CurrentPartition : nullptr;
        if (same)
            a.classPartition = a.colorPartition;
    }
    return true;
}

} // namespace vanzo
