#pragma once
// Moves rectangles from their anchored positions at the step's start to one
// target over a duration, linearly by frame time; lands on the target at
// its end.

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vesko::View::ViriSheet {

class FeedbackMoveAnchoredPosition : public Feedback::Feedback {
public:
  FeedbackMoveAnchoredPosition(std::vector<Engine::UI::RectTransform*> rects, const Engine::Vector2& target,
                               float duration);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override { return m_Elapsed >= m_Duration; }

private:
  void _Apply(float progress);

  std::vector<Engine::Ref<Engine::UI::RectTransform>> m_Rects;
  std::vector<Engine::Vector2> m_Start;
  Engine::Vector2 m_Target;
  float m_Duration;
  float m_Elapsed = 0.0f;
};

}  // namespace Vesko::View::ViriSheet
