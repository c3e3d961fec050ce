#pragma once
// The darkened screen edges of the in-game HUD: the top edge behind the
// turn-order strip, the bottom edge behind the pickers and the ready
// prompt, and a full-screen vignette. Each edge remembers whether it is
// shown, so a repeated request in the same direction adds no fade; the full
// vignette fades on every request. Requests for any other edge add nothing.

#include <map>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/events/payloads/EVignetteEdge.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"

namespace Engine::UI {
class Image;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
}

namespace Vesko::View {

class VignetteEffectView : public Engine::Cloneable<VignetteEffectView, BaseView> {
public:
  using EEdge = EVignetteEdge;
  static constexpr float kEdgeFadeDuration = 0.35f;

  VignetteEffectView();
  VignetteEffectView(const VignetteEffectView& other);

  void SetParts(Engine::UI::Image* top, Engine::UI::Image* bottom, Engine::UI::Image* full);
  // The shade the images fade to, fully opaque, and from, fully clear (its
  // alpha is not used; white by default, for pictures that carry their own
  // colour). The pictures' own alpha shapes the vignette.
  void SetShadeColor(const Engine::Color& shade);
  const Engine::Color& VisibleColor() const { return COLOR_VISIBLE; }

  // Shows the view, clears the three images and subscribes.
  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  Feedback::FeedbackPtr _OnSetVignetteEffect(EEdge edge, bool state);
  Feedback::FeedbackPtr _OnSetFullVignetteEffect(bool state, float duration);
  Feedback::FeedbackPtr _ShowTopVignette() { return _OnSetVignetteEffect(EEdge::Top, true); }
  Feedback::FeedbackPtr _HideTopVignette() { return _OnSetVignetteEffect(EEdge::Top, false); }
  Feedback::FeedbackPtr _ShowBottomVignette(std::string /*seat*/) { return _OnSetVignetteEffect(EEdge::Bottom, true); }
  Feedback::FeedbackPtr _HideBottomVignette() { return _OnSetVignetteEffect(EEdge::Bottom, false); }

  bool EdgeState(EEdge edge) const;

private:
  Feedback::FeedbackPtr _Fade(Engine::UI::Image* image, bool state, float duration) const;

  Engine::Ref<Engine::UI::Image> m_VignetteTop;
  Engine::Ref<Engine::UI::Image> m_VignetteBottom;
  Engine::Ref<Engine::UI::Image> m_VignetteFull;
  Engine::Color COLOR_VISIBLE;
  Engine::Color COLOR_INVISIBLE;
  std::map<EEdge, bool> m_EdgeState;
  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
};

}  // namespace Vesko::View
