// The steps of the avatar frames and the HUD around them, frame by frame:
// the active-player slide, the outcome banner's colours and its show and
// hide that only take time, the strip's pulsing highlight, and the drawn
// viri card's reveal hand-shake (the waiting branch goes on in the frame the
// card has turned; a signal before the wait is not seen).

#include "views/match/avatar/steps/FeedbackAvatarFrameSteps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackUtils.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/avatar/AvatarFrameViewTemplate.h"
#include "views/match/avatar/steps/FeedbackHudSteps.h"
#include "views/match/IAccusationOutcomeBanner.h"
#include "views/match/playerorder/IPlayerOrderView.h"
#include "views/match/viricard/IViriCardDrawnView.h"

namespace {

using namespace Vesko;
using Engine::SceneObject;

class RecordingBanner : public View::IAccusationOutcomeBanner {
public:
  void SetText(const std::string& value) override { calls.push_back("text " + value); }
  void SetAccusationOutcome(bool correct) override { calls.push_back(correct ? "correct" : "incorrect"); }
  void SetColor(const Engine::Color& c) override {
    calls.push_back("color " + std::to_string(static_cast<int>(c.r)) + std::to_string(static_cast<int>(c.g)) +
                    std::to_string(static_cast<int>(c.b)) + std::to_string(static_cast<int>(c.a)));
  }
  void SetPlayerIcon(std::shared_ptr<Engine::Sprite>) override { calls.push_back("icon"); }
  void SetPlayerIconVisibility(bool) override { calls.push_back("icon visibility"); }
  Engine::UI::CanvasGroup* GetCanvasGroup() const override { return nullptr; }
  Engine::UI::RectTransform* GetBannerRectTransform() const override { return nullptr; }
  std::vector<std::string> calls;
};

// The banner as a scene component.
class FakeBanner : public Engine::Cloneable<FakeBanner>, public RecordingBanner {};

class FakeStrip : public Engine::Cloneable<FakeStrip>, public View::IPlayerOrderView {
public:
  void FEEDBACK_SetAvatarFrameHighlightState(const std::string& id, bool on) override {
    calls.push_back(id + (on ? " on" : " off"));
  }
  std::vector<std::string> calls;
};

class FakeDrawnCard : public Engine::Cloneable<FakeDrawnCard>, public View::IViriCardDrawnView {
public:
  FakeDrawnCard() = default;
  // A copy has listeners of its own.
  FakeDrawnCard(const FakeDrawnCard& other) : Cloneable(other) {}
  Engine::Event<>& OnViriCardRevealed() override { return revealed; }
  Engine::Event<> revealed;
};

// Marks the frame in which it is reached.
class Mark : public Feedback::Feedback {
public:
  Mark(std::vector<std::string>& log, std::string text) : m_Log(log), m_Text(std::move(text)) {}
  void OnStart() override { m_Log.push_back(m_Text); }

private:
  std::vector<std::string>& m_Log;
  std::string m_Text;
};

class AvatarFrameStepsTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    Feedback::Settings::FeedbackAnimationSettings::Publish(nullptr);
  }

  // Frames of 0.05 s, each ticking the controller and then writing a line.
  template <class Line>
  static std::vector<std::string> Trace(Feedback::FeedbackController& controller, Line line, int maxFrames = 20) {
    std::vector<std::string> lines;
    for (int frame = 0; frame < maxFrames; ++frame) {
      Frame(0.05f);
      controller.OnUpdate();
      lines.push_back(line());
      if (controller.IsFinished()) break;
    }
    return lines;
  }
  static std::string Y(const View::AvatarFrameView& frame) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", frame.ContentAnchoredPosition().y);
    return text;
  }

  UPlayersTesting::Match match{{{"ada", Data::EPlayerType::Human, "", "Ada"}}, "ada"};
};

