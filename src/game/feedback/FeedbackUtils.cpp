/*
 * Maps an easing kind to a plain function pointer, so the curve can be called with progress alone
 * and needs no object.
 */
#include "game/feedback/FeedbackUtils.h"

#include "game/utils/Interpolation.h"

namespace Vesko::Feedback {

namespace {

float Identity(float t) { return t; }

}  // namespace

FeedbackUtils::EasingFunction FeedbackUtils::GetEasingFunction(EEasing easing) {
  using Utils::Interpolation;
  switch (easing) {
    case EEasing::None: return &Identity;
    case EEasing::EaseOut: return &Interpolation::EaseOut;
    case EEasing::EaseIn: return &Interpolation::EaseIn;
    case EEasing::EaseOutBack: return &Interpolation::EaseOutBack;
    case EEasing::EaseInBack: return &Interpolation::EaseInBack;
    case EEasing::EaseOutCubic: return &Interpolation::EaseOutCubic;
    case EEasing::EaseInCubic: return &Interpolation::EaseInCubic;
    case EEasing::EaseOutQuart: return &Interpolation::EaseOutQuart;
    case EEasing::EaseInQuart: return &Interpolation::EaseInQuart;
    case EEasing::EaseOutQuint: return &Interpolation::EaseOutQuint;
    case EEasing::EaseInQuint: return &Interpolation::EaseInQuint;
  }
  // Reached by a value that matches no case, such as a number cast to the enum. The switch has no
  // default label, so a compiler that checks enum switches can report a kind that was added
  // without a curve.
  return &Identity;
}

}  // namespace Vesko::Feedback
