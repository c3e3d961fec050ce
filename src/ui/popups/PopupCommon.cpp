/*
 * Gives popups their shared plumbing for closing, the focus sound and button clicks. Both ways of
 * closing start from the menu's weak handle, so the menu has to be owned by a shared_ptr:
 * CloseSelf acts at once, while QueueCloseSelf leaves the closing to the task runner. The id from
 * WireButton has to be kept, since UnwireButton needs it to remove the listener.
 */
#include "ui/popups/PopupCommon.h"

#include <memory>

#include "core/logging/M.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/IPopupTasks.h"
#include "ui/widgets/UISounds.h"

namespace Vesko::UI::MenuSystem {

void CloseSelf(Menu& menu) {
  MenuManager* manager = MenuManager::Instance();
  std::shared_ptr<Menu> self = menu.weak_from_this().lock();
  if (!manager || !self || !self->IsOpen()) return;
  manager->CloseMenu(self, false);
}

void QueueCloseSelf(Menu& menu) {
  IPopupTasks* tasks = IPopupTasks::Get();
  if (!tasks) {
    QztLogger::M::LogError(kPopupChannel, "No task runner to close " + MenuTypeName(&menu) + " on");
    return;
  }
  tasks->AppendCloseMenu(menu.weak_from_this().lock(), false);
}

void PlayPopupSound() { PlayUISound(kPopupSound); }

std::uint64_t WireButton(const Engine::Ref<VeskoButton>& button, Menu& popup, std::function<void(Menu&)> action) {
  VeskoButton* live = button.get();
  if (!live || !action) return 0;
  std::weak_ptr<Menu> self = popup.weak_from_this();
  // Capturing the weak handle keeps the listener from owning the popup; the lock holds it for the
  // whole of action, even if action closes it.
  return live->onClick().Add([self, action = std::move(action)] {
    if (const std::shared_ptr<Menu> alive = self.lock()) action(*alive);
  });
}

void UnwireButton(const Engine::Ref<VeskoButton>& button, std::uint64_t& listener) {
  if (VeskoButton* live = button.get(); live && listener) live->onClick().Remove(listener);
  // Zeroed even when the button is gone, so a repeated call does nothing.
  listener = 0;
}

void SetButtonsInteractable(std::initializer_list<const Engine::Ref<VeskoButton>*> buttons, bool interactable) {
  for (const Engine::Ref<VeskoButton>* button : buttons)
    if (VeskoButton* live = button ? button->get() : nullptr) live->SetInteractable(interactable);
}

}  // namespace Vesko::UI::MenuSystem
