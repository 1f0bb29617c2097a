// The ten roles in which a replayed line names an object. Each role has its
// own offset, so Repeat Last Command can move some objects on and keep
// others; the order is that of the Fix items of Repeat Last Command.
#pragma once

#include "macro/macro_kinds.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vanzo {

enum class MacroRole {
    FirstNetwork,
    FirstPartition,
    FirstVector,
    Cluster,
    Permutation,
    Hierarchy,
    SecondNetwork,
    SecondPartition,
    SecondVector,
    ThirdPartition,
};

inline constexpr int MacroRoleCount = 10;

// A macro row whose line names no object.
inline constexpr std::optional<MacroRole> NoRole = std::nullopt;

using RoleOffsets = std::array<std::int64_t, MacroRoleCount>;

constexpr MacroKind KindOfRole(MacroRole role) {
    switch (role) {
    case MacroRole::FirstNetwork:
    case MacroRole::SecondNetwork:
        return MacroKind::Network;
    case MacroRole::FirstPartition:
    case MacroRole::SecondPartition:
    case MacroRole::ThirdPartition:
        return MacroKind::Partition;
    case MacroRole::FirstVector:
    case MacroRole::SecondVector:
        return MacroKind::Vector;
    case MacroRole::Cluster:
        return MacroKind::Cluster;
    case MacroRole::Permutation:
        return MacroKind::Permutation;
    case MacroRole::Hierarchy:
        return MacroKind::Hierarchy;
    }
    return MacroKind::Network;
}

constexpr std::size_t RoleIndex(MacroRole role) {
    return static_cast<std::size_t>(role);
}

} // namespace vanzo
