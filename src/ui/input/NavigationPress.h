#pragma once
// Whether a key or pad button that moves the UI selection, or would press
// what it selects, went down this frame: Tab, the arrows, Return, the
// keypad's Enter, Space, the south button, the d-pad and the left stick.
// Screens that select their first control only once the player starts
// using the keyboard or a pad ask it.

namespace Vesko::UI::Input {

bool NavigationPressedThisFrame();

}  // namespace Vesko::UI::Input
