// The short-lived overlay views of the match screen, frame by frame: the
// turn banner (fade in over the whole transition, out over half of it; the
// rumble only where the current player is this device's), the room title
// (lines and fade, its sound only for a human current player) and the
// notice after a wrong accusation (hidden by its own timer in LocalPlay,
// only by the hide event elsewhere, never while a saved game replays).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IPresentationServices.h"
#include "game/logic/GameContext.h"
#include "game/logic/LoadGameLogic.h"
#include "game/state/GameData.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/settings/StartTurnFeedbackSettings.h"
#include "views/steps/reenactment/FeedbackBeginPostWrongAccusationViewAutoHide.h"
#include "presentation/widgets/Banner.h"
#include "views/match/PostWrongAccusationView.h"
#include "views/match/RoomIntroView.h"
#include "views/match/StartTurnView.h"

namespace {

using namespace Vesko;
using Engine::SceneObject;
using Engine::UI::CanvasGroup;
using Engine::UI::RectTransform;

// Writes sounds and rumbles into one list in the order they arrive, so a test can compare the
// whole list and notice an extra call as well as a missing one. The other services do nothing.
// PlayAudio drops its callback, so a step that waited for the sound to end would wait forever
// here.
class RecordingServices : public Feedback::IPresentationServices {
public:
  void PlayAudio(const std::string& soundId, bool, bool, Callback, bool) override { calls.push_back("play " + soundId); }
  void StopAudio(const std::vector<std::string>&) override {}
  void GainAchievement(const std::string&) override {}
  void IncrementAchievementStatProgress(const std::string&, int) override {}
  void Rumble(Feedback::ERumbleMode mode) override {
    calls.push_back(mode == Feedback::ERumbleMode::Soft ? "rumble soft" : "rumble hard");
  }
  void OpenLobby(Logic::GameContext&) override {}
  std::vector<std::string> calls;
};

// Gives every object its RectTransform before other UI components are added. Without a parent the
// object becomes a root.
RectTransform* UIObject(const std::string& name, SceneObject* parent = nullptr) {
  return SceneObject::Create(name, parent)->AddComponent<RectTransform>();
}

// Image, canvas group and rectangle sit on the banner's own object and the label on a child. The
// traces read the banner's opacity and width back through the parts handed over here.
UI::Banner* MakeBanner(const std::string& name, SceneObject* parent) {
  RectTransform* rect = UIObject(name, parent);
  SceneObject* object = rect->sceneObject();
  auto* image = object->AddComponent<Engine::UI::Image>();
  auto* group = object->AddComponent<CanvasGroup>();
  RectTransform* labelRect = UIObject("Label", object);
  auto* label = labelRect->sceneObject()->AddComponent<Engine::UI::TextLabel>();
  auto* banner = object->AddComponent<UI::Banner>();
  banner->SetParts(image, label, group, rect);
  return banner;
}

// Two decimals let the traces be compared as text without float noise: 0.0625 becomes "0.06" and
// 0.5625 becomes "0.56". A value a hair below zero that rounds to zero would print as "-0.00" and
// not match "0.00".
std::string Fixed(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

class MatchOverlayViews : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    services = std::make_shared<RecordingServices>();
    // The services and the settings below are installed globally, not in the fixture, so TearDown
    // has to take both out again.
    Feedback::IPresentationServices::Install(services);
    match.context.SetEventDispatcher(&registry);
    ASSERT_TRUE(match.gameData->ACTION_SetPlayOrder({0, 1}));
    // An index into the play order set just above; 0 makes ada the current player.
    ASSERT_TRUE(match.gameData->ACTION_SetCurrentPlayOrderIndex(0));
    auto settings = std::make_shared<Feedback::Settings::StartTurnFeedbackSettings>();
    // Round numbers keep the traces easy to check. With a transition of 1 s and frames of 0.25 s,
    // the avatar covers 100 of its 400 units per frame and the character banner widens by 100 of
    // its 400.
    settings->StartAvatarPosition = {-400.0f, 0.0f};
    settings->EndAvatarPosition = {0.0f, 0.0f};
    settings->TransitionDuration = 1.0f;
    settings->WaitDuration = 0.5f;
    settings->CharacterBannerStartWidth = 100.0f;
    settings->CharacterBannerEndWidth = 500.0f;
    settings->InfoBannerStartWidth = 50.0f;
    settings->InfoBannerEndWidth = 250.0f;
    auto root = std::make_shared<Feedback::Settings::FeedbackAnimationSettings>();
    root->SetEntries({settings});
    Feedback::Settings::FeedbackAnimationSettings::Publish(root);
  }
  void TearDown() override {
    Feedback::Settings::FeedbackAnimationSettings::Publish(nullptr);
    Feedback::IPresentationServices::Install(nullptr);
    FrameTest::TearDown();
  }

