// The built dice scene loads as a match loads it (by name, in a physics
// world of its own) with nothing missing, and its controller makes the
// dice of a skin from the "dice" bundle; a seeded throw comes to rest on
// readable faces.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/AppRoot.h"
#include "app/tasks/BoardSceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/IDiceController.h"
#include "support/TestSupport.h"
#include "views/board/dice/DiceController.h"
#include "views/board/dice/DicePhysicsSimulator.h"
#include "views/board/dice/DiceUtils.h"
#include "views/board/dice/Die.h"
#include "views/board/scene/BoardSceneTestSupport.h"

namespace {

using Engine::SceneObject;
using Vesko::View::DiceController;

class DiceSceneLoadTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    BoardSceneTesting::UseBuiltContent();
    Vesko::AppRoot::NameLayers();
  }
  void TearDown() override {
    Vesko::View::DiceUtils::SetSeedSource({});
    Engine::Screen::ResetForTests();
    BoardSceneTesting::ForgetBuiltContent();
    Engine::FrameLoop::ResetForTests();
  }

  // Loads the dice scene the way the dice-load step does.
  static Engine::Scene Load() { return BoardSceneTesting::LoadDiceScene(); }

  static SceneObject* Root(const Engine::Scene& scene, const std::string& name) {
    for (SceneObject* root : scene.GetRootSceneObjects())
      if (root && root->name() == name) return root;
    return nullptr;
  }

  // The loaded scene's dice controller (null, failing the test, without
  // one).
  static DiceController* Controller(const Engine::Scene& scene) {
    EXPECT_TRUE(scene.IsValid());
    SceneObject* holder = scene.IsValid() ? Root(scene, "DiceController") : nullptr;
    EXPECT_NE(holder, nullptr);
    auto* controller = holder ? holder->GetComponent<DiceController>() : nullptr;
    EXPECT_NE(controller, nullptr);
    return controller;
  }

  // The built content as the controller takes it (not owned: the built
  // content outlives the test).
  static std::shared_ptr<const Vesko::DataStore::VeskoDataStore> DataStore() {
    return {std::shared_ptr<void>(), &BoardTesting::BuiltContent()};
  }
};

TEST_F(DiceSceneLoadTest, LoadsByNameWithEveryObjectWired) {
  Testing::LogCapture log;
  const Engine::Scene scene = Load();
  ASSERT_TRUE(scene.IsValid());
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
  EXPECT_TRUE(scene.GetPhysicsScene().IsValid());
  for (const char* name : {"Tray", "WallNorth", "WallSouth", "WallEast", "WallWest", "DiceParent", "InputSurface"})
    EXPECT_NE(Root(scene, name), nullptr) << name;
  SceneObject* tray = Root(scene, "Tray");
  ASSERT_NE(tray, nullptr);
  EXPECT_NE(tray->GetComponent<Engine::BoxCollider>(), nullptr);
  SceneObject* camera = Root(scene, "DiceCamera");
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->layer(), Engine::LayerMask::NameToLayer(Vesko::View::IDiceController::LAYER_NAME));
  // The dice draw in the board camera's stack, over the board and under the
  // interface: a base camera of its own would draw the whole board again
  // from above the tray, over the board's picture and its interface.
  auto* lens = camera->GetComponent<Engine::Camera>();
  ASSERT_NE(lens, nullptr);
  EXPECT_EQ(lens->renderType(), Engine::CameraRenderType::Overlay);
  EXPECT_EQ(lens->cullingMask().value(),
            1u << Engine::LayerMask::NameToLayer(Vesko::View::IDiceController::LAYER_NAME));

  SceneObject* holder = Root(scene, "DiceController");
  ASSERT_NE(holder, nullptr);
  auto* controller = holder->GetComponent<DiceController>();
  ASSERT_NE(controller, nullptr);
  // The references point at the loaded scene's objects, not the template's.
  EXPECT_EQ(controller->DiceCamera(), camera->GetComponent<Engine::Camera>());
  EXPECT_EQ(controller->Simulator(), holder->GetComponent<Vesko::View::DicePhysicsSimulator>());
  EXPECT_NE(controller->InputHandler(), nullptr);
  EXPECT_TRUE(controller->InvalidRollCheck());
}

