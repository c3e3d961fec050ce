#pragma once
// A computer seat showing a card of its own for a viri card, after a wait
// measured upward from 0 on every visit: the card the flow fixed for it, or,
// when the drawing player chose it, the one its viri-card picker picks.

#include <cstdint>

#include "game/players/EPlayerState.h"
#include "game/players/PlayerState.h"

namespace Vesko::Logic {

class AViriCardRespond : public PlayerState {
public:
  static constexpr const char* kLogChannel = "AViriCardRespond";
  static constexpr const char* kThinkingKey = "choose_player_viricard";

  using PlayerState::PlayerState;
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::ViriCardRespond); }
  void Enter(GameContext& gameContext) override;
  bool Update(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

  float TimeToWait() const { return m_TimeToWait; }
  float Elapsed() const { return m_Elapsed; }

private:
  std::int64_t _DetermineCard(GameContext& gameContext) const;

  float m_TimeToWait = 0.0f;
  float m_Elapsed = 0.0f;
  bool m_Acted = false;
};

}  // namespace Vesko::Logic
