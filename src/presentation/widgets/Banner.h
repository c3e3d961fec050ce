#pragma once
// The banner of the in-game views: a picture with a label under a canvas
// group, whose text, colours and transparency the views set and whose fade
// and width changes they play as presentation steps. It lives with the
// steps it builds (the widgets' layer cannot see them); each operation does
// nothing when the template lacks the part it touches.

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/feedback/EEasing.h"
#include "game/feedback/IFeedback.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
class TextLabel;
}  // namespace Engine::UI

namespace Vesko::UI {

class Banner : public Engine::Cloneable<Banner> {
public:
  void SetParts(Engine::UI::Image* bannerImage, Engine::UI::TextLabel* bannerLabel,
                Engine::UI::CanvasGroup* canvasGroup, Engine::UI::RectTransform* bannerTransform);

  void SetText(const std::string& text);
  void SetTextColor(const Engine::Color& color);
  // A ring of that colour round every glyph (clear: none).
  void SetTextHalo(const Engine::Color& halo);
  // The picture's colour.
  void SetColor(const Engine::Color& color);
  // The picture's colour with every channel, alpha included, multiplied.
  void ApplyMultiplierToColor(float multiplier);
  // The canvas group's alpha.
  void SetTransparency(float newAlpha);

  // An alpha fade of the canvas group (a step that does nothing without one).
  Feedback::FeedbackPtr ConstructFadeBannerFeedback(float from, float to, float duration, Feedback::EEasing easing);
  // The rect's width from one value to another, without easing.
  Feedback::FeedbackPtr ConstructChangeWidthFeedback(float from, float to, float duration);

  Engine::UI::CanvasGroup* CanvasGroup() const;
  Engine::UI::RectTransform* BannerRectTransform() const;

private:
  Engine::Ref<Engine::UI::Image> m_BannerImage;
  Engine::Ref<Engine::UI::TextLabel> m_BannerLabel;
  Engine::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
  Engine::Ref<Engine::UI::RectTransform> m_BannerTransform;
};

}  // namespace Vesko::UI
