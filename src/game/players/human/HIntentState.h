#pragma once
// The shape every human board-phase state shares: handlers build the one
// action the player chose (the intent), the next logic pass registers it
// and the state is done. Entering and leaving is announced on the state's
// own dispatcher so that the views for that input show or hide themselves.

#include <string>

#include "game/actions/BaseAction.h"
#include "game/events/StateEventDispatchers.h"
#include "game/players/PlayerState.h"

namespace Vesko::Events {
class EventDispatcherRegistry;
}

namespace Vesko::Logic {

class HIntentState : public PlayerState {
public:
  using PlayerState::PlayerState;

  // Registers a pending intent and reports done; not done without one.
  bool Update(GameContext& gameContext) override;

  // What the state will register at its next update; null when nothing.
  const Action::BaseAction::Ptr& PendingIntent() const { return m_Intent; }

protected:
  using StateDispatcher = Events::State::StateEventDispatcher<std::string, bool>;
  using StateDispatcherField = StateDispatcher Events::State::StateEventDispatchers::*;

  // The match's registry; null (logged) when the context has none, in which
  // case the state can neither hear input nor announce itself.
  Events::EventDispatcherRegistry* _Registry(GameContext& gameContext) const;
  void _RaiseState(GameContext& gameContext, StateDispatcherField dispatcher, bool entered) const;

  // Whether Update forgets the intent once registered (else Exit does).
  bool m_ForgetIntentOnRegister = true;
  Action::BaseAction::Ptr m_Intent;
  GameContext* m_GameContext = nullptr;
};

}  // namespace Vesko::Logic
