/*
 * Connects the input manager's viri-sheet actions and control scheme changes to one sheet. Attach
 * registers the callbacks and enables the action map, Detach undoes both, and the held manager
 * reference tells whether anything is attached. A performed action goes through Dispatch to the
 * matching handler on the sheet.
 */
#include "views/virisheet/ViriSheetInputActions.h"

#include "engine/input/InputActionEvent.h"
#include "ui/input/VeskoInputManager.h"
#include "views/virisheet/ViriSheetView.h"

namespace Vesko::View {

using UI::Input::EInputAction;
using UI::Input::EInputActionMap;
using UI::Input::VeskoInputManager;

ViriSheetInputActions::~ViriSheetInputActions() { Detach(); }

void ViriSheetInputActions::Attach(ViriSheetView& view) {
  // Detaching first keeps a second Attach from registering the actions twice.
  Detach();
  VeskoInputManager* manager = VeskoInputManager::Instance();
  if (!manager) return;
  m_Manager = manager;
  // The actions belong to the manager's asset, which outlives the sheet: a
  // callback reaches the sheet only while it exists.
  Engine::Ref<ViriSheetView> self(&view);
  for (std::size_t i = 0; i < kActions.size(); ++i) {
    const EInputAction action = kActions[i];
    // The lambda captures the sheet reference and the action, not this object; m_CallbackIds[i]
    // stays paired with kActions[i] for unregistering.
    m_CallbackIds[i] = manager->RegisterActionCallback(action, [self, action](const Engine::InputActionContext& context) {
      if (!context.performed()) return;
      if (ViriSheetView* sheet = self.get()) Dispatch(*sheet, action);
    });
  }
  m_SchemeListener = manager->ControlSchemeChangedEvent.Add([self](UI::Input::EControlScheme scheme) {
    if (ViriSheetView* sheet = self.get()) sheet->OnControlSchemeChanged(scheme);
  });
  manager->EnableActionMap(EInputActionMap::Ingame_ViriSheet);
}

void ViriSheetInputActions::Detach() {
  VeskoInputManager* manager = m_Manager.get();
  // With the manager gone there is nothing to unregister from, so only the local flag is cleared.
  if (!manager) {
    m_Priority = false;
    return;
  }
  // This must come before m_Manager is cleared, because SetPriority does nothing without it.
  SetPriority(false);
  for (std::size_t i = 0; i < kActions.size(); ++i)
    if (m_CallbackIds[i] != 0) manager->UnregisterActionCallback(kActions[i], m_CallbackIds[i]);
  m_CallbackIds = {};
  if (m_SchemeListener != 0) manager->ControlSchemeChangedEvent.Remove(m_SchemeListener);
  m_SchemeListener = 0;
  manager->DisableActionMap(EInputActionMap::Ingame_ViriSheet);
  m_Manager = nullptr;
}

void ViriSheetInputActions::SetPriority(bool priority) {
  VeskoInputManager* manager = m_Manager.get();
  // A repeated value stops here, so the manager's toggle is called only on a change.
  if (!manager || priority == m_Priority) return;
  m_Priority = priority;
  manager->ToggleViriSheetPriority(priority);
}

void ViriSheetInputActions::Dispatch(ViriSheetView& view, EInputAction action) {
  switch (action) {
    case EInputAction::ViriSheet_ToggleMode: view.OnToggleModeAction(); break;
    case EInputAction::ViriSheet_CloseEdit: view.OnCloseEditAction(); break;
    case EInputAction::ViriSheet_TogglePlayerHand: view.OnTogglePlayerHandAction(); break;
    case EInputAction::ViriSheet_CycleCategory: view.OnCycleCategoryAction(); break;
    default: break;
  }
}

}  // namespace Vesko::View
