// The hand-over of the current network (with the partition and the vector
// the Draw window shows) to VOSviewer: the exchange files vos.net, vos.clu
// and vos.vec, then the located program started with them.
#pragma once

#include <string>
#include <vector>

namespace vanzo {

class TForm8;

// The folder of the exchange files: the network folder when it can be
// written, else the working folder.
std::string VosviewerFolder(const TForm8& draw);
// The program's arguments after its path for the files in folder.
std::vector<std::string> VosviewerArguments(const std::string& folder, bool partition, bool vector);

// False when nothing was started: the folder cannot be written, no program
// is located or its file is gone, the user keeps existing exchange files,
// a file cannot be written, or the program does not start (each is told).
// Only the path the user located is started, from an argument vector.
bool SendToVosviewer(TForm8& draw, const std::string& exePath);

} // namespace vanzo
