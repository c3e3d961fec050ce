// The throw from the gesture: a release without drag draws a random force
// within its bounds (never none), a drag throws along the screen delta and
// the camera ray, pointer acceleration doubles the drag, and the draws
// follow the seed and the die index. Also the content lookups.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "DiceTestScene.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/VeskoDataStore.h"

namespace {

using DiceTesting::DiceTestScene;
using Engine::Vector2;
using Engine::Vector3;
using Vesko::View::DiceUtils;
using Vesko::View::SThrowParameters;

// Fixes the screen point at (100, 80), the throw force at 2 and the torque force at 3. The bounds
// and expected vectors in the tests below are built on these numbers.
SThrowParameters Throw(const DiceTestScene& scene, int die, Vector2 delta, bool acceleration = false,
                       Vector2 pointerAcceleration = {0.0f, 0.0f}) {
  return DiceUtils::GetThrowParametersForDie(*scene.camera, die, {100.0f, 80.0f}, delta, 2.0f, 3.0f, acceleration,
                                             pointerAcceleration);
}

TEST(DiceUtils, AReleaseWithoutDragDrawsARandomForceAndEveryThrowARandomTorque) {
  DiceTestScene scene(1);
  std::set<std::tuple<float, float, float>> forces;
  // Each seed sets its own source before the throw. The scene's destructor clears the source
  // again, so no seed leaks into a later test.
  for (std::uint32_t seed = 0; seed < 300; ++seed) {
    DiceUtils::SetSeedSource([seed] { return seed * 7919u; });
    const SThrowParameters t = Throw(scene, 0, {0.0f, 0.0f});
    EXPECT_GT(glm::length(t.ThrowVector), 0.0f) << seed;
    EXPECT_GE(t.ThrowVector.x, -2.0f);
    // The largest draw is 0.99 of the force: 0.99 * 2 = 1.98. Only x may be negative; y and z
    // start at 0.
    EXPECT_LE(t.ThrowVector.x, 1.98f);
    for (float v : {t.ThrowVector.y, t.ThrowVector.z}) {
      EXPECT_GE(v, 0.0f);
      EXPECT_LE(v, 1.98f);
    }
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(t.TorqueVector[axis], -3.0f);
      // Here the top is 0.99 * 3 = 2.97, with a little slack for float rounding.
      EXPECT_LE(t.TorqueVector[axis], 2.97f + 1e-5f);
      // Draws are hundredths of the multiplier.
      EXPECT_NEAR(std::round(t.TorqueVector[axis] / 3.0f * 100.0f), t.TorqueVector[axis] / 3.0f * 100.0f, 1e-3f);
    }
    forces.insert({t.ThrowVector.x, t.ThrowVector.y, t.ThrowVector.z});
  }
  // Among 300 seeds a few may draw the same force, so the check asks for more than 250 different
  // ones, not for all.
  EXPECT_GT(forces.size(), 250u) << "the draws follow the seed";

  // With a constant source a repeated throw of the same die must match exactly, which shows that
  // no random state is carried from one throw to the next.
  DiceUtils::SetSeedSource([] { return 42u; });
  const SThrowParameters a = Throw(scene, 0, {0.0f, 0.0f});
  const SThrowParameters again = Throw(scene, 0, {0.0f, 0.0f});
  const SThrowParameters other = Throw(scene, 1, {0.0f, 0.0f});
  EXPECT_EQ(a.ThrowVector, again.ThrowVector);
  EXPECT_EQ(a.TorqueVector, again.TorqueVector);
  EXPECT_NE(a.TorqueVector, other.TorqueVector) << "the die index changes the seed";
}

TEST(DiceUtils, ADragThrowsAlongTheScreenDeltaAndTheCameraRay) {
  DiceTestScene scene(1);
  if (scene.camera->pixelWidth() <= 0 || scene.camera->pixelHeight() <= 0)
    GTEST_SKIP() << "the camera has no target size here";
  DiceUtils::SetSeedSource([] { return 5u; });
  // Must use the same screen point as Throw, or the expected direction would belong to another
  // ray.
  const Vector3 ray = scene.camera->ScreenPointToRay({100.0f, 80.0f, 0.0f}).direction;
  struct Case {
    const char* name;
    Vector2 delta;
    bool acceleration;
    Vector2 pointerAcceleration;
    float scale;  // of the delta
  };
  // Of length 1, so the ray's share in the expected throw equals the scale of the case.
  const Vector2 d = glm::normalize(Vector2(0.6f, 0.8f));
  // The second case doubles although its y acceleration is negative, while the third, negative on
  // both axes, does not. The last shows that acceleration is ignored unless the flag is set.
  const Case cases[] = {
      {"a drag", d, false, {0.0f, 0.0f}, 1.0f},
      {"a drag that speeds up", d, true, {3.0f, -1.0f}, 2.0f},
      {"a drag that slows down", d, true, {-3.0f, -1.0f}, 1.0f},
      {"acceleration not asked for", d, false, {3.0f, 3.0f}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SThrowParameters t = Throw(scene, 0, c.delta, c.acceleration, c.pointerAcceleration);
    const Vector2 used = c.delta * c.scale;
    // The ray is weighted by the drag's length, and the sum is multiplied by the throw force of 2.
    // For the plain drag (0.6, 0.8) that is ((0.6, 0.8, 0) + ray) * 2; doubled, it is ((1.2, 1.6,
    // 0) + 2 * ray) * 2.
    const Vector3 expected = (Vector3(used.x, used.y, 0.0f) + ray * glm::length(used)) * 2.0f;
    EXPECT_LT(glm::length(t.ThrowVector - expected), 1e-5f);
  }
}

TEST(DiceUtils, TheContentLookupsFindADiesFacesAndATypesConfiguration) {
  const auto& content = BoardTesting::BuiltContent();
  const auto faces = DiceUtils::GetDieFacesForDieName(content, "Regular");
  ASSERT_EQ(faces.size(), 6u);
  std::vector<int> values;
  for (const auto& face : faces) values.push_back(face->Value);
  // The same order as DiceTestScene::Faces, so the scene's dice carry their pips on the same face
  // indices as the content's regular die.
  EXPECT_EQ(values, (std::vector<int>{3, 1, 2, 5, 6, 4})) << "the faces in the model's axis order";
  EXPECT_TRUE(DiceUtils::GetDieFacesForDieName(content, "NoSuchDie").empty());
  const auto config = DiceUtils::GetDiceConfigForType(content, Vesko::DataStore::EDiceConfig::ClassicViri);
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->DiceNames, (std::vector<std::string>{"Regular", "ViriCards"}));
  // A type without a configuration gives null, whereas an unknown die name above gives an empty
  // list.
  EXPECT_EQ(DiceUtils::GetDiceConfigForType(content, Vesko::DataStore::EDiceConfig::Count), nullptr);
}

}  // namespace
