#pragma once
// What the seat states of every kind need from the match: an action
// registered as originated here, the seat-state value as a slot, and which
// game types replay this device's dice throws.

#include "game/actions/BaseAction.h"
#include "game/players/EPlayerState.h"
#include "game/state/EGameType.h"

namespace Vesko::Logic {

class GameContext;

constexpr int StateSlot(Players::EPlayerState state) { return static_cast<int>(state); }

// A context without a game logic (a broken tool setup) is logged and the
// action dropped rather than crashing the seat's update.
void RegisterSeatAction(GameContext& gameContext, Action::BaseAction::Ptr action, const char* channel);

// The multi-device game types, whose other devices replay a throw from its
// record; a roll action carries one only there.
constexpr bool SharesDiceThrows(Data::EGameType type) {
  return type == Data::EGameType::PlayWithFriends || type == Data::EGameType::Online ||
         type == Data::EGameType::LocalPlay;
}

}  // namespace Vesko::Logic
