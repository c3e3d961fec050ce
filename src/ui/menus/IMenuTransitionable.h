#pragma once
// What a menu plays when it is shown and when it is hidden.

#include "game/feedback/IFeedback.h"

namespace Vesko::UI::MenuSystem {

class IMenuTransitionable {
public:
  virtual ~IMenuTransitionable() = default;
  // The step to play, or none.
  virtual Feedback::FeedbackPtr CreateShowMenuFeedback() = 0;
  virtual Feedback::FeedbackPtr CreateHideMenuFeedback() = 0;
};

}  // namespace Vesko::UI::MenuSystem
