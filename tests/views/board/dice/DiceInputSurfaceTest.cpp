// The built dice scene's input surface is how a person throws: a press, a
// drag and a release from the UI event system over the waiting dice, the
// roll key or the gamepad's south button, each only while the dice take a
// throw. The match's UI lies over the surface: its buttons keep their
// clicks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppRoot.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/VeskoDataStore.h"
#include "tests/engine/ui/events/EventTestSupport.h"
#include "tests/ui/input/InputManagerTestSupport.h"
#include "views/board/dice/DiceController.h"
#include "views/board/dice/DiceControllerInputHandler.h"
#include "views/board/dice/DicePhysicsSimulator.h"
#include "views/board/dice/DiceUtils.h"
#include "views/board/scene/BoardSceneTestSupport.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Vesko::UI::Input::EInputActionMap;
using Vesko::UI::Input::VeskoInputManager;
using Vesko::View::DiceController;

class DiceInputSurfaceTest : public InputManagerTesting::InputManagerTest {
protected:
  void SetUp() override {
    InputManagerTest::SetUp();
    Engine::UI::CanvasUpdateRegistry::ResetForTests();
    BoardSceneTesting::UseBuiltContent();
    Vesko::AppRoot::NameLayers();
    Engine::Screen::SetHeadlessSize(1920, 1080);
    CreateManager();
    VeskoInputManager::Instance() = manager;
    SceneObject* es = SceneObject::Create("EventSystem");
    es->AddComponent<Engine::UI::EventSystem>();
    auto* module = es->AddComponent<Engine::UI::StandaloneInputModule>();
    pointer = std::make_shared<UITesting::ScriptedInput>();
    module->SetInputOverride(pointer);
    module->SetForceModuleActive(true);

    scene = BoardSceneTesting::LoadDiceScene();
    ASSERT_TRUE(scene.IsValid());
    for (SceneObject* root : scene.GetRootSceneObjects())
      if (root && root->name() == "DiceController") dice = root->GetComponent<DiceController>();
    ASSERT_NE(dice, nullptr);
    const auto& content = BoardTesting::BuiltContent();
    dice->_DebugInit({std::shared_ptr<void>(), &content}, Vesko::DataStore::EDiceConfig::Classic,
                     content.GetVanityItem("BaseDice"), scene.GetPhysicsScene());
    using Handler = Vesko::View::IDiceController::DiceEvent::Handler;
    dice->DiceRollStartEvent.Subscribe(Handler::FromCallable(this, &valid, [this] { ++valid, ++throws; }));
    dice->InvalidRollEvent.Subscribe(Handler::FromCallable(this, &invalid, [this] { ++invalid, ++throws; }));
    dice->FEEDBACK_ResetDice(true);
    Vesko::View::DiceUtils::SetSeedSource([] { return 4242u; });
    Frame();  // the surface drawn once, so that it can be hit
  }
  void TearDown() override {
    if (dice) dice->_DebugCleanup();
    Vesko::View::DiceUtils::SetSeedSource({});
    Engine::Screen::ResetForTests();
    BoardSceneTesting::ForgetBuiltContent();
    Engine::UI::CanvasUpdateRegistry::ResetForTests();
    Engine::Input::ResetForTests();
    InputManagerTest::TearDown();
  }

  void Frame() {
    Engine::FrameLoop::Step(1.0f / 60.0f);
    pointer->EndFrame();
  }

  // Press at from, drag to to over a few frames, release there.
  void Gesture(Vector2 from, Vector2 to) {
    pointer->mouse = from;
    Frame();
    pointer->Press();
    Frame();
    for (int i = 1; i <= 4; ++i) {
      pointer->mouse = from + (to - from) * (static_cast<float>(i) / 4.0f);
      Frame();
    }
    pointer->Release();
    Frame();
  }

  // Lets a throw's replay run out.
  void Settle() {
    for (int i = 0; i < 3000 && dice->IsRolling(); ++i) dice->Simulator()->ReplayTick();
    ASSERT_FALSE(dice->IsRolling());
  }

  Vector2 WaitingDice() const { return Vector2(dice->GetReferencePointerPos(true, true)); }

  std::shared_ptr<UITesting::ScriptedInput> pointer;
  Engine::Scene scene;
  DiceController* dice = nullptr;
  // Throws simulated valid, invalid throws replayed, and both.
  int valid = 0, invalid = 0, throws = 0;
};

TEST_F(DiceInputSurfaceTest, TheSurfaceIsARaycastTargetOnItsOwnCanvasSwitchedWithTheInput) {
  Vesko::View::DiceControllerInputHandler* handler = dice->InputHandler();
  ASSERT_NE(handler, nullptr);
  Engine::UI::Graphic* graphic = handler->RaycastableGraphic();
  ASSERT_NE(graphic, nullptr) << "the scene connects the surface's graphic";
  ASSERT_NE(graphic->canvas(), nullptr);
  EXPECT_NE(graphic->canvas()->sceneObject()->GetComponent<Engine::UI::GraphicRaycaster>(), nullptr);
  EXPECT_FALSE(graphic->raycastTarget()) << "off until a seat rolls";
  dice->SetInputEnabled(true);
  EXPECT_TRUE(graphic->raycastTarget());
  dice->SetInputEnabled(false);
  EXPECT_FALSE(graphic->raycastTarget());
}

