/*
 * Carries the shared behaviour of the actions that set a seat's logic state. Do validates the seat
 * and the state before writing, and CheckSelf runs the common tests and then calls two virtual
 * hooks that derived classes override. An empty string from a check means accepted, and other text
 * is the reason for refusal.
 */
#include "game/actions/ActionSetPlayerState.h"

#include "core/logging/M.h"
#include "engine/json/EnumInfo.h"
#include "game/actions/ActionCheckSupport.h"
#include "game/feedback/FeedbackDebug.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action {

std::string ActionSetPlayerState::ToString() const {
  return "Set " + m_PlayerId + "'s state to " + Engine::Json::EnumToString(m_PlayerState);
}

void ActionSetPlayerState::Do(Data::GameData& gameData, const DataStore::VeskoDataStore& /*dataStore*/,
                              bool /*triggerConsequences*/) {
  const auto player = gameData.GetPlayerById(m_PlayerId);
  if (!player) {
    // Received actions come from peers; a seat that is not there changes nothing.
    QztLogger::M::LogError(kLogChannel, "No seat with id " + m_PlayerId + " for: " + ToString());
    return;
  }
  if (!Players::IsSeatState(m_PlayerState)) {
    QztLogger::M::LogError(kLogChannel, "No such seat state in: " + ToString());
    return;
  }
  player->ACTION_SetLogicState(static_cast<int>(m_PlayerState));
}

std::string ActionSetPlayerState::CheckSelf(const CheckScope& scope) const {
  if (!Players::IsSeatState(m_PlayerState))
    return "no such seat state: " + std::to_string(static_cast<int>(m_PlayerState));
  if (auto problem = Checks::SeatExists(scope.Game, m_PlayerId); !problem.empty()) return problem;
  if (auto problem = _CheckFields(scope); !problem.empty()) return problem;
  // A consequence, which has a parent, skips the root rule, but its fields have been checked by
  // then. An override of _CheckAsRoot therefore may count on an existing seat and valid fields,
  // and must not hold a rule that consequences need too.
  return scope.Parent ? std::string() : _CheckAsRoot(scope);
}

std::string ActionSetPlayerState::_CheckAsRoot(const CheckScope& scope) const {
  return Checks::MadeByAnotherAction(scope);
}

std::string ActionSetPlayerState::_CheckFields(const CheckScope& /*scope*/) const { return {}; }

std::shared_ptr<Feedback::IFeedback> ActionSetPlayerState::CreateFeedback(Logic::GameContext& /*gameContext*/) {
  return std::make_shared<Feedback::FeedbackDebug>(m_PlayerId, ToString());
}

}  // namespace Vesko::Action
