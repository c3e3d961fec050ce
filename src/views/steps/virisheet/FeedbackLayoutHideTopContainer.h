#pragma once
// Moves the in-game layout's header anchor and left container's top offset
// from given values to targets over a duration (linear, by frame time),
// finishing once more than the duration has passed; lands on both targets
// in its end.

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Vesko::View {
class IIngameLayout;
}

namespace Vesko::Feedback {

class FeedbackLayoutHideTopContainer : public Feedback {
public:
  FeedbackLayoutHideTopContainer(View::IIngameLayout* ingameLayout, float previousTopYAnchor, float targetTopYAnchor,
                                 float previousLeftTopOffset, float targetLeftTopOffset, float timeToLoad);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override;

private:
  Engine::Ref<View::IIngameLayout> m_Layout;
  float m_PreviousTopYAnchor;
  float m_TargetTopYAnchor;
  float m_PreviousLeftTopOffset;
  float m_TargetLeftTopOffset;
  float m_Duration;
  float m_Elapsed = 0.0f;
};

}  // namespace Vesko::Feedback
