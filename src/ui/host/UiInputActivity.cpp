/*
 * Passes a match's control switching and activity question on to the input manager, when there is
 * one.
 */
#include "ui/host/UiInputActivity.h"

#include "engine/input/Input.h"
#include "ui/input/VeskoInputManager.h"

namespace Vesko::UI {

using Input::EInputActionMap;
using Input::VeskoInputManager;

void UiInputActivity::SetInGameControls(bool enabled) {
  VeskoInputManager* input = VeskoInputManager::Instance();
  if (!input) return;
  if (enabled) {
    input->EnableActionMap(EInputActionMap::Ingame_Core);
  } else {
    input->DisableActionMap(EInputActionMap::Ingame_Core);
  }
}

bool UiInputActivity::PlayerActedThisFrame() const {
  const VeskoInputManager* input = VeskoInputManager::Instance();
  // anyKey is asked even without an input manager, so held keys and buttons still count then.
  return (input && input->m_PlayerInputActionPerformedThisFrame) || Engine::Input::anyKey();
}

}  // namespace Vesko::UI
