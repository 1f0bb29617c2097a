// Tools > Vanzo in the large editions: the current network, with the first
// partition and vector when asked, written as "FromVanzoMox" (or
// "FromVanzoTox") files in the exchange folder, and the located standard
// edition started on them.
#pragma once

#include <string>

namespace vanzo {

struct Session;
class Dialogs;

// "FromVanzoMox" in VanzoMox, "FromVanzoTox" in VanzoTox.
std::string StandardEditionBaseName();

// What goes with the network: nothing, the first partition, the first
// vector, or both.
enum class SentObjects { Network, WithPartition, WithVector, WithPartitionAndVector };
constexpr bool SendsPartition(SentObjects which) {
    return which == SentObjects::WithPartition || which == SentObjects::WithPartitionAndVector;
}
constexpr bool SendsVector(SentObjects which) {
    return which == SentObjects::WithVector || which == SentObjects::WithPartitionAndVector;
}
// What the files the user chooses add: the vertex labels, or the labels
// and the descriptions.
enum class SentLabels { Labels, LabelsAndDescriptions };

// The files are passed on the command line. False only when the exchange
// folder cannot be written.
bool SendObjectsToStandardEdition(Session& s, const std::string& vanzoPath, SentObjects which);

// The same, with the vertex labels (and the descriptions) of
// files the user chooses: the standard
// edition gets one generated log that reads the files, names the objects
// and adds the labels. False when the folder cannot be written, the program
// is not located or it does not start.
bool SendObjectsWithLabelFiles(Session& s, Dialogs& dialogs, const std::string& vanzoPath,
                               SentLabels labelled, SentObjects which);

} // namespace vanzo
