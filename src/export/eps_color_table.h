// The colour dictionary of the PostScript pictures: the 99 colour names with
// their RGB and CMYK values as the prolog defines them.
#pragma once

#include <array>
#include <string_view>

namespace vanzo {

struct EpsColorRow {
    std::string_view name;
    std::string_view rgb;  // three numbers separated by blanks
    std::string_view cmyk; // four numbers separated by blanks
};

const std::array<EpsColorRow, 99>& EpsColorTable();

} // namespace vanzo
