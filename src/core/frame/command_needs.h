// What a command needs before it asks anything: the shared vocabulary of
// preconditions, each with the message shown when it does not hold. The menu
// item and the macro line of a command test the same needs in the same order.
#pragma once

#include <span>
#include <string_view>

namespace vanzo {

struct Session;
struct clu1;
struct vec;
struct net1;

struct Need {
    bool (*holds)(const Session&) = nullptr;
    std::string_view message{}; // empty: the command ends without a word
    // Shown by a macro line in place of `message`: a line that fails says
    // why, in its own words where they differ from the menu's.
    std::string_view lineMessage{};
    // In place of `holds`: a test of the objects the command works on too
    // (CommandDefinition::objects, in their order; a missing one is null).
    bool (*holdsFor)(const Session&, std::span<clu1* const> objects) = nullptr;
    // The message is shown in a plain message box, not as a warning.
    bool plain = false;
    // In place of `holds`: a test of the vectors the command works on
    // (CommandDefinition::vectors, in their order; a missing one is null).
    bool (*holdsForVectors)(const Session&, std::span<vec* const> vectors) = nullptr;
    // In place of `holds`: a test of the networks the command works on
    // (CommandDefinition::networks, in their order; a missing one is null).
    bool (*holdsForNetworks)(const Session&, std::span<net1* const> networks) = nullptr;
};

// The first need that does not hold; nullptr when all hold.
const Need* FirstMissingNeed(const Session& s, std::span<const Need> needs);
// The same, the needs on objects tested with these objects.
const Need* FirstMissingNeed(const Session& s, std::span<clu1* const> objects,
                             std::span<const Need> needs);
// The same, the needs on vectors tested with these vectors.
const Need* FirstMissingNeed(const Session& s, std::span<clu1* const> objects,
                             std::span<vec* const> vectors, std::span<const Need> needs);
// The same, the needs on networks tested with these networks.
const Need* FirstMissingNeed(const Session& s, std::span<clu1* const> objects,
                             std::span<vec* const> vectors, std::span<net1* const> networks,
                             std::span<const Need> needs);

bool HasNetwork(const Session& s);
bool HasNonEmptyNetwork(const Session& s);
bool HasNetworkAndPartitionOfItsSize(const Session& s);
bool HasNetworkOfTwoVertices(const Session& s);
// A network, with or without lines, and a partition of its size.
bool HasNetworkAndPartitionOfEqualSize(const Session& s);
// A current permutation that is a permutation of 1..n.
bool HasValidPermutation(const Session& s);
// A network and a current cluster with at least one member.
bool HasNetworkAndNonEmptyCluster(const Session& s);
// A network of two modes.
bool HasTwoModeNetwork(const Session& s);
// A network whose vertices have records (labels, coordinates).
bool HasNetworkWithRecords(const Session& s);
// A current partition.
bool HasPartition(const Session& s);
// A current permutation (or VertexID object), cluster, hierarchy.
bool HasPermutation(const Session& s);
bool HasCluster(const Session& s);
bool HasHierarchy(const Session& s);

namespace Needs {

// Without a network the command ends without a word.
inline constexpr Need Network{&HasNetwork, ""};
inline constexpr Need NonEmptyNetwork{&HasNonEmptyNetwork, "Non-empty Network needed."};
// A network with lines and a partition of its size.
inline constexpr Need NetworkAndPartition{&HasNetworkAndPartitionOfItsSize,
                                          "Network and Partition of equal size needed."};
inline constexpr Need NonEmptyNetworkAndPartition{
    &HasNetworkAndPartitionOfItsSize, "Non-empty Network and Partition of equal size needed."};

// A network of at least 2 vertices; the menu item ends without a word.
inline constexpr Need NetworkOfTwoVertices{&HasNetworkOfTwoVertices, "",
                                           "Network with at least 2 vertices needed."};

// A network, with or without lines, and a partition of its size.
inline constexpr Need NetworkAndPartitionOfEqualSize{&HasNetworkAndPartitionOfEqualSize,
                                                     "Network and Partition of equal size needed."};

} // namespace Needs

} // namespace vanzo
