// Writing a network to a file: the single entry for saving networks, in the
// program's own formats (pairs, lists, matrices). The foreign formats have
// format numbers of their own and are refused with a message while their
// writers are not part of this build.
#pragma once

#include "core/files/network_file_settings.h"
#include "core/files/object_file_output.h"
#include "core/model/network.h"
#include "core/model/relation_labels.h"

#include <cstdint>
#include <string>

namespace vanzo {

struct Session;

// Format numbers: the position of the save dialog's filter minus 1.
enum NetworkFileFormat : std::uint8_t {
    FormatArcsEdges = 0,     // ".net", pairs under "*Arcs" and "*Edges"
    FormatArcsEdgesList = 1, // ".net", lists under "*Arcslist" and "*Edgeslist"
    FormatKetra = 2,
    FormatListsMinimal = 3, // as 1 with minimal vertex lines and no padding
    FormatValuedMatrix = 4, // ".mat"
    FormatBinaryMatrix = 5, // ".mat"
    FormatBallAndStick = 6,
    FormatUcinetDl = 7,
    FormatGraphMLMin = 8,
    FormatGraphMLComplete = 9,
    FormatGedcom = 10,
};
inline constexpr int NetworkFileFormatCount = 11;

// The save dialog's filter: eleven descriptions and patterns joined by "|".
std::string NetworkSaveFilter();
// The default extension of a format, with its ".".
std::string NetworkFormatExtension(int format);
// True for the formats this build writes.
bool IsNetworkFormatWritten(int format);

// Writes net to a new file (newFile true): the default extension is added to
// a name without one, the file is written beside its target and replaces it
// only when complete, the log gets its WN line. A file that cannot be written
// in 1000 attempts gives "It is not possible to write to file " and the name.
//
// With newFile false the network is appended, after its "*Network" line, to
// `output`, which the caller holds open (the project file; format 0 only).
void WriteNetworkFile(Session& s, const net1& net, const std::string& fileName, int format,
                      bool newFile, const NetworkFileSettings& settings,
                      ObjectFileOutput* output = nullptr);

// Completes a section line ("*Arcs") for relation r: nothing more for relation 1
// without a label, else " :", r, " " and the label in quotes.
void WriteRelationHeader(ObjectFileOutput& out, const RelationLabels& labels, std::int32_t r);

// The further coordinates of a vertex, each 10 characters wide with 4 decimals.
void WriteVertexExtraCoordinates(ObjectFileOutput& out, const datav& vertex);

} // namespace vanzo
