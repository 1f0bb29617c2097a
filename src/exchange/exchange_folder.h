// Where the files for outside programs go: the network folder when it can
// be written, else the working folder.
#pragma once

#include <string>

namespace vanzo {

struct Session;

std::string ExchangeFolder(const Session& s);

} // namespace vanzo
