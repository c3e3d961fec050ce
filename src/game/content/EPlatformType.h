#pragma once
// The kinds of platform a build runs on, as content and the platform layer
// name them.

#include "engine/json/EnumInfo.h"

namespace Vesko::DataStore {

enum class EPlatformType { None = 0, Mobile = 1, Steam = 2, Switch = 3, PlayStation = 4, Xbox = 5, All = 6 };
ENGINE_ENUM(EPlatformType, ByNumber, "Vesko.DataStore.EPlatformType, Vesko", None, Mobile, Steam, Switch,
            PlayStation, Xbox, All)

// The platform kind of this build: the mobile edition.
constexpr EPlatformType kApplicationPlatformType = EPlatformType::Mobile;

}  // namespace Vesko::DataStore
