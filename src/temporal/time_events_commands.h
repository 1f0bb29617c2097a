// The definitions of File > Network > Read Time Events and Save as Time
// Events and their RDTIM and WTIM macro rows. The items are the standard
// edition's; in the large editions, which keep no time records, the lines
// do nothing and count as done.
#pragma once

#include "core/frame/command_definition.h"
#include "temporal/time_events_reader.h"
#include "temporal/time_events_writer.h"

namespace vanzo {

bool RunReadTimeEvents(CommandRun& r, std::span<const double> values);
bool RunWriteTimeEvents(CommandRun& r, std::span<const double> values);

namespace time_events_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
// The folder moves to the chosen file's also when the file is refused.
inline constexpr FileParam ReadFile[] = {{.filter = "Vanzo time events (*.tim)|*.tim",
                                          .folderKeptWhenFailed = true,
                                          .askedOnLine = true}};
inline constexpr FileParam WriteFile[] = {{.dialog = FileDialogKind::Save,
                                           .filter = "Vanzo time events (*.tim)|*.tim",
                                           .folderKeptWhenFailed = true}};

} // namespace time_events_params

inline constexpr CommandDefinition ReadTimeEventsCommand{.code = ReadTimeEventsCode,
                                                         .grammar = "file",
                                                         .run = &RunReadTimeEvents,
                                                         .result = CommandResult::NewNetwork,
                                                         .files = time_events_params::ReadFile,
                                                         .lineDoneInLargeEditions = true};
// The menu item tests the time records first (CheckTimeRecords says what
// is missing); the line writes what the network has.
inline constexpr CommandDefinition WriteTimeEventsCommand{.code = WriteTimeEventsCode,
                                                          .grammar = "file",
                                                          .needs = time_events_params::NetworkNeeds,
                                                          .run = &RunWriteTimeEvents,
                                                          .files = time_events_params::WriteFile,
                                                          .lineDoneInLargeEditions = true};

} // namespace vanzo
