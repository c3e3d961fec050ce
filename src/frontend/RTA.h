#pragma once
// The rate-the-app flow as the match sees it: a match asks whether the
// prompt is due; the front end's flow decides and shows it.

#include <functional>

namespace Vesko {

class RTA {
public:
  using Trigger = std::function<void(bool force)>;

  // Called after a right accusation on the device that made it.
  static void CheckNextRTATrigger(bool force);
  // The front end installs its check; null clears.
  static void SetTrigger(Trigger trigger);
  // The main menu starts the flow each time it gains focus (fromGameEnd:
  // after a match); until the flow's screens exist this logs and shows
  // nothing.
  static void Start(bool fromGameEnd);
};

}  // namespace Vesko
