/*
 * Decides how a picked card gets revealed: straight away, or after its holder has responded. Do
 * sets the picker idle on every device, then, where the action originates, searches the hands for
 * the card and adds exactly one follow-up for a valid card. CheckSelf asks less of the action when
 * it is the consequence of another one than when it is a root.
 */
#include "game/actions/ActionViriCardPickedSingleCardToBeRevealed.h"

#include "core/logging/M.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionShowCardForViriCard.h"
#include "game/actions/DeductionActionSupport.h"
#include "game/actions/ViriCardSupport.h"
#include "game/content/ViriCard.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

using QztLogger::M;

void ActionViriCardPickedSingleCardToBeRevealed::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&,
                                                    bool triggerConsequences) {
  const auto picker = gameData.GetPlayerById(m_PlayerId);
  if (!picker) {
    M::LogError(kLogChannel, "No seat with id " + m_PlayerId);
    return;
  }
  // This comes before the consequence test because replays need the state change too.
  picker->ACTION_SetIdle();
  if (!triggerConsequences) return;
  if (!ViriCardSupport::IsDeckCard(gameData, m_CardId)) {
    M::LogError(kLogChannel, "No card of the deck has the value " + std::to_string(m_CardId));
    return;
  }
  const Data::GameCardId card(m_CardId);
  Data::GameData::PlayerPtr holder;
  for (const auto& seat : DeductionSupport::SeatsInSeatOrder(gameData)) {
    if (seat->CardHand().Contains(card)) {
      holder = seat;
      break;
    }
  }
  // No latest card, or one of type RevealSingle, counts as a random pick. It matters when the
  // picker holds the card: a random pick sends the picker through the respond state, while a
  // chosen one is shown at once.
  const auto& latest = gameData.LatestViriCard();
  const bool randomPick = !latest || latest->Type == DataStore::EViriCardType::RevealSingle;
  // With no holder the card is shown under an empty holder id. This test also guarantees that
  // holder is set in the else branch.
  if (!holder || (!randomPick && holder == picker)) {
    _AddConsequence(std::make_shared<ActionShowCardForViriCard>(m_PlayerId, m_CardId,
                                                                holder ? holder->PlayerId() : std::string(),
                                                                std::string()));
  } else {
    _AddConsequence(std::make_shared<ActionSetPlayerState_ViriCardRespond>(holder->PlayerId(), m_CardId));
  }
}

std::shared_ptr<Feedback::IFeedback> ActionViriCardPickedSingleCardToBeRevealed::CreateFeedback(
    Logic::GameContext& gameContext) {
  return DebugAndDispatch(
      this, gameContext,
      &Events::Feedback::ActionFeedbackEventDispatchers::ActionViriCardPickedSingleCardToBeRevealedDispatcher,
      m_PlayerId);
}

std::string ActionViriCardPickedSingleCardToBeRevealed::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InViriCardFlow(scope.Game); !problem.empty()) return problem;
  if (auto problem = Checks::SeatExists(scope.Game, m_PlayerId); !problem.empty()) return problem;
  if (auto problem = Checks::DeckCard(scope.Game, Data::GameCardSet(m_CardId), "the card to reveal"); !problem.empty())
    return problem;
  // As a consequence the action may name a seat that is not at its card choice, so the turn and
  // state checks apply to a root alone.
  if (scope.Parent) return {};
  if (auto problem = Checks::IsTurnSeat(scope.Game, m_PlayerId); !problem.empty()) return problem;
  return Checks::SeatInState(scope.Game, m_PlayerId, {Players::EPlayerState::ViriCardPickCard});
}

}  // namespace Vesko::Action
