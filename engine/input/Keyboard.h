#pragma once
// The keyboard as an input device: one button control per key (named as in
// binding paths, "<Keyboard>/escape") plus "anyKey". Its state is the
// legacy Input state (Input::InjectKey feeds both). Always present.

#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"

namespace Engine {

class Keyboard : public InputDevice {
public:
  Keyboard();
  static Keyboard* current();

  // Null for KeyCode::None.
  InputControl* key(KeyCode key) const;
  InputControl& anyKey() const { return *m_AnyKey; }

  void ResetState() override;

private:
  InputControl* m_Keys[kKeyCodeCount] = {};
  InputControl* m_AnyKey = nullptr;
};

}  // namespace Engine
