#pragma once
// The dice scene's steps: load it additively with a physics world of its
// own (so the dice are simulated apart from the board), and set the dice
// controller up in that world with the dice configuration of the match's
// game mode. Unloading is FeedbackUnloadDice (app/tasks/InGameUnloadSteps).

#include <optional>
#include <string>

#include "app/tasks/InGameUnloadSteps.h"
#include "game/content/DiceConfig.h"
#include "game/feedback/Feedback.h"
#include "game/state/EGameMode.h"

namespace Vesko::Logic {
class GameContext;
}
namespace Vesko::Feedback {

// The dice configuration of a game mode: Classic -> Classic, Variant ->
// Variant, ViriCards -> ClassicViri; none for any other mode.
std::optional<DataStore::EDiceConfig> GetDiceConfigTypeForGameMode(Data::EGameMode gameMode);

class FeedbackLoadDice : public Feedback {
public:
  explicit FeedbackLoadDice(std::string diceSceneName) : m_DiceSceneName(std::move(diceSceneName)) {}
  void OnStart() override;
  bool IsFinished() override { return m_Finished; }
  std::string ToString() const override { return "FeedbackLoadDice(" + m_DiceSceneName + ")"; }

private:
  std::string m_DiceSceneName;
  bool m_Finished = false;
  SceneOperationWait m_Wait;
};

// On start; errors on the channel "FeedbackDiceController".
class FeedbackSetupDiceController : public Feedback {
public:
  explicit FeedbackSetupDiceController(Logic::GameContext& gameContext) : m_GameContext(&gameContext) {}
  void OnStart() override;

private:
  Logic::GameContext* m_GameContext;
};

}  // namespace Vesko::Feedback
