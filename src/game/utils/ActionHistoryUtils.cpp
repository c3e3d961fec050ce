/*
 * Searches a history's tree of actions from its latest end and uses the resulting distances to
 * compare two actions in time. The advancement check takes the local player's room property,
 * converts it to an action id and, when it differs from the awaited id, looks both ids up in the
 * same history. The lookups change nothing; the caller's last checked id is the one piece of state
 * carried between calls.
 */
#include "game/utils/ActionHistoryUtils.h"

#include <optional>
#include <string>
#include <variant>

#include "core/logging/M.h"
#include "game/actions/BaseAction.h"
#include "game/host/IMatchNetwork.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/logic/ActionHistory.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"

namespace Vesko::Utils {

namespace {

constexpr const char* kLogChannel = "CheckLocalFeedbackEventAdvancement";

// Reverse execution order: the consequences from the last, each walked the
// same way, before the action itself. Counts every action passed.
bool FindBackwards(const Action::BaseAction& action, int actionId, int& counter) {
  // For a root 1 with consequences 2 and 3 the order is 3, 2, 1, so looking for 1 ends with the
  // counter at 2. On a hit the counter stays as it is and the true result unwinds the whole
  // recursion.
  const auto& consequences = action.Consequences();
  for (auto it = consequences.rbegin(); it != consequences.rend(); ++it) {
    if (*it && FindBackwards(**it, actionId, counter)) return true;
  }
  if (action.ActionId() == actionId) return true;
  ++counter;
  return false;
}

}  // namespace

int ActionHistoryUtils::GetLastActionId(const ActionHistory& history, bool rootActionOnly) {
  const auto& roots = history.GetActions();
  if (roots.empty() || !roots.back()) return 0;
  const Action::BaseAction* action = roots.back().get();
  if (!rootActionOnly) {
    // A null last consequence ends the descent, and its parent's id is returned.
    while (!action->Consequences().empty() && action->Consequences().back()) {
      action = action->Consequences().back().get();
    }
  }
  return action->ActionId();
}

int ActionHistoryUtils::FindActionHistoryIndex(const ActionHistory& history, int actionId) {
  // One counter runs across all roots, so the index is counted over the whole history, not within
  // a root.
  int counter = 0;
  const auto& roots = history.GetActions();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    if (*it && FindBackwards(**it, actionId, counter)) return counter;
  }
  return -1;
}

std::optional<int> ActionHistoryUtils::PropertyAsActionId(const Qzt::Network::PropertyValue& value) {
  if (const auto* v = std::get_if<std::int32_t>(&value)) return *v;
  if (const auto* v = std::get_if<std::int64_t>(&value)) return static_cast<int>(*v);
  return std::nullopt;
}

bool ActionHistoryUtils::CheckLocalFeedbackEventAdvancement(const Logic::GameContext& gameContext,
                                                            Network::ERemoteFeedbackEventSituation feedbackEventSituation,
                                                            int currentActionId,
                                                            int& lastCheckedLocalFeedbackActionId) {
  const Host::IMatchNetwork* multiplayer = gameContext.GetMultiplayer();
  if (!multiplayer) return false;
  const auto localPlayer = multiplayer->Controller().GetLocalPlayer();
  if (!localPlayer) return false;
  const auto found = localPlayer->CustomProperties.find(Host::kFeedbackActionIdProperty);
  if (found == localPlayer->CustomProperties.end()) return false;
  const std::optional<int> feedbackActionId = PropertyAsActionId(found->second);
  if (!feedbackActionId) {
    QztLogger::M::LogWarning(kLogChannel, "The local FeedbackActionId is not an integer; ignored");
    return false;
  }
  if (*feedbackActionId == lastCheckedLocalFeedbackActionId) return false;
  // Stored before the comparisons, so a value counts as checked whatever the outcome below, even
  // when there is no game data yet.
  lastCheckedLocalFeedbackActionId = *feedbackActionId;

  if (*feedbackActionId == currentActionId) {
    QztLogger::M::LogF(kLogChannel, "Moving on from (s:{0} id:{1}): our own local FeedbackActionId was set to the same value",
                       feedbackEventSituation, currentActionId);
    return true;
  }
  const Data::GameData* gameData = gameContext.GetGameData();
  if (!gameData) return false;
  const int currentIndex = FindActionHistoryIndex(gameData->GameHistory(), currentActionId);
  const int feedbackIndex = FindActionHistoryIndex(gameData->GameHistory(), *feedbackActionId);
  // Indices count back from the latest action, so the smaller one ran later: with the current
  // action at 5, feedback at 2 moves on and feedback at 7 does not.
  if (feedbackIndex >= currentIndex) return false;
  // The missing parenthesis after the second index is the line as it has always read.
  QztLogger::M::LogF(kLogChannel,
                     "Moving on from (s:{0} id:{1} index:{2}): our own local FeedbackActionId (id:{3} index:{4} was set "
                     "to an action after the current one",
                     feedbackEventSituation, currentActionId, currentIndex, *feedbackActionId, feedbackIndex);
  return true;
}

}  // namespace Vesko::Utils
