// The run without windows (VANZO_HEADLESS=1): dialogs answered from the
// answers file, every message box text on the error stream, the program ends
// once its command-line files are done.
#pragma once

#include "draw/draw_surface.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vanzo {

enum class RunMode { Windowed, Headless };

// The mode named by the value of VANZO_HEADLESS (nullptr when unset): unset,
// empty or "0" is windowed, "1" headless, anything else is misuse (nothing).
std::optional<RunMode> RunModeFromEnvironment(const char* value);

// Exit status 2 on misuse: an answers file named but unreadable.
inline constexpr int ExitMisuse = 2;

// Runs the main window's start and the command-line files headless: the log
// ("log<N>.log") and report file ("rep<N>.rep") are made in the current folder,
// logs and macro files are played, and a macro's EXIT ends the run. answers
// is the value of VANZO_ANSWERS (nullptr or empty: no answers). Returns the
// exit status: 0 when everything ran to its end, 1 when a macro ended
// abnormally or a file could not be opened, ExitMisuse on misuse.
// Outside programs are started only when the arguments hold
// --allow-outside-programs (taken out; the rest are the files).
// surfaces makes the Draw window's pictures (the program's: Qt images, so
// BITMAP and JPEG lines write files); empty: recording surfaces.
using SurfaceMaker = std::function<std::unique_ptr<DrawSurface>(int width, int height)>;
int RunHeadless(const std::vector<std::string>& files, const char* answers, std::ostream& err,
                const SurfaceMaker& surfaces = {});

} // namespace vanzo
