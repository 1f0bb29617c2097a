/*
 * Joins the EIGEN line to EigenvectorLayoutCommand; since all arguments travel in one array of
 * doubles, the mode letter goes as its character code.
 */
#include "layout/eigenvector_commands.h"

#include "layout/eigenvector_layout.h"
#include "layout/layout_menus.h"
#include "layout/layout_window.h"

namespace vanzo {

bool ReadEigenvectorModeWord(Session&, std::span<double> values,
                             std::span<const std::string> tokens, std::span<std::string>) {
    values[3] = tokens[3].empty() ? 0 : static_cast<unsigned char>(tokens[3][0]);
    return true;
}

bool RunSelectedEigenvectors(CommandRun& r, std::span<const double> v) {
    LayoutWindow& w = *r.layoutWindow;
    // Code 0, from an empty word, falls back to the EigenMode that the last successful layout
    // stored.
    const char mode = v[3] != 0 ? static_cast<char>(v[3]) : w.Layouts().EigenMode;
    return EigenvectorLayoutCommand(w, static_cast<vint>(v[0]), static_cast<vint>(v[1]),
                                    static_cast<vint>(v[2]), mode, static_cast<int>(v[4]));
}

} // namespace vanzo
