#pragma once
// Takes the arrest photograph: renders the board's photo camera into a
// picture and publishes it for the end-of-match screens. The board scene's
// photographer implements it. Header only.

#include "engine/render/TextureRef.h"
#include "engine/runtime/Event.h"

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class PhotographerController {
public:
  using PhotographTakenEvent = Engine::Event<const Engine::TextureRef&>;

  virtual ~PhotographerController() = default;
  virtual void Init(Logic::GameContext& gameContext) = 0;
  // The match is over: the photographer leaves its events and lets the
  // picture go.
  virtual void Cleanup() {}
  virtual void TakeTheShot() = 0;

  // Raised with the picture once it is rendered (once per match).
  static PhotographTakenEvent& OnPhotographTaken() {
    static PhotographTakenEvent s_Event;
    return s_Event;
  }
};

}  // namespace Vesko::View
