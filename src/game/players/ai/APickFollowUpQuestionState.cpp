/*
 * Decides in Enter what the seat will do and holds the finished action in m_Intent while the
 * inherited countdown runs. _Act then only registers it, so the decision rests on the game as it
 * stood on entry. Exit drops an action that was not sent.
 */
#include "game/players/ai/APickFollowUpQuestionState.h"

#include <memory>
#include <vector>

#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/ai/components/AIDecisionComponents.h"
#include "game/logic/GameContext.h"
#include "game/players/ai/AIStateSupport.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

using QztLogger::M;

namespace Vesko::Logic {

void APickFollowUpQuestionState::Enter(GameContext& gameContext) {
  Utils::SeededRandom rng = AIStates::MakeEngineSeededRandom();
  // The base Enter draws the wait and clears m_Acted; without it a second visit would never reach
  // _Act.
  AIThinkingState::Enter(gameContext);
  m_Intent.reset();
  auto seat = AIStates::GetSeat(gameContext, m_PlayerId, kLogChannel);
  AI::ISuggestionPicker* picker = AIStates::GetSeatComponents(gameContext, m_PlayerId).SuggestionPicker;
  if (seat && !picker) M::LogWarning(kLogChannel, "player " + m_PlayerId + ": no suggestion picker, no key question");
  // Stops at a missing seat or picker, so picker can be used without a check wherever ask is true.
  const bool ask = seat && picker && picker->ShouldDoFollowUpQuestion(rng, gameContext, *seat);
  M::LogF(kLogChannel, "{0} do follow up: {1}", m_PlayerId, ask ? "True" : "False");
  if (ask) {
    std::string target = picker->GetInterrogationPlayerId();
    if (target.empty()) target = _RandomOtherSeat(gameContext);
    if (!target.empty()) {
      // The card remains the picker's choice even when the target was drawn at random.
      const Data::GameCardId card = picker->GetInterrogationPlayerCard();
      m_Intent = std::make_shared<Action::ActionFollowUpQuestion>(m_PlayerId, target, Data::GameCardSet(card));
      return;
    }
    M::LogError(kLogChannel, "player " + m_PlayerId + ": no other seat to ask");
  }
  // Reached when the seat does not ask and also when there is nobody to ask, so Enter always
  // leaves an action that moves the turn on.
  m_Intent = std::make_shared<Action::ActionSetPlayerState_Ready>(m_PlayerId, Players::EPlayerState::PickTurnEndOption);
}

std::string APickFollowUpQuestionState::_RandomOtherSeat(const GameContext& gameContext) const {
  const Data::GameData* game = gameContext.GetGameData();
  if (!game) return {};
  std::vector<std::string> others;
  for (const auto& seat : game->Players())
    if (seat && seat->PlayerId() != m_PlayerId) others.push_back(seat->PlayerId());
  // The empty string tells Enter that there is nobody to ask, and the draw below needs at least
  // one entry.
  if (others.empty()) return {};
  // For seats A, B and C with B asking, the list is A, C and the index is drawn with Range(0, 2),
  // giving 0 or 1.
  return others[Engine::Random::Range(0, static_cast<std::int32_t>(others.size()))];
}

void APickFollowUpQuestionState::_Act(GameContext& gameContext) {
  if (!m_Intent) return;
  RegisterSeatAction(gameContext, std::move(m_Intent), kLogChannel);
  // Leaves m_Intent empty whether or not the call took the pointer over.
  m_Intent.reset();
}

void APickFollowUpQuestionState::Exit(GameContext& /*gameContext*/) { m_Intent.reset(); }

}  // namespace Vesko::Logic
