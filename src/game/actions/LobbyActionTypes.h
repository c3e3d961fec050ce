#pragma once
// Adds the lobby actions to the JSON type registry (RegisterActionTypes calls it).

namespace Vesko::Action {

void RegisterLobbyActionTypes();

}  // namespace Vesko::Action
