#pragma once
// The spinning revolver drum played while the first player is drawn: a
// full turn clockwise over 1 s, two turns back with the drum's sound over
// 0.75 s, then a sixth of a turn clockwise settling with an overshoot. Its
// tweens are made with the step and held paused until their part starts.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Vesko::View {

class LoadingRevolverIndicator : public Engine::Cloneable<LoadingRevolverIndicator> {
public:
  static constexpr const char* kRevolverSound = "SFX_Harrowmere_Revolver";

  LoadingRevolverIndicator() = default;
  LoadingRevolverIndicator(const LoadingRevolverIndicator& other);

  void SetCanvasGroup(Engine::UI::CanvasGroup* canvasGroup);
  Engine::UI::CanvasGroup* CanvasGroup() const;
  // Nothing without the canvas group.
  void SetAlpha(float alpha);
  Feedback::FeedbackPtr CreateFeedback();

private:
  Engine::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
};

}  // namespace Vesko::View
