// Network > Acyclic Network > Transform > Add Source and Sink: the warning
// of a failed run.
#pragma once

#include <string>

namespace vanzo {

struct Session;

// The refusal names a cycle only when there is one.
std::string SourceAndSinkRefusal(const Session& s);

} // namespace vanzo
