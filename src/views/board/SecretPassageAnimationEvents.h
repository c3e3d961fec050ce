#pragma once
// The events a room's secret-passage animation raises; a passage's sound
// player, armed for one of them, plays the room's open or close sound when
// it comes.

namespace Vesko::View {

class SecretPassageAnimationEvents {
public:
  enum class ESecretPassageAnimationEvent { None = 1, Open = 2, Close = 4 };
};

}  // namespace Vesko::View
