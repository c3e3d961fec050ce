// The turn-order strip: frames laid out from this device's seat in turn
// order while the array stays indexed by turn-order position, slides that
// never repeat themselves and their frames, the frame handlers' seat
// filter, the seat selection's pulse and its listeners, the key-question
// coin's flight, the deal's canvas sorting, the local seat's
// interactivity and the subscriptions Cleanup removes.

#include "views/match/playerorder/PlayerOrderView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/content/ViriCard.h"
#include "game/host/IPresentationServices.h"
#include "game/state/GameData.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "support/TestSupport.h"
#include "views/steps/BoardSceneFakes.h"
#include "views/base/ViewFactory.h"
#include "views/match/avatar/AvatarFrameView.h"
#include "views/match/avatar/AvatarFrameViewTemplate.h"
#include "views/support/RecordingSounds.h"
#include "views/support/ViewTemplateSupport.h"

namespace {

using namespace Vesko;
using Engine::SceneObject;
using Engine::Vector3;
using Engine::UI::RectTransform;
using Feedback::FeedbackController;
using View::AvatarFrameView;
using View::PlayerOrderView;
using Strings = std::vector<std::string>;

// Drives the turn-order strip from outside: a test dispatches on the registry that the fixture
// puts on the match context, gets a parallel container of steps back and usually plays it in fixed
// frames before reading the strip. Setup creates the frames, so tests that look at frames call it
// or its dispatcher first. The steps change the view as they play, while the state dispatchers
// switch interactivity at once. Tweens such as the selection's pulse outlive the steps that start
// them and need further frames, or a hiding step, to move on or end.
constexpr float kStripHeight = 120.0f;

// Four seats with cy as this device's seat, third in the play order. The canvas sits on the parent
// object and the strip below it, so the deal test can watch the canvas while the slide test reads
// the strip's own local position.
class PlayerOrderViewTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    services = std::make_shared<Testing::RecordingSounds>();
    Feedback::IPresentationServices::Install(services);
    match.context.SetEventDispatcher(&registry);
    templates = std::make_unique<Testing::ViewTemplates>();
    templates->AddCardWidget();
    // Registers the frame's builder under its template name before a test can call Setup, which
    // creates the frames.
    templates->Add(View::AvatarFrameViewTemplate::kTemplateName, &View::AvatarFrameViewTemplate::Build);
    // A fatal failure here ends SetUp before the view exists, yet TearDown still runs, which is
    // why it tests view for null.
    ASSERT_TRUE(match.gameData->ACTION_SetPlayOrder({0, 1, 2, 3}));