  // Frames of 0.25 s, each ticking the queue and then writing one trace line.
  template <class Line>
  std::vector<std::string> Trace(Feedback::FeedbackController& controller, Line line, int maxFrames = 40) {
    // The line is written before the finished check, so the frame in which the queue drains is
    // part of the trace. A queue that never drains stops at maxFrames, by default 40 frames or 10
    // s, and then shows up as a trace that is too long.
    std::vector<std::string> lines;
    for (int frame = 0; frame < maxFrames; ++frame) {
      Frame(0.25f);
      controller.OnUpdate();
      lines.push_back(line());
      if (controller.IsFinished()) break;
    }
    return lines;
  }

  // Declared before the match, whose context points to it, so it is destroyed later.
  Events::EventDispatcherRegistry registry;
  UPlayersTesting::Match match{{{"ada", Data::EPlayerType::Human, "Harrowmere_Vantreece", "Ada"}, {"bo", Data::EPlayerType::Human, "", ""}},
                               "ada"};
  std::shared_ptr<RecordingServices> services;
};

TEST_F(MatchOverlayViews, TheTurnBannerFadesInOverTheWholeTransitionAndOutOverHalfOfIt) {
  RectTransform* root = UIObject("StartTurnView");
  RectTransform* avatar = UIObject("Avatar", root->sceneObject());
  auto* image = avatar->sceneObject()->AddComponent<Engine::UI::Image>();
  UI::Banner* character = MakeBanner("Character", root->sceneObject());
  UI::Banner* info = MakeBanner("Info", root->sceneObject());
  auto* view = root->sceneObject()->AddComponent<View::StartTurnView>();
  // The parts go in before Init, and Init must leave the view hidden, as the check below demands.
  view->SetParts(image, avatar, character, info);
  view->Init(match.context);
  ASSERT_FALSE(view->Visible());

  Feedback::FeedbackController controller;
  controller.Add(registry.ViewFeedbackDispatchers.StartPlayerTurnDispatcher.Dispatch("ada"));
  // The lambda reads the live objects after each tick, so one line shows visibility, position,
  // opacity and width at the same moment.
  const auto trace = Trace(controller, [&] {
    return std::string(view->Visible() ? "shown" : "hidden") + " x " + Fixed(avatar->anchoredPosition().x) +
           " banner " + Fixed(character->CanvasGroup()->alpha()) + "/" + Fixed(info->CanvasGroup()->alpha()) +
           " w " + Fixed(character->BannerRectTransform()->rect().width) + " avatar " + Fixed(image->color().a);
  });
  // Each tween shows its start values in its first frame. In over 1 s (the
  // banners eased in, so behind the linear avatar), held, then out over 1 s
  // with the banners gone after half of it, and hidden.
  const std::string held = "shown x 0.00 banner 1.00/1.00 w 500.00 avatar 1.00";
  const std::string away = "hidden x -400.00 banner 0.00/0.00 w 100.00 avatar 0.00";
  // Worked for the second line, at 0.25 s: x is -400 + 400 * 0.25 = -300, the width 100 + 400 *
  // 0.25 = 200, the banner opacity 0.25 squared, 0.0625. On the way out the banners have 0.5 s, so
  // after one frame they are halfway and stand at 0.5 squared, 0.25, while position and width keep
  // to the full second. The five held lines cover the end of the way in, the 0.5 s wait and the
  // start of the way out.
  const std::vector<std::string> expected = {
      "shown x -400.00 banner 0.00/0.00 w 100.00 avatar 0.00",
      "shown x -300.00 banner 0.06/0.06 w 200.00 avatar 0.25",
      "shown x -200.00 banner 0.25/0.25 w 300.00 avatar 0.50",
      "shown x -100.00 banner 0.56/0.56 w 400.00 avatar 0.75",
      held, held, held, held, held,
      "shown x -100.00 banner 0.25/0.25 w 400.00 avatar 0.75",
      "shown x -200.00 banner 0.00/0.00 w 300.00 avatar 0.50",
      "shown x -300.00 banner 0.00/0.00 w 200.00 avatar 0.25",
      "shown x -400.00 banner 0.00/0.00 w 100.00 avatar 0.00",
      away, away, away,
  };
  EXPECT_EQ(trace, expected);
  // One entry for the whole run: the banner rumbles once, and not again on its way out.
  EXPECT_EQ(services->calls, std::vector<std::string>{"rumble soft"});
  view->Cleanup();
}

