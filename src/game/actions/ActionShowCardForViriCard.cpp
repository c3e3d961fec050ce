/*
 * Reveals one card of a viri-card flow and brings the seats' sheets and knowledge up to date.
 * CheckSelf tests the request against the game, and Do repeats the seat, deck and holder tests
 * before it changes any seat. Do then sets the active seat idle, queues the viewing step for every
 * seat where consequences are triggered, and writes the notes for one viewer or for all. The sheet
 * changes gather in one shared object, which Changes() exposes.
 */
#include "game/actions/ActionShowCardForViriCard.h"

#include "core/logging/M.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/DeductionActionSupport.h"
#include "game/actions/ViriCardSupport.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ViriSheetChanges.h"
#include "game/state/TextLimits.h"

namespace Vesko::Action {

using QztLogger::M;

// Both constructors allocate the changes object, because Do and Changes() dereference it without a
// null test.
ActionShowCardForViriCard::ActionShowCardForViriCard() : m_ChangesDone(std::make_shared<View::ViriSheetChanges>()) {}
ActionShowCardForViriCard::ActionShowCardForViriCard(std::string activePlayerId, std::int64_t cardId,
                                                     std::string holderId, std::string targetPlayer)
    : PlayerAction(std::move(activePlayerId)),
      m_CardId(cardId),
      m_HolderId(std::move(holderId)),
      m_TargetPlayer(std::move(targetPlayer)),
      m_ChangesDone(std::make_shared<View::ViriSheetChanges>()) {}
ActionShowCardForViriCard::~ActionShowCardForViriCard() = default;

// The card's text is filled in by Do, so this reads properly only after the action has run.
std::string ActionShowCardForViriCard::ToString() const {
  return m_CardContent + " was revealed to " + (m_TargetPlayer.empty() ? std::string("everyone") : m_TargetPlayer) +
         " by " + m_HolderId;
}

// Clears the changes first, so a repeated run does not add to the earlier ones and a refused run
// leaves them empty.
void ActionShowCardForViriCard::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                   bool triggerConsequences) {
  *m_ChangesDone = View::ViriSheetChanges();
  // An empty holder or target is a valid value (envelope, everyone) and is not looked up; the
  // active seat must always exist.
  const auto active = gameData.GetPlayerById(m_PlayerId);
  const bool seatsKnown = active && (m_HolderId.empty() || gameData.GetPlayerById(m_HolderId)) &&
                          (m_TargetPlayer.empty() || gameData.GetPlayerById(m_TargetPlayer));
  // A card shown to one seat always comes from a hand; a card its holder
  // does not hold would write false ticks on every sheet.
  if (!seatsKnown || !ViriCardSupport::IsDeckCard(gameData, m_CardId) ||
      (!m_TargetPlayer.empty() && m_HolderId.empty()) || !ViriCardSupport::HoldsCard(gameData, m_HolderId, m_CardId)) {
    M::LogError(kLogChannel, "Unknown seat or card, or a card its holder does not hold, in: active " + m_PlayerId + ", holder '" + m_HolderId +
                                 "', target '" + m_TargetPlayer + "', card " + std::to_string(m_CardId));
    return;
  }
  // Reached only after every test has passed, so a refused action leaves the active seat's state
  // as it was.
  active->ACTION_SetIdle();
  // The text is derived on every device, so every log reads the same.
  m_CardContent = ViriCardSupport::CardName(gameData, dataStore, m_CardId, kLogChannel);
  const auto seats = DeductionSupport::SeatsInSeatOrder(gameData);
  // Every seat gets the viewing step, even when only one seat is shown the card.
  if (triggerConsequences) {
    for (const auto& seat : seats)
      _AddConsequence(std::make_shared<ActionSetPlayerState_ViewViriCardsConsequences>(seat->PlayerId()));
  }

  if (!m_TargetPlayer.empty()) {
    // The holder's side is written first, then the viewer's; knowledge is evaluated last so that
    // it takes in the new notes. The target's pointer can be dereferenced because the seat test
    // above has already found that seat.
    ViriCardSupport::HolderShowsCard(gameData, dataStore, m_HolderId, m_TargetPlayer, m_CardId, *m_ChangesDone);
    ViriCardSupport::ViewerLearnsCard(gameData, dataStore, m_TargetPlayer, m_HolderId, m_CardId, *m_ChangesDone);
    DeductionSupport::EvaluateKnowledge(gameData, *gameData.GetPlayerById(m_TargetPlayer));
    return;
  }
  // Everyone sees the card, so each seat is handled as a viewer in seat order, the holder
  // included. With seats A, B and C and holder B, the pairs are B to A, B to B and B to C. For a
  // card from the envelope the holder's step is left out and the viewers learn it with an empty
  // holder id.
  for (const auto& seat : seats) {
    if (!m_HolderId.empty())
      ViriCardSupport::HolderShowsCard(gameData, dataStore, m_HolderId, seat->PlayerId(), m_CardId, *m_ChangesDone);
    ViriCardSupport::ViewerLearnsCard(gameData, dataStore, seat->PlayerId(), m_HolderId, m_CardId, *m_ChangesDone);
    DeductionSupport::EvaluateKnowledge(gameData, *seat);
  }
}

std::shared_ptr<Feedback::IFeedback> ActionShowCardForViriCard::CreateFeedback(Logic::GameContext& gameContext) {
  return DebugAndDispatch(this, gameContext,
                          &Events::Feedback::ActionFeedbackEventDispatchers::ActionShowCardForViriCardDispatcher,
                          m_PlayerId);
}

// The card's text and the sheet changes are not carried; each device works them out when it runs
// Do.
void ActionShowCardForViriCard::Reflect(Engine::Json::Archive& a) {
  PlayerAction::Reflect(a);
  a("m_CardId", m_CardId);
  Data::BoundedText(a, "m_HolderId", m_HolderId, Data::kMaxIdLength);
  a("m_TargetPlayer", m_TargetPlayer);
}

std::string ActionShowCardForViriCard::CheckSelf(const CheckScope& scope) const {
  const Data::GameData& game = scope.Game;
  if (auto problem = Checks::InViriCardFlow(game); !problem.empty()) return problem;
  if (auto problem = Checks::SeatExists(game, m_PlayerId); !problem.empty()) return problem;
  if (!m_HolderId.empty())
    if (auto problem = Checks::SeatExists(game, m_HolderId, "holder"); !problem.empty()) return problem;
  if (!m_TargetPlayer.empty()) {
    if (auto problem = Checks::SeatExists(game, m_TargetPlayer, "target"); !problem.empty()) return problem;
    if (m_HolderId.empty()) return "a card shown to one seat comes from a hand, not from the envelope";
  }
  // The deck test comes before the holder test, so an unknown card is reported as such and not as
  // one the holder lacks.
  if (auto problem = Checks::DeckCard(game, Data::GameCardSet(m_CardId), "the card shown"); !problem.empty())
    return problem;
  if (!ViriCardSupport::HoldsCard(game, m_HolderId, m_CardId))
    return "card " + Data::GameCardSet(m_CardId).ToString() + " is not held by " +
           (m_HolderId.empty() ? std::string("the envelope") : "'" + m_HolderId + "'");
  return {};
}

}  // namespace Vesko::Action