    hud = SceneObject::Create("Hud");
    hud->AddComponent<RectTransform>();
    canvas = hud->AddComponent<Engine::UI::Canvas>();
    // The deal test expects this order of 2 to be back once the deal has ended.
    canvas->SetSortingOrder(2);
    root = SceneObject::Create("PlayerOrder", hud);
    root->AddComponent<RectTransform>()->SetSizeDelta(Engine::Vector2(800.0f, kStripHeight));
    SceneObject* container = SceneObject::Create("Frames", root);
    container->AddComponent<RectTransform>();
    SceneObject* coinObject = SceneObject::Create("Coin", root);
    coinObject->AddComponent<RectTransform>();
    coin = coinObject->AddComponent<Engine::UI::Image>();
    view = root->AddComponent<PlayerOrderView>();
    view->SetParts({canvas, container->transform(), coin, nullptr});
    view->Init(match.context);
  }
  void TearDown() override {
    // Runs while the strip's objects still exist, since it disposes the frames, stops the tweens
    // and removes the subscriptions.
    if (view) view->Cleanup();
    SceneObject::DestroyImmediate(hud);
    templates.reset();
    Feedback::IPresentationServices::Install(nullptr);
    FrameTest::TearDown();
  }

  Strings ArrayIds() const {
    Strings ids;
    // An empty slot becomes "-", so a comparison shows the gap at its position.
    for (const auto& frame : view->PlayerAvatarFrameViews()) ids.push_back(frame ? frame->PlayerId() : "-");
    return ids;
  }
  // The frames in the order the container lays them out (their creation
  // order), once disposed frames are gone at the frame's end.
  Strings LaidOutIds() const {
    // A frame of zero length lets disposed frames go without moving time on for tweens. Calling
    // this therefore ends a frame, although the method is const.
    FrameTest::Frame(0.0f);
    Strings ids;
    Engine::Transform* container = root->transform()->Find("Frames");
    for (int i = 0; i < container->childCount(); ++i) {
      auto* frame = container->GetChild(i)->sceneObject()->GetComponent<AvatarFrameView>();
      ids.push_back(frame ? frame->PlayerId() : "?");
    }
    return ids;
  }
  // Hides the base class's Frame(float) by name, so time steps in this fixture have to be written
  // FrameTest::Frame(dt).
  AvatarFrameView* Frame(const std::string& id) const { return view->FrameOf(id); }

  // Plays steps to their end in frames of dt; the frames it took.
  int Play(const Feedback::FeedbackPtr& steps, float dt = 0.1f, const std::function<void()>& perFrame = {}) {
    // The cap of 200 frames means 20 s at the default step but 2 s at 0.01 s, which still leaves
    // room for the coin's 1.1 s. Steps that do not finish give -1.
    FeedbackController controller;
    controller.Add(steps);
    for (int frame = 1; frame <= 200; ++frame) {
      FrameTest::Frame(dt);
      controller.OnUpdate();
      if (perFrame) perFrame();
      if (controller.IsFinished()) return frame;
    }
    return -1;
  }
  // A null container gives -1, which keeps it apart from an empty one that gives 0: the tests
  // expect 0 where a handler declines to act.
  static int Count(const std::shared_ptr<Feedback::ParallelFeedback>& steps) { return steps ? steps->Count() : -1; }

  std::shared_ptr<Testing::RecordingSounds> services;
  Events::EventDispatcherRegistry registry;
  // SetPlayOrder takes indices into this list, so {3, 1, 0, 2} means dee, bo, ada, cy.
  UPlayersTesting::Match match{{{"ada", Data::EPlayerType::Human, "Harrowmere_Vantreece", "Ada"},
                                {"bo", Data::EPlayerType::Human, "Harrowmere_Quell", "Bo"},
                                {"cy", Data::EPlayerType::Human, "Harrowmere_Sallow", "Cy"},
                                {"dee", Data::EPlayerType::AI, "Harrowmere_Crane", "Dee"}},
                               "cy"};
  std::unique_ptr<Testing::ViewTemplates> templates;
  SceneObject* hud = nullptr;
  SceneObject* root = nullptr;
  Engine::UI::Canvas* canvas = nullptr;
  Engine::UI::Image* coin = nullptr;
  PlayerOrderView* view = nullptr;
};

TEST_F(PlayerOrderViewTest, FramesAreLaidOutFromThisDevicesSeatAndStoredByTurnOrderPosition) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> playOrder;
    std::string localPlayer;
    bool sharedScreen;
    Strings laidOut, array;
  };
  // The layout is the turn order rotated to start at this device's seat, while the array is not
  // rotated. In the second row the turn order is dee, bo, ada, cy and ada is local, so the layout
  // reads ada, cy, dee, bo. An unknown local seat leaves the order unrotated. On the shared screen
  // the local id cy does not decide the start: the layout begins with ada.
  const std::vector<Case> cases = {
      {"local player third", {0, 1, 2, 3}, "cy", false, {"cy", "dee", "ada", "bo"}, {"ada", "bo", "cy", "dee"}},
      {"shuffled play order", {3, 1, 0, 2}, "ada", false, {"ada", "cy", "dee", "bo"}, {"dee", "bo", "ada", "cy"}},
      {"no seat of this device", {3, 1, 0, 2}, "zed", false, {"dee", "bo", "ada", "cy"}, {"dee", "bo", "ada", "cy"}},
      {"shared local-play screen", {1, 2, 0, 3}, "cy", true, {"ada", "dee", "bo", "cy"}, {"bo", "cy", "ada", "dee"}},
  };
  const auto screen = match.room->Add("screen", 1, "Spectator");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case writes the play order, local seat, game type and room player again before the
    // set-up, so nothing carries over from the case before.
    ASSERT_TRUE(match.gameData->ACTION_SetPlayOrder(c.playOrder));
    match.localGameData->SetLocalPlayerId(c.localPlayer);
    match.gameData->ACTION_SetGameType(c.sharedScreen ? Data::EGameType::LocalPlay : Data::EGameType::Online);
    match.room->localPlayer = c.sharedScreen ? screen : nullptr;
    // Through the dispatch, and a second time: the old frames are disposed.
    EXPECT_EQ(Count(registry.ViewFeedbackDispatchers.SetupPlayerOrderViewDispatcher.Dispatch()), 1);
    // The dispatch has already built four frames without its steps being played. Were they not
    // disposed here, LaidOutIds would list eight.
    view->Setup();
    EXPECT_EQ(LaidOutIds(), c.laidOut);
    EXPECT_EQ(ArrayIds(), c.array);
  }
  // Reset has to empty both the array and the container.
  view->Reset();
  EXPECT_TRUE(view->PlayerAvatarFrameViews().empty());
  EXPECT_TRUE(LaidOutIds().empty());
}

