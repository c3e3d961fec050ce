// The gamepad's board cursor driven by a scripted stick: speed, bounds,
// the repeat timer, visibility by owner and scheme, submit, and the snaps
// the board view asks for.

#include "views/board/VeskoVirtualCursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/content/Board.h"
#include "tests/ui/input/InputManagerTestSupport.h"
#include "ui/utils/UICanvasUtils.h"
#include "app/services/VirtualCursorBounds.h"
#include "views/base/UIRootView.h"

namespace {

using namespace InputManagerTesting;
using Vesko::GameBoard;
using Vesko::UI::Input::EControlScheme;
using Vesko::UI::Input::EInputActionMap;
using Vesko::View::VeskoVirtualCursor;

constexpr float kFrame = 1.0f / 60.0f;

class VeskoVirtualCursorTest : public InputManagerTest {
protected:
  void SetUp() override {
    InputManagerTest::SetUp();
    // The canvas here has no scaler: canvas units are screen pixels.
    savedScale = Vesko::Utils::UICanvasUtils::ScaleFactor();
    Vesko::Utils::UICanvasUtils::SetScaleFactor(1.0f);
    CreateManager();
    VeskoInputManager::Instance() = manager;
    manager->EnableActionMap(EInputActionMap::Ingame_Move);

    Engine::SceneObject* root = Engine::SceneObject::Create("UIRoot");
    root->AddComponent<Engine::UI::RectTransform>();
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Vesko::View::UIRootView>();
    cursor = Engine::SceneObject::Create("Cursor", root)->AddComponent<Engine::UI::RectTransform>();
    image = cursor->sceneObject()->AddComponent<Engine::UI::Image>();
    highlight = Engine::SceneObject::Create("Highlight", root)->AddComponent<Engine::UI::RectTransform>();
    hints = Engine::SceneObject::Create("Hints", root);

    camera = Engine::SceneObject::Create("BoardCamera")->AddComponent<Engine::Camera>();
    camera->transform()->SetPosition({0, 0, -10});

    virtualCursor = Engine::SceneObject::Create("VirtualCursor")->AddComponent<VeskoVirtualCursor>();
    virtualCursor->SetCursor(cursor);
    virtualCursor->SetHighlight(highlight);
    virtualCursor->SetIndicatorsParent(hints);
    virtualCursor->CursorMoveEvent.Add([this](Engine::Vector2 p) { moves.push_back(p); });
    virtualCursor->CursorSubmitEvent.Add([this](Engine::Vector2 p) { submits.push_back(p); });
    pad = AddGamepad();
  }

  void TearDown() override {
    Vesko::Utils::UICanvasUtils::SetScaleFactor(savedScale);
    InputManagerTest::TearDown();
  }

  void InitWith(const Engine::Rect& bounds) {
    Engine::UI::Canvas::ForceUpdateCanvases();  // the root canvas takes the screen, as before a frame is drawn
    virtualCursor->Init(camera, nullptr, bounds);
  }
  void UsePad() { manager->SetCurrentGamepad(pad); }
  void Stick(float x, float y) {
    pad->SetAxis(Engine::GamepadAxis::LeftStickX, x);
    pad->SetAxis(Engine::GamepadAxis::LeftStickY, y);
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::FrameLoop::Step(kFrame);
  }
  Engine::Vector2 At() const { return cursor->anchoredPosition(); }
  bool Visible() const { return cursor->sceneObject()->activeSelf(); }

