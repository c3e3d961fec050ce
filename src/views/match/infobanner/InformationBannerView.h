#pragma once
// A horizontal strip of the match HUD that widens open with a glow and
// narrows closed. A show always starts from the closed state: building it
// sets the strip to its closed width and the canvas and glow transparent;
// the strip then widens over the whole time while the canvas turns opaque
// over its first 40 % and the glow fades in from 30 % of the time to the end. A hide
// only narrows the strip: the owner fades its own contents.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "views/match/infobanner/IInformationBannerView.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vesko::View {

class InformationBannerView : public Engine::Cloneable<InformationBannerView>, public IInformationBannerView {
public:
  static constexpr float kClosedWidth = 1200.0f;
  static constexpr float kOpenWidth = 2794.0f;

  InformationBannerView() = default;
  InformationBannerView(const InformationBannerView& other);

  void SetParts(Engine::UI::RectTransform* bannerRect, Engine::UI::CanvasGroup* canvasGroup, Engine::UI::Image* glow,
                Engine::UI::RectTransform* bannerBackground);

  Feedback::FeedbackPtr CreateShowFeedback(float timeToShow, Feedback::EEasing easing) override;
  Feedback::FeedbackPtr CreateHideFeedback(float timeToShow, Feedback::EEasing easing) override;
  // The background's vertical size, kept against its anchors.
  void SetBackgroundHeight(float newHeight) override;

private:
  Engine::Ref<Engine::UI::RectTransform> m_BannerRect;
  Engine::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
  Engine::Ref<Engine::UI::Image> m_Glow;
  Engine::Ref<Engine::UI::RectTransform> m_BannerBackgroundBackground;
};

}  // namespace Vesko::View
