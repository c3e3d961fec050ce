// The darkened screen edges: which dispatch fades which image, edges that
// remember their state, the full vignette that fades every time, a fade's
// frames, and the subscriptions Cleanup removes.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/logic/GameContext.h"
#include "presentation/StepsTestSupport.h"
#include "views/match/VignetteEffectView.h"

namespace {

using Engine::SceneObject;
using Engine::UI::Image;
using Vesko::Feedback::FeedbackController;
using Vesko::View::VignetteEffectView;
using EEdge = VignetteEffectView::EEdge;

// Three images under one root, with the view on the root itself. The context is a bare one with
// only a registry, as the tests drive the view through dispatches and need no match.
class VignetteEffectViewTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    root = SceneObject::Create("Vignette");
    root->AddComponent<Engine::UI::RectTransform>();
    for (Image** image : {&top, &bottom, &full}) {
      SceneObject* object = SceneObject::Create("Edge", root);
      object->AddComponent<Engine::UI::RectTransform>();
      *image = object->AddComponent<Image>();
      // Inactive at the start, so that the Init test can tell that Init switched the images on.
      object->SetActive(false);
    }
    view = root->AddComponent<VignetteEffectView>();
    view->SetParts(top, bottom, full);
    context.SetEventDispatcher(&registry);
    view->Init(context);
  }
  void TearDown() override {
    view->Cleanup();
    SceneObject::DestroyImmediate(root);
    FrameTest::TearDown();
  }

  // Plays a dispatch's steps to their end; how many steps it held.
  int Play(std::shared_ptr<Vesko::Feedback::ParallelFeedback> steps) {
    const int count = steps ? steps->Count() : 0;
    FeedbackController controller;
    controller.Add(steps);
    // At most 40 frames of 0.05 s, two seconds in all. A fade that is still going by then shows in
    // the caller's alpha checks.
    for (int i = 0; i < 40; ++i) {
      Frame(0.05f);
      controller.OnUpdate();
      if (controller.IsFinished()) break;
    }
    return count;
  }

  // Outlives context, which points to it, by being declared first.
  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context;
  SceneObject* root = nullptr;
  Image *top = nullptr, *bottom = nullptr, *full = nullptr;
  VignetteEffectView* view = nullptr;
};

TEST_F(VignetteEffectViewTest, InitShowsTheViewAndClearsTheImages) {
  EXPECT_TRUE(view->Visible());
  for (Image* image : {top, bottom, full}) {
    EXPECT_TRUE(image->sceneObject()->activeSelf());
    // Alpha 0 with red left at 1: the image is active but invisible, and already carries the
    // default white it will fade in with.
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    EXPECT_FLOAT_EQ(image->color().r, 1.0f);
  }
  EXPECT_FALSE(view->EdgeState(EEdge::Top));
  EXPECT_FALSE(view->EdgeState(EEdge::Bottom));
}

TEST_F(VignetteEffectViewTest, EdgesAnswerTheirDispatchesOnceEachWay) {
  auto& views = registry.ViewFeedbackDispatchers;
  // One row of the sequence: the dispatch, how many steps it must yield, and the alphas once those
  // have played.
  struct Step {
    const char* what;
    std::function<std::shared_ptr<Vesko::Feedback::ParallelFeedback>()> dispatch;
    int steps;
    float topAlpha, bottomAlpha;
  };
  // The rows share one view and depend on their order: each starts from the edge states the
  // previous one left. Show strip yields 0 steps because slide in has already turned the top edge
  // on, and pick accusation yields 0 because pick suggestion has turned on the bottom one. Hiding
  // the ready prompt takes only the bottom edge back, from 1/1 to 1/0.
  const std::vector<Step> steps = {
      {"slide in", [&] { return views.SlideInPlayerOrderViewDispatcher.Dispatch(); }, 1, 1.0f, 0.0f},
      {"slide in again", [&] { return views.SlideInPlayerOrderViewDispatcher.Dispatch(); }, 0, 1.0f, 0.0f},
      {"show strip", [&] { return views.ShowPlayerOrderViewDispatcher.Dispatch(); }, 0, 1.0f, 0.0f},
      {"pick suggestion", [&] { return views.StartPickSuggestionViewDispatcher.Dispatch("ada"); }, 1, 1.0f, 1.0f},
      {"pick accusation", [&] { return views.StartPickAccusationViewDispatcher.Dispatch("ada"); }, 0, 1.0f, 1.0f},
      {"ready hidden", [&] { return views.HideConfirmReadyViewDispatcher.Dispatch(); }, 1, 1.0f, 0.0f},
      {"slide out", [&] { return views.SlideOutPlayerOrderViewDispatcher.Dispatch(); }, 1, 0.0f, 0.0f},
      {"hide strip", [&] { return views.HidePlayerOrderViewDispatcher.Dispatch(); }, 0, 0.0f, 0.0f},
      {"bottom by name", [&] { return views.SetVignetteEffect.Dispatch(EEdge::Bottom, true); }, 1, 0.0f, 1.0f},
      {"no edge", [&] { return views.SetVignetteEffect.Dispatch(EEdge::None, true); }, 0, 0.0f, 1.0f},
      {"unknown edge", [&] { return views.SetVignetteEffect.Dispatch(static_cast<EEdge>(7), true); }, 0, 0.0f, 1.0f},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    EXPECT_EQ(Play(s.dispatch()), s.steps);
    EXPECT_FLOAT_EQ(top->color().a, s.topAlpha);
    EXPECT_FLOAT_EQ(bottom->color().a, s.bottomAlpha);
    EXPECT_FLOAT_EQ(full->color().a, 0.0f);
  }
}

