#include "game/players/ai/ARollDiceState.h"

#include <memory>

#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/DiceRollReplayData.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackRollDiceViewInvalidRoll.h"
#include "game/host/IDiceController.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "game/players/ai/AIStateSupport.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameData.h"

using QztLogger::M;

namespace Vesko::Logic {

namespace {

// The engine's shared generator: the roll is recorded in the action, so only
// the originating device draws it.
std::vector<std::int32_t> DrawTwoDice() {
  const std::int32_t first = Engine::Random::Range(1, 7);
  const std::int32_t second = Engine::Random::Range(1, 7);
  return {first, second};
}

// Without physical dice the seat draws the mode's own dice: the Variant die
// shows 1 to 3 (each twice), the other modes throw two six-sided dice.
std::vector<std::int32_t> DrawModeDice(const Data::GameData* game) {
  if (game && game->GameMode() == Data::EGameMode::Variant) return {Engine::Random::Range(1, 4)};
  return DrawTwoDice();
}

}  // namespace

void ARollDiceState::Enter(GameContext& gameContext) {
  M::Log(kLogChannel, "player " + m_PlayerId + " entered");
  m_ThinkingTime = AIStates::DrawThinkingTime(kThinkingKey, gameContext);
  m_GameContext = &gameContext;
  m_CurrentRoll.reset();
  m_RollAttempt = false;
  m_DiceController = nullptr;
  const Data::GameData* game = gameContext.GetGameData();
  if (game && game->IsSimulation()) {
    m_CurrentRoll = DrawModeDice(game);
    return;
  }
  if (View::IGameView* view = gameContext.GetGameView()) m_DiceController = view->GetDiceController();
  if (m_DiceController) m_DiceController->SetInputEnabled(false);
  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher()) {
    registry->InputDispachers.ValidDiceRollDispatcher.Subscribe<&ARollDiceState::RollDiceViewOnOnDiceFacesIndexRolled>(
        this);
    registry->InputDispachers.InvalidDiceRollDispatcher.Subscribe<&ARollDiceState::RollDiceViewOnOnInvalidDiceRoll>(
        this);
    m_Subscribed = true;
  }
}

View::IDiceController* ARollDiceState::_Dice() const {
  if (!m_DiceController || !m_GameContext) return nullptr;
  View::IGameView* view = m_GameContext->GetGameView();
  return view && view->GetDiceController() == m_DiceController ? m_DiceController : nullptr;
}

void ARollDiceState::RollDiceViewOnOnDiceFacesIndexRolled(const std::vector<int>& rolledFaceIndexes) {
  // A result this seat did not throw for (or a second report of one it
  // already holds) is not its roll.
  if (!m_RollAttempt || m_CurrentRoll) return;
  View::IDiceController* dice = _Dice();
  if (!dice) {
    M::LogError(kLogChannel, "player " + m_PlayerId + ": a roll arrived without dice to read it from");
    return;
  }
  std::string why;
  std::optional<std::vector<std::int32_t>> roll = dice->ReadRoll(rolledFaceIndexes, why);
  if (!roll) {
    // Held, a bad report would register a roll with a 0 in it: the seat
    // throws again after a new thinking time instead.
    M::LogError(kLogChannel, "player " + m_PlayerId + ": " + why + "; throwing again");
    m_ThinkingTime = AIStates::DrawThinkingTime(kThinkingKey, *m_GameContext);
    m_RollAttempt = false;
    return;
  }
  m_ThinkingTime = 0.0f;
  m_RollAttempt = false;
  m_CurrentRoll = std::move(*roll);
}

void ARollDiceState::RollDiceViewOnOnInvalidDiceRoll() {
  if (!m_GameContext) return;
  if (Feedback::FeedbackController* feedback = m_GameContext->GetFeedbackController())
    feedback->Add(std::make_shared<Feedback::FeedbackRollDiceViewInvalidRoll>(*m_GameContext, m_PlayerId));
  m_ThinkingTime = AIStates::DrawThinkingTime(kThinkingKey, *m_GameContext);
  m_RollAttempt = false;
}

bool ARollDiceState::Update(GameContext& gameContext) {
  const bool timeUp = AIStates::CountDown(m_ThinkingTime, gameContext);
  View::IGameView* view = gameContext.GetGameView();
  if (!m_CurrentRoll && !m_DiceController) {
    // The dice scene may finish loading after the seat entered.
    if (view) {
      m_DiceController = view->GetDiceController();
      if (m_DiceController) m_DiceController->SetInputEnabled(false);
    } else if (timeUp) {
      // Headless: nobody can throw, so the seat draws as a simulation does.
      M::LogWarning(kLogChannel, "player " + m_PlayerId + ": no game view, rolling without dice");
      m_CurrentRoll = DrawModeDice(gameContext.GetGameData());
    }
  }
  View::IDiceController* dice = _Dice();
  // Only while nothing is held: once a throw's result is in, throwing again
  // would start a second physical throw if the first replay had ended.
  if (dice && !m_RollAttempt && !m_CurrentRoll) {
    if (!timeUp) return false;
    // The throw is simulated inside Roll, and its result may arrive before
    // Roll returns: the attempt is marked first so the result counts.
    m_RollAttempt = true;
    dice->Roll();
  }
  if (!timeUp || !m_CurrentRoll) return false;

  std::shared_ptr<View::DiceRollReplayData> replay;
  const Data::GameData* game = gameContext.GetGameData();
  const Data::EGameType type = game ? game->GameType() : Data::EGameType::SinglePlayer;
  if (dice && SharesDiceThrows(type)) replay = dice->FetchSimulationRollReplayData();
  RegisterSeatAction(gameContext, std::make_shared<Action::ActionRollDice>(m_PlayerId, *m_CurrentRoll, replay),
                     kLogChannel);
  return true;
}

void ARollDiceState::Exit(GameContext& gameContext) {
  if (m_Subscribed) {
    if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher()) {
      registry->InputDispachers.ValidDiceRollDispatcher
          .Unsubscribe<&ARollDiceState::RollDiceViewOnOnDiceFacesIndexRolled>(this);
      registry->InputDispachers.InvalidDiceRollDispatcher.Unsubscribe<&ARollDiceState::RollDiceViewOnOnInvalidDiceRoll>(
          this);
    }
    m_Subscribed = false;
  }
  m_CurrentRoll.reset();
  m_DiceController = nullptr;
}

}  // namespace Vesko::Logic
