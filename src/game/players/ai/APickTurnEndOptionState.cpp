/*
 * Decides at the end of a computer seat's turn whether to accuse, and turns that decision into an
 * action. Enter makes the whole choice up front, because the thinking key depends on it; _Act only
 * reads the stored flag and registers the matching state change. The cards the decision rests on
 * are also handed to the seat's sheet as its accusation hypothesis.
 */
#include "game/players/ai/APickTurnEndOptionState.h"

#include <memory>

#include "core/logging/M.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/ai/AIViriSheet.h"
#include "game/ai/components/AIDecisionComponents.h"
#include "game/logic/GameContext.h"
#include "game/players/ai/AIStateSupport.h"
#include "game/players/common/SeatStateSupport.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

using QztLogger::M;

namespace Vesko::Logic {

namespace {

// Without an analysis: accuse exactly when the sheet knows a card of every
// category in the envelope.
bool AccuseWhenEnvelopeKnown(const Data::GameData& game, AI::AIViriSheet* sheet, Data::GameCardSet& solution) {
  // Cleared first, so that an early return leaves the caller with an empty set and not an older
  // solution.
  solution = {};
  if (!sheet || !game.CardDeck()) return false;
  // Starts from the cards the sheet places in the envelope and tests each category against them.
  // With three categories and known cards in only two, the third intersection is empty and the
  // result is false, though solution keeps the two cards.
  solution = sheet->GetHand(sheet->EnvelopeHandIndex()).m_Has;
  for (const auto& category : game.CardDeck()->Categories())
    if (solution.Intersection(category.CardSet).Empty()) return false;
  return true;
}

}  // namespace

void APickTurnEndOptionState::Enter(GameContext& gameContext) {
  // Seeded from the engine like every other decision, so that a recorded
  // engine seed replays the same choice.
  Utils::SeededRandom rng = AIStates::MakeEngineSeededRandom();
  // Reset before the lookups, so that a missing game or seat ends in the no-accusation choice.
  m_DoAccusation = false;
  m_DeducedSolution = {};
  const Data::GameData* game = gameContext.GetGameData();
  auto seat = AIStates::GetSeat(gameContext, m_PlayerId, kLogChannel);
  if (game && seat) {
    AI::AIViriSheet* sheet = AIStates::GetViriSheet(*seat, kLogChannel);
    if (const AI::IAccusationAnalysis* analysis = AIStates::GetSeatComponents(gameContext, m_PlayerId).AccusationAnalysis) {
      m_DoAccusation = analysis->ShouldDoAccusation(rng, *seat, *game, gameContext, m_DeducedSolution);
    } else {
      M::LogWarning(kLogChannel, "player " + m_PlayerId + ": no accusation analysis, accusing only on certainty");
      m_DoAccusation = AccuseWhenEnvelopeKnown(*game, sheet, m_DeducedSolution);
    }
    // Set whichever way the choice went, so the hypothesis may be partial or empty.
    if (sheet) sheet->SetAccusationHypothesis(m_DeducedSolution);
  }
  // The key has to be in place before the base Enter runs, since the wait is meant to match the
  // choice made.
  m_ThinkingKey = m_DoAccusation ? kAccuseKey : kNoAccusationKey;
  AIThinkingState::Enter(gameContext);
}

void APickTurnEndOptionState::_Act(GameContext& gameContext) {
  Action::BaseAction::Ptr action;
  if (m_DoAccusation)
    action = std::make_shared<Action::ActionSetPlayerState_PickAccusation>(m_PlayerId);
  else
    action = std::make_shared<Action::ActionSetPlayerState_Ready>(m_PlayerId, Players::EPlayerState::Ready);
  RegisterSeatAction(gameContext, std::move(action), kLogChannel);
}

}  // namespace Vesko::Logic
