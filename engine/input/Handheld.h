#pragma once
// The vibration motor of a phone or tablet. Desktop Linux has none: Vibrate
// does nothing but count, so callers can be checked.

namespace Engine {

class Handheld {
public:
  static void Vibrate();
  static int vibrateCount();
  static void ResetForTests();
};

}  // namespace Engine