TEST_F(AvatarFrameStepsTest, ActivationSlidesTheContentDownBy75In015sAndDeactivationBackToOneBelowRest) {
  SceneObject* root = View::AvatarFrameViewTemplate::Build();
  auto* frame = root->GetComponent<View::AvatarFrameView>();
  frame->Init(match.context);

  Feedback::FeedbackController controller;
  controller.Add(std::make_shared<Feedback::FeedbackAvatarFrameViewSetActivePlayer>(frame, true));
  // EaseOut over 0.15 s: the first update shows the start, then 1/3, 2/3
  // and the end at 0.15 s (the queue drains in the frame after).
  const auto in = Trace(controller, [&] { return Y(*frame); });
  const auto ease = [](float t) { return Feedback::FeedbackUtils::GetEasingFunction(Feedback::EEasing::EaseOut)(t); };
  char third[16], twoThirds[16];
  std::snprintf(third, sizeof third, "%.1f", -75.0f * ease(1.0f / 3.0f));
  std::snprintf(twoThirds, sizeof twoThirds, "%.1f", -75.0f * ease(2.0f / 3.0f));
  EXPECT_EQ(in, (std::vector<std::string>{"0.0", third, twoThirds, "-75.0", "-75.0"}));

  controller.Add(std::make_shared<Feedback::FeedbackAvatarFrameViewSetActivePlayer>(frame, false));
  const auto out = Trace(controller, [&] { return Y(*frame); });
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out.front(), "-75.0");
  EXPECT_EQ(out[3], "-1.0");

  // Skipped, the slide lands on its end at once; with the frame gone it
  // does nothing.
  Feedback::FeedbackAvatarFrameViewSetActivePlayer skipped(frame, true);
  skipped.OnStart();
  skipped.OnEnd();
  EXPECT_EQ(Y(*frame), "-75.0");
  Feedback::FeedbackAvatarFrameViewSetActivePlayer orphan(frame, false);
  Engine::Object::DestroyImmediate(root);
  orphan.OnStart();
  orphan.OnUpdate();
  orphan.OnEnd();
}

TEST_F(AvatarFrameStepsTest, TheOutcomeBannerIsGreenOrRedAndItsShowAndHideOnlyTakeTheirTime) {
  SceneObject* object = SceneObject::Create("Banner");
  auto* banner = object->AddComponent<FakeBanner>();
  Feedback::FeedbackAccusationOutcomeViewSetup(banner, true, "Right").OnStart();
  Feedback::FeedbackAccusationOutcomeViewSetup(banner, false, "Wrong").OnStart();
  EXPECT_EQ(banner->calls, (std::vector<std::string>{"text Right", "correct", "color 0101", "text Wrong", "incorrect",
                                                     "color 1001"}));
  banner->calls.clear();
  // A banner that is not a scene component is reached too; a component
  // banner that is gone is left alone.
  RecordingBanner plain;
  Feedback::FeedbackAccusationOutcomeViewSetup(&plain, true, "Plain").OnStart();
  EXPECT_EQ(plain.calls.front(), "text Plain");
  {
    SceneObject* gone = SceneObject::Create("Gone");
    Feedback::FeedbackAccusationOutcomeViewSetup late(gone->AddComponent<FakeBanner>(), false, "Late");
    Engine::Object::DestroyImmediate(gone);
    late.OnStart();
  }
  for (bool show : {true, false}) {
    Feedback::FeedbackController controller;
    if (show)
      controller.Add(std::make_shared<Feedback::FeedbackAccusationOutcomeViewShowBanner>(banner));
    else
      controller.Add(std::make_shared<Feedback::FeedbackAccusationOutcomeViewHideBanner>(banner));
    int frames = 0;
    do {
      Frame(0.05f);
      controller.OnUpdate();
      ++frames;
    } while (!controller.IsFinished() && frames < 100);
    // 0.35 s of 0.05 s frames: still running after 0.3 s, done soon after 0.35 s.
    EXPECT_GT(frames, 7) << show;
    EXPECT_LE(frames, 9) << show;
  }
  EXPECT_TRUE(banner->calls.empty());
}

TEST_F(AvatarFrameStepsTest, ThePulsingHighlightStepSwitchesTheStripInItsEnd) {
  SceneObject* object = SceneObject::Create("Strip");
  auto* strip = object->AddComponent<FakeStrip>();
  Feedback::FeedbackChangePulsingPlayerOrderHighlightState step(strip, "ada", true);
  step.OnStart();
  EXPECT_TRUE(strip->calls.empty());
  step.OnEnd();
  Feedback::FeedbackChangePulsingPlayerOrderHighlightState(strip, "ada", false).OnEnd();
  EXPECT_EQ(strip->calls, (std::vector<std::string>{"ada on", "ada off"}));
}

