// Reading a network file into a new network, which becomes the current
// network. The format is recognised by the file's content: the program's own
// network format (".net", and ".mat" for matrices) is read here, the foreign
// formats by their readers (foreign_network_reader.h).
//
// The command frame, Report lines, the log line and the message boxes go
// through the session's CommandHooks.
#pragma once

#include "core/base/edition.h"
#include "core/files/network_file_settings.h"
#include "core/files/object_file_input.h"

#include <cstdint>
#include <string>

namespace vanzo {

struct Session;

// The kinds of network files the reader tells apart.
enum NetworkFileKind : std::uint8_t {
    KindOwnFormat = 1, // ".net", ".mat"
    KindKetra = 2,     // ".ktr"
    KindMoleculeList = 3,
    KindBallAndStick = 4, // ".bs"
    KindGedcom = 5,       // ".ged"
    KindUcinetDl = 6,     // ".dat"
    KindMdlMol = 7,       // ".mol"
};

// Reads the file fileName (".net" is appended when it has no extension of one
// to three characters) in a command of its own. On success the new network is
// the last of NetworkList and CurrentNetwork, the log gets its RDN line and
// the file goes to the recently used files. On failure no network is left
// behind and CurrentNetwork is unchanged. kind and n1 receive the file's kind
// and the first-mode size of its header (0 for one-mode networks).
bool ReadNetworkFile(Session& s, const std::string& fileName, std::uint8_t& kind, vint& n1,
                     const NetworkFileSettings& settings);

// Project mode: input is open and positioned at a network; the reader goes on
// from there, leaves the file open (closed after a format error) and writes
// no log line. input.LineBuffer holds the line that ended the network.
bool ReadNetworkFromOpenFile(Session& s, ObjectFileInput& input, const std::string& fileName,
                             std::uint8_t& kind, vint& n1, const NetworkFileSettings& settings);

} // namespace vanzo
