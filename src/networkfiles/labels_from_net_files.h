// Network > Create New Network > Transform > Add > Vertex Labels > from
// File(s) / and Descriptions from File(s): the vertices of a network labelled
// "v" and a number (as a network extracted from a large one keeps them) get
// the labels, and with descriptions also the coordinates and descriptions,
// of the same-numbered vertices of a network file.
#pragma once

#include "core/files/network_file_settings.h"

#include <string>

namespace vanzo {

struct Session;

// fileName serves all vertices (the first mode of a two-mode network),
// secondModeFileName, when not empty, the second mode. With newNetwork the
// labels go into a copy of the current network. False when a label is not of
// the form "v" and a number or a file cannot be opened. In VanzoMox and
// VanzoTox networks keep no vertex labels: nothing happens and the result is
// false.
bool AddLabelsFromNetFiles(Session& s, const std::string& fileName,
                           const std::string& secondModeFileName, bool newNetwork,
                           const NetworkFileSettings& settings);
bool AddLabelsAndDescriptionsFromNetFiles(Session& s, const std::string& fileName,
                                          const std::string& secondModeFileName, bool newNetwork,
                                          const NetworkFileSettings& settings);

} // namespace vanzo
