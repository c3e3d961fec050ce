#pragma once
// The full-screen colour overlay drawn above the in-game UI. It stays shown
// for the whole match with opacity 0; its fades are FeedbackCameraFade steps
// on its canvas group and first image. Its canvas draws at its own sorting
// order, below the game-setup views. Clean-up only unsubscribes: an overlay
// faded in stays as it is until the presenter's scene goes.

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "game/feedback/IFeedback.h"
#include "views/base/BaseView.h"

namespace Vesko::Events {
class EventDispatcherRegistry;
}

namespace Vesko::View {

class FadeEffectView : public Engine::Cloneable<FadeEffectView, BaseView> {
public:
  static constexpr int FADE_EFFECT_CANVAS_SORT_ORDER = 4;
  static constexpr float FADE_DURATION = 0.5f;
  static constexpr float FASTER_FADE_DURATION = 0.3f;
  static constexpr float FLASH_FADE_DURATION = 0.15f;
  static constexpr const char* kChannel = "FadeEffectView";

  void Init(Logic::GameContext& gameContext) override;
  void Cleanup() override;

  Feedback::FeedbackPtr _OnFadeEvent(Engine::Color color, float duration);
  Feedback::FeedbackPtr _OnDisableFadeEvent(float duration);

  // Setting: the overlay's canvas.
  Engine::Ref<Engine::UI::Canvas> m_Canvas;

  Engine::UI::CanvasGroup* CanvasGroup() const { return m_CanvasGroup.get(); }
  Engine::UI::Image* Image() const { return m_Image.get(); }

private:
  Engine::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
  Engine::Ref<Engine::UI::Image> m_Image;
  // The registry subscribed to in Init, so that Cleanup leaves the same one.
  Events::EventDispatcherRegistry* m_Subscribed = nullptr;
};

}  // namespace Vesko::View
