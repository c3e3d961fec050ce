#pragma once
// Resizes a viri-sheet row's portrait from one width to another over the
// sheet's transition time (linear, by frame time); lands on the target in
// its end.

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Vesko::View {
class IItemView;
}

namespace Vesko::Feedback {

class FeedbackChangePortraitSize : public Feedback {
public:
  // The duration is the viri-sheet settings' transition time when the step
  // is built.
  FeedbackChangePortraitSize(View::IItemView* view, float current, float target);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override;

private:
  Engine::Ref<View::IItemView> m_View;
  float m_Current;
  float m_Target;
  float m_Duration;
  float m_Elapsed = 0.0f;
};

}  // namespace Vesko::Feedback
