#pragma once
// Disposes of the comparison view's solution cards when it starts
// (AccusationComparisonView::FEEDBACK_Cleanup); finished at once. A view
// already gone is ignored.

#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Vesko::View {
class AccusationComparisonView;
}

namespace Vesko::Feedback {

class FeedbackEnvelopeViewCleanup : public Feedback {
public:
  explicit FeedbackEnvelopeViewCleanup(View::AccusationComparisonView* accusationComparisonView);

  void OnStart() override;

private:
  Engine::Ref<View::AccusationComparisonView> m_AccusationComparisonView;
};

}  // namespace Vesko::Feedback
