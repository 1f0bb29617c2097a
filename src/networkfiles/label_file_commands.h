// The definitions of Add > Vertex Labels > from File(s) and and Descriptions
// from File(s) (networkfiles/labels_from_net_files.h) and their macro rows
// ADDLABNET, ADDLABNET2, ADDLABDESCNET and ADDLABDESCNET2. The menu item asks
// the file, for a two-mode network whether the second mode has a file of its
// own and then that file, and above the Limit for Large Network whether the
// labels go into a new network; it runs the two-file definition, whose
// procedure logs the one-file code when there is no second file. A line's
// file "?" opens the same dialog; Cancel ends the line with nothing done.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

template <bool WithDescriptions>
bool RunAddLabelsFromFiles(CommandRun& r, std::span<const double> values);

namespace label_file_params {

// "Use Another File for Labels in the Second Mode?", asked for a two-mode
// network.
bool AsksSecondModeFile(Session& s);

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr std::string_view Filter = "Vanzo networks (*.net)|*.net|All files (*.*)|*.*";
inline constexpr FileParam LabelFile{.caption = "Select File with Labels",
                                     .filter = Filter,
                                     .lineArg = 1,
                                     .askedOnLine = true,
                                     .opensAtNetReadFilter = true};
inline constexpr FileParam OneFile[] = {LabelFile};
inline constexpr FileParam TwoFiles[] = {LabelFile,
                                         {.caption = "Select File with Labels for the Second Mode",
                                          .filter = Filter,
                                          .lineArg = 2,
                                          .askedOnLine = true,
                                          .askedWhen = &AsksSecondModeFile,
                                          .opensAtNetReadFilter = true}};

constexpr CommandDefinition AddLabels(CommandCode code, bool twoFiles,
                                      bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = twoFiles ? "net file file byte" : "net file byte",
            .needs = NetworkNeeds,
            .run = run,
            .result = CommandResult::Network,
            .newNetwork = NewNetworkChoice::AskedWhenLarge,
            .newNetworkArg = twoFiles ? 3u : 2u,
            .files = twoFiles ? std::span<const FileParam>(TwoFiles)
                              : std::span<const FileParam>(OneFile)};
}

} // namespace label_file_params

inline constexpr CommandDefinition AddLabelsFromFileCommand =
    label_file_params::AddLabels(AddLabelsCode, false, &RunAddLabelsFromFiles<false>);
inline constexpr CommandDefinition AddLabelsFromTwoFilesCommand =
    label_file_params::AddLabels(Addlabnet2NCode, true, &RunAddLabelsFromFiles<false>);
inline constexpr CommandDefinition AddLabelsAndDescriptionsFromFileCommand =
    label_file_params::AddLabels(AddlabdescnetNCode, false, &RunAddLabelsFromFiles<true>);
inline constexpr CommandDefinition AddLabelsAndDescriptionsFromTwoFilesCommand =
    label_file_params::AddLabels(Addlabdescnet2NCode, true, &RunAddLabelsFromFiles<true>);

} // namespace vanzo
