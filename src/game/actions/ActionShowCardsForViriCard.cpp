/*
 * Shows cards from the seats' hands to the whole table and updates what each seat knows. CheckSelf
 * tests the pairs against the hands; Do then derives the card names and the two sets of note
 * changes from the pairs, and evaluates the seats' knowledge once at the end. ToString and the
 * change accessors read what Do left behind, so before Do has run they have no reveal to tell of.
 */
#include "game/actions/ActionShowCardsForViriCard.h"

#include <algorithm>

#include "core/logging/M.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/DeductionActionSupport.h"
#include "game/actions/ViriCardSupport.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetChanges.h"

namespace Vesko::Action {

using QztLogger::M;

// Both change sets must exist from construction on: Do assigns through the pointers and the
// accessors dereference them.
ActionShowCardsForViriCard::ActionShowCardsForViriCard()
    : m_ChangesDoneForLocalCard(std::make_shared<View::ViriSheetChanges>()),
      m_ChangesDoneByOtherReveal(std::make_shared<View::ViriSheetChanges>()) {}
ActionShowCardsForViriCard::ActionShowCardsForViriCard(std::vector<CardToReveal> cardsToReveal)
    : m_CardsToReveal(std::move(cardsToReveal)),
      m_ChangesDoneForLocalCard(std::make_shared<View::ViriSheetChanges>()),
      m_ChangesDoneByOtherReveal(std::make_shared<View::ViriSheetChanges>()) {}
ActionShowCardsForViriCard::~ActionShowCardsForViriCard() = default;

std::string ActionShowCardsForViriCard::ToString() const {
  std::string text = "Revealing cards: ";
  for (const auto& [holder, name] : m_RevealedCardsNames) text += holder + " -> " + name + "; ";
  return text;
}

void ActionShowCardsForViriCard::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                    bool triggerConsequences) {
  *m_ChangesDoneForLocalCard = View::ViriSheetChanges();
  *m_ChangesDoneByOtherReveal = View::ViriSheetChanges();
  // Derived results are emptied first, so a second run on the same object does not pile up names
  // or changes.
  m_RevealedCardsNames.clear();
  const auto seats = DeductionSupport::SeatsInSeatOrder(gameData);
  // Queued before the pairs are looked at, so each seat gets its view state even when every pair
  // below is skipped.
  if (triggerConsequences) {
    for (const auto& seat : seats)
      _AddConsequence(std::make_shared<ActionSetPlayerState_ViewViriCardsConsequences>(seat->PlayerId()));
  }
  for (const auto& [holder, card] : m_CardsToReveal) {
    // A pair naming no seat, no card of the deck or a card the seat does not
    // hold (a damaged message) is skipped.
    if (holder.empty() || !ViriCardSupport::IsDeckCard(gameData, card) ||
        !ViriCardSupport::HoldsCard(gameData, holder, card)) {
      M::LogError(kLogChannel, "Skipped the reveal of card " + std::to_string(card) + " by '" + holder + "'");
      continue;
    }
    // Reached only by pairs that passed the test above, so ToString leaves the skipped ones out.
    m_RevealedCardsNames.emplace_back(holder, ViriCardSupport::CardName(gameData, dataStore, card, kLogChannel));
    for (const auto& seat : seats) {
      ViriCardSupport::HolderShowsCard(gameData, dataStore, holder, seat->PlayerId(), card, *m_ChangesDoneForLocalCard);
      ViriCardSupport::ViewerLearnsCard(gameData, dataStore, seat->PlayerId(), holder, card,
                                        *m_ChangesDoneByOtherReveal);
    }
  }
  // Runs after the last pair, so one evaluation per seat takes in all the reveals together.
  for (const auto& seat : seats) DeductionSupport::EvaluateKnowledge(gameData, *seat);
}

std::shared_ptr<Feedback::IFeedback> ActionShowCardsForViriCard::CreateFeedback(Logic::GameContext& gameContext) {
  return DebugAndDispatch(this, gameContext,
                          &Events::Feedback::ActionFeedbackEventDispatchers::ActionShowCardsForViriCardDispatcher,
                          std::string());
}

std::string ActionShowCardsForViriCard::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InViriCardFlow(scope.Game); !problem.empty()) return problem;
  std::vector<std::string> holders;
  for (const auto& [holder, card] : m_CardsToReveal) {
    // Holders seen so far are kept in a list: with pairs from A, B and A again, the third fails
    // here before its card is looked up.
    if (std::find(holders.begin(), holders.end(), holder) != holders.end())
      return "'" + holder + "' reveals more than one card";
    holders.push_back(holder);
    if (auto problem = Checks::CardInHand(scope.Game, holder, Data::GameCardSet(card), "the card revealed");
        !problem.empty())
      return problem;
  }
  return {};
}

}  // namespace Vesko::Action
