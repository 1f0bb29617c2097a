// The addresses that the written pictures and scenes (SVG, VRML, X3D) may
// link to.
#pragma once

#include <string_view>

namespace vanzo {

// False for an address that runs a script or carries its own content when
// followed: the schemes "javascript", "vbscript" and "data" in any case,
// also when written with character references or with blanks and control
// characters inside the scheme (which browsers skip). Every other address
// (relative ones too) may be linked.
bool IsSafeLinkAddress(std::string_view address);

} // namespace vanzo