  Engine::UI::RectTransform* cursor = nullptr;
  Engine::UI::Image* image = nullptr;
  Engine::UI::RectTransform* highlight = nullptr;
  Engine::SceneObject* hints = nullptr;
  Engine::Camera* camera = nullptr;
  VeskoVirtualCursor* virtualCursor = nullptr;
  Engine::Gamepad* pad = nullptr;
  std::vector<Engine::Vector2> moves;
  std::vector<Engine::Vector2> submits;
  float savedScale = 1.0f;
};

// 100 canvas units per second per unit of stick, stopped at the bounds'
// edges; each moving frame reports the screen position.
TEST_F(VeskoVirtualCursorTest, TheStickMovesItAtItsSpeedWithinTheBounds) {
  cursor->SetAnchoredPosition({400, 400});
  InitWith(Engine::Rect(-100, -60, 300, 100));  // centre (50, -10)
  EXPECT_EQ(At(), Engine::Vector2(50, -10));
  UsePad();
  virtualCursor->SetEnabled(true);

  Stick(1, 0);
  Frames(30);  // half a second
  EXPECT_NEAR(At().x, 100.0f, 1e-3f);
  EXPECT_NEAR(At().y, -10.0f, 1e-3f);
  EXPECT_NEAR(virtualCursor->CursorFrameInput().x, kFrame, 1e-6f);
  ASSERT_EQ(moves.size(), 30u);
  EXPECT_NEAR(moves.back().x, 960.0f + 100.0f, 1e-3f);
  EXPECT_NEAR(moves.back().y, 540.0f - 10.0f, 1e-3f);

  Frames(120);
  EXPECT_EQ(At(), Engine::Vector2(200, -10));  // the right edge
  Stick(-1, -1);  // beyond the dead zone's end: full deflection on each axis
  Frames(600);
  EXPECT_EQ(At(), Engine::Vector2(-100, -60));

  // Released: no movement, no event.
  Stick(0, 0);
  moves.clear();
  Frames(5);
  EXPECT_TRUE(moves.empty());
  EXPECT_TRUE(virtualCursor->CursorReset());

  // Canvas units count the shared UI scale in screen pixels.
  Vesko::Utils::UICanvasUtils::SetScaleFactor(2.0f);
  EXPECT_EQ(virtualCursor->_GetCursorScreenPosition(), Engine::Vector2(960 - 200, 540 - 120));
}

TEST_F(VeskoVirtualCursorTest, AllZeroBoundsNeitherCentreNorClamp) {
  cursor->SetAnchoredPosition({300, 200});
  InitWith(Engine::Rect());
  EXPECT_EQ(At(), Engine::Vector2(300, 200));
  UsePad();
  virtualCursor->SetEnabled(true);
  Stick(0, 1);
  Frames(600);  // ten seconds
  EXPECT_NEAR(At().y, 200.0f + 1000.0f, 0.05f);
}

// The bounds component's rectangle (the screen in canvas units) while it
// lasts; it removes itself on its first frame and the cursor keeps it.
TEST_F(VeskoVirtualCursorTest, TheBoundsComponentGivesTheBoundsWhileItLasts) {
  cursor->SetAnchoredPosition({400, 400});
  auto* bounds = Engine::SceneObject::Create("Bounds")->AddComponent<Vesko::VirtualCursorBounds>();
  virtualCursor->Init(camera, bounds, Engine::Rect(0, 0, 10, 10));
  EXPECT_EQ(virtualCursor->CursorBounds(), Engine::Rect(-960, -540, 1920, 1080));
  EXPECT_EQ(At(), Engine::Vector2(0, 0));
  UsePad();
  virtualCursor->SetEnabled(true);
  Stick(1, 1);
  const Engine::Ref<Vesko::VirtualCursorBounds> alive(bounds);
  Frames(1200);
  EXPECT_FALSE(alive);
  EXPECT_EQ(virtualCursor->CursorBounds(), Engine::Rect(-960, -540, 1920, 1080));
  EXPECT_EQ(At(), Engine::Vector2(960, 540));
}

// Held for half a second the stick repeats at the first check after 0.2 s
// and once more after another 0.2 s; a new push starts the count again.
TEST_F(VeskoVirtualCursorTest, TheRepeatTimerStepsWhileTheStickIsHeld) {
  InitWith(Engine::Rect());
  UsePad();
  virtualCursor->SetEnabled(true);
  // The board view's use: one step at the push, then one per true check.
  std::vector<int> steps;
  int frame = 0;
  virtualCursor->CursorMoveEvent.Add([&](Engine::Vector2) {
    ++frame;
    if (virtualCursor->CursorReset() || virtualCursor->ContinousMovementCheck()) steps.push_back(frame);
  });
  Stick(1, 0);
  Frames(30);
  EXPECT_EQ(steps, (std::vector<int>{1, 14, 27}));

  Stick(0, 0);
  Frames(1);
  EXPECT_TRUE(virtualCursor->CursorReset());
  EXPECT_FALSE(virtualCursor->ContinousMovementCheck());
  steps.clear();
  frame = 0;
  Stick(0, -1);
  Frames(14);
  EXPECT_EQ(steps, (std::vector<int>{1, 14}));
}

// Shown and moving only while enabled by its owner under the Gamepad scheme.
TEST_F(VeskoVirtualCursorTest, ItShowsAndActsOnlyWhileEnabledUnderGamepad) {
  InitWith(Engine::Rect());
  virtualCursor->SetEnabled(true);  // on the keyboard
  EXPECT_FALSE(Visible());
  EXPECT_FALSE(highlight->sceneObject()->activeSelf());
  EXPECT_FALSE(hints->activeSelf());

  UsePad();
  EXPECT_TRUE(Visible());
  EXPECT_TRUE(highlight->sceneObject()->activeSelf());  // no room under it
  EXPECT_TRUE(hints->activeSelf());

  pad->SetButton(Engine::GamepadButton::South, true);  // Ingame_CursorSubmit
  Frames(1);
  pad->SetButton(Engine::GamepadButton::South, false);
  Frames(1);
  ASSERT_EQ(submits.size(), 1u);
  EXPECT_EQ(submits[0], Engine::Vector2(960, 540));

  virtualCursor->SetEnabled(false);
  EXPECT_FALSE(Visible());
  EXPECT_FALSE(hints->activeSelf());
  pad->SetButton(Engine::GamepadButton::South, true);
  Stick(1, 0);
  Frames(2);
  EXPECT_EQ(submits.size(), 1u);
  EXPECT_TRUE(moves.empty());

  virtualCursor->SetEnabled(true);
  Engine::Input::InjectKey(Engine::KeyCode::F, true);  // a key of no board action
  Frames(1);
  ASSERT_EQ(manager->CurrentControlSchemeValue(), EControlScheme::KeyboardMouse);
  EXPECT_FALSE(Visible());
}

// Under keyboard and mouse the arrows and WASD bring the cursor out and move
// it; Return submits; a mouse move or click puts it away, and a hidden
// cursor submits nothing.
TEST_F(VeskoVirtualCursorTest, TheKeysBringItOutAndTheMousePutsItAway) {
  InitWith(Engine::Rect());
  cursor->SetAnchoredPosition({0, 0});
  Engine::Input::InjectKey(Engine::KeyCode::F, true);  // the keyboard's scheme
  Frames(1);
  Engine::Input::InjectKey(Engine::KeyCode::F, false);
  ASSERT_EQ(manager->CurrentControlSchemeValue(), EControlScheme::KeyboardMouse);
  virtualCursor->SetEnabled(true);
  EXPECT_FALSE(Visible());

  struct Case {
    Engine::KeyCode key;
    Engine::Vector2 direction;
  };
  for (const Case& c : {Case{Engine::KeyCode::RightArrow, {1, 0}}, Case{Engine::KeyCode::W, {0, 1}},
                        Case{Engine::KeyCode::A, {-1, 0}}, Case{Engine::KeyCode::DownArrow, {0, -1}}}) {
    SCOPED_TRACE(static_cast<int>(c.key));
    const Engine::Vector2 before = At();
    moves.clear();
    Engine::Input::InjectKey(c.key, true);
    Frames(6);
    Engine::Input::InjectKey(c.key, false);
    Frames(1);
    EXPECT_TRUE(Visible());
    ASSERT_EQ(moves.size(), 6u);
    EXPECT_NEAR(At().x - before.x, c.direction.x * 10.0f, 1e-3f);
    EXPECT_NEAR(At().y - before.y, c.direction.y * 10.0f, 1e-3f);
  }

  Engine::Input::InjectKey(Engine::KeyCode::Return, true);
  Frames(1);
  Engine::Input::InjectKey(Engine::KeyCode::Return, false);
  Frames(1);
  EXPECT_EQ(submits.size(), 1u);

  Engine::Input::InjectMousePosition({300, 300});
  Frames(1);
  EXPECT_FALSE(Visible());
  Engine::Input::InjectKey(Engine::KeyCode::Return, true);
  Frames(1);
  Engine::Input::InjectKey(Engine::KeyCode::Return, false);
  Frames(1);
  EXPECT_EQ(submits.size(), 1u);
}

// The board view's answers: a lit square snaps the cursor onto it under the
// highlight; a room leaves it where it is; leaving a room puts it back on
// the board.
TEST_F(VeskoVirtualCursorTest, ItSnapsToLitSquaresStaysInRoomsAndComesBackOut) {
  InitWith(Engine::Rect());
  UsePad();
  virtualCursor->SetEnabled(true);
  const Vesko::DataStore::Board::Area area;
  const GameBoard::Location room("Kitchen", area, "classic_kitchen", 0);
  auto screenOf = [this](const Engine::Vector3& world) { return Engine::Vector2(camera->WorldToScreenPoint(world)); };
  auto expectNear = [](Engine::Vector2 a, Engine::Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
  };

  const Engine::Vector3 lit(2, 1, 0);
  virtualCursor->OnMoveUpdateCursor(true, nullptr, lit, nullptr);
  expectNear(virtualCursor->_GetCursorScreenPosition(), screenOf(lit));
  EXPECT_TRUE(highlight->sceneObject()->activeSelf());
  EXPECT_EQ(highlight->anchoredPosition(), At());
  EXPECT_FALSE(image->enabled());  // the highlight stands for the cursor

  // The stick hides the highlight.
  Stick(1, 0);
  Frames(1);
  Stick(0, 0);
  EXPECT_FALSE(highlight->sceneObject()->activeSelf());

  // Into a room: the cursor stays.
  const Engine::Vector2 before = At();
  virtualCursor->OnMoveUpdateCursor(false, nullptr, Engine::Vector3(-3, 0, 0), &room);
  EXPECT_EQ(At(), before);
  EXPECT_EQ(virtualCursor->CurrentLocation(), &room);
  EXPECT_FALSE(highlight->sceneObject()->activeSelf());
  EXPECT_TRUE(image->enabled());

  // Out of the room: back onto the board position given.
  const Engine::Vector3 corridor(-1, -2, 0);
  virtualCursor->OnMoveUpdateCursor(false, nullptr, corridor, nullptr);
  expectNear(virtualCursor->_GetCursorScreenPosition(), screenOf(corridor));
  EXPECT_EQ(virtualCursor->CurrentLocation(), nullptr);

  // A plain square with nothing before: the cursor stays.
  const Engine::Vector2 stayed = At();
  virtualCursor->OnMoveUpdateCursor(false, nullptr, Engine::Vector3(4, 4, 0), nullptr);
  EXPECT_EQ(At(), stayed);
}

}  // namespace
