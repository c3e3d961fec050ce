/*
 * Keeps the sheet's record of one tool bar and passes work on to the bar when one is bound.
 * Status, active tool and fill data are stored with or without a bar, so the getters answer the
 * same way in both cases. The open and close builders hand back an empty parallel step when there
 * is no bar or the bar gives none, so a caller can chain the result without a null test.
 */
#include "views/virisheet/ViriSheetToolbarLink.h"

#include "engine/scene/SceneObject.h"
#include "game/feedback/ParallelFeedback.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/ViriSheetToolbar.h"

namespace Vesko::View {

void ViriSheetToolbarLink::Bind(ViriSheetToolbar* toolbar) { m_Toolbar = toolbar; }
ViriSheetToolbar* ViriSheetToolbarLink::Toolbar() const { return m_Toolbar.get(); }
bool ViriSheetToolbarLink::IsToolbar(const ViriSheetToolbar* toolbar) const {
  return toolbar && toolbar == m_Toolbar.get();
}
ItemPlayerHypothesisView* ViriSheetToolbarLink::FilledFor() const { return m_FilledFor.get(); }

bool ViriSheetToolbarLink::Enabled() const {
  const ViriSheetToolbar* toolbar = m_Toolbar.get();
  return toolbar && toolbar->sceneObject()->activeSelf();
}

void ViriSheetToolbarLink::SetEnabled(bool enabled) {
  if (ViriSheetToolbar* toolbar = m_Toolbar.get()) toolbar->sceneObject()->SetActive(enabled);
}

// The bar's own steps (its slide and its buttons) where there is a bar.
Feedback::FeedbackPtr ViriSheetToolbarLink::CreateOpenToolbarFeedback() {
  m_Status = EStatus::Open;
  if (ViriSheetToolbar* toolbar = m_Toolbar.get())
    if (Feedback::FeedbackPtr steps = toolbar->CreateOpenToolbarFeedback()) return steps;
  return std::make_shared<Feedback::ParallelFeedback>();
}

Feedback::FeedbackPtr ViriSheetToolbarLink::CreateCloseToolbarFeedback() {
  m_Status = EStatus::Closed;
  m_ActiveTool.reset();
  // The cell is dropped but the two note sets keep their last values, so read them together with a
  // non-null FilledFor.
  m_FilledFor = nullptr;
  if (ViriSheetToolbar* toolbar = m_Toolbar.get())
    if (Feedback::FeedbackPtr steps = toolbar->CreateCloseToolbarFeedback()) return steps;
  return std::make_shared<Feedback::ParallelFeedback>();
}

void ViriSheetToolbarLink::OnToolPressed(const ViriSheetChangeManualAction& action) {
  // A link built for the floating bar leaves its active tool unset, whatever is pressed.
  if (!m_Sidebar) return;
  if (action.ActionType != EViriSheetActionType::NoteChange && action.ActionType != EViriSheetActionType::Eraser) return;
  // Kind and note must both match: with one note active, pressing a second note replaces it, and
  // pressing that second note again clears it.
  const bool same = m_ActiveTool && m_ActiveTool->ActionType == action.ActionType &&
                    m_ActiveTool->NoteToApply == action.NoteToApply;
  if (same)
    m_ActiveTool.reset();
  else
    m_ActiveTool = action;
}

void ViriSheetToolbarLink::FillToolbarWithNotes(ItemPlayerHypothesisView* cell, Utils::BitSet32 automaticNotes,
                                                Utils::BitSet32 manualNotes) {
  m_FilledFor = cell;
  m_FilledAutomatic = automaticNotes;
  m_FilledManual = manualNotes;
  if (ViriSheetToolbar* toolbar = m_Toolbar.get()) toolbar->FillToolbarWithNotes(cell, automaticNotes, manualNotes);
}

}  // namespace Vesko::View
