// The frame every vector-making command shares: the command opens, the
// result is made current, filled by the command, titled and logged, and the
// command closes with the time spent.
#pragma once

#include "core/model/objects.h"
#include "objects/vector_texts.h"

#include <string>

namespace vanzo {

struct Session;

// BeginCommand with the command title, then a new current vector of n values.
vec& BeginVectorCommand(Session& s, const std::string& commandTitle, vint n);
// A new current vector of n values inside an open command.
vec& MakeVector(Session& s, vint n);
// Title: number + description + DimensionSuffix; log: "V " number + logRest
// + " (" n ")".
void TitleAndLogVector(Session& s, vec& result, const std::string& description,
                       const std::string& logRest, ValueForm form);
// TitleAndLogVector, then EndCommandWithTime.
void EndVectorCommand(Session& s, vec& result, const std::string& description,
                      const std::string& logRest, ValueForm form);

// An object's number as text.
std::string NumberOf(const vec& v);

} // namespace vanzo
