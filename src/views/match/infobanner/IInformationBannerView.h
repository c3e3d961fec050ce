#pragma once
// The information banner of the in-game HUD as the views that announce a
// turn phase use it: a background band that opens and closes with an
// animation and whose height the owner sets before opening it. Header only;
// the HUD widget implements it. The steps it returns end with the banner
// fully open or fully closed, also when skipped.

#include "game/feedback/EEasing.h"
#include "game/feedback/IFeedback.h"

namespace Vesko::View {

class IInformationBannerView {
public:
  virtual ~IInformationBannerView() = default;

  // The opening over that time with that easing.
  virtual Feedback::FeedbackPtr CreateShowFeedback(float timeToShow, Feedback::EEasing easing) = 0;
  // The closing over that time with that easing.
  virtual Feedback::FeedbackPtr CreateHideFeedback(float timeToHide, Feedback::EEasing easing) = 0;
  virtual void SetBackgroundHeight(float newHeight) = 0;
};

}  // namespace Vesko::View