TEST_F(MatchOverlayViews, TheTurnBannerRumblesOnlyWhereTheCurrentPlayerIsThisDevicesPlayer) {
  // The current player, the other player, and an empty string that the line setting the local
  // player turns into no local player.
  for (const char* local : {"ada", "bo", ""}) {
    // The recorder is shared by the three rounds, so a rumble from the round before would be
    // counted again.
    services->calls.clear();
    match.localGameData->SetLocalPlayerId(*local ? std::optional<std::string>(local) : std::nullopt);
    // Each round builds a new view. The one before must have left the dispatcher, or two views
    // would answer the next event; the subscriber count at the end of the round checks that.
    auto* view = UIObject("StartTurnView")->sceneObject()->AddComponent<View::StartTurnView>();
    view->Init(match.context);
    Feedback::FeedbackController controller;
    // The banner is about the current player, ada, whoever is named.
    controller.Add(registry.ViewFeedbackDispatchers.StartPlayerTurnDispatcher.Dispatch("ada"));
    ASSERT_TRUE(PlayToEnd(controller));
    EXPECT_EQ(services->calls.size(), std::string(local) == "ada" ? 1u : 0u) << local;
    EXPECT_FALSE(view->Visible());
    view->Cleanup();
    EXPECT_EQ(registry.ViewFeedbackDispatchers.StartPlayerTurnDispatcher.SubscriberCount(), 0);
  }
}

TEST_F(MatchOverlayViews, TheRoomTitleGrowsInOverASecondAndShrinksOutInHalfOfOne) {
  RectTransform* root = UIObject("RoomIntroView");
  auto* group = root->sceneObject()->AddComponent<CanvasGroup>();
  RectTransform* titleRect = UIObject("Title", root->sceneObject());
  auto* title = titleRect->sceneObject()->AddComponent<Engine::UI::TextLabel>();
  RectTransform* right = UIObject("Right", root->sceneObject());
  RectTransform* left = UIObject("Left", root->sceneObject());
  auto* view = root->sceneObject()->AddComponent<View::RoomIntroView>();
  // The last part is left null; the title, the lines and the fade have to work without it.
  view->SetParts(group, title, right, left, nullptr);
  view->Init(match.context);

  struct Case {
    Logic::EPlayerLogicType currentPlayer;
    std::vector<std::string> sounds;
  };
  // Only the logic type of the current player differs. Both rounds must give the same picture, and
  // just the human one the sound.
  const Case cases[] = {{Logic::EPlayerLogicType::Human, {"play SFX_CardWoosh"}},
                        {Logic::EPlayerLogicType::Remote, {}}};
  for (const Case& c : cases) {
    services->calls.clear();
    match.gameLogic.SetPlayerLogicType("ada", c.currentPlayer);
    // A width that belongs to neither end of the animation. The 0.00 in the first traced frame
    // then shows that the enter step sets its own start width and does not grow on from what it
    // finds.
    right->SetSizeDelta({123.0f, 10.0f});
    Feedback::FeedbackController controller;
    controller.Add(registry.ViewFeedbackDispatchers.RoomIntroEnterDispatcher.Dispatch("Library"));
    // Dispatched before the enter step has played, so the exit step is built while the view is
    // still hidden. The controller then plays the two in the order they were added.
    controller.Add(registry.ViewFeedbackDispatchers.RoomIntroExitDispatcher.Dispatch());
    const auto trace = Trace(controller, [&] {
      return std::string(view->Visible() ? "shown" : "hidden") + " alpha " + Fixed(group->alpha()) + " lines " +
             Fixed(right->rect().width) + "/" + Fixed(left->rect().width);
    });
    // Ease-out in over 1 s, ease-in out over 0.5 s, each tween showing its
    // start values in its first frame.
    const std::string full = "shown alpha 1.00 lines 400.00/400.00";
    // On the way in, after 0.25 s, the opacity is 1 - 0.75 squared = 0.4375 and the lines are 400
    // * 0.4375 = 175 wide. On the way out one frame is half of the 0.5 s, which gives 1 - 0.5
    // squared = 0.75 and 300.
    const std::vector<std::string> expected = {
        "shown alpha 0.00 lines 0.00/0.00",   "shown alpha 0.44 lines 175.00/175.00",
        "shown alpha 0.75 lines 300.00/300.00", "shown alpha 0.94 lines 375.00/375.00",
        full, full, full,
        "shown alpha 0.75 lines 300.00/300.00", "shown alpha 0.00 lines 0.00/0.00",
        "hidden alpha 0.00 lines 0.00/0.00",  "hidden alpha 0.00 lines 0.00/0.00",
    };
    EXPECT_EQ(trace, expected) << static_cast<int>(c.currentPlayer);
    // The text is still there after the view has been hidden; the exit does not clear it.
    EXPECT_EQ(title->text(), "Library");
    EXPECT_EQ(services->calls, c.sounds);
  }
  view->Cleanup();
}

