/*
 * Sends the new mode to whichever kind of sheet view the step was built with, as a single write in
 * OnEnd with no animation.
 */
#include "views/steps/virisheet/FeedbackViriSheetChangeMode.h"

#include "views/virisheet/IViriSheetView.h"
#include "views/virisheet/IViriSheetViewOld.h"

namespace Vesko::Feedback {

FeedbackViriSheetChangeMode::FeedbackViriSheetChangeMode(View::IViriSheetViewOld* viriSheetView,
                                                         View::EViriSheetMode newMode)
    : m_ViewOld(viriSheetView), m_NewMode(newMode) {}

FeedbackViriSheetChangeMode::FeedbackViriSheetChangeMode(View::IViriSheetView* viriSheetView,
                                                         View::EViriSheetMode newMode)
    : m_View(viriSheetView), m_NewMode(newMode) {}

void FeedbackViriSheetChangeMode::OnEnd() {
  // Each constructor binds one reference and leaves the other default-constructed, so both are
  // tried here and only the given view is switched.
  if (View::IViriSheetViewOld* old = m_ViewOld.get()) old->FEEDBACK_SetMode(m_NewMode);
  if (View::IViriSheetView* view = m_View.get()) view->FEEDBACK_SetMode(m_NewMode);
}

}  // namespace Vesko::Feedback
