/*
 * Takes in a seat's final notes after the match, scores the seat from them and later closes its
 * comparison. Handing in stores the notes on the seat, looks through the game history for the
 * seat's accusation, and passes the envelope column to the score controller. The device that
 * triggers consequences then queues the step that moves the seat on to comparing. The finishing
 * action works on the same seat object, setting it idle and recording the finished flag.
 */
#include "game/actions/ActionSetViriSheetDataForComparison.h"

#include <span>

#include "core/logging/M.h"
#include "engine/json/TypeRegistry.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/actions/ActionEnterPostGameAnalysisPhase.h"
#include "game/actions/ActionFeedbackSteps.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/logic/ActionFilter.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ScoreController.h"
#include "game/state/ViriSheetNotes.h"

namespace Vesko::Action::PostGameAnalysis {

using QztLogger::M;

ActionSetViriSheetDataForComparison::ActionSetViriSheetDataForComparison() = default;
ActionSetViriSheetDataForComparison::ActionSetViriSheetDataForComparison(
    std::string playerId, std::shared_ptr<Data::ViriSheetNotes> viriSheetNotes)
    : PlayerAction(std::move(playerId)), m_ViriSheetNotes(std::move(viriSheetNotes)) {}
ActionSetViriSheetDataForComparison::~ActionSetViriSheetDataForComparison() = default;

void ActionSetViriSheetDataForComparison::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                                             bool triggerConsequences) {
  const auto seat = gameData.GetPlayerById(m_PlayerId);
  if (!seat) {
    M::LogError(kLogChannel, "No seat with id " + m_PlayerId + " to hand in notes for");
    return;
  }
  // Stored before the envelope column is looked at, so the seat has its sheet even when that
  // column turns out to be unusable.
  seat->ACTION_SetViriSheetNotesToCompare(m_ViriSheetNotes);

  // Matches accusations made by this seat alone; another seat's accusation must not affect this
  // score. The search runs from the newest action back, and one match is enough.
  const Logic::PlayerActionTypeFilter accusedBySeat(ActionAccuse::kJsonTypeName, m_PlayerId);
  const bool accused = gameData.GameHistory().FindAction(accusedBySeat, ActionHistory::ESearchDirection::Backwards,
                                                         ActionHistory::FilterList{}) != nullptr;

  // A sheet without an envelope column (a damaged peer message) marks
  // nothing; the seat is still scored, so that the comparison can go on.
  const Data::ViriSheetNotes::HandInfo* envelope = m_ViriSheetNotes ? m_ViriSheetNotes->GetEnvelopeInfo() : nullptr;
  if (!envelope || !envelope->IsEnvelope()) {
    M::LogError(kLogChannel, "The notes handed in by " + m_PlayerId + " have no envelope column");
    envelope = nullptr;
  }
  const std::span<const Utils::BitSet32> envelopeNotes =
      envelope ? std::span<const Utils::BitSet32>(envelope->Notes()) : std::span<const Utils::BitSet32>();
  // An accusation counts here only if the seat is still in. A seat that accused and is out passes
  // false, as does one that never accused; accused and not out passes true. Without an envelope
  // column the notes are an empty span.
  Data::ScoreController::CalculateIndividualScore(gameData, dataStore, m_PlayerId, accused && !seat->Out(),
                                                  envelopeNotes);

  // Queued only where consequences are triggered; other devices store and score but add no
  // follow-up of their own.
  if (triggerConsequences) _AddConsequence(std::make_shared<ActionSetPlayerState_CompareViriSheetNotes>(m_PlayerId));
}

std::shared_ptr<Feedback::IFeedback> ActionSetViriSheetDataForComparison::CreateFeedback(
    Logic::GameContext& gameContext) {
  return DispatchIn<Feedback::ParallelFeedback>(
      this, gameContext, &Events::Feedback::ActionFeedbackEventDispatchers::ActionViriSheetDataForComparisonReceived);
}

void ActionSetViriSheetDataForComparison::Reflect(Engine::Json::Archive& a) {
  PlayerAction::Reflect(a);
  a("m_ViriSheetNotes", m_ViriSheetNotes);
}

void ActionSetViriSheetComparisonFinished::Do(Data::GameData& gameData, const DataStore::VeskoDataStore&, bool) {
  const auto seat = gameData.GetPlayerById(m_PlayerId);
  if (!seat) {
    M::LogError("ActionSetViriSheetComparisonFinished", "No seat with id " + m_PlayerId);
    return;
  }
  seat->ACTION_SetIdle();
  seat->ACTION_SetFinishedViriCardsComparison(m_HasFinishedComparison);
}

void RegisterPostGameAnalysisActionTypes() {
  auto& r = Engine::Json::TypeRegistry::Instance();
  r.Register<ActionEnterPostGameAnalysisPhase>();
  r.Register<ActionSetViriSheetDataForComparison>();
  r.Register<ActionSetViriSheetComparisonFinished>();
}

// Returns the first problem found, or an empty text when the action may run. Requiring
// SendViriSheetNotes also stops a second hand-in once the seat has moved on to comparing.
std::string ActionSetViriSheetDataForComparison::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::PostGameAnalysis); !problem.empty()) return problem;
  if (auto problem = Checks::SeatInState(scope.Game, m_PlayerId, {Players::EPlayerState::SendViriSheetNotes});
      !problem.empty())
    return problem;
  return m_ViriSheetNotes ? std::string() : "no notes handed in";
}

// Asks for no particular seat state, unlike the hand-in.
std::string ActionSetViriSheetComparisonFinished::CheckSelf(const CheckScope& scope) const {
  if (auto problem = Checks::InPhase(scope.Game, Data::EPhase::PostGameAnalysis); !problem.empty()) return problem;
  return Checks::SeatExists(scope.Game, m_PlayerId);
}

}  // namespace Vesko::Action::PostGameAnalysis