TEST(RoomIntroCard, StartsBelowTheVisibleAreaByTheScreenHeightOverOneAndAHalfScaleFactors) {
  struct Case {
    int screenHeight;
    float scaleFactor;
    float y;
  };
  // The start is -height / (1.5 * scale): 1080 at 0.5 gives -1080 / 0.75 = -1440, and 900 at 2
  // gives -300. A scale of zero or below counts as 1, so 1080 gives -720 for both 0 and -1 and
  // there is no division by zero or card above the screen. No height means no offset.
  const Case cases[] = {{1080, 0.5f, -1440.0f}, {2160, 1.0f, -1440.0f}, {900, 2.0f, -300.0f},
                        {1080, 0.0f, -720.0f}, {1080, -1.0f, -720.0f}, {0, 1.0f, 0.0f}};
  for (const Case& c : cases) {
    const Engine::Vector3 position = View::RoomIntroView::IntroCardStartPosition(c.screenHeight, c.scaleFactor);
    EXPECT_FLOAT_EQ(position.x, 0.0f);
    EXPECT_FLOAT_EQ(position.y, c.y) << c.screenHeight << " " << c.scaleFactor;
    EXPECT_FLOAT_EQ(position.z, 0.0f);
  }
}

class WrongAccusationNotice : public MatchOverlayViews {
protected:
  // Sets the game type before Init, so the view is set up for the right kind of game, and listens
  // for the message that shows or hides the companion's call to action. That listener notes the
  // value and returns null, so it adds no step of its own to the queue.
  View::PostWrongAccusationView* MakeView(Data::EGameType gameType) {
    match.gameData->ACTION_SetGameType(gameType);
    RectTransform* root = UIObject("PostWrongAccusationView");
    RectTransform* labelRect = UIObject("Label", root->sceneObject());
    label = labelRect->sceneObject()->AddComponent<Engine::UI::TextLabel>();
    auto* view = root->sceneObject()->AddComponent<View::PostWrongAccusationView>();
    view->SetLabel(label);
    view->Init(match.context);
    registry.ViewFeedbackDispatchers.ChangeCompanionCallToActionVisibilityState.Subscribe(
        Handler::FromCallable(this, &kKey, [this](const bool& visible) -> Feedback::FeedbackPtr {
          companionCallToAction.push_back(visible);
          return nullptr;
        }));
    return view;
  }
  using Handler = Events::Feedback::FeedbackEventDispatcher<bool>::Handler;
  // Passed by address to mark the subscription; its value is not read here.
  static constexpr char kKey = 0;
  // Null until MakeView has run.
  Engine::UI::TextLabel* label = nullptr;
  std::vector<bool> companionCallToAction;
};

