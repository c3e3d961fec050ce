/*
 * Turns a reported dice throw into an ActionRollDice for this seat. The input event delivers only
 * face indexes, so the handler asks the match's dice controller for the numbers and, in some game
 * types, for replay data. An invalid throw creates no action but queues a feedback for the player,
 * and the state goes on waiting.
 */
#include "game/players/human/HRollDiceState.h"

#include "core/logging/M.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/DiceRollReplayData.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackRollDiceViewInvalidRoll.h"
#include "game/host/IDiceController.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameData.h"

namespace Vesko::Logic {

namespace {
constexpr const char* kChannel = "HRollDiceState";
}  // namespace

void HRollDiceState::Enter(GameContext& gameContext) {
  m_GameContext = &gameContext;
  // The dice view must be up before the dice can report a throw.
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::RollDiceStateDispatcher, true);
  _Subscribe(gameContext, true);
}

void HRollDiceState::Exit(GameContext& gameContext) {
  _RaiseState(gameContext, &Events::State::StateEventDispatchers::RollDiceStateDispatcher, false);
  _Subscribe(gameContext, false);
  m_Intent = nullptr;
  m_GameContext = nullptr;
}

void HRollDiceState::_Subscribe(GameContext& gameContext, bool subscribe) {
  Events::EventDispatcherRegistry* registry = _Registry(gameContext);
  if (!registry) return;
  auto& input = registry->InputDispachers;
  Follow<&HRollDiceState::_OnDiceRollResult>(input.ValidDiceRollDispatcher, this, subscribe);
  Follow<&HRollDiceState::_OnInvalidDiceRoll>(input.InvalidDiceRollDispatcher, this, subscribe);
}

void HRollDiceState::_OnDiceRollResult(const std::vector<int>& rolledFaceIndexes) {
  // One throw per intent: further results are ignored while one is pending.
  if (m_Intent || !m_GameContext || !m_GameContext->GetGameData()) return;
  View::IGameView* view = m_GameContext->GetGameView();
  View::IDiceController* dice = view ? view->GetDiceController() : nullptr;
  if (!dice) {
    QztLogger::M::LogError(kChannel, "A dice result arrived but the match has no dice to read it from");
    return;
  }
  std::string why;
  // An empty result means the faces could not be read, with the reason in why. No intent is set
  // then, so a later throw can still count.
  std::optional<std::vector<std::int32_t>> numbers = dice->ReadRoll(rolledFaceIndexes, why);
  if (!numbers) {
    QztLogger::M::LogError(kChannel, why + "; the result is ignored");
    return;
  }
  std::shared_ptr<View::DiceRollReplayData> replay;
  // In game types that do not share throws the replay stays null, and the action is created with
  // that null pointer.
  if (SharesDiceThrows(m_GameContext->GetGameData()->GameType())) replay = dice->FetchSimulationRollReplayData();
  m_Intent = std::make_shared<Action::ActionRollDice>(m_PlayerId, std::move(*numbers), std::move(replay));
}

// A pending intent is neither tested nor changed here, so an invalid throw reported after a valid
// one still queues its feedback and leaves the roll as it is.
void HRollDiceState::_OnInvalidDiceRoll() {
  if (!m_GameContext) return;
  Feedback::FeedbackController* queue = m_GameContext->GetFeedbackController();
  if (!queue) return;
  queue->Add(std::make_shared<Feedback::FeedbackRollDiceViewInvalidRoll>(*m_GameContext, m_PlayerId));
}

}  // namespace Vesko::Logic
