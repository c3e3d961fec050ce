#pragma once
// Moves the older viri sheet's header anchor from one value to another over
// a duration (linear, by frame time); lands on the target in its end.

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Vesko::View {
class IViriSheetViewOld;
}

namespace Vesko::Feedback {

class FeedbackChangeViriSheetHeaderSize : public Feedback {
public:
  FeedbackChangeViriSheetHeaderSize(View::IViriSheetViewOld* view, float oldAnchor, float targetAnchor, float duration);

  void OnStart() override;
  void OnUpdate() override;
  void OnEnd() override;
  bool IsFinished() override;

private:
  Engine::Ref<View::IViriSheetViewOld> m_View;
  float m_OldAnchor;
  float m_TargetAnchor;
  float m_Duration;
  float m_Elapsed = 0.0f;
};

}  // namespace Vesko::Feedback
