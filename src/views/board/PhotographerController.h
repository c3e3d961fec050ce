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
  virtual ~PhotographerController() = default;
  virtual void Init(Logic::GameContext& gameContext) = 0;
  virtual void TakeTheShot() = 0;

  // Raised with the picture each time the arrest is photographed.
  Engine::Event<const Engine::TextureRef&> OnPhotographTaken;
};

}  // namespace Vesko::View
