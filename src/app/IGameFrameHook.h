#pragma once
// Called by the game controller at the start of every frame, with the
// running match's context or null between matches. Development tools above
// the shell implement it and install it at boot; the shell knows nothing of
// them, and a build for players installs none.

namespace Vesko::Logic {
class GameContext;
}

namespace Vesko {

class IGameFrameHook {
public:
  virtual ~IGameFrameHook() = default;
  virtual void OnGameFrame(Logic::GameContext* gameContext) = 0;
};

}  // namespace Vesko