TEST_F(DiceSceneLoadTest, ControllerMakesEachSkinsDiceFromTheBundleAndASeededThrowRests) {
  const Engine::Scene scene = Load();
  DiceController* controller = Controller(scene);
  ASSERT_NE(controller, nullptr);
  const auto& content = BoardTesting::BuiltContent();
  const auto dataStore = DataStore();

  using Vesko::DataStore::EDiceConfig;
  struct Case {
    const char* skin;
    EDiceConfig config;
    // Per die, the values of its faces (record i on the model's axis i).
    std::vector<std::vector<int>> values;
  };
  const std::vector<int> pips = {3, 1, 2, 5, 6, 4};
  const Case cases[] = {
      {"BaseDice", EDiceConfig::Classic, {pips, pips}},
      {"Harrowmere_Dice", EDiceConfig::Classic, {pips, pips}},
      {"Saltmarsh_Dice", EDiceConfig::ClassicViri, {pips, pips}},
      {"BaseDice", EDiceConfig::Variant, {{2, 1, 1, 3, 3, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    const int count = static_cast<int>(c.values.size());
    Testing::LogCapture log;
    controller->_DebugInit(dataStore, c.config, content.GetVanityItem(c.skin), scene.GetPhysicsScene());
    ASSERT_EQ(controller->DieCount(), count);
    for (int i = 0; i < count; ++i) {
      Vesko::View::Die* die = controller->DieAt(i);
      ASSERT_NE(die, nullptr) << "die " << i;
      EXPECT_NE(die->sceneObject()->GetComponentInChildren<Engine::MeshFilter>(), nullptr);
      const std::vector<int>& values = c.values[static_cast<std::size_t>(i)];
      for (int face = 0; face < 6; ++face)
        EXPECT_EQ(controller->GetValueForFaceIndex(i, face), values[static_cast<std::size_t>(face)]);
    }
    // Where a match's roll view puts them, in front of the dice camera.
    controller->FEEDBACK_ResetDice(true);
    Vesko::View::DiceUtils::SetSeedSource([] { return 12345u; });
    controller->Roll();
    for (int i = 0; i < 3000 && controller->Simulator()->IsBusy(); ++i) controller->Simulator()->ReplayTick();
    EXPECT_FALSE(controller->Simulator()->IsBusy());
    const std::vector<int> faces = controller->GetFaceIndices();
    ASSERT_EQ(faces.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      EXPECT_TRUE(controller->DieAt(i)->IsValidRestingPosition()) << "die " << i;
      EXPECT_EQ(controller->DieAt(i)->GetCurrentFaceUpIndex(), faces[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
    controller->_DebugCleanup();
  }
}

// How a player sees the dice: waiting for the local seat's throw and for
// another seat's, lying where a seeded throw left them, and glided to the
// screen's centre as a result, every corner of every die lies inside the
// picture with a margin to spare (waiting dice above the turn banners), in a
// wide window and in a 4:3 one.
TEST_F(DiceSceneLoadTest, TheDiceRestWholeAndWellInsideThePictureAtEveryPlaceTheyAreShown) {
  const Engine::Scene scene = Load();
  DiceController* controller = Controller(scene);
  ASSERT_NE(controller, nullptr);
  const auto& content = BoardTesting::BuiltContent();
  controller->_DebugInit(DataStore(), Vesko::DataStore::EDiceConfig::Classic, content.GetVanityItem("BaseDice"),
                         scene.GetPhysicsScene());
  ASSERT_EQ(controller->DieCount(), 2);
  const Engine::Camera* camera = controller->DiceCamera();
  ASSERT_NE(camera, nullptr);
  // A die's corners in the picture, 0 to 1 across and up.
  constexpr float kMargin = 0.04f;
  // The turn banners take the bottom sixth of the screen (with their glow):
  // dice waiting for a throw sit whole above them.
  constexpr float kBannersTop = 1.0f / 6.0f + 0.02f;
  const auto expectInside = [&](const char* where, float lowest) {
    SCOPED_TRACE(where);
    for (int i = 0; i < controller->DieCount(); ++i) {
      const auto* filter = controller->DieAt(i)->sceneObject()->GetComponentInChildren<Engine::MeshFilter>();
      ASSERT_TRUE(filter && filter->sharedMesh());
      const Engine::Bounds box = filter->sharedMesh()->bounds();
      float low = 1.0f, high = 0.0f, left = 1.0f, right = 0.0f;
      for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vector3 local = box.center + box.extents * Engine::Vector3(corner & 1 ? 1.0f : -1.0f,
                                                                                   corner & 2 ? 1.0f : -1.0f,
                                                                                   corner & 4 ? 1.0f : -1.0f);
        const Engine::Vector3 at = camera->WorldToViewportPoint(filter->transform()->TransformPoint(local));
        EXPECT_GT(at.z, camera->nearClipPlane());
        low = std::min(low, at.y), high = std::max(high, at.y);
        left = std::min(left, at.x), right = std::max(right, at.x);
      }
      EXPECT_GE(low, lowest) << "die " << i;
      EXPECT_LE(high, 1.0f - kMargin) << "die " << i;
      EXPECT_GE(left, kMargin) << "die " << i;
      EXPECT_LE(right, 1.0f - kMargin) << "die " << i;
      // Small beside the board: no die takes more than a seventh of the picture's height.
      EXPECT_LE(high - low, 1.0f / 7.0f) << "die " << i;
    }
  };
  const struct {
    int width, height;
  } windows[] = {{1920, 1080}, {1024, 768}};
  for (const auto& window : windows) {
    SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
    Engine::Screen::SetHeadlessSize(window.width, window.height);
    for (int seed = 0; seed < 3; ++seed) {
      Engine::Random::InitState(static_cast<std::uint32_t>(seed));  // the waiting dice's turn
      controller->FEEDBACK_ResetDice(false);
      expectInside("waiting for another seat's throw", kBannersTop);
      controller->FEEDBACK_ResetDice(true);
      expectInside("waiting for the local seat's throw", kBannersTop);
      Vesko::View::DiceUtils::SetSeedSource([seed] { return 777u + static_cast<unsigned>(seed); });
      controller->Roll();
      for (int i = 0; i < 3000 && controller->Simulator()->IsBusy(); ++i) controller->Simulator()->ReplayTick();
      ASSERT_FALSE(controller->Simulator()->IsBusy());
      expectInside("lying where the throw left them", kMargin);
      // The result step's targets: the centre of the picture, the rolled faces towards the camera.
      const Engine::Vector2 centre = controller->GetReferencePointerPos(false, false);
      const std::vector<int> faces = controller->GetFaceIndices();
      for (int i = 0; i < controller->DieCount(); ++i) {
        controller->FEEDBACK_SetDiePosition(i, controller->GetDiePositionForPointerPosition(i, centre, true));
        controller->FEEDBACK_SetDieRotation(
            i, controller->GetFaceShowRotationForCamera(i, faces[static_cast<std::size_t>(i)], camera));
      }
      expectInside("shown as the result", kMargin);
    }
  }
  controller->_DebugCleanup();
}

// A seeded match's dice repeat: from the same match seed new dice wait in
// the same pose and the same throw tumbles the same way to the same faces,
// whatever else drew from the engine's generator meanwhile.
TEST_F(DiceSceneLoadTest, AMatchSeedRepeatsTheWaitingDiceAndTheThrowRunAfterRun) {
  const Engine::Scene scene = Load();
  DiceController* controller = Controller(scene);
  ASSERT_NE(controller, nullptr);
  const auto& content = BoardTesting::BuiltContent();
  struct Run {
    std::vector<int> faces;
    Vesko::View::DicePhysicsSimulator::Records records;
  };
  // A match of its own each time: new dice in their first pose.
  const auto run = [&](std::uint32_t matchSeed, std::int32_t engineSeed) {
    controller->_DebugInit(DataStore(), Vesko::DataStore::EDiceConfig::Classic, content.GetVanityItem("BaseDice"),
                           scene.GetPhysicsScene());
    Engine::Random::InitState(engineSeed);
    Vesko::View::DiceUtils::SetMatchSeed(matchSeed);
    controller->FEEDBACK_ResetDice(false);
    controller->Roll();
    Run r{controller->GetFaceIndices(), controller->Simulator()->LastSimulationReplayRecords()};
    for (int i = 0; i < 3000 && controller->Simulator()->IsBusy(); ++i) controller->Simulator()->ReplayTick();
    controller->_DebugCleanup();
    return r;
  };
  const auto same = [](const Run& a, const Run& b) {
    if (a.records.size() != b.records.size()) return false;
    for (std::size_t die = 0; die < a.records.size(); ++die) {
      if (a.records[die].size() != b.records[die].size()) return false;
      for (std::size_t step = 0; step < a.records[die].size(); ++step) {
        const auto& x = a.records[die][step];
        const auto& y = b.records[die][step];
        if (x.Position != y.Position || x.Rotation != y.Rotation || x.Collided != y.Collided) return false;
      }
    }
    return true;
  };
  const Run first = run(31, 1);
  const Run again = run(31, 2);
  const Run other = run(32, 1);
  Vesko::View::DiceUtils::SetMatchSeed(std::nullopt);
  ASSERT_EQ(first.records.size(), 2u);
  EXPECT_EQ(first.faces, again.faces);
  EXPECT_TRUE(same(first, again)) << "the same tumble, step by step";
  EXPECT_FALSE(same(first, other)) << "another seed throws otherwise";
}

// A throw asked for before any skin was loaded (no roll view in the scene
// loaded one) throws the default skin's dice, not none.
TEST_F(DiceSceneLoadTest, AThrowBeforeAnySkinThrowsTheDefaultSkinsDice) {
  const Engine::Scene scene = Load();
  DiceController* controller = Controller(scene);
  ASSERT_NE(controller, nullptr);
  controller->_DebugInit(DataStore(), Vesko::DataStore::EDiceConfig::Classic, nullptr, scene.GetPhysicsScene());
  ASSERT_EQ(controller->DieCount(), 2);
  EXPECT_EQ(controller->DieAt(0), nullptr);
  Testing::LogCapture log;
  Vesko::View::DiceUtils::SetSeedSource([] { return 12345u; });
  controller->Roll();
  for (int i = 0; i < 2; ++i) ASSERT_NE(controller->DieAt(i), nullptr) << "die " << i;
  for (int i = 0; i < 3000 && controller->Simulator()->IsBusy(); ++i) controller->Simulator()->ReplayTick();
  EXPECT_EQ(controller->GetFaceIndices().size(), 2u);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
  controller->_DebugCleanup();
}

}  // namespace
