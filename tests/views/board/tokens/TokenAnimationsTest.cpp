// The token's moves as the move presentation plays them: a hop, a squeeze
// through the door, a walking bob that loops and a settle back to rest,
// each on the holder of the token's model and none on the view itself.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/math/MathTypes.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/board/tokens/TokenAnimations.h"

namespace {

using Vesko::View::TokenAnimations;

class TokenAnimationsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    view = Engine::SceneObject::Create("PlayerView_p1");
    holder = Engine::SceneObject::Create(TokenAnimations::kModelHolder, view)->transform();
    animator = view->AddComponent<Engine::Animator>();
    animator->SetController(TokenAnimations::Controller());
  }
  void TearDown() override {
    Engine::Object::DestroyImmediate(view);
    Engine::FrameLoop::ResetForTests();
  }
  // Plays the state from its start and lets it run for the seconds.
  void PlayFor(const char* state, float seconds) {
    animator->Play(state);
    animator->Evaluate(0.0f);
    for (float t = 0.0f; t + 1e-4f < seconds; t += 0.02f) animator->Evaluate(0.02f);
  }
  Engine::SceneObject* view = nullptr;
  Engine::Transform* holder = nullptr;
  Engine::Animator* animator = nullptr;
};

TEST_F(TokenAnimationsTest, EachMoveShapesTheModelHolderAndEndsAtRest) {
  ASSERT_NE(TokenAnimations::Controller(), nullptr);
  struct Case {
    const char* state;
    float at;         // seconds into the move
    float minLift;    // the holder's height then, at least
    float maxWidth;   // its sideways scale then, at most
    bool loops;
  };
  const Case cases[] = {
      {"Token_Start", 0.16f, 0.1f, 1.0f, false},   // up in the air
      {"Token_Door", 0.2f, 0.0f, 0.85f, false},    // drawn in to pass the frame
      {"Token_Travel", 0.25f, 0.02f, 1.0f, true},  // at the top of a stride
      {"Token_Stop", 0.1f, 0.0f, 1.2f, false},     // landing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    EXPECT_GT(animator->GetClipLength(c.state), c.at);
    PlayFor(c.state, c.at);
    EXPECT_GE(holder->localPosition().y, c.minLift);
    EXPECT_LE(holder->localScale().x, c.maxWidth);
    EXPECT_EQ(view->transform()->localPosition(), Engine::Vector3(0.0f));
    // Past its end: a move rests, the walk goes on bobbing.
    PlayFor(c.state, animator->GetClipLength(c.state) * 2.0f + c.at);
    if (c.loops) {
      EXPECT_GE(holder->localPosition().y, c.minLift);
    } else {
      EXPECT_NEAR(holder->localPosition().y, 0.0f, 1e-4f);
      EXPECT_NEAR(holder->localScale().x, 1.0f, 1e-4f);
      EXPECT_NEAR(holder->localScale().y, 1.0f, 1e-4f);
    }
  }
}

}  // namespace
