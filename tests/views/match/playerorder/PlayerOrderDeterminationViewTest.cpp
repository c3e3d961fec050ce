// The first-player overlay: the draw's banner and revolver fading in and
// out around the spin, and the first player's presentation, which slides
// the portrait along the information banner's line and takes two
// transitions and the wait between them.

#include "views/match/playerorder/PlayerOrderDeterminationView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IPresentationServices.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/StartTurnFeedbackSettings.h"
#include "presentation/widgets/Banner.h"
#include "views/match/playerorder/LoadingRevolverIndicator.h"
#include "views/support/RecordingSounds.h"

namespace {

using namespace Vesko;
using Engine::SceneObject;
using Engine::UI::CanvasGroup;
using Engine::UI::RectTransform;
using Feedback::FeedbackController;
using View::PlayerOrderDeterminationView;

// Builds a small overlay of portrait, two banners and revolver under one root, hands the parts to
// the view and calls Init with a match context that carries the fixture's dispatcher registry. The
// tests then dispatch on that registry, receive a container of steps, and Play runs it through a
// controller of its own in 0.01 s frames while a callback samples alpha, width and position. Peaks
// gathered during the run show what was reached on the way, and the reads after it show what is
// left at the end. The animation settings and the recorder for sounds are installed globally, so
// TearDown removes both.
class PlayerOrderDeterminationViewTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    services = std::make_shared<Testing::RecordingSounds>();
    Feedback::IPresentationServices::Install(services);
    auto timing = std::make_shared<Feedback::Settings::StartTurnFeedbackSettings>();
    // Both y values here, 0 and 50, differ from the information banner's -80, so a view that took
    // the portrait's y from these settings would fail the y checks of the first-player test. The x
    // values run from -200 to 100.
    timing->StartAvatarPosition = {-200.0f, 0.0f};
    timing->EndAvatarPosition = {100.0f, 50.0f};
    timing->WaitDuration = 0.4f;
    timing->TransitionDuration = 0.3f;
    timing->InfoBannerStartWidth = 100.0f;
    timing->InfoBannerEndWidth = 300.0f;
    auto settings = std::make_shared<Feedback::Settings::FeedbackAnimationSettings>();
    settings->SetEntries({timing});
    Feedback::Settings::FeedbackAnimationSettings::Publish(settings);
    // The registry has to be on the context before Init, because the tests reach the view through
    // this registry's dispatchers.
    match.context.SetEventDispatcher(&registry);

    root = SceneObject::Create("Overlay");
    root->AddComponent<RectTransform>();
    SceneObject* avatarObject = SceneObject::Create("Avatar", root);
    avatarObject->AddComponent<RectTransform>();
    avatar = avatarObject->AddComponent<Engine::UI::Image>();
    info = MakeBanner("Info", -80.0f);
    choosing = MakeBanner("Choosing", 0.0f);
    SceneObject* drum = SceneObject::Create("Revolver", root);
    drum->AddComponent<RectTransform>();
    revolver = drum->AddComponent<View::LoadingRevolverIndicator>();
    // The group sits on the drum's own object and is also handed to the indicator, so reading
    // revolverGroup's alpha shows the drum's fade without asking the view.
    revolverGroup = drum->AddComponent<CanvasGroup>();
    revolver->SetCanvasGroup(revolverGroup);
    view = root->AddComponent<PlayerOrderDeterminationView>();
    // The parts go in before Init, which sets their alphas to zero, as the first test checks.
    view->SetParts({avatar, info, choosing, revolver});
    view->Init(match.context);
  }
  void TearDown() override {
    // Cleanup comes first, while the view and its parts still exist; destroying the root then
    // takes the whole overlay with it, since the parts were created beneath it.
    view->Cleanup();
    SceneObject::DestroyImmediate(root);
    // Settings and services outlive the fixture, so both are replaced by null here; otherwise the
    // next test in this process would start with these timings and this recorder.
    Feedback::Settings::FeedbackAnimationSettings::Publish(nullptr);
    Feedback::IPresentationServices::Install(nullptr);
    FrameTest::TearDown();
  }

  // Image, group and rect sit on the banner's object and the label on a child. The scene object
  // owns the returned banner, so the pointer is good until the root is destroyed.
  UI::Banner* MakeBanner(const char* name, float y) {
    SceneObject* object = SceneObject::Create(name, root);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetLocalPosition(Engine::Vector3(0.0f, y, 0.0f));
    auto* image = object->AddComponent<Engine::UI::Image>();
    SceneObject* labelObject = SceneObject::Create("Label", object);
    labelObject->AddComponent<RectTransform>();
    auto* label = labelObject->AddComponent<Engine::UI::TextLabel>();
    auto* group = object->AddComponent<CanvasGroup>();
    auto* banner = object->AddComponent<UI::Banner>();
    banner->SetParts(image, label, group, rect);
    return banner;
  }

  // Plays steps to their end in frames of 0.01 s, calling perFrame after
  // each; the frames it took.
  int Play(const Feedback::FeedbackPtr& steps, const std::function<void()>& perFrame = {}) {
    FeedbackController controller;
    controller.Add(steps);
    // The limit of 1000 frames is 10 s of played time. Steps still running then give -1, which
    // ExpectLasts rejects, as -0.01 s lies below its lower bound.
    for (int frame = 1; frame <= 1000; ++frame) {
      FrameTest::Frame(0.01f);
      // The controller updates after the frame has advanced and perFrame runs after both, so the
      // callback also sees the state of the finishing frame.
      controller.OnUpdate();
      if (perFrame) perFrame();
      if (controller.IsFinished()) return frame;
    }
    return -1;
  }

  // A step starts a frame or two after the one before it, so a presentation
  // of a few steps ends a few frames after its nominal length, never before.
  static void ExpectLasts(int frames, float seconds) {
    // The lower slack is half a frame and absorbs rounding, not an early end: for 1.0 s, 99 frames
    // fail and 100 pass, up to about 112.
    EXPECT_GE(frames * 0.01f, seconds - 0.005f);
    EXPECT_LE(frames * 0.01f, seconds + 0.12f);
  }

  std::shared_ptr<Testing::RecordingSounds> services;
  // Declared before match, so it is destroyed after it and outlives the context that points at it.
  Events::EventDispatcherRegistry registry;
  UPlayersTesting::Match match{{{"ada", Data::EPlayerType::Human, "Harrowmere_Vantreece", "Ada"},
                                {"bo", Data::EPlayerType::Human, "Harrowmere_Quell", "Bo"}},
                               "ada"};
  SceneObject* root = nullptr;
  Engine::UI::Image* avatar = nullptr;
  UI::Banner* info = nullptr;
  UI::Banner* choosing = nullptr;
  View::LoadingRevolverIndicator* revolver = nullptr;
  CanvasGroup* revolverGroup = nullptr;
  PlayerOrderDeterminationView* view = nullptr;
};