TEST_F(AvatarFrameStepsTest, TheWaitingBranchGoesOnInTheFrameTheCardHasTurned) {
  SceneObject* object = SceneObject::Create("Drawn");
  auto* drawn = object->AddComponent<FakeDrawnCard>();
  std::vector<std::string> log;

  // A signal with no waiting step changes nothing, and one raised before
  // the wait began is not seen.
  Feedback::FeedbackSignalViriCardReveal early(drawn);
  early.OnStart();
  early.OnEnd();
  EXPECT_TRUE(drawn->revealed.Empty());

  auto waiting = std::make_shared<Feedback::SequentialFeedback>();
  waiting->Add(std::make_shared<Feedback::FeedbackWaitForViriCardReveal>(drawn));
  waiting->Add(std::make_shared<Mark>(log, "waiting branch on"));
  auto turning = std::make_shared<Feedback::SequentialFeedback>();
  turning->Add(std::make_shared<Feedback::FeedbackWait>(0.2f));
  turning->Add(std::make_shared<Mark>(log, "card turned"));
  turning->Add(std::make_shared<Feedback::FeedbackSignalViriCardReveal>(drawn));
  auto group = std::make_shared<Feedback::ParallelFeedback>();
  group->Add(waiting);
  group->Add(turning);
  Feedback::FeedbackController controller;
  controller.Add(group);
  std::vector<std::string> frames;
  for (int frame = 0; frame < 20; ++frame) {
    Frame(0.05f);
    controller.OnUpdate();
    frames.push_back(std::to_string(frame) + ":" + (log.empty() ? "" : log.back()));
    log.clear();
    if (controller.IsFinished()) break;
  }
  // The waiting branch is updated before the turning one: it goes on at its
  // first update after the signal, never before the card has turned.
  EXPECT_EQ(frames, (std::vector<std::string>{"0:", "1:", "2:", "3:", "4:", "5:", "6:card turned",
                                              "7:waiting branch on", "8:"}));
  EXPECT_TRUE(drawn->revealed.Empty()) << "the wait stops listening in its end";

  // A wait whose view is gone goes on instead of holding the queue.
  Feedback::FeedbackWaitForViriCardReveal orphan(drawn);
  orphan.OnStart();
  EXPECT_FALSE(orphan.IsFinished());
  Engine::Object::DestroyImmediate(object);
  orphan.OnUpdate();
  EXPECT_TRUE(orphan.IsFinished());
  orphan.OnEnd();
}

TEST_F(AvatarFrameStepsTest, TheInstantFrameStepsActOnTheFrameAndNotOnceItIsGone) {
  SceneObject* root = View::AvatarFrameViewTemplate::Build();
  auto* frame = root->GetComponent<View::AvatarFrameView>();
  frame->Init(match.context);
  SceneObject* reply = root->transform()->Find("Content/ReplyIndicator")->sceneObject();
  SceneObject* key = root->transform()->Find("Content/KeyQuestionIndicator")->sceneObject();
  SceneObject* location = root->transform()->Find("Content/ChosenLocation")->sceneObject();

  Feedback::FeedbackAvatarFrameViewShowReply(frame, true).OnStart();
  EXPECT_TRUE(reply->activeSelf());
  Feedback::FeedbackAvatarFrameViewHideReply(frame).OnStart();
  EXPECT_FALSE(reply->activeSelf());
  Feedback::FeedbackAvatarFrameViewSetKeyQuestionTokenVisibility(frame, true).OnStart();
  EXPECT_TRUE(key->activeSelf());
  Feedback::FeedbackAvatarFrameViewSetPlayerOut(frame).OnStart();
  EXPECT_TRUE(frame->PlayerOut());
  // The location badge acts in the end, so a skipped step still shows it.
  Feedback::FeedbackShowViriCardChosenLocationOnAvatarFrame show(frame, "Library");
  show.OnStart();
  EXPECT_FALSE(location->activeSelf());
  show.OnEnd();
  EXPECT_TRUE(location->activeSelf());

  Feedback::FeedbackHideViriCardChosenLocationOnAvatarFrame hide(frame);
  Feedback::FeedbackAvatarFrameViewShowReply late(frame, false);
  Engine::Object::DestroyImmediate(root);
  hide.OnStart();
  hide.OnEnd();
  late.OnStart();
}

}  // namespace
