// The arrest photograph: its size for the screen, and the shot through the
// rig's snapshot camera lensed like the arrest cutscene's camera, handed to
// the listeners and leaving the camera as it found it.

#include "views/board/reenactment/ArrestPhotographer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/RecordingTimeline.h"
#include "engine/scene/SceneObject.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "presentation/StepsTestSupport.h"
#include "views/steps/BoardSceneFakes.h"
#include "support/TestSupport.h"
#include "views/board/CutsceneView.h"

namespace {

using Vesko::View::ArrestPhotographer;

// The width must come from the unrounded height, which the two smallest cases pin down. A screen
// of 3 at 0.5 gives 1.5, so the height rounds to 2, while the width is 1.5 x 16 / 9 = 2.67,
// rounded to 3; taken from the rounded height it would be 3.56 and give 4. A screen of 1 likewise
// keeps a width of 1 (0.89) beside a height of 0.
TEST(ArrestPhotograph, IsAScaledSixteenByNineShareOfTheScreenHeightRoundedHalfToEven) {
  struct Case {
    int screenHeight;
    float scale;
    int width, height;
  };
  const Case cases[] = {{2160, 0.5f, 1920, 1080}, {1080, 0.5f, 960, 540}, {1440, 1.0f, 2560, 1440},
                        {1, 0.5f, 1, 0} /* 0.5 rounds to 0 */, {3, 0.5f, 3, 2} /* 1.5 rounds to 2 */};
  for (const Case& c : cases) {
    const auto [width, height] = ArrestPhotographer::PhotographSize(c.screenHeight, c.scale);
    EXPECT_EQ(width, c.width) << c.screenHeight << " x " << c.scale;
    EXPECT_EQ(height, c.height) << c.screenHeight << " x " << c.scale;
  }
}

// Hands out whatever rig the fixture has stored, without owning it; until then the answer is null.
class RigGameView : public BoardSceneFakes::FakeGameView {
public:
  Vesko::View::CameraOverMind* rig = nullptr;
  Vesko::View::CameraOverMind* GetCameraOverMind() override { return rig; }
};

// Builds the scene the photographer works in: a rig with a switched-off snapshot camera, and an
// arrest cutscene whose own camera supplies the lens. Init comes last, once the context carries
// both the registry and the game view.
class ArrestShot : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    auto* rig = Engine::SceneObject::Create("Rig")->AddComponent<BoardSceneFakes::FakeCameraOverMind>();
    Engine::SceneObject* snapshot = Engine::SceneObject::Create("SnapshotCamera", rig->sceneObject());
    camera = snapshot->AddComponent<Engine::Camera>();
    // Differs from the cutscene camera's 27 on purpose of the check: a shot that kept this lens
    // would show 60 afterwards.
    camera->SetFieldOfView(60.0f);
    // Starts switched off, so the test can see that the shot leaves it off again.
    snapshot->SetActive(false);
    gameView.rig = rig;

    Engine::SceneObject* arrest = Engine::SceneObject::Create("Arrest");
    auto* timeline = arrest->AddComponent<Engine::RecordingTimeline>();
    // The lens sits on a child of the timeline's object, and that object is switched off below, so
    // it has to be found on an inactive branch.
    Engine::SceneObject::Create("ArrestCamera", arrest)->AddComponent<Engine::VirtualCamera>()->fieldOfView = 27.0f;
    arrest->SetActive(false);
    Engine::SceneObject::Create("Cutscenes")
        ->AddComponent<Vesko::View::CutsceneView>()
        ->SetTimeline(Vesko::View::ECutscene::Arrest, timeline);

    context.SetEventDispatcher(&registry);
    context.SetGameView(&gameView);
    Engine::SceneObject* self = Engine::SceneObject::Create("Photographer");
    photographer = self->AddComponent<ArrestPhotographer>();
    // The photographer is inactive before Init, so its answer to the event cannot depend on its
    // object having been active beforehand.
    self->SetActive(false);
    photographer->Init(context);
  }
  void TearDown() override {
    // Runs while the registry and context members still exist. The cleanup test has already called
    // Cleanup by then, so a second call must do no harm.
    photographer->Cleanup();
    FrameTest::TearDown();
  }

  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context;
  RigGameView gameView;
  Engine::Camera* camera = nullptr;
  ArrestPhotographer* photographer = nullptr;
};

TEST_F(ArrestShot, TheTakePhotoEventRendersOnceWithTheArrestLensAndHandsThePictureOn) {
  // Init alone has made the picture's texture and attached it to the snapshot camera, before any
  // event arrives.
  ASSERT_NE(photographer->RenderTarget(), nullptr);
  EXPECT_EQ(photographer->RenderTarget()->depth(), 32);
  EXPECT_EQ(camera->targetTexture(), photographer->RenderTarget());

  std::shared_ptr<Engine::RenderTexture> received;
  // The event belongs to the class, not to this photographer, and the listener captures a local by
  // reference; it must be removed before the test ends.
  const auto listener = ArrestPhotographer::OnPhotographTaken().Add(
      [&](const Engine::TextureRef& picture) { received = picture.renderTexture(); });
  Testing::LogCapture logs;
  // Dispatching only collects the handlers' step; the picture is taken when the queue plays it.
  auto step = registry.ViewFeedbackDispatchers.TakePhotoDispatcher.Dispatch();
  Vesko::Feedback::FeedbackController queue;
  queue.Add(step);
  ASSERT_TRUE(PlayToEnd(queue));
  ArrestPhotographer::OnPhotographTaken().Remove(listener);

  // Listeners get the very texture the photographer holds, not a copy of it.
  EXPECT_EQ(received, photographer->RenderTarget());
  EXPECT_EQ(camera->renderCount(), 1);
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 27.0f);
  // The texture is detached after the shot, although it was attached when the test began.
  EXPECT_EQ(camera->targetTexture(), nullptr);
  EXPECT_FALSE(camera->sceneObject()->activeSelf());
  EXPECT_TRUE(photographer->sceneObject()->activeSelf());
  EXPECT_TRUE(logs.Contains("Taking the photograph"));
  EXPECT_TRUE(logs.Contains("1 delegates"));

  // Without listeners the shot says so.
  logs.Clear();
  // With the only listener removed above, a direct call reaches the branch that has nobody to hand
  // the picture to.
  photographer->TakeTheShot();
  EXPECT_TRUE(logs.Contains("No delegates"));
}

TEST_F(ArrestShot, CleanupLeavesTheEventAndLetsThePictureGo) {
  photographer->Cleanup();
  EXPECT_EQ(photographer->RenderTarget(), nullptr);
  EXPECT_EQ(camera->targetTexture(), nullptr);
  // An empty step means that no handler contributed anything, so the photographer no longer
  // listens. Dispatch still returns a step object, which is why it can be asked directly.
  EXPECT_TRUE(registry.ViewFeedbackDispatchers.TakePhotoDispatcher.Dispatch()->Empty());
}

}  // namespace
