// The screen-fade overlay and its fade step: frame traces of the opacity,
// the colour taken at construction, fades that are done from the start, the
// exact end on 0 or 1 when skipped, and the view's canvas and subscriptions.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/logic/GameContext.h"
#include "presentation/StepsTestSupport.h"
#include "support/TestSupport.h"
#include "views/match/FadeEffectView.h"
#include "views/match/FeedbackCameraFade.h"

namespace {

using Engine::Color;
using Engine::SceneObject;
using Vesko::Feedback::FeedbackController;
using Vesko::View::FadeEffectView;
using Vesko::View::FeedbackCameraFade;

// The overlay as content builds it: canvas and canvas group on the view's
// object, the image on an inactive child.
struct Overlay {
  Overlay() {
    root = SceneObject::Create("FadeEffectView");
    root->AddComponent<Engine::UI::RectTransform>();
    canvas = root->AddComponent<Engine::UI::Canvas>();
    group = root->AddComponent<Engine::UI::CanvasGroup>();
    SceneObject* picture = SceneObject::Create("Image", root);
    picture->AddComponent<Engine::UI::RectTransform>();
    image = picture->AddComponent<Engine::UI::Image>();
    picture->SetActive(false);
    view = root->AddComponent<FadeEffectView>();
    view->m_Canvas = canvas;
  }
  ~Overlay() { SceneObject::DestroyImmediate(root); }

  SceneObject* root;
  Engine::UI::Canvas* canvas;
  Engine::UI::CanvasGroup* group;
  Engine::UI::Image* image;
  FadeEffectView* view;
};

class FadeEffectViewTest : public StepsTesting::FrameTest {
protected:
  // Built after the frame loop's reset, which clears the scene.
  void SetUp() override {
    FrameTest::SetUp();
    m_Overlay = std::make_unique<Overlay>();
  }
  void TearDown() override {
    m_Overlay.reset();
    FrameTest::TearDown();
  }

  // Plays the step in frames of 0.1 s; the opacity after each frame, and
  // "|" where the controller has drained (a step that runs is seen finished
  // in the frame after its last update, one done from the start at once).
  std::string Trace(Vesko::Feedback::FeedbackPtr step, int frames = 8) {
    FeedbackController controller;
    controller.Add(std::move(step));
    std::string trace;
    for (int i = 0; i < frames; ++i) {
      Frame();
      controller.OnUpdate();
      char value[16];
      std::snprintf(value, sizeof value, "%.2f ", m_Overlay->group->alpha());
      trace += value;
      if (controller.IsFinished()) return trace + "|";
    }
    return trace;
  }

  std::unique_ptr<Overlay> m_Overlay;
};

struct FadeCase {
  const char* name;
  bool toColour;
  float startOpacity;
  float duration;
  const char* trace;
  bool warns;
};

TEST_F(FadeEffectViewTest, FadeStepTable) {
  Overlay& o = *m_Overlay;
  const std::vector<FadeCase> cases = {
      {"to the colour over 0.5 s", true, 0.0f, 0.5f, "0.20 0.40 0.60 0.80 1.00 1.00 |", false},
      {"away over 0.3 s", false, 1.0f, 0.3f, "0.67 0.33 0.00 0.00 |", false},
      {"a partly faded overlay restarts from clear", true, 0.6f, 0.4f, "0.25 0.50 0.75 1.00 1.00 |", false},
      {"already at the colour: done at once", true, 1.0f, 0.5f, "1.00 |", false},
      {"already clear: done at once", false, 0.0f, 0.5f, "0.00 |", false},
      {"zero duration to the colour", true, 0.0f, 0.0f, "1.00 |", true},
      {"zero duration away", false, 1.0f, 0.0f, "0.00 |", true},
      {"negative duration is done at once", true, 0.0f, -1.0f, "1.00 |", false},
  };
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(c.name);
    o.group->SetAlpha(c.startOpacity);
    o.image->SetColor(Color(1, 1, 1, 1));
    Testing::LogCapture logs;
    auto step = std::make_shared<FeedbackCameraFade>(c.toColour, Color(0, 0, 0, 0.5f), c.duration, o.group,
                                                     o.image);
    // The colour is the requested one before the step even starts.
    EXPECT_EQ(o.image->color(), Color(0, 0, 0, 0.5f));
    EXPECT_EQ(Trace(step), c.trace);
    EXPECT_EQ(logs.Contains(Engine::LogLevel::Warning, FeedbackCameraFade::kZeroDurationWarning), c.warns);
    EXPECT_TRUE(logs.Contains("on start fade: " + std::string(c.toColour ? "True" : "False")) ||
                logs.Contains("on start fade: " + std::string(c.toColour ? "true" : "false")));
  }
}

