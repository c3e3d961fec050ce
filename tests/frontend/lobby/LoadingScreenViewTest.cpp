// The themed loading screen's show and hide sequences, its Continue wait
// and the back key, played through the presentation queue frame by frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/lobby/LoadingScreenView.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/utils/ULocalization.h"
#include "support/TestSupport.h"
#include "tests/game/utils/UPlayersTestSupport.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "ui/controls/VeskoButton.h"

namespace {

using Vesko::LoadingScreenView;

// Plays the view's feedback steps through a real queue, with one queue update and one engine frame
// per step. Unloads are noted together with the overlay's opacity at that moment, which lets a
// test check their order against the fade and not just that they happened.
class LoadingScreenViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto data = std::make_shared<Vesko::Data::GameData>();
    data->ACTION_SetThemeId(std::string("Harrowmere"));
    context = std::make_unique<Vesko::Logic::GameContext>(data, UPlayersTesting::BuiltContent());
    // Reads the view when an unload happens, not now, so it can be installed before Make has
    // created one.
    menus.content->onUnloadAllWithTag = [this](const std::string& tag) {
      unloads.push_back(tag + " at overlay " + std::to_string(OverlayAlpha()));
    };
    Make(true);
  }
  // Builds the screen from the standard layout. Without Continue, the built button is switched off
  // and its part set to null before SetParts, so the view sees a screen that has no such button.
  void Make(bool withContinue) {
    root = Engine::SceneObject::Create("LoadingScreen");
    view = root->AddComponent<LoadingScreenView>();
    LoadingScreenView::Parts parts = LoadingScreenView::BuildLayout(root);
    if (!withContinue) {
      parts.continueButton->sceneObject()->SetActive(false);
      parts.continueButton = nullptr;
    }
    view->SetParts(parts);
  }
  float OverlayAlpha() const { return view->Overlay()->color().a; }
  bool Active() const { return root->activeSelf(); }
  // One frame of the engine and of the queue.
  void Frame(int count = 1) {
    // The queue goes first, so whatever a step starts in this update gets its engine frame in the
    // same pass.
    for (int i = 0; i < count; ++i) {
      queue.OnUpdate();
      MenuTesting::MenuTestSystem::Frames(1);
    }
  }
  void Play(std::shared_ptr<Vesko::Feedback::IFeedback> step, int frames) {
    ASSERT_NE(step, nullptr);
    queue.Add(std::move(step));
    Frame(frames);
  }
  // Holds the key for one frame and lets go in the next, so the input system sees both edges. Only
  // engine frames run here; the queue does not advance.
  void ReleaseEscape() {
    Engine::Input::InjectKey(Engine::KeyCode::Escape, true);
    MenuTesting::MenuTestSystem::Frames(1);
    Engine::Input::InjectKey(Engine::KeyCode::Escape, false);
    MenuTesting::MenuTestSystem::Frames(1);
  }

  MenuTesting::MenuTestSystem menus;
  Testing::LogCapture log;
  std::unique_ptr<Vesko::Logic::GameContext> context;
  Vesko::Feedback::FeedbackController queue;
  Engine::SceneObject* root = nullptr;
  LoadingScreenView* view = nullptr;
  std::vector<std::string> unloads;
};

TEST_F(LoadingScreenViewTest, ShowCoversAtOnceLoadsTheThemeInOneFrameAndFadesTheOverlayOut) {
  EXPECT_FALSE(Active()) << "made hidden";
  queue.Add(view->CreateToggleLoadingScreenFeedback(*context, true));
  Frame();
  EXPECT_TRUE(Active());
  EXPECT_FLOAT_EQ(OverlayAlpha(), 1.0f);
  Frame();
  EXPECT_TRUE(log.Contains("toggle loading screen: True"));
  EXPECT_EQ(view->DescriptionText(), Vesko::U::GetLocalization("Harrowmere/Loading/Description"));
  bool asked = false;
  // Looks for a matching request anywhere in the list, so other loads made while showing don't
  // matter.
  for (const auto& load : menus.content->loads)
    if (load.path == "Prefabs/UI/LoadingScreen/Harrowmere" && load.collection == "loading" && load.contextTag == "loading")
      asked = true;
  EXPECT_TRUE(asked) << "the theme's artwork from the loading collection";
  // Loading: the mark shows, Continue does not.
  EXPECT_TRUE(view->LoadingIcon()->activeSelf());
  EXPECT_FALSE(view->ContinueButton()->sceneObject()->activeSelf());
  Frame(40);
  EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f);
}

