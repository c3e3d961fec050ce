#pragma once
// The room-service lobby every room of the game is created in and every
// random join and room list asks: rooms there are matched by filters over
// their listed properties.

#include "game/host/room/IMultiplayerController.h"

namespace Vesko::Host {

inline constexpr const char* kGameRoomLobbyName = "VeskoLobby";

inline Qzt::Network::NetworkLobby GameRoomLobby() {
  return Qzt::Network::NetworkLobby(kGameRoomLobbyName, Qzt::Network::NetworkLobby::EType::Sql);
}

}  // namespace Vesko::Host
