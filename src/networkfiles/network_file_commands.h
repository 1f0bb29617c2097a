// The definitions of reading and saving the network: File > Network > Read
// and Save (and the network panel's Read and Save buttons, connected at
// start-up) and their RDN and WN macro rows. The read dialog opens at the
// filter last read with and the save dialog at the format last saved in;
// the chosen filter line is kept again after a successful run. A RDN line's
// "?" chooses in the same dialog; a WN line names its file and format.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "networkfiles/network_file_writer.h"
#include "networkfiles/read_network_command.h"

namespace vanzo {

bool RunReadNetworkFile(CommandRun& r, std::span<const double> values);
bool RunWriteNetworkFile(CommandRun& r, std::span<const double> values);

namespace network_file_params {

// Without a network the save ends without a word.
inline constexpr Need WriteNeeds[] = {Needs::Network};

// The read dialog's filter line, from 1 (0: a file the line names, read
// whatever its format).
inline constexpr double ReadFilterLines[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
inline constexpr CommandParam ReadParams[] = {
    {.kind = ParamKind::Whole, .ranged = false, .offLine = true}};
inline constexpr FileParam ReadFile[] = {{.folderKeptWhenFailed = true,
                                          .askedOnLine = true,
                                          .filterValues = ReadFilterLines,
                                          .opensAtNetReadFilter = true,
                                          .filterOf = &NetworkReadFilter}};

// The format written: the save dialog's filter line less 1, or the line's.
inline constexpr double WriteFormats[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
static_assert(std::size(WriteFormats) == NetworkFileFormatCount);
inline constexpr CommandParam WriteParams[] = {
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 1}};
inline constexpr FileParam WriteFile[] = {{.dialog = FileDialogKind::Save,
                                           .filterValues = WriteFormats,
                                           .filterOf = &NetworkSaveFilter,
                                           .opensAtNetWriteFilter = true}};

} // namespace network_file_params

inline constexpr CommandDefinition ReadNetworkFileCommand{.code = RDNCode,
                                                          .grammar = "file",
                                                          .params = network_file_params::ReadParams,
                                                          .run = &RunReadNetworkFile,
                                                          .result = CommandResult::NetworksRead,
                                                          .files = network_file_params::ReadFile};
inline constexpr CommandDefinition WriteNetworkFileCommand{.code = WNCode,
                                                           .grammar = "file byte",
                                                           .needs = network_file_params::WriteNeeds,
                                                           .params =
                                                               network_file_params::WriteParams,
                                                           .run = &RunWriteNetworkFile,
                                                           .files = network_file_params::WriteFile};

} // namespace vanzo
