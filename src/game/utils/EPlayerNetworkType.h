#pragma once
// The local-play role of a device in a room, published as the player
// property named after the enumeration's full name with the member's name
// as its value.

#include "engine/json/EnumInfo.h"

namespace Vesko::Data {

enum class EPlayerNetworkType { Player = 0, Spectator = 1 };
ENGINE_ENUM(EPlayerNetworkType, ByName, "Vesko.Data.EPlayerNetworkType, Vesko", Player, Spectator)

// The player property that holds a device's role.
inline constexpr const char* kPlayerNetworkTypeProperty = "Vesko.Data.EPlayerNetworkType";
// The shared screen's display name, set beside its role.
inline constexpr const char* kSpectatorNameProperty = "spectatorName";

}  // namespace Vesko::Data
