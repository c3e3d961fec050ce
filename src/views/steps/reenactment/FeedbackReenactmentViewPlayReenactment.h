#pragma once
// Acts out the previewed reenactment: the suspect's weapon motion and the
// victim's "victim_sitting" play on from the preview threshold to their
// end ("MotionTime" to 1), with the weapon shown.

#include "engine/scene/Ref.h"
#include "game/feedback/ParallelFeedback.h"

namespace Vesko::View {
class ReenactmentView;
}

namespace Vesko::Feedback {

class FeedbackReenactmentViewPlayReenactment : public ParallelFeedback {
public:
  explicit FeedbackReenactmentViewPlayReenactment(View::ReenactmentView* reenactmentView)
      : m_ReenactmentView(reenactmentView) {}

  void OnStart() override;

private:
  Engine::Ref<View::ReenactmentView> m_ReenactmentView;
};

}  // namespace Vesko::Feedback
