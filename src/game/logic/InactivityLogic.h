#pragma once
// Online games only: warns this device's idle player and hands the seat to
// a computer controller while the player stays away. The board phase
// updates it each frame and every phase exits it when left; the behaviour
// arrives with the match flow.

namespace Vesko::Logic {

class GameContext;

class InactivityLogic {
public:
  virtual ~InactivityLogic() = default;
  virtual void Update(GameContext& gameContext) = 0;
  virtual void Exit(GameContext& gameContext) = 0;
};

}  // namespace Vesko::Logic
