// The accusation outcome banner: green or red with its indicator, the
// accuser's icon only on other devices than the accuser's, faded in over a
// second while it widens over half of it, and faded and narrowed out again.

#include "views/match/accusation/AccusationOutcomeView.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/state/GameData.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "views/match/IAccusationOutcomeBanner.h"

namespace {

using namespace Vesko;

// A component, as the view holds the banner of its own tree.
class RecordingBanner : public Engine::Cloneable<RecordingBanner>, public View::IAccusationOutcomeBanner {
public:
  // After the frame loop's reset, which would take the objects with it.
  void Build() {
    // The rect and canvas group sit on an object of their own, not on the one that carries this
    // component. The view gets at them only through the two getters, so both stay null until Build
    // has run.
    auto* object = Engine::SceneObject::Create("Banner");
    rect = object->AddComponent<Engine::UI::RectTransform>();
    group = object->AddComponent<Engine::UI::CanvasGroup>();
  }
  void SetText(const std::string& value) override { text = value; }
  void SetAccusationOutcome(bool correct) override { indicator = correct ? "correct" : "incorrect"; }
  void SetColor(const Engine::Color& value) override { color = value; }
  // Counts calls and ignores the sprite, so a test can tell an icon that was never set from one
  // that was set and then hidden.
  void SetPlayerIcon(std::shared_ptr<Engine::Sprite>) override { ++iconsSet; }
  void SetPlayerIconVisibility(bool visible) override { iconVisible = visible; }
  Engine::UI::CanvasGroup* GetCanvasGroup() const override { return group; }
  Engine::UI::RectTransform* GetBannerRectTransform() const override { return rect; }

  std::string text;
  std::string indicator;
  // Starts fully transparent, which matches neither expected colour, so a view that never sets the
  // colour fails the comparison.
  Engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
  int iconsSet = 0;
  bool iconVisible = false;
  Engine::UI::RectTransform* rect = nullptr;
  Engine::UI::CanvasGroup* group = nullptr;
};

// Two decimals as text let the traces be compared as whole strings, without float tolerances. The
// 16 bytes hold widths such as 2600.00 with room to spare.
std::string Fixed(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// Runs the real view against a recording banner. The tests queue dispatch events on a feedback
// controller, the view answers them through the registry, and the results are read back from the
// banner.
class AccusationOutcomeViewTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    banner = Engine::SceneObject::Create("Recorder")->AddComponent<RecordingBanner>();
    banner->Build();
    // The context is given this registry before Init, since the tests raise the dispatchers of
    // this same registry and the view has to be listening to them.
    match.context.SetEventDispatcher(&registry);
    ASSERT_TRUE(match.gameData->ACTION_SetPlayOrder({0, 1}));
    // Index 1 of the order {0, 1} is the second player, bo, who is therefore the accuser in these
    // tests.
    ASSERT_TRUE(match.gameData->ACTION_SetCurrentPlayOrderIndex(1));
    view = Engine::SceneObject::Create("AccusationOutcomeView")->AddComponent<View::AccusationOutcomeView>();
    view->SetParts(banner);
    view->Init(match.context);
  }
  void TearDown() override {
    // Runs while the registry still exists. A test may already have called Cleanup itself, so a
    // second call has to be harmless.
    view->Cleanup();
    FrameTest::TearDown();
  }

  // Frames of 0.25 s, one line each: shown or hidden, opacity, width.
  std::vector<std::string> Trace(Feedback::FeedbackController& controller) {
    std::vector<std::string> lines;
    for (int frame = 0; frame < 20; ++frame) {
      // Time moves on first, then the controller ticks, and only then is the line written, so each
      // line shows the state at the end of its frame.
      Frame(0.25f);
      controller.OnUpdate();
      lines.push_back(std::string(view->Visible() ? "shown" : "hidden") + " " + Fixed(banner->group->alpha()) + " " +
                      Fixed(banner->rect->rect().width));
      // Checked after the line is stored, so the finishing frame is part of the trace. A queue
      // that never finishes stops after 20 frames, or 5 s.
      if (controller.IsFinished()) break;
    }
    return lines;
  }

  // Declared before the match, so it is destroyed after it and the context's pointer to it stays
  // valid.
  Events::EventDispatcherRegistry registry;
  UPlayersTesting::Match match{{{"ada", Data::EPlayerType::Human, "", ""}, {"bo", Data::EPlayerType::Human, "", ""}},
                               "ada"};
  RecordingBanner* banner = nullptr;
  View::AccusationOutcomeView* view = nullptr;
};

