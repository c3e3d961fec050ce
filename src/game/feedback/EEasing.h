#pragma once
// The easing kinds the presentation settings choose for their animations;
// FeedbackUtils::GetEasingFunction turns one into its curve.

#include "engine/json/EnumInfo.h"

namespace Vesko::Feedback {

enum class EEasing {
  None = 0,
  EaseOut = 1,
  EaseIn = 2,
  EaseOutBack = 3,
  EaseInBack = 4,
  EaseOutCubic = 5,
  EaseInCubic = 6,
  EaseOutQuart = 7,
  EaseInQuart = 8,
  EaseOutQuint = 9,
  EaseInQuint = 10,
};
ENGINE_ENUM(EEasing, ByNumber, "Vesko.Feedback.EEasing, Vesko", None, EaseOut, EaseIn, EaseOutBack, EaseInBack,
            EaseOutCubic, EaseInCubic, EaseOutQuart, EaseInQuart, EaseOutQuint, EaseInQuint)

}  // namespace Vesko::Feedback