TEST_F(VignetteEffectViewTest, EdgeFadesOverPoint35sAndTheFullVignetteOverItsDuration) {
  // One queue each: a queue plays its steps one after the other.
  FeedbackController edgeQueue, fullQueue;
  // Both are queued before the first frame, so the two fades run side by side and one loop can
  // sample both.
  edgeQueue.Add(registry.ViewFeedbackDispatchers.SetVignetteEffect.Dispatch(EEdge::Top, true));
  fullQueue.Add(registry.ViewFeedbackDispatchers.SetFullVignetteEffect.Dispatch(true, 0.25f));
  // Frames of 0.05 s, linear: the edge in seven frames, the full one in five.
  std::vector<float> topTrace, fullTrace;
  for (int frame = 0; frame < 9; ++frame) {
    Frame(0.05f);
    edgeQueue.OnUpdate();
    fullQueue.OnUpdate();
    topTrace.push_back(top->color().a);
    fullTrace.push_back(full->color().a);
  }
  // The first sample is 0 because the frame that starts a step adds no progress. After that the
  // edge gains 0.05 / 0.35 = 1/7 a frame and reaches 1 at index 7, while the full vignette gains
  // 0.05 / 0.25 = 0.2 and reaches 1 at index 5; the samples after that show the alpha holding.
  const std::vector<float> expectedTop = {0, 1 / 7.0f, 2 / 7.0f, 3 / 7.0f, 4 / 7.0f, 5 / 7.0f, 6 / 7.0f, 1, 1};
  const std::vector<float> expectedFull = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1};
  for (std::size_t i = 0; i < expectedTop.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(topTrace[i], expectedTop[i], 1e-4f);
    EXPECT_NEAR(fullTrace[i], expectedFull[i], 1e-4f);
  }
  // The full vignette keeps no state: the same request fades again.
  EXPECT_EQ(Play(registry.ViewFeedbackDispatchers.SetFullVignetteEffect.Dispatch(true, 0.1f)), 1);
  EXPECT_EQ(Play(registry.ViewFeedbackDispatchers.SetFullVignetteEffect.Dispatch(false, 0.1f)), 1);
  EXPECT_FLOAT_EQ(full->color().a, 0.0f);
}

// The HUD's shade: the images clear to it and fade to it opaque, keeping
// its colour all the way (a white default would light the screen's edges).
TEST_F(VignetteEffectViewTest, TheImagesFadeInTheShadeColourTheTemplateGives) {
  // The shade's own alpha of 0.4 must not be what the images fade to: the checks below expect 0
  // when cleared and 1 when faded in, with only red, green and blue taken from the shade.
  const Engine::Color shade(0.02f, 0.02f, 0.03f, 0.4f);
  // SetUp has already initialised the view with its default colour, and Init is where the images
  // are cleared, so the new shade needs another Cleanup and Init around it.
  view->Cleanup();
  view->SetShadeColor(shade);
  view->Init(context);
  auto& views = registry.ViewFeedbackDispatchers;
  const auto expectShade = [&](Image* image, float alpha) {
    EXPECT_FLOAT_EQ(image->color().r, shade.r);
    EXPECT_FLOAT_EQ(image->color().g, shade.g);
    EXPECT_FLOAT_EQ(image->color().b, shade.b);
    EXPECT_FLOAT_EQ(image->color().a, alpha);
  };
  for (Image* image : {top, bottom, full}) expectShade(image, 0.0f);
  Play(views.SetVignetteEffect.Dispatch(EEdge::Bottom, true));
  Play(views.SetFullVignetteEffect.Dispatch(true, 0.1f));
  expectShade(bottom, 1.0f);
  expectShade(full, 1.0f);
  Play(views.SetVignetteEffect.Dispatch(EEdge::Bottom, false));
  expectShade(bottom, 0.0f);
}

TEST_F(VignetteEffectViewTest, CleanupRemovesEverySubscription) {
  view->Cleanup();
  auto& views = registry.ViewFeedbackDispatchers;
  // Summed over six dispatches, so a single handler left behind makes the total non-zero.
  int steps = 0;
  steps += Play(views.SetVignetteEffect.Dispatch(EEdge::Top, true));
  steps += Play(views.ShowPlayerOrderViewDispatcher.Dispatch());
  steps += Play(views.SlideInPlayerOrderViewDispatcher.Dispatch());
  steps += Play(views.StartPickSuggestionViewDispatcher.Dispatch("ada"));
  steps += Play(views.StartPickAccusationViewDispatcher.Dispatch("ada"));
  steps += Play(views.SetFullVignetteEffect.Dispatch(true, 0.1f));
  EXPECT_EQ(steps, 0);
  EXPECT_FALSE(view->Visible());
  // Init after Cleanup must subscribe again: the accusation dispatch now yields the one step that
  // turns the bottom edge on. It also leaves TearDown an initialised view to clean up.
  view->Init(context);
  EXPECT_EQ(Play(views.StartPickAccusationViewDispatcher.Dispatch("ada")), 1);
}

}  // namespace
