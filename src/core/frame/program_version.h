// The version shown in the main window's caption, set by the build.
#pragma once

#ifndef VANZO_VERSION
#error "VANZO_VERSION must be defined by the build"
#endif

namespace vanzo {

inline constexpr const char* ProgramVersion = VANZO_VERSION;

} // namespace vanzo