TEST_F(PlayerOrderDeterminationViewTest, InitClearsEveryPartAndTheViewStaysHidden) {
  EXPECT_FALSE(view->Visible());
  EXPECT_FLOAT_EQ(choosing->CanvasGroup()->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(info->CanvasGroup()->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(revolverGroup->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(avatar->color().a, 0.0f);
}

TEST_F(PlayerOrderDeterminationViewTest, TheDrawFadesInAroundTheSpinThenOutAndHides) {
  float peak = 0.0f;
  bool shownMeanwhile = false;
  const int frames = Play(registry.ViewFeedbackDispatchers.ShowFirstPlayerPickDispatcher.Dispatch(), [&] {
    // Takes the lower of the two alphas in a frame, so peak nears 1 only when banner and revolver
    // are opaque together; a banner at 1 with the drum still at 0 counts as 0.
    peak = std::max(peak, std::min(choosing->CanvasGroup()->alpha(), revolverGroup->alpha()));
    shownMeanwhile = shownMeanwhile || view->Visible();
  });
  EXPECT_TRUE(shownMeanwhile);
  EXPECT_NEAR(peak, 1.0f, 1e-4f);
  // The spin (1 s, 0.75 s and 0.15 s) outlasts the 0.35 s fade; then 0.15 s out.
  ExpectLasts(frames, 1.9f + 0.15f);
  EXPECT_FLOAT_EQ(choosing->CanvasGroup()->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(revolverGroup->alpha(), 0.0f);
  EXPECT_FALSE(view->Visible());
  // The whole list is compared, so a second play of the sound fails as surely as a missing one.
  EXPECT_EQ(services->sounds, (std::vector<std::string>{View::LoadingRevolverIndicator::kRevolverSound}));
}

TEST_F(PlayerOrderDeterminationViewTest, TheFirstPlayerTakesTwoTransitionsAndTheWait) {
  auto steps = registry.ViewFeedbackDispatchers.ShowStartGameViewDispatcher.Dispatch("bo");
  // Built at once: the portrait waits at the start x on the banner's line.
  EXPECT_FLOAT_EQ(avatar->transform()->localPosition().x, -200.0f);
  EXPECT_FLOAT_EQ(avatar->transform()->localPosition().y, -80.0f);
  EXPECT_FALSE(info->BannerRectTransform() == nullptr);
  // furthest starts below the portrait's start x of -200, so the first sample replaces it.
  float t = 0.0f, widest = 0.0f, brightest = 0.0f, furthest = -1000.0f;
  const int frames = Play(steps, [&] {
    t += 0.01f;
    widest = std::max(widest, info->BannerRectTransform()->sizeDelta().x);
    brightest = std::max(brightest, avatar->color().a);
    furthest = std::max(furthest, avatar->transform()->localPosition().x);
    EXPECT_FLOAT_EQ(avatar->transform()->localPosition().y, -80.0f) << t;
  });
  // 2 x 0.3 s + 0.4 s.
  ExpectLasts(frames, 1.0f);
  EXPECT_NEAR(widest, 300.0f, 1e-3f);
  EXPECT_NEAR(brightest, 1.0f, 1e-4f);
  EXPECT_NEAR(furthest, 100.0f, 1e-3f);
  // The maxima above prove that the far end was reached; these reads prove the way back, with the
  // portrait at -200 again and the banner narrowed from 300 to 100.
  EXPECT_NEAR(avatar->transform()->localPosition().x, -200.0f, 1e-3f) << "back at the start";
  EXPECT_NEAR(avatar->color().a, 0.0f, 1e-4f);
  EXPECT_NEAR(info->CanvasGroup()->alpha(), 0.0f, 1e-4f);
  EXPECT_NEAR(info->BannerRectTransform()->sizeDelta().x, 100.0f, 1e-3f);
  EXPECT_FALSE(view->Visible());
}

}  // namespace
