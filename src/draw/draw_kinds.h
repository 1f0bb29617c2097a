// The choices of the Draw window's options. Their numbers (letters) are the
// values the window keeps and the settings file stores.
#pragma once

#include <cstdint>

namespace vanzo {

// Options > Mark Vertices Using. The settings file keeps the number; a
// number it gives that no item shows is kept as it is. While a command paints
// the window itself the mode is PaintHeld (or any number above): the window's
// own paint and resize events then redraw nothing.
enum class MarkMode : std::uint8_t {
    NoLabels = 0,
    Labels = 1,
    Numbers = 2,
    NoLabelsNoArrows = 4,
    PaintHeld = 10,
};

// Where the colour of the edges or of the arcs comes from.
enum class LineColorSource { Select = 1, InputFile = 2, RelationNumber = 3 };

// Options > Colors > Themes.
enum class DrawTheme { LightBackground, DarkBackground, BlackOnWhite, WhiteOnBlack };

// The colour tables of the Options window's colour page.
enum class ColorPage { Relations = 0, Vertices = 1, SymbolsFont = 2 };

// Options > Values of Lines: how the energy layouts read line values.
enum class LineValueKind : char { Forget = 'n', Similarities = 's', Dissimilarities = 'd' };

// Which second vector a drawing sizes the vertices by: none (one vector),
// the one the main window's second vector selector shows, or the one a
// replayed picture line set.
enum class SecondVectorSource : std::uint8_t { None, Selector, Line };

} // namespace vanzo
