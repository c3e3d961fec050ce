// The camera steps: each finishes in the frame it starts and acts in its
// start or end on the rig (cameras on and off, targets, positions, parents)
// or on a base camera's overlay stack; unknown and vanished cameras change
// nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/GameContext.h"
#include "presentation/StepsTestSupport.h"
#include "views/steps/BoardSceneFakes.h"
#include "views/steps/camera/FeedbackCameraAddOverlayToBase.h"
#include "views/steps/camera/FeedbackCameraTargetSteps.h"
#include "views/steps/camera/FeedbackDeactivateActiveCamera.h"
#include "views/steps/camera/FeedbackSetVirtualCameraParent.h"
#include "views/steps/camera/FeedbackSetVirtualCameraState.h"
#include "support/TestSupport.h"

namespace {

using namespace Vesko::Feedback;
using BoardSceneFakes::FakeCameraOverMind;
using Engine::SceneObject;
using Strings = std::vector<std::string>;

class CameraSteps : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    rig = SceneObject::Create("Rig")->AddComponent<FakeCameraOverMind>();
    rig->AddCamera("Overview");
    rig->AddCamera("KitchenTopView");
  }

  // Plays the steps in one controller update; true when all were done in it.
  bool PlayInOneFrame(std::vector<FeedbackPtr> steps) {
    FeedbackController controller;
    for (auto& step : steps) controller.Add(step);
    Frame();
    controller.OnUpdate();
    return controller.IsFinished();
  }

  Vesko::Logic::GameContext context;
  FakeCameraOverMind* rig = nullptr;
};

TEST_F(CameraSteps, StateStepsSwitchCamerasOnAndOffAndNameTheActiveOne) {
  rig->Activate("Overview");
  ASSERT_TRUE(PlayInOneFrame({
      std::make_shared<FeedbackDeactivateActiveCamera>(context, rig),
      std::make_shared<FeedbackSetVirtualCameraState>(context, rig, std::string("KitchenTopView"), true, true),
  }));
  EXPECT_FALSE(rig->IsActive("Overview"));
  EXPECT_TRUE(rig->IsActive("KitchenTopView"));
  EXPECT_EQ(*rig->log, Strings{"active KitchenTopView"});

  // By object; switched off the rig is not told.
  rig->log->clear();
  ASSERT_TRUE(PlayInOneFrame({std::make_shared<FeedbackSetVirtualCameraState>(
      context, rig, rig->GetCameraByName("KitchenTopView"), false, false)}));
  EXPECT_FALSE(rig->IsActive("KitchenTopView"));
  EXPECT_TRUE(rig->log->empty());
}

TEST_F(CameraSteps, UnknownOrMissingCamerasChangeNothing) {
  Testing::LogCapture capture;
  // No object and no name, switched off: nothing at all.
  ASSERT_TRUE(PlayInOneFrame({std::make_shared<FeedbackSetVirtualCameraState>(
      context, rig, static_cast<SceneObject*>(nullptr), false, true)}));
  EXPECT_TRUE(rig->log->empty());
  EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 0);

  // A name the rig lacks, switched on: the rig logs it, the step warns and
  // leaves the active camera alone.
  rig->Activate("Overview");
  ASSERT_TRUE(PlayInOneFrame({std::make_shared<FeedbackSetVirtualCameraState>(context, rig, std::string("Cellar"),
                                                                               true, true)}));
  EXPECT_EQ(*rig->log, Strings{"missing Cellar"});
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "No camera to activate: \"Cellar\""));
  EXPECT_TRUE(rig->IsActive("Overview"));

  // Built while no camera was active: its child switches nothing off.
  rig->Reset();
  rig->log->clear();
  auto deactivate = std::make_shared<FeedbackDeactivateActiveCamera>(context, rig);
  rig->Activate("KitchenTopView");
  ASSERT_TRUE(PlayInOneFrame({deactivate}));
  EXPECT_TRUE(rig->IsActive("KitchenTopView"));

  // A camera object destroyed after the step was built.
  SceneObject* overview = rig->GetCameraByName("Overview");
  auto stale = std::make_shared<FeedbackSetVirtualCameraState>(context, rig, overview, true, true);
  Engine::Object::DestroyImmediate(overview);
  ASSERT_TRUE(PlayInOneFrame({stale}));
  EXPECT_TRUE(rig->IsActive("KitchenTopView"));
}

