#pragma once
// Closes the hand view: the cards fly back into the viri sheet's hand icon.
// Built entirely at construction, as a sequence:
//   1. the close button switched off (when the view has one);
//   2. together: the banner bar narrows from its width now to 0
//      (BgBannerHide*); every card at once not clickable, a curved move over
//      CardHide* from the origin to the icon in the card's parent space
//      (control point 500 to the right of the origin), a scale down to
//      CardHideScaleMultiplier and a turn from its face to its back over
//      CardHideDuration;
//   3. the icon switched on; 4. the view hidden; 5. every card hidden, one
//      after the other.
// It plays no sound. Without a hand icon the cards fly to their origin.

#include "game/feedback/SequentialFeedback.h"

namespace Vesko::View {
class PlayerHandView;
class ViriSheetOwnerHandIndicator;
}  // namespace Vesko::View

namespace Vesko::Feedback {

class FeedbackHandViewHideHand final : public SequentialFeedback {
public:
  FeedbackHandViewHideHand(View::PlayerHandView* playerHandView,
                           View::ViriSheetOwnerHandIndicator* viriSheetOwnerHandIndicator);
};

}  // namespace Vesko::Feedback
