#pragma once
// Takes the arrest photograph: renders the board's photo camera into a
// picture and publishes it for the end-of-match screens. The board scene's
// photographer implements it. Header only.

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class PhotographerController {
public:
  virtual ~PhotographerController() = default;
  virtual void Init(Logic::GameContext& gameContext) = 0;
  virtual void TakeTheShot() = 0;
};

}  // namespace Vesko::View
