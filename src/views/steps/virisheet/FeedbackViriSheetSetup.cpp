/*
 * Hands the owner's id to whichever sheet view the step was built with, all in OnEnd, so nothing
 * is set up before the step ends.
 */
#include "views/steps/virisheet/FeedbackViriSheetSetup.h"

#include <utility>

#include "views/virisheet/IViriSheetView.h"
#include "views/virisheet/IViriSheetViewOld.h"

namespace Vesko::Feedback {

FeedbackViriSheetSetup::FeedbackViriSheetSetup(View::IViriSheetViewOld* view, std::string ownerId, bool load)
    : m_ViewOld(view), m_OwnerId(std::move(ownerId)), m_Load(load) {}

FeedbackViriSheetSetup::FeedbackViriSheetSetup(View::IViriSheetView* view, std::string ownerId, bool load)
    : m_View(view), m_OwnerId(std::move(ownerId)), m_Load(load) {}

void FeedbackViriSheetSetup::OnEnd() {
  if (View::IViriSheetViewOld* old = m_ViewOld.get()) {
    old->Setup(m_OwnerId);
    // Comes after Setup, so the default mode is applied to a sheet that already has its owner.
    old->ApplyDefaultMode();
  }
  if (View::IViriSheetView* view = m_View.get()) view->Setup(m_OwnerId, m_Load, true);
}

}  // namespace Vesko::Feedback
