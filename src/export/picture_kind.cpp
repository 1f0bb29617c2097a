/*
 * Maps a macro line's number to an SVG kind and groups kinds by trait; kind 6 is both HTML-only
 * and a line-value picture.
 */
#include "export/picture_kind.h"

namespace vanzo {

std::optional<PictureKind> SvgKindOfNumber(std::int64_t number) {
    // Tested before the cast, since 0 would otherwise name Eps.
    if (number < 1 || number > 8)
        return std::nullopt;
    return static_cast<PictureKind>(number);
}

bool HtmlOnlySvg(PictureKind kind) {
    return kind == PictureKind::SvgNestedClasses || kind == PictureKind::SvgLineValuesNested;
}

bool LineValueClassesSvg(PictureKind kind) {
    return kind == PictureKind::SvgLineValuesNested || kind == PictureKind::SvgLineValuesClasses;
}

} // namespace vanzo
