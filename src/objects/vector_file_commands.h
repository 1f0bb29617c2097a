// The definitions of reading, saving and disposing vectors: File > Vector >
// Read, Save and Dispose, the panel's Read and Save buttons, and their RDV,
// WV, DV and DV1 macro rows (DV1, a line only, gives the number again). The
// WV line carries the rows of the vectors a cluster chose to save as
// columns (0: the current vector alone), which the menu item asks.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "objects/vector_value_commands.h"

namespace vanzo {

bool RunReadVectorFile(CommandRun& r, std::span<const double> values);
bool RunWriteVectorFile(CommandRun& r, std::span<const double> values);
template <bool Lower> bool RunDisposeVector(CommandRun& r, std::span<const double> values);
// "Dispose <title> ?"; true on Yes.
bool ConfirmVectorDisposal(Session& s);
// The menu's question when the current cluster has members: "Do you want to
// save all Vectors determined by Cluster?"; on Yes the rows are the
// dimension of the vectors whose numbers are members, which must all have
// it ("Vectors must be of the same dimension." ends the item); values[0]
// stays 0 otherwise.
bool AskVectorsOfCluster(Session& s, std::span<double> values);

namespace vector_file_params {

inline constexpr Need VectorNeeds[] = {{&HasVector, ""}};
inline constexpr FileParam ReadFile[] = {
    {.filter = "Vanzo vectors (*.vec)|*.vec", .folderKeptWhenFailed = true, .askedOnLine = true}};
inline constexpr FileParam WriteFile[] = {
    {.dialog = FileDialogKind::Save, .filter = "Vanzo vector (*.vec)|*.vec"}};
inline constexpr CommandParam WriteParams[] = {{.ranged = false, .lineArg = 1}};

} // namespace vector_file_params

inline constexpr CommandDefinition ReadVectorFileCommand{.code = RDVCode,
                                                         .grammar = "file",
                                                         .run = &RunReadVectorFile,
                                                         .result = CommandResult::NewVectors,
                                                         .files = vector_file_params::ReadFile};
inline constexpr CommandDefinition WriteVectorFileCommand{.code = WVCode,
                                                          .grammar = "file int",
                                                          .needs = vector_file_params::VectorNeeds,
                                                          .params = vector_file_params::WriteParams,
                                                          .run = &RunWriteVectorFile,
                                                          .files = vector_file_params::WriteFile};
inline constexpr CommandDefinition DisposeVectorCommand{
    .code = DVCode, .needs = vector_file_params::VectorNeeds, .run = &RunDisposeVector<false>};
inline constexpr CommandDefinition DisposeVectorLoweringCommand{
    .code = DV1Code, .needs = vector_file_params::VectorNeeds, .run = &RunDisposeVector<true>};

} // namespace vanzo
