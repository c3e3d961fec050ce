#pragma once
// The token's own little moves, played by the move presentation on the
// token view's animator: "Token_Start" a hop as it sets off from a
// corridor, "Token_Door" a squeeze through a room's door, "Token_Travel" a
// bob while it walks (looping) and "Token_Stop" a settle where it stops,
// from the resting "Token_Idle". Each animates the view's first child
// (kModelHolder), which holds the token's model, so the agent moving the
// view's own object and the clips never write the same transform.

#include <memory>

namespace Engine {
class AnimatorController;
}

namespace Vesko::View {

class TokenAnimations {
public:
  static constexpr const char* kModelHolder = "Model";
  static constexpr const char* kIdle = "Token_Idle";

  // One controller shared by every token (clips are never written to).
  static std::shared_ptr<const Engine::AnimatorController> Controller();
};

}  // namespace Vesko::View
