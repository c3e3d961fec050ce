/*
 * Switches a grid cell between its two faces and opens the breakdown box when the number face is
 * clicked. Each Refresh first activates the face that suits the view type and then fills only that
 * one, so the hidden face keeps its earlier content. Clicks arrive either through the button's
 * event or through OnPointerClick, and both end in _OnButtonClick. The button listener lives from
 * OnEnable to OnDisable, and SetParts renews it when the parts change on an enabled cell.
 */
#include "views/analysis/ViriSheetAnalysisEntryView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "game/ai/AIViriSheet.h"
#include "views/analysis/VeskoAnalysisView.h"
#include "views/analysis/ViriSheetAnalysisEntryDeductionView.h"
#include "views/analysis/ViriSheetAnalysisEntryProbabilityView.h"

namespace Vesko::View::Analysis {

using Engine::Vector2;

void ViriSheetAnalysisEntryView::SetParts(Engine::UI::RectTransform* rectTransform, Engine::UI::Button* button,
                                          ViriSheetAnalysisEntryDeductionView* deductionView,
                                          ViriSheetAnalysisEntryProbabilityView* probabilityView) {
  // Listening follows the parts when they are set on an enabled cell.
  const bool listening = isActiveAndEnabled();
  // This must run while m_Button still refers to the old button; after the assignment below, its
  // listener could no longer be removed.
  if (listening) OnDisable();
  m_RectTransform = rectTransform;
  m_Button = button;
  m_DeductionView = deductionView;
  m_ProbabilityView = probabilityView;
  if (listening) OnEnable();
}

ViriSheetAnalysisEntryDeductionView* ViriSheetAnalysisEntryView::DeductionView() const { return m_DeductionView.get(); }
ViriSheetAnalysisEntryProbabilityView* ViriSheetAnalysisEntryView::ProbabilityView() const {
  return m_ProbabilityView.get();
}

void ViriSheetAnalysisEntryView::SetPosition(float x, float y) {
  if (auto* rect = m_RectTransform.get()) rect->SetAnchoredPosition(Vector2(x, y));
}

void ViriSheetAnalysisEntryView::SetSize(float width, float height) {
  if (auto* rect = m_RectTransform.get()) rect->SetSizeDelta(Vector2(width, height));
  // The deduction face fits its indicators to its container, so it is asked to do so again after
  // the cell's size is set.
  UpdateLayout();
}

void ViriSheetAnalysisEntryView::UpdateLayout() {
  if (auto* deduction = m_DeductionView.get()) deduction->UpdateLayout();
}

void ViriSheetAnalysisEntryView::Refresh(EViewType viewType, const AI::AIViriSheet& sheet,
                                         const std::string& /*playerId*/, int playerIndex, int cardIndex) {
  _UpdateVisibility(viewType);
  const AI::AIViriSheet& analysed = sheet.Analysed();
  // The hand is chosen by seat index alone; the player id plays no part here.
  const AI::AIViriSheet::HandInfo& hand = analysed.GetHand(playerIndex);
  if (viewType == EViewType::Deduction) {
    if (auto* deduction = m_DeductionView.get()) deduction->RefreshPlayer(hand, cardIndex);
  } else if (auto* probability = m_ProbabilityView.get()) {
    probability->RefreshHand(viewType, hand, cardIndex);
  }
}

void ViriSheetAnalysisEntryView::Refresh(EViewType viewType, const AI::AIViriSheet& sheet, int cardIndex) {
  _UpdateVisibility(viewType);
  if (viewType == EViewType::Deduction) {
    if (auto* deduction = m_DeductionView.get()) deduction->RefreshSolution(sheet, cardIndex);
  } else if (auto* probability = m_ProbabilityView.get()) {
    probability->RefreshSolution(viewType, sheet, cardIndex);
  }
}

void ViriSheetAnalysisEntryView::_UpdateVisibility(EViewType viewType) {
  const bool deduction = viewType == EViewType::Deduction;
  // Exactly one face is meant to be active. The number face's active flag is also what
  // _ProbabilityShown reads, so clicks depend on this call.
  if (auto* view = m_DeductionView.get()) view->sceneObject()->SetActive(deduction);
  if (auto* view = m_ProbabilityView.get()) view->sceneObject()->SetActive(!deduction);
}

bool ViriSheetAnalysisEntryView::_ProbabilityShown() const {
  auto* probability = m_ProbabilityView.get();
  // activeSelf looks at the face's own flag and not at its parents. An index of -1 means the face
  // was never refreshed and has no breakdown to show.
  return probability != nullptr && probability->sceneObject()->activeSelf() && probability->CardIndex() >= 0;
}

std::string ViriSheetAnalysisEntryView::BreakdownBoxText() const {
  if (!_ProbabilityShown()) return {};
  // The early return above has ruled out a null view, which this dereference relies on.
  const ViriSheetAnalysisEntryProbabilityView& probability = *m_ProbabilityView.get();
  auto* panel = Engine::FindObjectOfType<VeskoAnalysisView>();
  const std::string cardName =
      panel ? panel->GetCardName(probability.CardIndex()) : "#" + std::to_string(probability.CardIndex());
  return "column:" + probability.HandInfoId() + " card:" + cardName + "\n-----------------\n" + probability.Breakdown();
}

void ViriSheetAnalysisEntryView::OnEnable() {
  if (auto* button = m_Button.get()) m_ButtonListener = button->onClick().Add(this, [this] { _OnButtonClick(); });
}

void ViriSheetAnalysisEntryView::OnDisable() {
  if (auto* button = m_Button.get()) button->onClick().Remove(m_ButtonListener);
  // Back to the value the header starts with, so no stale id outlives the removed listener.
  m_ButtonListener = 0;
}

void ViriSheetAnalysisEntryView::_OnButtonClick() {
  // Clicks on the deduction face stop here, so they never open an empty box.
  if (!_ProbabilityShown()) return;
  if (auto* panel = Engine::FindObjectOfType<VeskoAnalysisView>()) panel->CreateFloatingBox(BreakdownBoxText());
}

void ViriSheetAnalysisEntryView::OnPointerClick(Engine::UI::PointerEventData&) {
  // A button on the cell's own object gets the same click and opens the
  // box through its click event: one click, one box.
  if (Engine::UI::Button* button = m_Button.get(); button != nullptr && button->sceneObject() == sceneObject()) return;
  // Reached when the cell has no button or when the button sits on another object.
  _OnButtonClick();
}

}  // namespace Vesko::View::Analysis