TEST_F(CameraSteps, SettingsGoToTheRigInTheEnd) {
  SceneObject* token = SceneObject::Create("Token");
  auto follow = std::make_shared<FeedbackSetCameraFollowTarget>(context, rig, "Overview", token->transform());
  follow->OnStart();
  EXPECT_TRUE(follow->IsFinished());
  EXPECT_TRUE(rig->log->empty());  // not before its end
  follow->OnEnd();
  ASSERT_TRUE(PlayInOneFrame({
      std::make_shared<FeedbackSetCameraLookAt>(context, rig, "Overview", token->transform()),
      std::make_shared<FeedbackSetCameraPosition>(context, rig, "Overview", Engine::Vector3(1, 2, 3), true),
      std::make_shared<FeedbackRotateCameraAtTarget>(context, rig, "Overview", token->transform()),
      std::make_shared<FeedbackSetCameraRotation>(context, rig, "Overview", Engine::Quaternion(0, 0, 1, 0)),
      std::make_shared<FeedbackChangeCameraFollowTargetParent>(context, rig, token->transform()),
      std::make_shared<FeedbackDeactivateActiveCameras>(context, rig),
  }));
  EXPECT_EQ(*rig->log, (Strings{"follow Overview Token", "look at Overview Token", "position Overview 1,2,3",
                                "turn Overview Token", "rotation Overview 0,0,1,0", "follow point under Token",
                                "reset"}));

  // The rig gone: nothing, and still finished at once.
  auto late = std::make_shared<FeedbackSetCameraLookAt>(context, rig, "Overview", token->transform());
  Engine::Object::DestroyImmediate(rig->sceneObject());
  EXPECT_TRUE(PlayInOneFrame({late}));
}

TEST_F(CameraSteps, AParentStepHangsTheCameraAtTheParentsOrigin) {
  SceneObject* container = SceneObject::Create("SuspectCloseUp");
  container->transform()->SetPosition(Engine::Vector3(5, 0, 2));
  SceneObject* camera = rig->GetCameraByName("Overview");
  camera->transform()->SetLocalPosition(Engine::Vector3(1, 1, 1));
  camera->transform()->SetLocalRotation(Engine::Quaternion(0, 1, 0, 0));
  ASSERT_TRUE(PlayInOneFrame(
      {std::make_shared<FeedbackSetVirtualCameraParent>(context, rig, "Overview", container->transform())}));
  EXPECT_EQ(camera->transform()->parent(), container->transform());
  EXPECT_EQ(camera->transform()->position(), Engine::Vector3(5, 0, 2));
  EXPECT_EQ(camera->transform()->localRotation(), Engine::Quaternion(1, 0, 0, 0));
  // A name the rig lacks: nothing moves.
  EXPECT_TRUE(PlayInOneFrame({std::make_shared<FeedbackSetVirtualCameraParent>(
      context, rig, "Cellar", static_cast<Engine::Transform*>(nullptr))}));
  EXPECT_EQ(camera->transform()->parent(), container->transform());
}

TEST_F(CameraSteps, OverlaysGoIntoTheStackOnce) {
  auto camera = [](const char* name) { return SceneObject::Create(name)->AddComponent<Engine::Camera>(); };
  Engine::Camera* base = camera("Main");
  Engine::Camera* ui = camera("UICamera");
  Engine::Camera* dice = camera("DiceCamera");
  base->cameraStack().Add(ui);
  auto order = [&] {
    std::string text;
    for (Engine::Camera* c : base->cameraStack().cameras()) text += (text.empty() ? "" : " ") + c->name();
    return text;
  };
  ASSERT_TRUE(PlayInOneFrame({
      std::make_shared<FeedbackCameraAddOverlayToBase>(base, dice, Vesko::ERenderOrder::RenderAfter, "Nobody"),
      std::make_shared<FeedbackCameraAddOverlayToBase>(base, dice, Vesko::ERenderOrder::RenderLast, ""),
  }));
  EXPECT_EQ(order(), "DiceCamera UICamera");  // after no camera: the front; the second add changes nothing
  base->cameraStack().Remove(dice);
  ASSERT_TRUE(PlayInOneFrame(
      {std::make_shared<FeedbackCameraAddOverlayToBase>(base, dice, Vesko::ERenderOrder::RenderBefore, "UICamera")}));
  EXPECT_EQ(order(), "DiceCamera UICamera");
  // A vanished overlay changes nothing.
  Engine::Camera* gone = camera("Gone");
  auto late = std::make_shared<FeedbackCameraAddOverlayToBase>(base, gone, Vesko::ERenderOrder::RenderLast, "");
  Engine::Object::DestroyImmediate(gone->sceneObject());
  ASSERT_TRUE(PlayInOneFrame({late}));
  EXPECT_EQ(order(), "DiceCamera UICamera");
}

}  // namespace
