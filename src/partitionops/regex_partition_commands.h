// The definition of Network > Create Partition > Vertex Labels matching
// Regular Expression and its REGEXPC macro row: 1 for the vertices whose
// label matches the pattern, else 0. The item proposes the last accepted
// pattern (for the run of the program only) and asks again, warning, until
// the pattern compiles; the line carries it as its next word, up to a blank,
// and is refused in the same words. The large editions keep no labels: the
// item is hidden and a line does nothing.
#pragma once

#include "core/frame/command_definition.h"
#include "partitionops/network_partition_commands.h"
#include "partitionops/network_partitions.h"

#include <optional>
#include <string>

namespace vanzo {

bool RunRegexPartition(CommandRun& r, std::span<const double> values);
std::optional<std::string> RefuseInvalidPattern(const std::string& pattern);

namespace regex_partition_params {

inline constexpr TextParam Pattern[] = {{.caption = "Vertex Labels matching Regular Expression",
                                         .prompt = "Input Regular Expression, e.g.:\n\n"
                                                   "  ^ftp - for labels starting with \"ftp\"\n"
                                                   "  a$ - for labels ending with \"a\"\n"
                                                   "  ed - for labels containing \"ed\"",
                                         .lineArg = 1,
                                         .kept = "r:RegularExpression",
                                         .refuses = &RefuseInvalidPattern}};

} // namespace regex_partition_params

inline constexpr CommandDefinition RegexPartitionCommand{.code = RegexPartitionCode,
                                                         .grammar = "net toblank",
                                                         .needs =
                                                             network_partition_params::RecordsNeeds,
                                                         .run = &RunRegexPartition,
                                                         .result = CommandResult::NewPartition,
                                                         .texts = regex_partition_params::Pattern,
                                                         .lineDoneInLargeEditions = true};

} // namespace vanzo