TEST_F(AccusationOutcomeViewTest, TheBannerIsGreenOrRedAndShowsTheAccusersIconOnlyOnOtherDevices) {
  struct Case {
    const char* local;
    bool outcome;
    bool icon;
    Engine::Color color;
    const char* indicator;
  };
  // bo accuses.
  const Case cases[] = {
      {"ada", true, true, {0.0f, 1.0f, 0.0f, 1.0f}, "correct"},
      {"ada", false, true, {1.0f, 0.0f, 0.0f, 1.0f}, "incorrect"},
      {"bo", false, false, {1.0f, 0.0f, 0.0f, 1.0f}, "incorrect"},
      {"", true, true, {0.0f, 1.0f, 0.0f, 1.0f}, "correct"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.local) + (c.outcome ? " right" : " wrong"));
    // An id without characters becomes nullopt, which stands for a device with no local player.
    match.localGameData->SetLocalPlayerId(*c.local ? std::optional<std::string>(c.local) : std::nullopt);
    // The banner is shared by the cases and this counter only grows, so it is reset; the other
    // fields are overwritten by each show.
    banner->iconsSet = 0;
    Feedback::FeedbackController controller;
    controller.Add(Feedback::MakeFeedbackDispatchEvent(registry.ViewFeedbackDispatchers.ShowAccusationOutcomeBannerView,
                                                       c.outcome, std::string("The verdict")));
    controller.Add(
        Feedback::MakeFeedbackDispatchEvent(registry.ViewFeedbackDispatchers.HideAccusationOutcomeBannerView));
    ASSERT_TRUE(PlayToEnd(controller));
    EXPECT_EQ(banner->text, "The verdict");
    EXPECT_EQ(banner->indicator, c.indicator);
    EXPECT_EQ(banner->color, c.color);
    EXPECT_EQ(banner->iconVisible, c.icon);
    EXPECT_EQ(banner->iconsSet, c.icon ? 1 : 0);
    EXPECT_FALSE(view->Visible());
  }
}

TEST_F(AccusationOutcomeViewTest, TheBannerFadesInOverASecondWideningOverHalfOfItAndClosesInHalfASecond) {
  Feedback::FeedbackController controller;
  // Halfway through the widening, at 0.25 s, a quadratic ease-out has covered 1 - 0.5 * 0.5 = 0.75
  // of the way: 926 + 0.75 * 1674 = 2181.5.
  controller.Add(Feedback::MakeFeedbackDispatchEvent(registry.ViewFeedbackDispatchers.ShowAccusationOutcomeBannerView,
                                                     false, std::string("Wrong")));
  // Each tween shows its start values in its first frame; the width eases
  // out over 0.5 s, the opacity is linear over 1 s (the queue drains in the
  // frames after).
  EXPECT_EQ(
      Trace(controller),
      (std::vector<std::string>{"shown 0.00 926.00", "shown 0.25 2181.50", "shown 0.50 2600.00", "shown 0.75 2600.00",
                                "shown 1.00 2600.00", "shown 1.00 2600.00", "shown 1.00 2600.00"}));
  // The finished controller takes new steps and runs again. Easing in covers only 0.25 of the way
  // at half time, 2600 - 0.25 * 1674, which gives 2181.5 once more.
  controller.Add(Feedback::MakeFeedbackDispatchEvent(registry.ViewFeedbackDispatchers.HideAccusationOutcomeBannerView));
  // Out over 0.5 s, the width eased in, then hidden.
  EXPECT_EQ(Trace(controller),
            (std::vector<std::string>{"shown 1.00 2600.00", "shown 0.50 2181.50", "shown 0.00 926.00",
                                      "hidden 0.00 926.00", "hidden 0.00 926.00"}));
  // Called here, ahead of TearDown, so that the subscriber counts can be checked while the
  // registry is still at hand.
  view->Cleanup();
  EXPECT_EQ(registry.ViewFeedbackDispatchers.ShowAccusationOutcomeBannerView.SubscriberCount(), 0);
  EXPECT_EQ(registry.ViewFeedbackDispatchers.HideAccusationOutcomeBannerView.SubscriberCount(), 0);
}

}  // namespace
