#pragma once
// The mouse as an input device: leftButton, rightButton, middleButton,
// position (pixels from the bottom-left), delta (since the previous frame)
// and scroll (this frame). Its state is the legacy Input state. Always
// present.

#include "engine/input/InputDevice.h"

namespace Engine {

class Mouse : public InputDevice {
public:
  Mouse();
  static Mouse* current();

  InputControl& leftButton() const { return *m_Left; }
  InputControl& rightButton() const { return *m_Right; }
  InputControl& middleButton() const { return *m_Middle; }
  InputControl& position() const { return *m_Position; }
  InputControl& delta() const { return *m_Delta; }
  InputControl& scroll() const { return *m_Scroll; }

  void ResetState() override;

private:
  InputControl* m_Left = nullptr;
  InputControl* m_Right = nullptr;
  InputControl* m_Middle = nullptr;
  InputControl* m_Position = nullptr;
  InputControl* m_Delta = nullptr;
  InputControl* m_Scroll = nullptr;
};

}  // namespace Engine
