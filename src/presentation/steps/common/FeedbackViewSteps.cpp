/*
 * Forwards each step's start to one call on its view, looking the handle up then and not at
 * construction, so a view destroyed while the step was waiting is skipped.
 */
#include "presentation/steps/common/FeedbackViewSteps.h"

namespace Vesko::Feedback::Common {

void FeedbackViewSetVisible::OnStart() {
  if (IFeedbackView* view = m_View.get()) view->SetVisible(m_State);
}

void FeedbackViewSetInteractable::OnStart() {
  if (IFeedbackView* view = m_View.get()) view->SetInteractable(m_State);
}

void FeedbackCleanupView::OnStart() {
  if (IFeedbackView* view = m_View.get()) view->Cleanup();
}

void FeedbackViewDispose::OnStart() {
  if (IFeedbackView* view = m_View.get()) view->Dispose();
}

}  // namespace Vesko::Feedback::Common
