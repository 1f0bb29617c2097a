// The log lines that name the VertexID objects a command used: written
// before the command's own line in the large editions (and by the partition
// info report in every edition), so that a replay selects the same objects.
#pragma once

#include "core/base/command_code.h"

#include <cstdint>
#include <string>

namespace vanzo {

// The VertexID object (permutation) current when the command ran.
inline constexpr CommandCode SelectVertexIdCode{'P', "SELECT"};
// The VertexID object of the second network of a product or union.
inline constexpr CommandCode SelectSecondVertexIdCode{'P', "SELECT2"};

// "P 3 SELECT": the whole line for object number 3.
inline std::string SelectLine(const CommandCode& code, std::int64_t number) {
    return std::string(1, code.kind) + " " + std::to_string(number) + " " + std::string(code.word);
}

} // namespace vanzo
