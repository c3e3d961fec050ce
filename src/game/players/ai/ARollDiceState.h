#pragma once
// A computer seat's roll. Outside a simulation it throws the board scene's
// dice itself after its thinking time (this device's player may not throw
// them meanwhile) and waits for the result; an invalid throw is shown and
// thrown again after a new wait. A simulation draws the two values at once.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/players/EPlayerState.h"
#include "game/players/PlayerState.h"

namespace Vesko::View {
class IDiceController;
}

namespace Vesko::Logic {

class ARollDiceState : public PlayerState {
public:
  static constexpr const char* kLogChannel = "ARollDiceState";
  static constexpr const char* kThinkingKey = "roll_dice";

  using PlayerState::PlayerState;
  int GetStateIndex() const override { return static_cast<int>(Players::EPlayerState::RollDice); }
  void Enter(GameContext& gameContext) override;
  bool Update(GameContext& gameContext) override;
  void Exit(GameContext& gameContext) override;

  // The valid-roll input: a face index per die.
  void RollDiceViewOnOnDiceFacesIndexRolled(const std::vector<int>& rolledFaceIndexes);
  void RollDiceViewOnOnInvalidDiceRoll();

  const std::optional<std::vector<std::int32_t>>& CurrentRoll() const { return m_CurrentRoll; }
  bool RollAttempt() const { return m_RollAttempt; }
  float ThinkingTime() const { return m_ThinkingTime; }

private:
  // The kept controller while the game view still has it; null otherwise.
  View::IDiceController* _Dice() const;

  std::optional<std::vector<std::int32_t>> m_CurrentRoll;
  float m_ThinkingTime = 0.0f;
  View::IDiceController* m_DiceController = nullptr;
  GameContext* m_GameContext = nullptr;
  bool m_RollAttempt = false;
  bool m_Subscribed = false;
};

}  // namespace Vesko::Logic
