/*
 * Connects the older sheet view to the mode-transition base, which does the timing and calls
 * _Apply on each update and once more at the end.
 */
#include "views/steps/virisheet/FeedbackChangeViriSheetContentsPositionAndSize.h"

#include "views/virisheet/IViriSheetViewOld.h"

namespace Vesko::Feedback {

FeedbackChangeViriSheetContentsPositionAndSize::FeedbackChangeViriSheetContentsPositionAndSize(
    View::IViriSheetViewOld* view, View::EViriSheetMode oldState, View::EViriSheetMode newState,
    Logic::ITimeProvider* timeProvider)
    : FeedbackViriSheetModeTransition(oldState, newState, timeProvider), m_View(view) {}

void FeedbackChangeViriSheetContentsPositionAndSize::_Apply(View::EViriSheetMode oldState,
                                                            View::EViriSheetMode newState, float progress) {
  // Progress may pass 1 here: 0.55 s of a 0.5 s transition gives 1.1, before the end sends exactly
  // 1.
  if (View::IViriSheetViewOld* view = m_View.get()) view->FEEDBACK_ChangeViriSheetContents(oldState, newState, progress);
}

}  // namespace Vesko::Feedback