TEST_F(FadeEffectViewTest, SkippingARunningFadeEndsExactlyOnTheTarget) {
  Overlay& o = *m_Overlay;
  for (const bool toColour : {true, false}) {
    SCOPED_TRACE(toColour ? "to the colour" : "away");
    o.group->SetAlpha(toColour ? 0.0f : 1.0f);
    FeedbackController controller;
    controller.Add(std::make_shared<FeedbackCameraFade>(toColour, Color(0, 0, 0, 1), 0.7f, o.group,
                                                        o.image));
    Frame(0.13f);
    controller.OnUpdate();
    ASSERT_FALSE(controller.IsFinished());
    controller.SetSkipMode(true);
    for (int i = 0; i < 3 && !controller.IsFinished(); ++i) controller.OnUpdate();
    EXPECT_TRUE(controller.IsFinished());
    EXPECT_EQ(o.group->alpha(), toColour ? 1.0f : 0.0f);
  }
}

TEST_F(FadeEffectViewTest, AFadeWhoseOverlayWasDestroyedEndsQuietly) {
  Overlay& o = *m_Overlay;
  auto step = std::make_shared<FeedbackCameraFade>(true, Color(0, 0, 0, 1), 0.2f, o.group, o.image);
  SceneObject::DestroyImmediate(o.group);
  FeedbackController controller;
  controller.Add(step);
  EXPECT_TRUE(PlayToEnd(controller));
}

TEST_F(FadeEffectViewTest, InitSortsTheCanvasAndKeepsTheOverlayShownButClear) {
  Overlay& o = *m_Overlay;
  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context;
  context.SetEventDispatcher(&registry);
  o.group->SetAlpha(0.8f);
  o.view->Init(context);
  EXPECT_TRUE(o.canvas->overrideSorting());
  EXPECT_EQ(o.canvas->ownSortingOrder(), FadeEffectView::FADE_EFFECT_CANVAS_SORT_ORDER);
  EXPECT_EQ(o.canvas->ownSortingOrder() + 2, 6);  // the game-setup views draw above it
  EXPECT_EQ(o.group->alpha(), 0.0f);
  EXPECT_TRUE(o.view->Visible());
  EXPECT_EQ(o.view->Image(), o.image);  // found although inactive

  auto& view = registry.ViewFeedbackDispatchers;
  // Half-opacity black while the cards are dealt, then removed again.
  EXPECT_EQ(Trace(view.EnableFadeScreenDispatcher.Dispatch(Color(0, 0, 0, 0.5f), 0.15f)), "0.67 1.00 1.00 |");
  EXPECT_EQ(o.image->color(), Color(0, 0, 0, 0.5f));
  EXPECT_EQ(Trace(view.DisableFadeScreenDispatcher.Dispatch(0.15f)), "0.33 0.00 0.00 |");
  EXPECT_EQ(o.image->color(), Color(0, 0, 0, 0.5f));  // the away fade keeps the colour

  // Faded in, then cleaned up: nothing answers any more and the overlay stays.
  Trace(view.EnableFadeScreenDispatcher.Dispatch(Color(1, 0, 0, 1), 0.1f));
  o.view->Cleanup();
  EXPECT_EQ(view.EnableFadeScreenDispatcher.SubscriberCount(), 0);
  EXPECT_EQ(view.DisableFadeScreenDispatcher.SubscriberCount(), 0);
  EXPECT_EQ(o.group->alpha(), 1.0f);
  EXPECT_TRUE(o.root->activeSelf());
}

TEST_F(FadeEffectViewTest, AnOverlayWithoutItsPartsLogsAndStillAnswers) {
  SceneObject* bare = SceneObject::Create("Bare");
  bare->AddComponent<Engine::UI::RectTransform>();
  FadeEffectView* view = bare->AddComponent<FadeEffectView>();
  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context;
  context.SetEventDispatcher(&registry);
  Testing::LogCapture logs;
  view->Init(context);
  EXPECT_GE(logs.Count(Engine::LogLevel::Error), 3);
  FeedbackController controller;
  controller.Add(registry.ViewFeedbackDispatchers.EnableFadeScreenDispatcher.Dispatch(Color(0, 0, 0, 1), 0.2f));
  EXPECT_TRUE(PlayToEnd(controller));
  view->Cleanup();
  SceneObject::DestroyImmediate(bare);
}

}  // namespace
