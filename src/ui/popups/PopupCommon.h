#pragma once
// What every popup does alike: close itself through the menu manager, queue
// its own close on the application's task runner, play the popup sound when
// it gains focus, and switch its buttons' interactability with its focus.

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "engine/scene/Ref.h"

namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::UI::MenuSystem {

class Menu;

inline constexpr const char* kPopupSound = "SFX_Popup";
inline constexpr const char* kPopupChannel = "Popups";

// MenuManager::CloseMenu(menu, false); nothing without a manager or when the
// menu is already closed.
void CloseSelf(Menu& menu);
// A close-menu task for the menu, without clearing the stack, appended to the
// task runner (logged when there is no runner).
void QueueCloseSelf(Menu& menu);
void PlayPopupSound();
// Makes a click on the button run action with the popup while the popup
// lives (it is held through a weak handle); the listener's id, 0 without a
// button.
std::uint64_t WireButton(const Engine::Ref<VeskoButton>& button, Menu& popup, std::function<void(Menu&)> action);
// Removes that listener (when there is one) and zeroes its id.
void UnwireButton(const Engine::Ref<VeskoButton>& button, std::uint64_t& listener);
// Each button that exists.
void SetButtonsInteractable(std::initializer_list<const Engine::Ref<VeskoButton>*> buttons, bool interactable);

}  // namespace Vesko::UI::MenuSystem
