// What a picture export writes: the EPS/PS picture or one of the SVG
// pictures. The numbers are the SVG kinds of the macro and log lines.
#pragma once

#include <cstdint>
#include <optional>

namespace vanzo {

enum class PictureKind : std::uint8_t {
    Eps = 0,
    SvgGeneral = 1,
    SvgLabelsArcsEdges = 2,
    SvgClasses = 3,           // partition classes
    SvgNestedClasses = 4,     // ... nested
    SvgClassesSemiLines = 5,  // ... with semi-lines
    SvgLineValuesNested = 6,  // line-value classes, nested
    SvgLineValuesClasses = 7, // line-value classes
    SvgMultipleRelations = 8,
};

// The SVG kind a macro line's number names; none outside 1..8.
std::optional<PictureKind> SvgKindOfNumber(std::int64_t number);
// The SVG pictures shown only in their HTML page (no SVG with controls).
bool HtmlOnlySvg(PictureKind kind);
// The pictures of the line-value classes (nested or not).
bool LineValueClassesSvg(PictureKind kind);

} // namespace vanzo
