// ViriSheetView: its keys and gamepad buttons, and the navigation over its
// cells.

#include <algorithm>

#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/utils/UNotes.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/navigation/VeskoInputUtils.h"
#include "views/virisheet/ItemPlayerHypothesisView.h"
#include "views/virisheet/ViriSheetCellNavigable.h"
#include "views/virisheet/ViriSheetInputActions.h"
#include "views/virisheet/ViriSheetToolButton.h"
#include "views/virisheet/ViriSheetToolbar.h"
#include "views/virisheet/ViriSheetView.h"

namespace Vesko::View {

using UI::Input::EControlScheme;
using UI::Input::INavigable;
using UI::Input::VeskoInputManager;

namespace {

// Tests the object's own flag only, so a button beneath an inactive parent still counts as active.
// A null component counts as inactive.
bool ObjectActive(const Engine::Component* component) {
  return component && component->sceneObject()->activeSelf();
}

// Unlike ObjectActive this asks the whole hierarchy, so a cell beneath a hidden parent gives null
// and can't be selected or linked.
ViriSheetCellNavigable* NavigableOf(const ItemPlayerHypothesisView* cell) {
  return cell && cell->sceneObject()->activeInHierarchy() ? cell->GetComponent<ViriSheetCellNavigable>() : nullptr;
}

}  // namespace

void ViriSheetView::OnToggleModeAction() {
  if (!Interactable() || U::IsViriSheetOnlyHasOverviewMode()) return;
  // The presenter takes the buttons away when the sheet may not change.
  if (!ObjectActive(m_OpenButton.Button())) return;
  const bool zoomable = ObjectActive(m_ZoomButton.Button());
  EViriSheetMode next;
  // Steps Hide, Overview, Edit and back to Hide. With the zoom button switched off, Edit is left
  // out and Overview goes straight to Hide. In Compare or None the key does nothing, and no sound
  // is played.
  switch (m_ViriSheetMode) {
    case EViriSheetMode::Hide: next = EViriSheetMode::Overview; break;
    case EViriSheetMode::Overview: next = zoomable ? EViriSheetMode::Edit : EViriSheetMode::Hide; break;
    case EViriSheetMode::Edit: next = EViriSheetMode::Hide; break;
    default: return;
  }
  // ChangeViriSheetMode plays no sound itself, so the key handlers play it.
  _PlayViriSheetChangeStateSound();
  ChangeViriSheetMode(next);
}

void ViriSheetView::OnCloseEditAction() {
  if (!Interactable() || m_ViriSheetMode != EViriSheetMode::Edit) return;
  if (ItemPlayerHypothesisView* active = m_ActiveCellView.get()) {
    // Passing the cell that is already active clears it, so the first press drops the cell and a
    // later one leaves Edit.
    _ChangeActiveCellView(active);
    return;
  }
  // Already closed by the same press, as the UI's cancel.
  if (m_FloatingClosedFrame == Engine::Time::frameCount()) return;
  if (!ObjectActive(m_ZoomButton.Button())) return;
  _PlayViriSheetChangeStateSound();
  ChangeViriSheetMode(EViriSheetMode::Overview);
}

void ViriSheetView::OnTogglePlayerHandAction() {
  // Interactable() is tested inside _OnHandIndicatorPressed, which the tap on the indicator
  // shares.
  if (m_ViriSheetMode != EViriSheetMode::Edit) return;
  _OnHandIndicatorPressed();
}

ItemPlayerHypothesisView* ViriSheetView::_CellAt(int row, int column) const {
  if (row < 0 || row >= kNumRowHeaders || column < 0 || column >= kNumColumnHeaders) return nullptr;
  // Cells lie row by row: row 2, column 1 is index 2 * kNumColumnHeaders + 1. The size test after
  // it covers a cell list that isn't filled yet.
  const std::size_t index = static_cast<std::size_t>(row * kNumColumnHeaders + column);
  return index < m_Cells.size() ? m_Cells[index].get() : nullptr;
}

ItemPlayerHypothesisView* ViriSheetView::NavigationSelectedCell() const {
  const Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
  Engine::SceneObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  const auto* navigable = selected ? selected->GetComponent<ViriSheetCellNavigable>() : nullptr;
  ItemPlayerHypothesisView* cell = navigable ? navigable->Cell() : nullptr;
  // The event system's selection is global and may be a cell of another sheet, so it counts only
  // when this sheet holds it.
  for (const auto& own : m_Cells)
    if (own.get() == cell) return cell;
  return nullptr;
}

// Jumps to the first row of the next category, keeping the column where it can, and wraps to the
// first category after the last. It starts from the selected cell, or else from the active one.
void ViriSheetView::OnCycleCategoryAction() {
  if (!Interactable() || m_ViriSheetMode != EViriSheetMode::Edit) return;
  const ItemPlayerHypothesisView* from = NavigationSelectedCell();
  if (!from) from = m_ActiveCellView.get();
  // With no starting cell the row is -1, so a category that starts at row 0 already lies after it
  // and is chosen first.
  int row = from ? from->CardIndex() : -1;
  // A player without a column gives a negative index, which is raised to column 0.
  int column = from ? std::max(0, _GetPlayerColumnIndex(from->PlayerId())) : 0;
  // The first rows of the deck's categories, in deck order.
  std::vector<int> starts;
  const Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (const auto& deck = gameData ? gameData->CardDeck() : nullptr)
    for (const auto& category : deck->Categories()) starts.push_back(category.Offset);
  if (starts.empty()) starts = {0};
  int next = starts.front();
  // The first start strictly below the current row wins. With starts 0, 6 and 12, row 7 goes to 12
  // and row 6 also to 12, while row 13 finds none and keeps the front value 0.
  for (int start : starts)
    if (start > row) {
      next = start;
      break;
    }
  if (!NavigableOf(_CellAt(next, column))) column = 0;
  if (ViriSheetCellNavigable* target = NavigableOf(_CellAt(next, column))) {
    if (VeskoInputManager* manager = VeskoInputManager::Instance()) manager->RequestInputSelectableProviderActivation(this);
    _SelectNavigable(target->sceneObject());
  }
}

void ViriSheetView::OnControlSchemeChanged(EControlScheme scheme) {
  const bool gamepad = scheme == EControlScheme::Gamepad;
  // Both bars hear the scheme before the early return below, so they are told even when the
  // sheet's own input mode stays as it is.
  for (const auto& bar : {m_SidebarToolbar, m_FloatingToolbar})
    if (ViriSheetToolbar* toolbar = bar.get()) toolbar->InputManagerOnControlSchemeChanged(scheme);
  // A change between two schemes that aren't the gamepad ends here. While the input mode is None,
  // the call goes on, but only to store the flag and refresh the priority.
  if (gamepad == m_UsingGamepad && m_InputMode != EInputMode::None) return;
  // Set before ChangeInputMode, which reads it through _ChangeActiveCellView to decide whether the
  // selection follows the cell.
  m_UsingGamepad = gamepad;
  if (m_InputMode != EInputMode::None) {
    ChangeInputMode(gamepad ? EInputMode::CellFirst : m_DefaultInputMode);
    // The tool bar the new mode enabled follows the sheet's mode at once.
    const bool showTools =
        m_ViriSheetMode == EViriSheetMode::Edit || (m_ViriSheetMode == EViriSheetMode::Overview && m_ShowToolbarInOverview);
    if (m_SidebarLink.Enabled())
      _AddInternalFeedback(showTools ? m_SidebarLink.CreateOpenToolbarFeedback() : m_SidebarLink.CreateCloseToolbarFeedback());
    if (m_FloatingLink.Enabled() && m_FloatingLink.IsOpen()) _AddInternalFeedback(m_FloatingLink.CreateCloseToolbarFeedback());
    // The left links of the first column depend on which tool bar is enabled, so they are rebuilt
    // after the input mode has changed.
    LinkCellNavigation();
  }
  _UpdateInputPriority();
}

void ViriSheetView::_SelectNavigable(Engine::SceneObject* object) {
  if (!object) return;
  m_TrackedNavigable = object;
  if (VeskoInputManager* manager = VeskoInputManager::Instance()) {
    manager->RequestEventSystemSelection(object);
  } else if (Engine::UI::EventSystem* events = Engine::UI::EventSystem::current()) {
    events->SetSelectedGameObject(object);
  }
}

void ViriSheetView::_UpdateInputPriority() {
  const bool editing = m_ViriSheetMode == EViriSheetMode::Edit && Interactable();
  if (m_InputActions) m_InputActions->SetPriority(editing);
  // Without attached input actions the sheet neither claims nor gives up the selection.
  VeskoInputManager* manager = m_InputActions && m_InputActions->Attached() ? VeskoInputManager::Instance() : nullptr;
  if (!manager) return;
  if (editing && m_UsingGamepad) {
    manager->RequestInputSelectableProviderActivation(this);
    // A selection already on this sheet is kept; otherwise the top left cell is taken.
    ItemPlayerHypothesisView* cell = NavigationSelectedCell();
    if (!cell) cell = _CellAt(0, 0);
    if (ViriSheetCellNavigable* navigable = NavigableOf(cell)) _SelectNavigable(navigable->sceneObject());
  } else if (!editing && m_IsActiveProvider) {
    manager->RequestInputSelectableProviderDeactivation(this);
  }
}

void ViriSheetView::LinkCellNavigation() {
  using Engine::UI::MoveDirection;
  // Gives null outside the grid and for inactive cells, so row -1 or a hidden neighbour yields no
  // target.
  const auto at = [this](int row, int column) -> INavigable* { return NavigableOf(_CellAt(row, column)); };
  INavigable* tools = nullptr;
  if (ViriSheetToolbar* sidebar = m_SidebarLink.Enabled() ? m_SidebarLink.Toolbar() : nullptr)
    if (Engine::SceneObject* first = sidebar->GetDefaultNavigable())
      tools = first->GetComponent<ViriSheetToolButton>();
  for (int row = 0; row < kNumRowHeaders; ++row)
    for (int column = 0; column < kNumColumnHeaders; ++column) {
      INavigable* cell = at(row, column);
      if (!cell) continue;
      // Starts from empty links, so that neighbours from an earlier layout don't survive.
      INavigable::SNavigation links;
      cell->SetNavigation(links);
      UI::Input::VeskoInputUtils::SetNavigableNeighbour(MoveDirection::Up, cell, at(row - 1, column));
      UI::Input::VeskoInputUtils::SetNavigableNeighbour(MoveDirection::Down, cell, at(row + 1, column));
      // Left of the first column leads to the sidebar's default tool, or nowhere while the sidebar
      // is disabled.
      UI::Input::VeskoInputUtils::SetNavigableNeighbour(MoveDirection::Left, cell, column == 0 ? tools : at(row, column - 1));
      UI::Input::VeskoInputUtils::SetNavigableNeighbour(MoveDirection::Right, cell, at(row, column + 1));
    }
}

}  // namespace Vesko::View
