/*
 * Switches a seat's AI takeover flag on or off. Do only writes the flag, and CheckSelf is what
 * limits the action to human seats. The feedback built for it differs by direction.
 */
#include "game/actions/ActionSetPlayerAITakeover.h"

#include "core/logging/M.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/host/IFrontEnd.h"
#include "game/host/MatchServices.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko {

std::string ActionSetPlayerAITakeover::ToString() const {
  return "Set " + m_PlayerId + " AITakeover to '" + (m_AITakeover ? "True" : "False") + "'";
}

void ActionSetPlayerAITakeover::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& /*dataStore*/,
                                   bool /*triggerConsequences*/) {
  const auto seat = gameData.GetPlayerById(m_PlayerId);
  if (!seat) {
    QztLogger::M::LogError("ActionSetPlayerAITakeover", "No seat with id " + m_PlayerId + " for: " + ToString());
    return;
  }
  seat->ACTION_SetAITakeOver(m_AITakeover);
}

std::shared_ptr<Feedback::IFeedback> ActionSetPlayerAITakeover::CreateFeedback(Logic::GameContext& gameContext) {
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  // Steps run in the order they are added, so the hints go before the parallel step. Handing the
  // seat back adds only the parallel step, which is empty.
  if (m_AITakeover) steps->Add(gameContext.Services().FrontEnd->HideTutorialHints());
  steps->Add(std::make_shared<Feedback::ParallelFeedback>());
  return steps;
}

std::string ActionSetPlayerAITakeover::CheckSelf(const Action::CheckScope& scope) const {
  // SeatExists has to come first, because the next test dereferences the looked-up seat without a
  // null check of its own.
  if (auto problem = Action::Checks::SeatExists(scope.Game, m_PlayerId); !problem.empty()) return problem;
  if (scope.Game.GetPlayerById(m_PlayerId)->PlayerType() != Data::EPlayerType::Human)
    return "'" + m_PlayerId + "' is a computer seat: nothing takes it over";
  return {};
}

}  // namespace Vesko