TEST_F(LoadingScreenViewTest, HideCoversTheScreenBeforeTheArtworkGoesAndUnloadsTheLoadingTag) {
  // The show has faded out after 42 frames in the test above, so 45 leave it finished before the
  // hide is queued.
  Play(view->CreateToggleLoadingScreenFeedback(*context, true), 45);
  // Drops anything noted while showing, so the count below belongs to the hide alone.
  unloads.clear();
  queue.Add(view->CreateToggleLoadingScreenFeedback(*context, false));
  Frame(40);
  EXPECT_FALSE(Active());
  ASSERT_EQ(unloads.size(), 1u);
  // An opacity of 1 at the moment of the unload shows that the overlay already hid the screen when
  // the artwork went.
  EXPECT_EQ(unloads[0], "loading at overlay 1.000000");
  EXPECT_EQ(view->Artwork(), nullptr);
  EXPECT_EQ(view->ThemeShown(), nullptr);
}

TEST_F(LoadingScreenViewTest, HidingWithoutArtworkStillUnloadsTheLoadingTag) {
  // Called directly, with no show before it and no queue, so there is no artwork to release. The
  // tag must be unloaded all the same; the check below ignores the overlay's opacity.
  view->FEEDBACK_SetLoadingScreen(false);
  ASSERT_EQ(unloads.size(), 1u);
  EXPECT_EQ(unloads[0].rfind("loading ", 0), 0u);
}

TEST_F(LoadingScreenViewTest, TheWaitShowsAPulsingContinueAndTheBackKeyPressesItOnlyWhileUsable) {
  Play(view->CreateToggleLoadingScreenFeedback(*context, true), 45);
  // While loading, Escape does nothing.
  ReleaseEscape();
  int continued = 0;
  view->ContinueEvent.Add([&continued] { ++continued; });
  EXPECT_EQ(continued, 0);

  // Kept in a variable as well as queued, so the test can ask later whether the wait has ended.
  auto wait = view->CreateWaitForLoadingContinuePressed();
  queue.Add(wait);
  Frame();
  EXPECT_TRUE(log.Contains("[VQA: LOADING DONE]"));
  EXPECT_TRUE(view->ContinueButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(view->LoadingIcon()->activeSelf());
  EXPECT_TRUE(view->IsPulsing());
  // Not interactable: the key does nothing.
  view->ContinueButton()->SetInteractable(false);
  ReleaseEscape();
  EXPECT_EQ(continued, 0);
  EXPECT_FALSE(wait->IsFinished());
  view->ContinueButton()->SetInteractable(true);
  ReleaseEscape();
  EXPECT_EQ(continued, 1);
  // No queue update has run since the key was released, so the press itself ends the wait, not a
  // later tick.
  EXPECT_TRUE(wait->IsFinished());
  // Back to the loading look: the pulse stops.
  view->FEEDBACK_SetLoadingInProgress(true);
  EXPECT_FALSE(view->IsPulsing());
  EXPECT_FALSE(view->ContinueButton()->sceneObject()->activeSelf());
}

TEST_F(LoadingScreenViewTest, AScreenWithoutContinueStillShowsAndHidesItsLoadingMark) {
  // SetUp has already built a screen with Continue. It is destroyed first, because Make overwrites
  // the pointers to it.
  Engine::Object::DestroyImmediate(root);
  Make(false);
  view->FEEDBACK_SetLoadingInProgress(true);
  EXPECT_TRUE(view->LoadingIcon()->activeSelf());
  // Ending the loading look is where Continue would normally appear; with a null button the mark
  // must still be hidden.
  view->FEEDBACK_SetLoadingInProgress(false);
  EXPECT_FALSE(view->LoadingIcon()->activeSelf());
}

}  // namespace
