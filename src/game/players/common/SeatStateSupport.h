#pragma once
// What the seat states of every kind need from the match: an action
// registered as originated here, the seat-state value as a slot, one list
// of inputs for subscribing and unsubscribing, and which game types replay
// this device's dice throws.

#include "game/actions/BaseAction.h"
#include "game/players/EPlayerState.h"
#include "game/state/EGameType.h"

namespace Vesko::Logic {

class GameContext;

constexpr int StateSlot(Players::EPlayerState state) { return static_cast<int>(state); }

// Subscribes (or unsubscribes) receiver's Method, so that a state lists each
// input it listens to once for both its Enter and its Exit.
template <auto Method, class Dispatcher, class Receiver>
void Follow(Dispatcher& dispatcher, Receiver* receiver, bool subscribe) {
  if (subscribe) {
    dispatcher.template Subscribe<Method>(receiver);
  } else {
    dispatcher.template Unsubscribe<Method>(receiver);
  }
}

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
