#pragma once
// A room's secret-passage sound player: armed for an event of the room's
// passage animation, it plays the room's open or close sound when that
// event comes. Header only.

#include "views/board/SecretPassageAnimationEvents.h"

namespace Vesko::View {

class ISecretPassageAudioPlayer {
public:
  virtual ~ISecretPassageAudioPlayer() = default;
  virtual void Arm(SecretPassageAnimationEvents::ESecretPassageAnimationEvent event) = 0;
};

}  // namespace Vesko::View
