#pragma once
// Opens the hand view: the cards fly out of the viri sheet's hand icon.
// Built as a sequence:
//   1. at once: the banner bar's width 0; every card the view holds now
//      scaled down (CardHideScaleMultiplier) onto the icon's world position;
//      the view shown;
//   2. together: the banner bar widens from 0 to 1.2 x its parent's width
//      (BgBannerShow*), the icon is switched off, "SFX_CardsTurn" plays, and,
//      added when the step starts, one flight per card the view holds then:
//      a wait of 0.15 s x its index, the card shown, then over CardShow* a
//      curved move (control point 500 to the left of the start, from the
//      icon in the card's parent space to the origin), a scale up to
//      CardShowScaleMultiplier and a turn from its back (0, 180, 0) to its
//      face, and at last its clickability from the view;
//   3. the close button shown for browsing, hidden for a reply.
// The card list is read at construction and again at start: built with
// the set-up that makes the widgets, the show places none at once and still
// flies every card. Without a hand icon the cards fly from their place.

#include <memory>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/feedback/SequentialFeedback.h"

namespace Vesko::Feedback::Settings {
class PlayerHandFeedbackSettings;
}
namespace Vesko::View {
class PlayerHandView;
class ViriSheetOwnerHandIndicator;
}  // namespace Vesko::View

namespace Vesko::Feedback {

class ParallelFeedback;

class FeedbackHandViewShowHand final : public SequentialFeedback {
public:
  static constexpr const char* kCardsTurnSound = "SFX_CardsTurn";
  static constexpr float kCardStagger = 0.15f;
  static constexpr float kBannerWidthFactor = 1.2f;

  FeedbackHandViewShowHand(View::PlayerHandView* playerHandView,
                           View::ViriSheetOwnerHandIndicator* viriSheetOwnerHandIndicator, bool isReply);

  void OnStart() override;

private:
  Engine::Ref<View::PlayerHandView> m_PlayerHandView;
  Engine::Ref<View::ViriSheetOwnerHandIndicator> m_Indicator;
  std::shared_ptr<const Settings::PlayerHandFeedbackSettings> m_Settings;
  std::shared_ptr<ParallelFeedback> m_Group;
};

}  // namespace Vesko::Feedback
