#pragma once
// A ready computer seat in the lobby: with online bots, withdraws its ready
// after a wait when someone takes its suspect's colour, so that it can pick
// another suspect.

#include "game/players/PlayerState.h"

namespace Vesko::Logic {

class ALobbyReadyState : public PlayerState {
public:
  static constexpr const char* kLogChannel = "ALobbyReadyState";

  using PlayerState::PlayerState;
  int GetStateIndex() const override;
  bool Update(GameContext& gameContext) override;

private:
  bool _ResolveConflicts(GameContext& gameContext);

  float m_ThinkTime = 1.0f;
  bool m_ResolvingConflict = false;
};

}  // namespace Vesko::Logic
