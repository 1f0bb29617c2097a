/*
 * Forwards text to the session's open output file; the null test comes first, so without one
 * nothing is written.
 */
#include "core/output_channel.h"

#include "core/session.h"
#include "platform/textfile.h"

namespace vanzo {

bool WriteOutputLine(Session& s, std::string_view text) {
    return s.OutputFile != nullptr && s.OutputFile->WriteLine(text);
}

bool WriteOutputText(Session& s, std::string_view text) {
    return s.OutputFile != nullptr && s.OutputFile->Write(text);
}

} // namespace vanzo
