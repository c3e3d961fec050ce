#pragma once
// Questions about a history's tree of actions, in execution order (each root,
// then its consequences depth first, the roots in list order): which action
// ran last, how far back one lies, and whether this device's presentation has
// already passed the action a local-play barrier waits on.

#include <optional>

#include "game/host/room/IMultiplayerController.h"
#include "game/state/ERemoteFeedbackEventSituation.h"

namespace Vesko {
class ActionHistory;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Utils {

class ActionHistoryUtils {
public:
  // 0 for an empty history; else the last root's id, or with rootActionOnly
  // false the deepest last consequence of the last root.
  static int GetLastActionId(const ActionHistory& history, bool rootActionOnly = false);
  // How many actions ran after the one with that id (0: the last one), or -1.
  static int FindActionHistoryIndex(const ActionHistory& history, int actionId);
  // True when the local room player's "FeedbackActionId" has reached or
  // passed currentActionId. lastCheckedLocalFeedbackActionId is the caller's
  // memory between calls: a value already checked answers false.
  static bool CheckLocalFeedbackEventAdvancement(const Logic::GameContext& gameContext,
                                                 Network::ERemoteFeedbackEventSituation feedbackEventSituation,
                                                 int currentActionId, int& lastCheckedLocalFeedbackActionId);
  // A room property's value as an action id ("FeedbackActionId" is stored as
  // a 32- or 64-bit integer); none for any other kind of value.
  static std::optional<int> PropertyAsActionId(const Qzt::Network::PropertyValue& value);
};

}  // namespace Vesko::Utils
