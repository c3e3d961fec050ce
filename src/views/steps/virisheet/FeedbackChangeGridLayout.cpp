/*
 * Fills in the one hook that the mode-transition base leaves open: the base keeps the time and
 * calls _Apply, which passes both modes and the progress on to the grid view.
 */
#include "views/steps/virisheet/FeedbackChangeGridLayout.h"

#include "views/virisheet/IGridView.h"

namespace Vesko::Feedback {

FeedbackChangeGridLayout::FeedbackChangeGridLayout(View::IGridView* gridView, View::EViriSheetMode oldState,
                                                   View::EViriSheetMode newState, Logic::ITimeProvider* timeProvider)
    : FeedbackViriSheetModeTransition(oldState, newState, timeProvider), m_View(gridView) {}

void FeedbackChangeGridLayout::_Apply(View::EViriSheetMode oldState, View::EViriSheetMode newState, float progress) {
  // The view is looked up on every call, so the step keeps running its time if the grid goes away.
  if (View::IGridView* view = m_View.get()) view->FEEDBACK_TransitionGridLineBetweenModes(oldState, newState, progress);
}

}  // namespace Vesko::Feedback
