// Lines written to the object file a writer has open (Session::OutputFile);
// the file's own options decide UTF-8 or ANSI.
#pragma once

#include <string_view>

namespace vanzo {

struct Session;

// False when no file is open or the write failed.
bool WriteOutputLine(Session& s, std::string_view text);
bool WriteOutputText(Session& s, std::string_view text);

} // namespace vanzo
