/*
 * Each step takes its view and data when it is constructed and acts only in OnEnd, with one call
 * on the score view or the comparison view. A step whose view is null ends without doing anything.
 */
#include "views/match/score/steps/FeedbackPostGameSteps.h"

#include <utility>

#include "views/match/score/GameScoreView.h"
#include "views/virisheet/ICompareViriSheetView.h"

namespace Vesko::Feedback {

FeedbackSetupGameScoreView::FeedbackSetupGameScoreView(View::GameScoreView* view, std::string winnerId)
    : m_View(view), m_WinnerId(std::move(winnerId)) {}

void FeedbackSetupGameScoreView::OnEnd() {
  if (View::GameScoreView* view = m_View.get()) view->SetupView(m_WinnerId);
}

FeedbackLocalPlayGoToCompareViriSheetView::FeedbackLocalPlayGoToCompareViriSheetView(View::GameScoreView* view)
    : m_View(view) {}

void FeedbackLocalPlayGoToCompareViriSheetView::OnEnd() {
  if (View::GameScoreView* view = m_View.get()) view->FEEDBACK_LocalPlayRemoteGoToCompareViriSheetScreen();
}

FeedbackCreateCompareViriSheetView::FeedbackCreateCompareViriSheetView(
    View::ICompareViriSheetView* view, std::shared_ptr<Data::ViriSheetNotes> manualNotes,
    std::shared_ptr<Data::ViriSheetNotes> automaticNotes)
    : m_View(view), m_ManualNotes(std::move(manualNotes)), m_AutomaticNotes(std::move(automaticNotes)) {}

// m_View is a plain pointer, so the test catches a null one but cannot tell that a view was
// destroyed. The notes are shared pointers, which keep both sheets alive as long as the step.
void FeedbackCreateCompareViriSheetView::OnEnd() {
  if (m_View) m_View->AddNewViriSheetView(m_ManualNotes, m_AutomaticNotes);
}

void FeedbackSetupCompareViriSheetView::OnEnd() {
  if (m_View) m_View->Setup();
}

}  // namespace Vesko::Feedback