TEST_F(PlayerOrderViewTest, OnlyTheCompanionInVariantShowsEveryFramesKeyToken) {
  struct Case {
    const char* name;
    Host::EAppType app;
    Data::EGameMode mode;
    int steps;
  };
  const std::vector<Case> cases = {
      {"main screen, variant", Host::EAppType::MainBinary, Data::EGameMode::Variant, 0},
      {"companion, classic", Host::EAppType::CompanionApp, Data::EGameMode::Classic, 0},
      {"companion, variant", Host::EAppType::CompanionApp, Data::EGameMode::Variant, 4},
  };
  // The presenter lives on this test's stack, so the context's pointer to it is cleared at the
  // end, before TearDown runs Cleanup.
  BoardSceneFakes::FakeGameView presenter;
  match.context.SetGameView(&presenter);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    presenter.appType = c.app;
    match.gameData->ACTION_SetGameMode(c.mode);
    auto dispatched = registry.ViewFeedbackDispatchers.SetupPlayerOrderViewDispatcher.Dispatch();
    ASSERT_EQ(Count(dispatched), 1);
    // The outer container holds one entry in all three cases; the difference lies in the inner
    // one, with no steps or one for each of the four frames.
    auto steps = std::dynamic_pointer_cast<Feedback::ParallelFeedback>(dispatched->At(0));
    ASSERT_TRUE(steps) << "a parallel container, empty or not";
    EXPECT_EQ(steps->Count(), c.steps);
    Play(steps);
    if (c.steps > 0) {
      for (const auto& frame : view->PlayerAvatarFrameViews())
        EXPECT_TRUE(frame->sceneObject()->transform()->Find("Content/KeyQuestionIndicator")->sceneObject()->activeSelf());
    }
  }
  match.context.SetGameView(nullptr);
}

