#pragma once
// The notes system's own two dispatcher groups, made with it once per match
// on every device (headless matches too) and exposed by it.

#include "game/events/LocalActionFeedbackEventDispatchers.h"
#include "game/events/LocalInputEventDispatchers.h"

namespace Vesko::Events {

class LocalEventDispatchers {
public:
  LocalEventDispatchers() = default;
  LocalEventDispatchers(const LocalEventDispatchers&) = delete;
  LocalEventDispatchers& operator=(const LocalEventDispatchers&) = delete;

  Feedback::LocalActionFeedbackEventDispatchers LocalActionFeedbackEventDispatchers;
  Input::LocalInputEventDispatchers LocalInputEventDispatchers;
};

}  // namespace Vesko::Events
