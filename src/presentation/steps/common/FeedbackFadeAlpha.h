#pragma once
// Fades the alpha of a UI canvas group, or of a UI graphic's colour,
// interpolated clamped; the set forms set it once. The target is touched
// only while it exists: a destroyed one is skipped and the step still
// finishes on time.

#include "engine/scene/Ref.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Graphic.h"
#include "presentation/steps/common/FeedbackTween.h"

namespace Vesko::Feedback::Common {

class FeedbackFadeAlpha : public FeedbackTween {
public:
  FeedbackFadeAlpha(Engine::UI::CanvasGroup* canvasGroup, float to);
  FeedbackFadeAlpha(Engine::UI::CanvasGroup* canvasGroup, float from, float to, float duration,
                    EEasing easing = EEasing::None);
  FeedbackFadeAlpha(Engine::UI::Graphic* graphic, float to);
  FeedbackFadeAlpha(Engine::UI::Graphic* graphic, float from, float to, float duration,
                    EEasing easing = EEasing::None);

protected:
  void _ApplyStart() override { _Apply(m_From); }
  void _ApplyProgress(float progress) override;
  void _ApplyEnd() override { _Apply(m_To); }

private:
  void _Apply(float alpha);

  Engine::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
  Engine::Ref<Engine::UI::Graphic> m_Graphic;
  float m_From;
  float m_To;
};

}  // namespace Vesko::Feedback::Common
