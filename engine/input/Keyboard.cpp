/*
 * Exposes the keyboard as button controls whose readers query the global Input state each time
 * they are read. The constructor builds one control per key from the KeyCode tables and keeps a
 * pointer to each for lookup by code. No key state is stored here, so a reset goes to Input as
 * well.
 */
#include "engine/input/Keyboard.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace Engine {

Keyboard::Keyboard() : InputDevice({"Keyboard"}, "Keyboard") {
  for (std::size_t i = 1; i < kKeyCodeCount; ++i) {
    const auto k = static_cast<KeyCode>(i);
    // The reader runs long after this loop has moved on, so it must capture k by value.
    InputControl& c = AddControl(std::string(KeyControlName(k)), InputControlType::Button, [k] {
      return InputValues::Button(Input::GetKey(k) ? 1.0f : 0.0f, Input::GetKeyDown(k), Input::GetKeyUp(k));
    });
    c.SetDisplayNames(std::string(KeyDisplayName(k)));
    if (k == KeyCode::Return) c.SetAliases({"return"});
    if (k >= KeyCode::Alpha0 && k <= KeyCode::Alpha9) c.SetAliases({"digit" + std::string(KeyControlName(k))});
    // Slot 0 is never filled, which is why key() returns null for KeyCode::None.
    m_Keys[i] = &c;
  }
  m_AnyKey = &AddControl("anyKey", InputControlType::Button, [] {
    // The three flags are gathered independently. With A held and B pressed this frame, the result
    // is value 1 with down set, so a new press shows even while another key is held.
    bool held = false, down = false, up = false;
    for (std::size_t i = 1; i < kKeyCodeCount; ++i) {
      const auto k = static_cast<KeyCode>(i);
      held |= Input::GetKey(k);
      down |= Input::GetKeyDown(k);
      up |= Input::GetKeyUp(k);
    }
    return InputValues::Button(held ? 1.0f : 0.0f, down, up);
  });
  m_AnyKey->SetDisplayNames("Any Key");
}

Keyboard* Keyboard::current() {
  auto keyboards = InputSystem::DevicesOfType<Keyboard>();
  return keyboards.empty() ? nullptr : keyboards.front();
}

InputControl* Keyboard::key(KeyCode key) const {
  const auto i = static_cast<std::size_t>(key);
  return i < kKeyCodeCount ? m_Keys[i] : nullptr;
}

// Mouse::ResetState makes this same call, so resetting either device acts on the state both share.
void Keyboard::ResetState() { Input::ReleaseAll(); }

}  // namespace Engine
