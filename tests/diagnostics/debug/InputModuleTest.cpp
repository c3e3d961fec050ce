// The debug input module: navigation repeats and click counts as the
// standard module gives them, also without window focus, and the remote
// provider's single press at a screen position, whose release lasts one
// frame.

#include "diagnostics/debug/remote/InputModule.h"

#include <gtest/gtest.h>

#include "diagnostics/debug/remote/WebSocketInput.h"
#include "engine/scene/Object.h"
#include "support/TestSupport.h"
#include "tests/engine/ui/events/EventTestSupport.h"

namespace {

using Engine::Rect;
using Engine::SceneObject;
using Engine::Vector2;
using Qzt::Debugging::Remote::InputModule;
using Qzt::Debugging::Remote::WebSocketInput;
using UITesting::EventRecorder;
using UITesting::Join;

class InputModuleTest : public UITesting::EventTest {
protected:
  void SetUp() override {
    EventTest::SetUp();
    Engine::Object::DestroyImmediate(module);
    module = nullptr;
    remoteModule = eventSystem->sceneObject()->AddComponent<InputModule>();
    remoteModule->SetInputOverride(input);
    remoteModule->SetForceModuleActive(true);
    canvas = SceneObject::Create("Canvas");
    raycaster = canvas->AddComponent<UITesting::RectRaycaster>();
    Frame();
  }
  EventRecorder* Make(const std::string& name, Rect rect) {
    SceneObject* o = SceneObject::Create(name, canvas);
    auto* r = o->AddComponent<EventRecorder>();
    r->label = name;
    r->log = &log;
    raycaster->Add(o, rect, 0);
    return r;
  }
  int Moves(const std::string& label) const {
    int n = 0;
    for (const auto& l : log) n += l == label + ":Move" ? 1 : 0;
    return n;
  }
  InputModule* remoteModule = nullptr;
  SceneObject* canvas = nullptr;
  UITesting::RectRaycaster* raycaster = nullptr;
  std::vector<std::string> log;
};

TEST_F(InputModuleTest, AHeldDirectionMovesAtOnceThenAfterTheDelayThenAtTheRateAndAReversalAtTheRate) {
  EventRecorder* a = Make("A", Rect(0, 0, 10, 10));
  eventSystem->SetSelectedGameObject(a->sceneObject());
  Frame();
  input->axes["Horizontal"] = 1.0f;
  std::vector<int> perFrame;
  int moves = 0;
  for (int i = 0; i < 8; ++i) {
    Frame(0.1f);
    perFrame.push_back(Moves("A") - moves);
    moves = Moves("A");
  }
  EXPECT_EQ(perFrame, (std::vector<int>{1, 0, 0, 0, 0, 1, 1, 1}));
  input->axes["Horizontal"] = -1.0f;
  Frame(0.05f);
  EXPECT_EQ(Moves("A"), moves) << "a reversal still waits 0.1 s";
  Frame(0.05f);
  EXPECT_EQ(Moves("A"), moves + 1);
  EXPECT_EQ(a->lastMove, Engine::UI::MoveDirection::Left);
  Frame(0.1f);
  EXPECT_EQ(Moves("A"), moves + 1) << "the repeat count started over: the next waits the delay";

  input->axes["Horizontal"] = 0.0f;
  Frame(0.5f);
  moves = Moves("A");
  input->axes["Horizontal"] = 0.3f;
  input->buttonsDown["Horizontal"] = true;
  Frame(0.1f);
  EXPECT_EQ(Moves("A"), moves + 1) << "an axis whose button went down this frame is a full step";
  EXPECT_EQ(a->lastMove, Engine::UI::MoveDirection::Right);
  Frame(0.5f);
  EXPECT_EQ(Moves("A"), moves + 1) << "0.3 held without its button is inside the dead zone";
}

TEST_F(InputModuleTest, TwoTapsWithinTheMultiClickTimeCountTwo) {
  EventRecorder* a = Make("A", Rect(0, 0, 50, 50));
  input->mouse = Vector2(10, 10);
  Frame(0.5f);
  input->Press();
  Frame(0.05f);
  input->Release();
  Frame(0.05f);
  EXPECT_EQ(a->lastClickCount, 1);
  input->Press();
  Frame(0.05f);
  input->Release();
  Frame(0.05f);
  EXPECT_EQ(a->lastClickCount, 2);
  Frame(0.5f);
  input->Press();
  Frame(0.05f);
  input->Release();
  Frame(0.05f);
  EXPECT_EQ(a->lastClickCount, 1);
}

TEST_F(InputModuleTest, TheRemotePressClicksTheObjectThereAndItsReleaseLastsOneFrame) {
  EventRecorder* b = Make("B", Rect(80, 180, 50, 50));
  Make("Elsewhere", Rect(300, 0, 50, 50));
  auto remote = std::make_shared<WebSocketInput>();
  remoteModule->SetInputOverride(remote);
  Frame();
  log.clear();
  Testing::LogCapture capture;
  remote->SetInput(Vector2(100, 200));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "SETTING INPUT TO (100.0, 200.0)"));
  EXPECT_EQ(remote->touchCount(), 1);
  EXPECT_TRUE(remote->GetMouseButton(0));
  EXPECT_FALSE(remote->GetMouseButton(1));
  Frame();
  EXPECT_EQ(Join(log), "B:Enter B:Down B:InitDrag");
  log.clear();
  remote->Release();
  EXPECT_TRUE(remote->GetMouseButtonUp(0));
  EXPECT_EQ(remote->GetTouch(0).phase, Engine::UI::TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Join(log), "B:Up B:Click B:Exit");
  EXPECT_EQ(b->lastClickCount, 1);
  log.clear();
  EXPECT_FALSE(remote->IsReleased()) << "the next frame reports no release";
  EXPECT_FALSE(remote->GetMouseButtonUp(0));
  EXPECT_EQ(remote->touchCount(), 0);
  Frame();
  EXPECT_EQ(Join(log).find("Up"), std::string::npos) << Join(log);
  EXPECT_EQ(Join(log).find("Click"), std::string::npos) << "no second click from a stale release";

  remote->Release();
  remote->SetInput(Vector2(100, 200));
  EXPECT_TRUE(remote->GetMouseButtonDown(0));
  EXPECT_FALSE(remote->GetMouseButtonUp(0)) << "a new press is not a release too";
  EXPECT_EQ(remote->GetTouch(0).phase, Engine::UI::TouchPhase::Began);
}

TEST(InputModuleKindTest, TheModuleReportsTheMouseAndNeverSelectsOnItsOwn) {
  InputModule module;
  EXPECT_EQ(module.inputMode(), InputModule::InputMode::Mouse);
  EXPECT_FALSE(module.ForceAutoSelect());
  EXPECT_TRUE(module.ShouldIgnoreEventsOnNoFocus());
  EXPECT_EQ(module.horizontalAxis(), "Horizontal");
  EXPECT_EQ(module.verticalAxis(), "Vertical");
  EXPECT_FLOAT_EQ(module.repeatDelay(), 0.5f);
  EXPECT_FLOAT_EQ(module.inputActionsPerSecond(), 10.0f);
}

}  // namespace
