// The built dice scene loads as a match loads it (by name, in a physics
// world of its own) with nothing missing, and its controller makes the
// dice of a skin from the "dice" bundle; a seeded throw comes to rest on
// readable faces.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppRoot.h"
#include "app/tasks/BoardSceneLoader.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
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
