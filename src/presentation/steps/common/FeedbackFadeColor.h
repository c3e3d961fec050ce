#pragma once
// Fades a UI graphic's colour, interpolated clamped; the set form sets it
// once. The graphic is touched only while it exists.

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/core/Graphic.h"
#include "presentation/steps/common/FeedbackTween.h"

namespace Vesko::Feedback::Common {

class FeedbackFadeColor : public FeedbackTween {
public:
  FeedbackFadeColor(Engine::UI::Graphic* graphic, const Engine::Color& to);
  FeedbackFadeColor(Engine::UI::Graphic* graphic, const Engine::Color& from, const Engine::Color& to, float duration,
                    EEasing easing = EEasing::None);

protected:
  void _ApplyStart() override { _Apply(m_From); }
  void _ApplyProgress(float progress) override;
  void _ApplyEnd() override { _Apply(m_To); }

private:
  void _Apply(const Engine::Color& color);

  Engine::Ref<Engine::UI::Graphic> m_Graphic;
  Engine::Color m_From;
  Engine::Color m_To;
};

}  // namespace Vesko::Feedback::Common
