/*
 * Wraps the making of a vector in one command: the opening call hands out a fresh current vector,
 * the caller fills it, and the closing call titles, logs and ends. A command with several results
 * calls MakeVector repeatedly inside one frame.
 */
#include "objects/vector_command.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/vector_object.h"

namespace vanzo {

vec& MakeVector(Session& s, vint n) {
    // NewVector leaves the vector it makes in CurrentVector, so the reference is taken from there;
    // a second call moves CurrentVector on.
    NewVector(s, s.VectorList, s.CurrentVector, n);
    return *s.CurrentVector;
}

vec& BeginVectorCommand(Session& s, const std::string& commandTitle, vint n) {
    BeginCommand(s, commandTitle);
    return MakeVector(s, n);
}

void TitleAndLogVector(Session& s, vec& result, const std::string& description,
                       const std::string& logRest, ValueForm form) {
    result.vsebina = NumberOf(result) + description + DimensionSuffix(s, result, form);
    AppendLogLine(s, "V " + NumberOf(result) + logRest + SizeText(result.dimen));
}

void EndVectorCommand(Session& s, vec& result, const std::string& description,
                      const std::string& logRest, ValueForm form) {
    TitleAndLogVector(s, result, description, logRest, form);
    EndCommandWithTime(s);
}

std::string NumberOf(const vec& v) {
    return IntToString(v.oznaka_tabele);
}

} // namespace vanzo