TEST_F(DiceInputSurfaceTest, APressDragAndReleaseOverTheDiceThrowsThemOnlyWhileTheyTakeAThrow) {
  const Vector2 at = WaitingDice();
  Gesture(at, at + Vector2(40.0f, 160.0f));
  EXPECT_EQ(throws, 0) << "input off";
  EXPECT_FALSE(dice->IsRolling());

  dice->SetInputEnabled(true);
  Frame();
  // Outside the grab area (the top corner of the window) nothing is taken.
  Gesture({40.0f, 1040.0f}, {80.0f, 1060.0f});
  EXPECT_FALSE(dice->IsRolling());
  EXPECT_EQ(throws, 0);

  pointer->mouse = at;
  Frame();
  pointer->Press();
  Frame();
  EXPECT_TRUE(dice->Holding()) << "the press picked the dice up";
  for (int i = 1; i <= 4; ++i) {
    pointer->mouse = at + Vector2(10.0f, 40.0f) * static_cast<float>(i);
    Frame();
  }
  pointer->Release();
  Frame();
  EXPECT_FALSE(dice->Holding());
  EXPECT_TRUE(dice->IsRolling() || throws == 1) << "the release threw the dice";
  Settle();
  EXPECT_EQ(throws, 1);
}

// The match's canvas (order 0) is over the surface: where one of its
// graphics takes clicks, the dice do not get the press.
TEST_F(DiceInputSurfaceTest, TheMatchUiOverTheSurfaceKeepsItsClicks) {
  dice->SetInputEnabled(true);
  const Vector2 at = WaitingDice();
  SceneObject* ui = SceneObject::Create("MatchCanvas");
  ui->AddComponent<Engine::UI::Canvas>();
  ui->AddComponent<Engine::UI::GraphicRaycaster>();
  std::vector<std::string> events;
  SceneObject* button = SceneObject::Create("Button", ui);
  auto* rect = button->AddComponent<Engine::UI::RectTransform>();
  rect->SetAnchors(Vector2(0.0f), Vector2(0.0f));
  rect->SetPivot(Vector2(0.5f));
  rect->SetSizeDelta({100.0f, 100.0f});
  rect->SetAnchoredPosition(at);
  button->AddComponent<Engine::UI::Image>();
  auto* recorder = button->AddComponent<UITesting::EventRecorder>();
  recorder->label = "Button";
  recorder->log = &events;
  Frame();
  Gesture(at, at);
  EXPECT_NE(UITesting::Join(events).find("Button:Down"), std::string::npos) << UITesting::Join(events);
  EXPECT_FALSE(dice->IsRolling());
  EXPECT_EQ(throws, 0);
  Engine::Object::DestroyImmediate(ui);
}

// The roll key (Space or Return) and the gamepad's south button throw the
// dice without a gesture; their map is on exactly while the dice take a
// throw.
TEST_F(DiceInputSurfaceTest, TheRollKeyAndTheGamepadButtonThrowOnlyWhileTheDiceTakeAThrow) {
  const auto press = [&](auto down, auto up) {
    down();
    Frame();
    up();
    Frame();
  };
  EXPECT_FALSE(manager->IsActionMapActive(EInputActionMap::Ingame_RollDice));
  press([] { Engine::Input::InjectKey(Engine::KeyCode::Space, true); },
        [] { Engine::Input::InjectKey(Engine::KeyCode::Space, false); });
  EXPECT_EQ(throws, 0);
  EXPECT_FALSE(dice->IsRolling());

  for (const Engine::KeyCode key : {Engine::KeyCode::Space, Engine::KeyCode::Return}) {
    SCOPED_TRACE(static_cast<int>(key));
    dice->SetInputEnabled(true);
    EXPECT_TRUE(manager->IsActionMapActive(EInputActionMap::Ingame_RollDice));
    const int before = throws;
    press([key] { Engine::Input::InjectKey(key, true); }, [key] { Engine::Input::InjectKey(key, false); });
    EXPECT_TRUE(dice->IsRolling() || throws == before + 1);
    Settle();
    EXPECT_EQ(throws, before + 1);
    dice->SetInputEnabled(false);
    EXPECT_FALSE(manager->IsActionMapActive(EInputActionMap::Ingame_RollDice));
  }

  Engine::Gamepad* pad = InputManagerTesting::AddGamepad();
  manager->SetCurrentGamepad(pad);
  playerInput->SwitchCurrentControlScheme("Gamepad", {pad});
  dice->SetInputEnabled(true);
  const int before = throws;
  press([pad] { pad->SetButton(Engine::GamepadButton::South, true); },
        [pad] { pad->SetButton(Engine::GamepadButton::South, false); });
  EXPECT_TRUE(dice->IsRolling() || throws == before + 1);
  Settle();
  EXPECT_EQ(throws, before + 1);
}

}  // namespace
