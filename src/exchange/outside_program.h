// The outside programs whose paths the program keeps (each located by the
// user; the path is the Hint of its Locate item: in the Tools menu, and
// VOSviewer's in the Draw window's Export menu).
#pragma once

namespace vanzo {

enum class OutsideProgram { R, Spss, Excel, Vanzo, WebBrowser, Inkscape, Vosviewer };

} // namespace vanzo
