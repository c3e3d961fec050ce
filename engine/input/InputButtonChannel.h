#pragma once
// Pieces shared by devices whose back-end reports changes between frames:
// a button channel that keeps a press and a release between two frames
// visible in the next one, and the "current device of its kind" slot.

#include <memory>

#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

namespace Engine {

struct InputButtonChannel {
  bool live = false;  // as the back-end last said
  bool held = false, down = false, up = false;  // this frame
  bool pendingDown = false, pendingUp = false;

  // False for a repeated report (auto-repeat, a driver saying it twice).
  bool Set(bool isDown) {
    if (live == isDown) return false;
    live = isDown;
    (isDown ? pendingDown : pendingUp) = true;
    return true;
  }
  void Publish() {
    held = live;
    down = pendingDown;
    up = pendingUp;
    pendingDown = pendingUp = false;
  }
  InputControlValue Read() const { return InputValues::Button(held ? 1.0f : 0.0f, down, up); }
};

// The device of kind T used last (or made current), while it is connected;
// else the one of that kind added last; null when none is connected.
template <class T>
class CurrentInputDevice {
public:
  static void Set(InputDevice& device) { Slot() = device.weak_from_this(); }
  static T* Get() {
    if (auto device = Slot().lock()) {
      if (device->added()) return static_cast<T*>(device.get());
    }
    auto all = InputSystem::DevicesOfType<T>();
    return all.empty() ? nullptr : all.back();
  }

private:
  static std::weak_ptr<InputDevice>& Slot() {
    static std::weak_ptr<InputDevice> slot;
    return slot;
  }
};

}  // namespace Engine
