/*
 * Builds the steps that open and close the banner's strip. CreateShowFeedback resets the strip at
 * once and returns three steps that run side by side: width, canvas alpha and glow.
 * CreateHideFeedback returns the width step alone and changes nothing while it is built. The parts
 * given to SetParts are held as references and checked before each direct use here.
 */
#include "views/match/infobanner/InformationBannerView.h"

#include <algorithm>
#include <memory>

#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/feedback/ParallelFeedback.h"
#include "presentation/steps/common/FeedbackFadeAlpha.h"
#include "presentation/steps/common/FeedbackSetSize.h"
#include "presentation/steps/common/FeedbackTween.h"
#include "ui/utils/UScene.h"

namespace Vesko::View {

using Engine::UI::RectTransform;
using Feedback::Common::FeedbackFadeAlpha;
using Feedback::Common::FeedbackSetWidth;

namespace {

// Share of the show time in which the canvas turns opaque.
constexpr float kCanvasShare = 0.4f;
// Share of the show time that passes before the glow begins.
constexpr float kGlowDelayShare = 0.3f;

// The glow over the whole opening: clear for its first 30 %, then fading in
// linearly to the end. One clock with the strip, so the glow lands on time
// whatever the frame length.
class FeedbackGlowFadeIn : public Feedback::Common::FeedbackTween {
public:
  FeedbackGlowFadeIn(Engine::UI::Image* glow, float duration)
      : FeedbackTween(duration, Vesko::Feedback::EEasing::None), m_Glow(glow) {}

protected:
  void _ApplyStart() override { _Apply(0.0f); }
  void _ApplyProgress(float progress) override {
    // Rescales the part after the delay to 0..1. At progress 0.65 the alpha is (0.65 - 0.3) / 0.7
    // = 0.5; at 0.2 the result is negative and the clamp holds it at 0.
    _Apply(std::clamp((progress - kGlowDelayShare) / (1.0f - kGlowDelayShare), 0.0f, 1.0f));
  }
  void _ApplyEnd() override { _Apply(1.0f); }

private:
  void _Apply(float alpha) {
    if (Engine::UI::Image* glow = m_Glow.get()) U::SetAlpha(*glow, alpha);
  }
  Engine::Ref<Engine::UI::Image> m_Glow;
};

}  // namespace

InformationBannerView::InformationBannerView(const InformationBannerView& other)
    : Cloneable(other),
      m_BannerRect(other.m_BannerRect),
      m_CanvasGroup(other.m_CanvasGroup),
      m_Glow(other.m_Glow),
      m_BannerBackgroundBackground(other.m_BannerBackgroundBackground) {}

void InformationBannerView::SetParts(RectTransform* bannerRect, Engine::UI::CanvasGroup* canvasGroup,
                                     Engine::UI::Image* glow, RectTransform* bannerBackground) {
  m_BannerRect = bannerRect;
  m_CanvasGroup = canvasGroup;
  m_Glow = glow;
  m_BannerBackgroundBackground = bannerBackground;
}

Feedback::FeedbackPtr InformationBannerView::CreateShowFeedback(float timeToShow, Feedback::EEasing easing) {
  // These three resets happen while the step is being built, not when it starts. Build a show just
  // before playing it, as building one over an open banner closes that banner visibly.
  if (RectTransform* rect = m_BannerRect.get()) rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, kClosedWidth);
  if (Engine::UI::CanvasGroup* group = m_CanvasGroup.get()) group->SetAlpha(0.0f);
  if (Engine::UI::Image* glow = m_Glow.get()) U::SetAlpha(*glow, 0.0f);

  auto show = std::make_shared<Feedback::ParallelFeedback>();
  // With a show time of 0.5 s the width runs for 0.5 s, the canvas is opaque at 0.2 s and the glow
  // runs from 0.15 s to 0.5 s.
  show->Add(std::make_shared<FeedbackSetWidth>(m_BannerRect.get(), kClosedWidth, kOpenWidth, timeToShow, easing));
  show->Add(std::make_shared<FeedbackFadeAlpha>(m_CanvasGroup.get(), 0.0f, 1.0f, timeToShow * kCanvasShare));
  show->Add(std::make_shared<FeedbackGlowFadeIn>(m_Glow.get(), timeToShow));
  return show;
}

Feedback::FeedbackPtr InformationBannerView::CreateHideFeedback(float timeToShow, Feedback::EEasing easing) {
  // The start is the fixed open width, not the strip's current one. Canvas and glow alphas stay as
  // they are until the next show resets them.
  return std::make_shared<FeedbackSetWidth>(m_BannerRect.get(), kOpenWidth, kClosedWidth, timeToShow, easing);
}

void InformationBannerView::SetBackgroundHeight(float newHeight) {
  if (RectTransform* background = m_BannerBackgroundBackground.get())
    background->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, newHeight);
}

}  // namespace Vesko::View