TEST_F(WrongAccusationNotice, InLocalPlayItHidesItselfThreeSecondsAfterItsAutoCloseStep) {
  View::PostWrongAccusationView* view = MakeView(Data::EGameType::LocalPlay);
  ASSERT_TRUE(view->AutoHide());
  Feedback::FeedbackController controller;
  controller.Add(registry.ViewFeedbackDispatchers.AIReplacementEventDispatcher.Dispatch("bo"));
  ASSERT_TRUE(PlayToEnd(controller));
  EXPECT_TRUE(view->Visible());
  // Playing the queue to its end starts the timer but does not wait for it: the notice is still up
  // when the controller is done.
  EXPECT_TRUE(view->TimeRunning());
  // Exactly one message, and it says hidden.
  EXPECT_EQ(companionCallToAction, std::vector<bool>{false});
  EXPECT_NE(label->text(), "");

  // The view's own queue: 12 frames of 0.25 s make the 3 s; the hide step
  // queued in the twelfth plays in the thirteenth.
  std::vector<std::string> trace;
  // No controller is ticked in this loop, so the hiding has to come from the view's own update.
  for (int frame = 1; frame <= 14; ++frame) {
    Frame(0.25f);
    trace.push_back(view->Visible() ? "shown" : "hidden");
  }
  std::vector<std::string> expected(12, "shown");
  // resize keeps the twelve entries and fills the two new ones, so frames 13 and 14 are expected
  // to be hidden.
  expected.resize(14, "hidden");
  EXPECT_EQ(trace, expected);
  EXPECT_FALSE(view->TimeRunning());
  view->Cleanup();
}

TEST_F(WrongAccusationNotice, ElsewhereOnlyTheHideEventHidesIt) {
  View::PostWrongAccusationView* view = MakeView(Data::EGameType::Online);
  ASSERT_FALSE(view->AutoHide());
  Feedback::FeedbackController controller;
  controller.Add(registry.ViewFeedbackDispatchers.AIReplacementEventDispatcher.Dispatch("bo"));
  ASSERT_TRUE(PlayToEnd(controller));
  // 40 frames make 10 s, well past the 3 s after which the notice hides itself in LocalPlay.
  for (int frame = 0; frame < 40; ++frame) Frame(0.25f);
  EXPECT_TRUE(view->Visible());
  // The listener was subscribed here too, so an empty list means that no message was sent in an
  // online game.
  EXPECT_TRUE(companionCallToAction.empty());
  // The notice has no hide event of its own in this test: it goes away on the one that hides the
  // confirm-ready view.
  controller.Add(registry.ViewFeedbackDispatchers.HideConfirmReadyViewDispatcher.Dispatch());
  ASSERT_TRUE(PlayToEnd(controller));
  EXPECT_FALSE(view->Visible());
  view->Cleanup();
  // The view listens to two dispatchers, one that shows it and one that hides it, and Cleanup has
  // to leave both.
  EXPECT_EQ(registry.ViewFeedbackDispatchers.AIReplacementEventDispatcher.SubscriberCount(), 0);
  EXPECT_EQ(registry.ViewFeedbackDispatchers.HideConfirmReadyViewDispatcher.SubscriberCount(), 0);
}

TEST_F(WrongAccusationNotice, TheAutoCloseStepDoesNothingWhileASavedGameReplaysOrWithoutAView) {
  View::PostWrongAccusationView* view = MakeView(Data::EGameType::LocalPlay);
  Logic::LoadGameLogic loader;
  // With the loading logic in the context the game counts as replaying, and the step must leave
  // the timer alone.
  match.context.SetGameLogic(&loader);
  Feedback::FeedbackBeginPostWrongAccusationViewAutoHide replaying(view, &match.context);
  // The step is driven by hand, with no controller and no frames, so what is checked is the effect
  // of these two calls alone.
  replaying.OnStart();
  replaying.OnEnd();
  EXPECT_FALSE(view->TimeRunning());
  // Back to the normal logic before the next step, so that the missing view is the only reason
  // left for it to do nothing. The loader is also a local object that the context must not keep
  // beyond this test.
  match.context.SetGameLogic(&match.gameLogic);
  Feedback::FeedbackBeginPostWrongAccusationViewAutoHide missing(nullptr, &match.context);
  missing.OnStart();
  missing.OnEnd();  // logged, no crash
  // The counterpart to the two above: the same view and the same calls now start the timer, which
  // shows that it stayed off earlier because of the replay and not because of the set-up.
  Feedback::FeedbackBeginPostWrongAccusationViewAutoHide playing(view, &match.context);
  playing.OnStart();
  playing.OnEnd();
  EXPECT_TRUE(view->TimeRunning());
  view->Cleanup();
}

}  // namespace
