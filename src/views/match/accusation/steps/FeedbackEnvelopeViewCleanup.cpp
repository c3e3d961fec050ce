/*
 * Calls the comparison view's card disposal at this step's turn in a sequence, not while the
 * sequence is being built.
 */
#include "views/match/accusation/steps/FeedbackEnvelopeViewCleanup.h"

#include "views/match/accusation/AccusationComparisonView.h"

namespace Vesko::Feedback {

FeedbackEnvelopeViewCleanup::FeedbackEnvelopeViewCleanup(View::AccusationComparisonView* accusationComparisonView)
    : m_AccusationComparisonView(accusationComparisonView) {}

void FeedbackEnvelopeViewCleanup::OnStart() {
  if (auto* view = m_AccusationComparisonView.get()) view->FEEDBACK_Cleanup();
}

}  // namespace Vesko::Feedback
