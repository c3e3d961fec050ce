// The request strip of an accusation by this device drawn offscreen after
// the reveal, compared with its stored picture: three cards along the
// curve, the suspect and the room marked right, the weapon wrong. Rebuild
// the picture after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasDrawer.h"
#include "engine/ui/core/CanvasUpdateRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/SpriteAtlas.h"
#include "game/feedback/FeedbackController.h"
#include "support/GoldenImage.h"
#include "views/support/UIRenderTest.h"
#include "tests/views/match/interaction/InteractionMatchFixture.h"
#include "views/match/interaction/RequestView.h"

namespace {

using namespace Vesko;
using DataStore::ECardCategory;

// Plays an accusation and its three reveals on a request view, then captures the frame and
// compares it with the stored picture. Each step is played to its end before the next one is asked
// for, so the capture shows the markers at rest and not in mid-growth. The shared tween and UI
// state is cleared around the test, since it lives outside the fixture. Where no pixels can be
// read, the steps and the marker count are still checked and only the comparison is skipped.
class RequestStripGoldenTest : public InteractionTesting::InteractionMatchTestOn<Testing::RenderTest> {
protected:
  void SetUp() override {
    InteractionMatchTestOn::SetUp();
    Engine::Tween::Glidex::ResetForTests();
    Reset();
  }
  void TearDown() override {
    // SetUp in reverse: the fixture is taken down first, then the UI state is cleared and the
    // tweens last.
    InteractionMatchTestOn::TearDown();
    Reset();
    Engine::Tween::Glidex::ResetForTests();
  }
  static void Reset() {
    Engine::UI::CanvasUpdateRegistry::ResetForTests();
    Engine::UI::CanvasDrawer::ResetForTests();
    Engine::UI::SpriteAtlasManager::ResetForTests();
  }
  void Play(Feedback::FeedbackPtr step) {
    ASSERT_NE(step, nullptr);
    Feedback::FeedbackController controller;
    controller.Add(std::move(step));
    // The limit of 120 frames turns a step that never ends into a failed assertion below instead
    // of a test that hangs.
    for (int i = 0; i < 120; ++i) {
      Frame();
      controller.OnUpdate();
      if (controller.IsFinished()) break;
    }
    ASSERT_TRUE(controller.IsFinished());
  }
};

TEST_F(RequestStripGoldenTest, AccusationRevealedWithMarkers) {
  constexpr int kWidth = 800, kHeight = 480;
  StartGraphics(Engine::RendererBackend::Auto, kWidth, kHeight);
  Testing::MainCamera(Engine::Color(0.07f, 0.08f, 0.11f, 1.0f));
  Engine::SceneObject* canvas = Testing::ScreenCanvas();
  root->transform()->SetParent(canvas->transform(), false);

  InteractionTesting::RequestTree tree = InteractionTesting::BuildRequestView(root);
  tree.view->Init(match.context);
  Play(tree.view->_OnShowRequest("ada", View::EInteractionType::Accusation, Set({suspectCard, weaponCard, roomCard})));
  Play(tree.view->OnSolutionCardRevealed(ECardCategory::Suspect, true));
  Play(tree.view->OnSolutionCardRevealed(ECardCategory::Weapon, false));
  Play(tree.view->OnSolutionCardRevealed(ECardCategory::Room, true));
  ASSERT_EQ(tree.view->AccusationMarkers().size(), 3u);
  // Play ends on an update with no frame after it, so these frames draw what the last update
  // changed before the capture.
  Frame();
  Frame();

  if (!HasPixels()) {
    tree.view->Cleanup();
    VESKO_GOLDEN_SKIP(noPixelsReason());
  }
  const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const Testing::GoldenResult result =
      Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, "request_strip_markers.png"));
  // An EXPECT and not an ASSERT, so that a picture that differs still lets the view be cleaned up
  // below.
  EXPECT_TRUE(result.ok) << result.message;
  tree.view->Cleanup();
}

}  // namespace
