#pragma once
// Adds the game state's polymorphic classes to the JSON type registry;
// called once at start-up (and by tests) before any state is read. Avatar
// providers, which seats carry, are added by Vesko::RegisterAvatarTypes.

namespace Vesko::Data {

void RegisterStateTypes();

}  // namespace Vesko::Data
