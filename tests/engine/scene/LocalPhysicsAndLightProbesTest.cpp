/*
 * Checks two scene services whose work finishes over several frames: a physics world owned by one
 * additively loaded scene, and the light probe rebuild with its completion event. The tests start
 * the work, drive it with Step, and compare the state before and after the frame in which it
 * should finish.
 */
#include <gtest/gtest.h>

#include "engine/scene/LightProbes.h"
#include "engine/scene/SceneManager.h"
#include "SceneTestSupport.h"

namespace {

using namespace Engine;

class LocalPhysicsAndLightProbesTest : public SceneTesting::SceneTest {};

TEST_F(LocalPhysicsAndLightProbesTest, LocalPhysicsSceneGetsItsOwnWorldThatGoesWithTheScene) {
  SceneManager::RegisterScene("Board", [](Scene) { SceneObject::Create("BoardRoot"); });
  SceneManager::RegisterScene("Dice", [](Scene) { SceneObject::Create("DiceRoot"); });

  // Board passes only a load mode and ends up in the default physics world. Dice asks for
  // Physics3D and gets a local one, so the count below is 1, not 2.
  auto board = SceneManager::LoadSceneAsync("Board", LoadSceneMode::Additive);
  auto dice = SceneManager::LoadSceneAsync("Dice", {LoadSceneMode::Additive, LocalPhysicsMode::Physics3D});
  ASSERT_TRUE(board && dice);
  Step();
  Step();
  ASSERT_TRUE(dice->isDone());

  const PhysicsScene boardWorld = board->scene().GetPhysicsScene();
  const PhysicsScene diceWorld = dice->scene().GetPhysicsScene();
  EXPECT_TRUE(boardWorld.IsDefault());
  EXPECT_TRUE(diceWorld.IsValid());
  EXPECT_FALSE(diceWorld.IsDefault());
  EXPECT_EQ(PhysicsScene::LocalSceneCount(), 1);

  SceneManager::UnloadScene("Dice");
  // The handle is a copy taken before unloading. It has to notice by itself that its world is
  // gone.
  EXPECT_FALSE(diceWorld.IsValid());
  EXPECT_EQ(PhysicsScene::LocalSceneCount(), 0);
  EXPECT_FALSE(Scene().GetPhysicsScene().IsValid());

  // A second load gets a fresh world, never the old handle.
  auto again = SceneManager::LoadSceneAsync("Dice", {LoadSceneMode::Additive, LocalPhysicsMode::Physics3D});
  Step();
  Step();
  ASSERT_TRUE(again->isDone());
  EXPECT_NE(again->scene().GetPhysicsScene(), diceWorld);
  EXPECT_EQ(PhysicsScene::LocalSceneCount(), 1);
}

TEST_F(LocalPhysicsAndLightProbesTest, LightProbeRebuildCompletesOnceOnALaterFrame) {
  int completed = 0;
  LightProbes::tetrahedralizationCompleted().Add([&] { ++completed; });
  LightProbes::TetrahedralizeAsync();
  LightProbes::TetrahedralizeAsync();  // joins the pending rebuild
  EXPECT_TRUE(LightProbes::IsTetrahedralizing());
  SceneManager::UpdateAsyncOperations();  // same frame: not yet
  EXPECT_EQ(completed, 0);
  Step();
  // Two requests were made but the event fires once, and the extra Step below shows that it does
  // not fire again.
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(LightProbes::IsTetrahedralizing());
  Step();
  EXPECT_EQ(completed, 1);
}

}  // namespace
