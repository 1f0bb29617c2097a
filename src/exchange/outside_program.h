// The outside programs whose paths the Tools menu keeps (each located by the
// user; the path is the Hint of its Locate item).
#pragma once

namespace vanzo {

enum class OutsideProgram { R, Spss, Excel, Vanzo, WebBrowser, Inkscape };

} // namespace vanzo