TEST_F(PlayerOrderViewTest, SlidesNeverRepeatAndMoveTwiceTheStripsHeightIn03s) {
  view->Setup();
  auto& views = registry.ViewFeedbackDispatchers;
  const float h = 2.0f * kStripHeight;
  // The first slide in, with the strip hidden: the strip and then every
  // frame become visible before the tween runs.
  auto slideIn = views.SlideInPlayerOrderViewDispatcher.Dispatch();
  ASSERT_EQ(Count(slideIn), 1);
  // Dispatching has only built the steps: the strip stays hidden until they are played.
  EXPECT_EQ(view->Status(), PlayerOrderView::EShowState::Hidden);
  EXPECT_FALSE(view->Visible());
  std::vector<float> ys;
  const auto recordY = [&] { ys.push_back(root->transform()->localPosition().y); };
  Play(slideIn, 0.1f, recordY);
  EXPECT_TRUE(view->Visible());
  for (const auto& frame : view->PlayerAvatarFrameViews()) EXPECT_TRUE(frame->Visible());
  EXPECT_FLOAT_EQ(root->transform()->localPosition().y, 0.0f);
  // The refused slide still returns a container, an empty one, so a caller can queue it without a
  // null check.
  EXPECT_EQ(Count(views.SlideInPlayerOrderViewDispatcher.Dispatch()), 0) << "a second slide in";

  // Out: up from 0 to 2h over 0.3 s, linearly (once the tween has started,
  // after the frames that start the container and the step).
  ys.clear();
  Play(views.SlideOutPlayerOrderViewDispatcher.Dispatch(), 0.1f, recordY);
  // Drops the leading zeros of the frames before the tween moves. With h = 240 the rest is 80,
  // 160, 240 and a last 240 on the frame in which the container finishes.
  ys.erase(ys.begin(), std::find_if(ys.begin(), ys.end(), [](float y) { return y != 0.0f; }));
  ASSERT_EQ(ys.size(), 4u);
  const std::vector<float> expected = {h / 3.0f, 2.0f * h / 3.0f, h, h};
  for (std::size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(ys[i], expected[i], 1e-3f) << i;
  // Sliding out moves the strip but does not change its show state to hidden.
  EXPECT_EQ(view->Status(), PlayerOrderView::EShowState::Showing);
  EXPECT_EQ(Count(views.SlideOutPlayerOrderViewDispatcher.Dispatch()), 0) << "a second slide out";
  EXPECT_EQ(Count(views.SlideOutPlayerOrderForViewCompanionAppPickPlayerDispatcher.Dispatch()), 0)
      << "the companion slide shares the guard";

  // The companion slides run between h and -h and keep the strip visible.
  Play(views.SlideInPlayerOrderForViewCompanionAppPickPlayerDispatcher.Dispatch());
  // The companion slide ends at -240, not at the 0 of the ordinary slide in, and the slide back
  // ends at 240. It is accepted here because the strip last slid out.
  EXPECT_NEAR(root->transform()->localPosition().y, -h, 1e-3f);
  Play(views.SlideOutPlayerOrderForViewCompanionAppPickPlayerDispatcher.Dispatch());
  EXPECT_NEAR(root->transform()->localPosition().y, h, 1e-3f);
}

TEST_F(PlayerOrderViewTest, ShowAndHideSwitchTheStripThenEveryFrame) {
  view->Setup();
  auto& views = registry.ViewFeedbackDispatchers;
  Play(views.ShowPlayerOrderViewDispatcher.Dispatch());
  EXPECT_TRUE(view->Visible());
  // Strip and frames carry separate visibility, so both are read after showing and again after
  // hiding.
  for (const auto& frame : view->PlayerAvatarFrameViews()) EXPECT_TRUE(frame->Visible());
  Play(views.HidePlayerOrderViewDispatcher.Dispatch());
  EXPECT_FALSE(view->Visible());
  for (const auto& frame : view->PlayerAvatarFrameViews()) EXPECT_FALSE(frame->Visible());
}

TEST_F(PlayerOrderViewTest, FrameHandlersFindTheSeatsFrameAndAddNothingForAnUnknownSeat) {
  view->Setup();
  auto& views = registry.ViewFeedbackDispatchers;
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Feedback::ParallelFeedback>()> dispatch;
    int steps;
  };
  // Each row holds a callable, so its dispatch happens inside the loop and not while the table is
  // built. An empty seat id falls to the first frame, whereas an id that matches no seat adds no
  // step.
  const std::vector<Case> cases = {
      {"active, unknown seat", [&] { return views.SetPlayerAvatarFrameActiveDispatcher.Dispatch("zed", true); }, 0},
      {"reply, unknown seat", [&] { return views.ShowPlayerAvatarReplyDispatcher.Dispatch("zed", true); }, 0},
      {"out, unknown seat", [&] { return views.SetPlayerOutEventDispatcher.Dispatch("zed"); }, 0},
      {"active, no seat: the first frame", [&] { return views.SetPlayerAvatarFrameActiveDispatcher.Dispatch("", true); }, 1},
      {"reply", [&] { return views.ShowPlayerAvatarReplyDispatcher.Dispatch("bo", true); }, 1},
      {"out", [&] { return views.SetPlayerOutEventDispatcher.Dispatch("dee"); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto steps = c.dispatch();
    EXPECT_EQ(Count(steps), c.steps);
    Play(steps);
  }
  // Dispatching alone is not enough to mark a seat out; the loop has played the steps by now, and
  // only dee's row with a known seat did so.
  EXPECT_TRUE(Frame("dee")->PlayerOut());
  EXPECT_FALSE(Frame("bo")->PlayerOut());
  // One hiding step per frame.
  EXPECT_EQ(Count(views.HideAvatarPlayerRepliesDispatcher.Dispatch()), 1);
  auto hide = views.HideAvatarPlayerRepliesDispatcher.Dispatch();
  // The outer container has a single entry, so the steps for the four frames have to be counted
  // one level down.
  auto* inner = dynamic_cast<Feedback::ParallelFeedback*>(hide->At(0).get());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->Count(), 4);
  // Before set-up there are no frames at all.
  view->Reset();
  // The empty id, which found the first frame above, finds nothing once Reset has removed the
  // frames.
  EXPECT_EQ(Count(views.SetPlayerAvatarFrameActiveDispatcher.Dispatch("", true)), 0);
}

TEST_F(PlayerOrderViewTest, SelectionPulsesTheOtherFramesAndStopsOnlyWhenItRan) {
  view->Setup();
  auto& views = registry.ViewFeedbackDispatchers;
  // Ending a selection that never started adds no step and leaves the tweens.
  auto early = views.HidePickPlayerView.Dispatch("cy");
  ASSERT_EQ(Count(early), 1);
  // The single entry is not a parallel container, so the cast gives null and Count turns that into
  // -1. Both tween ids below use -1 for no tween.
  EXPECT_EQ(Count(std::dynamic_pointer_cast<Feedback::ParallelFeedback>(early->At(0))), -1);
  EXPECT_EQ(view->PulsingHighlightTweenId(), -1);
  EXPECT_EQ(view->ArrowMovementTweenId(), -1);

  std::vector<float> pulses;
  // The event is static and so shared beyond this view. The listener captures the local vector by
  // reference and must be removed before the test returns.
  const auto listener = PlayerOrderView::OnPulsatingTweenUpdate().Add([&](float v) { pulses.push_back(v); });
  AvatarFrameView::PlayerDispatcher picked;
  Play(views.ShowPickPlayerView.Dispatch("cy", &picked));
  EXPECT_TRUE(view->PickingPlayer());
  // The picking seat's own frame goes inactive and cannot be picked, while the other three enter
  // selection mode.
  EXPECT_FALSE(Frame("cy")->AvatarActive());
  EXPECT_FALSE(Frame("cy")->SelectionMode());
  for (const char* other : {"ada", "bo", "dee"}) EXPECT_TRUE(Frame(other)->SelectionMode()) << other;
  ASSERT_NE(view->PulsingHighlightTweenId(), -1);
  ASSERT_NE(view->ArrowMovementTweenId(), -1);

  // The pulse, frame by frame (0.1 s): up from 0 to 1 in 0.7 s, then
  // between 1 and 0.5 every 0.5 s, for ever.
  pulses.clear();
  for (int i = 0; i < 24; ++i) FrameTest::Frame(0.1f);
  // The first frame reports 0 and the eighth 1, after seven steps of 1/7. The ninth reports 1
  // again, where the swing begins, then the value moves by 0.1 a frame: 0.5 on the 14th, 1 on the
  // 19th and 0.5 on the 24th.
  const std::vector<float> expected = {0,   1 / 7.0f, 2 / 7.0f, 3 / 7.0f, 4 / 7.0f, 5 / 7.0f, 6 / 7.0f, 1,
                                       1,   0.9f,     0.8f,     0.7f,     0.6f,     0.5f,     0.6f,     0.7f,
                                       0.8f, 0.9f,    1,        0.9f,     0.8f,     0.7f,     0.6f,     0.5f};
  // Equal sizes mean one update per frame, and the loop below indexes pulses on that basis.
  ASSERT_EQ(pulses.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(pulses[i], expected[i], 1e-3f) << "frame " << i;
  // The selectable frames' idle glow follows the pulse.
  auto* glow = Frame("bo")->sceneObject()->transform()->Find("Highlight")->sceneObject()->GetComponent<Engine::UI::Image>();
  EXPECT_NEAR(glow->color().a, pulses.back(), 1e-3f);
  PlayerOrderView::OnPulsatingTweenUpdate().Remove(listener);

  // A tap on a frame sends its seat on the given dispatcher.
  std::vector<std::string> taps;
  // Subscribing after the pick has started still works, because the pick was given a pointer to
  // this dispatcher. It must stay alive while frames can be tapped.
  picked.Subscribe(Events::Input::InputEventDispatcher<std::string>::Handler::FromCallable(
      this, "tap", [&](const std::string& id) { taps.push_back(id); }));
  Frame("bo")->Click();
  EXPECT_EQ(taps, Strings{"bo"});

  // Saved before the selection ends, since the view then resets its id to -1 and could no longer
  // name the tween to look up.
  const int pulseId = view->PulsingHighlightTweenId();
  Play(views.HidePickPlayerView.Dispatch("cy"));
  EXPECT_FALSE(view->PickingPlayer());
  EXPECT_EQ(view->PulsingHighlightTweenId(), -1);
  EXPECT_EQ(view->ArrowMovementTweenId(), -1);
  EXPECT_FALSE(Engine::Tween::Glidex::IsTweening(pulseId));
  EXPECT_TRUE(Frame("cy")->AvatarActive());
  for (const char* other : {"ada", "bo", "dee"}) EXPECT_FALSE(Frame(other)->SelectionMode()) << other;
}

// The keys pick on the strip as a tap does: the first pickable seat, then
// on along the strip and round, back again, never the picking seat itself.
TEST_F(PlayerOrderViewTest, TheKeysStepThePickAlongTheStripsPickableSeats) {
  view->Setup();
  auto& views = registry.ViewFeedbackDispatchers;
  AvatarFrameView::PlayerDispatcher picked;
  Play(views.ShowPickPlayerView.Dispatch("cy", &picked));
  std::vector<std::string> taps;
  picked.Subscribe(Events::Input::InputEventDispatcher<std::string>::Handler::FromCallable(
      this, "tap", [&](const std::string& id) { taps.push_back(id); }));
  // Collects the pickable seats in array order: ada, bo and dee, with the picking seat cy left
  // out.
  Strings order;
  for (const auto& frame : view->PlayerAvatarFrameViews())
    if (frame.get() && frame.get()->SelectionMode()) order.push_back(frame.get()->PlayerId());
  ASSERT_EQ(order.size(), 3u);
  // With nothing selected, the first step picks ada; the next three pick bo, dee and, round the
  // end, ada. The step back from ada wraps to dee, which gives the fifth tap, order[2].
  for (int i = 0; i < 4; ++i) view->ChooseNeighbour(1);
  view->ChooseNeighbour(-1);
  EXPECT_EQ(taps, (Strings{order[0], order[1], order[2], order[0], order[2]}));
  EXPECT_TRUE(Frame(order[2])->Selected());
  // Once the pick is over the keys pick nothing.
  Play(views.HidePickPlayerView.Dispatch("cy"));
  taps.clear();
  view->ChooseNeighbour(1);
  EXPECT_TRUE(taps.empty());
}

TEST_F(PlayerOrderViewTest, TheCoinFlies1sAlongTheCurveAndFadesOutBy11s) {
  view->Setup();
  EXPECT_FALSE(coin->sceneObject()->activeSelf()) << "inactive until the first flight";
  EXPECT_EQ(Count(registry.ViewFeedbackDispatchers.TransferCoinsDispatcher.Dispatch("ada", "zed")), 0);
  // Puts the two frames 600 apart at the same height, so the flight is long enough for the
  // distance checks and a dip below the straight line shows in y.
  Frame("ada")->SetPosition({-300.0f, 0.0f});
  Frame("dee")->SetPosition({300.0f, 0.0f});
  const Vector3 a = Frame("ada")->GetKeyQuestionLocation();
  const Vector3 b = Frame("dee")->GetKeyQuestionLocation();
  ASSERT_GT(Engine::Vectors::Magnitude(b - a), 100.0f);

  struct Sample {
    float t;
    Vector3 position;
    float scale, alpha;
  };
  // Frames of 0.01 s; a step starts a frame or two after the one before it,
  // so the times below allow a few frames.
  std::vector<Sample> samples;
  float t = 0.0f;
  // Time is advanced before the sample is stored, so the first sample carries 0.01 s and each one
  // the time at the end of its frame.
  const int frames = Play(registry.ViewFeedbackDispatchers.TransferCoinsDispatcher.Dispatch("ada", "dee"), 0.01f, [&] {
    t += 0.01f;
    samples.push_back({t, coin->transform()->position(), coin->transform()->localScale().x, coin->color().a});
  });
  // 0.6 s of waiting and 0.5 s of fading, while the curve takes 1.0 s.
  EXPECT_NEAR(frames * 0.01f, 1.1f, 0.07f);
  // Finds the sample within half a frame of the time asked for: 1/6 s gives the one at 0.17 s.
  // Without a match it records a failure and returns a zeroed sample, so the checks that follow
  // still run.
  const auto at = [&](float when) {
    for (const Sample& s : samples)
      if (std::abs(s.t - when) < 0.005f) return s;
    ADD_FAILURE() << "no sample at " << when;
    return Sample{};
  };
  // The fade in gains 1 in a third of a second, about 0.03 per frame, so this allows roughly one
  // frame there. The scale grows by 0.4 in 0.5 s, only 0.008 per frame.
  constexpr float kTolerance = 0.03f;
  // Half of the 0.5 s growth from 1.0 to 1.4 has passed, hence 1.2. The check at 0.8 s gives 1.2
  // as well, halfway through the shrink back to 1.0.
  EXPECT_NEAR(at(0.25f).scale, 1.2f, kTolerance);
  EXPECT_NEAR(at(0.55f).scale, 1.4f, 1e-4f) << "grown by 0.5 s";
  EXPECT_NEAR(at(1.0f / 6.0f).alpha, 0.5f, kTolerance);
  EXPECT_NEAR(at(0.6f).alpha, 1.0f, 1e-4f) << "faded in after a third of a second";
  EXPECT_NEAR(at(0.87f).alpha, 0.5f, kTolerance) << "fading out over 0.5 s from 0.6 s";
  EXPECT_NEAR(at(0.8f).scale, 1.2f, kTolerance) << "shrinking over 0.4 s from 0.6 s";
  EXPECT_NEAR(at(1.03f).scale, 1.0f, 1e-4f);
  // Eased in along the curve: slow first, and below the straight line.
  EXPECT_LT(Engine::Vectors::Magnitude(at(0.5f).position - a), 0.5f * Engine::Vectors::Magnitude(b - a));
  // A straight flight would lie on the line between both ends, so the curve must dip at least 5
  // below their mean height.
  EXPECT_LT(at(0.5f).position.y, 0.5f * (a.y + b.y) - 5.0f);
  EXPECT_GT(Engine::Vectors::Magnitude(at(0.9f).position - b), 1.0f) << "still flying at 0.9 s";
  EXPECT_NEAR(Engine::Vectors::Magnitude(at(1.03f).position - b), 0.0f, 1e-3f) << "landed by 1.0 s";
  EXPECT_NEAR(samples.back().alpha, 0.0f, 1e-4f);
  EXPECT_TRUE(coin->sceneObject()->activeSelf()) << "stays active after the flight";
}

TEST_F(PlayerOrderViewTest, TheDealLiftsTheCanvasAboveTheFadeAndPutsItBack) {
  auto& views = registry.ViewFeedbackDispatchers;
  // Runs without Setup, so the canvas lift has to work while the strip has no frames.
  Play(views.GameSetupStartDispatcher.Dispatch());
  EXPECT_TRUE(canvas->overrideSorting());
  EXPECT_EQ(canvas->ownSortingOrder(), 5);
  Play(views.GameSetupEndDispatcher.Dispatch());
  EXPECT_FALSE(canvas->overrideSorting());
  // Both the override flag and the order must return, the order to the 2 given in SetUp.
  EXPECT_EQ(canvas->ownSortingOrder(), 2);
}

TEST_F(PlayerOrderViewTest, OnlyTheLocalSeatsPickStatesSwitchInteractivity) {
  view->Setup();
  auto& states = registry.StateDispatchers;
  // Packs the view's flag and one digit per frame into a string, so "view1111" means that the view
  // and its four frames respond and "-0000" that none do.
  const auto interactable = [&] {
    std::string flags = view->Interactable() ? "view" : "-";
    for (const auto& frame : view->PlayerAvatarFrameViews()) flags += frame->Interactable() ? "1" : "0";
    return flags;
  };
  ASSERT_EQ(interactable(), "-0000");
  states.ViriCardPickPlayerStateDispatcher.Dispatch("bo", true);
  EXPECT_EQ(interactable(), "-0000") << "another seat";
  states.ViriCardPickPlayerStateDispatcher.Dispatch("cy", true);
  EXPECT_EQ(interactable(), "view1111");
  // The viri card's state opened interactivity, and leaving the other pick state closes it: the
  // two states share one switch.
  states.PickReadyOrFollowUpStateDispatcher.Dispatch("cy", false);
  EXPECT_EQ(interactable(), "-0000");
}

// The seat pick of a viri card, and only that pick, tells its prompt with
// the drawn card's words, once each time it answers.
TEST_F(PlayerOrderViewTest, OnlyAViriCardsSeatPickLogsItsPromptOncePerPick) {
  view->Setup();
  auto card = std::make_shared<DataStore::ViriCard>();
  card->LocKey = "ViriCards/Text/AskPlayer";
  // The card is set before the pick starts, because the prompt is told with the latest card's
  // words.
  match.gameData->ACTION_SetLatestViriCard(card);
  auto& views = registry.ViewFeedbackDispatchers;
  auto& states = registry.StateDispatchers;
  const std::string prompt = "[VQA: PROMPT ViriCardPickPlayer] ";
  Testing::LogCapture capture;
  // Counts over the whole capture, so the expected numbers add up: 0 after the key question's
  // pick, 1 after the first card pick, 2 after the second.
  const auto prompts = [&] {
    int n = 0;
    for (const auto& line : capture.Lines()) n += line.text.find(prompt) != std::string::npos;
    return n;
  };
  AvatarFrameView::PlayerDispatcher picked;
  Play(views.ShowPlayerOrderViewDispatcher.Dispatch());
  Play(views.ShowPickPlayerView.Dispatch("cy", &picked));
  states.PickReadyOrFollowUpStateDispatcher.Dispatch("cy", true);
  for (int i = 0; i < 3; ++i) FrameTest::Frame(0.1f);
  EXPECT_EQ(prompts(), 0) << "the key question's seat pick answers by its own prompt";
  states.PickReadyOrFollowUpStateDispatcher.Dispatch("cy", false);

  states.ViriCardPickPlayerStateDispatcher.Dispatch("cy", true);
  // Three frames pass within one pick, so a prompt logged per frame would give 3 here instead of
  // 1.
  for (int i = 0; i < 3; ++i) FrameTest::Frame(0.1f);
  EXPECT_EQ(prompts(), 1);
  // Leaving the state and entering it again is what lets the prompt be told a second time.
  states.ViriCardPickPlayerStateDispatcher.Dispatch("cy", false);
  FrameTest::Frame(0.1f);
  states.ViriCardPickPlayerStateDispatcher.Dispatch("cy", true);
  FrameTest::Frame(0.1f);
  EXPECT_EQ(prompts(), 2) << "a second pick";
  Play(views.HidePickPlayerView.Dispatch("cy"));
  FrameTest::Frame(0.1f);
  EXPECT_EQ(prompts(), 2);
}

TEST_F(PlayerOrderViewTest, CleanupUnsubscribesEverythingAndDisposesTheFrames) {
  view->Setup();
  auto& views = registry.ViewFeedbackDispatchers;
  // Starts the selection without a dispatcher for the taps, so that Cleanup has running tweens to
  // stop.
  Play(views.ShowPickPlayerView.Dispatch("cy", nullptr));
  ASSERT_NE(view->PulsingHighlightTweenId(), -1);
  const int pulseId = view->PulsingHighlightTweenId();
  // Shows a live subscription before Cleanup, so the zeros below are the result of unsubscribing.
  EXPECT_EQ(views.SlideInPlayerOrderViewDispatcher.SubscriberCount(), 1);
  view->Cleanup();
  EXPECT_TRUE(LaidOutIds().empty());
  EXPECT_FALSE(Engine::Tween::Glidex::IsTweening(pulseId));
  for (int count : {views.TransferCoinsDispatcher.SubscriberCount(), views.SetupPlayerOrderViewDispatcher.SubscriberCount(),
                    views.SlideInPlayerOrderViewDispatcher.SubscriberCount(), views.ShowPickPlayerView.SubscriberCount(),
                    views.GameSetupEndDispatcher.SubscriberCount(),
                    registry.StateDispatchers.ViriCardPickPlayerStateDispatcher.SubscriberCount(),
                    registry.StateDispatchers.PickReadyOrFollowUpStateDispatcher.SubscriberCount()})
    EXPECT_EQ(count, 0);
  // TearDown calls Cleanup once more, so the view is initialised again to give it something to
  // undo; this also shows that Init works after Cleanup.
  view->Init(match.context);
}

}  // namespace
