// The roll-dice view over a small match: what a roll shows for a human and
// for a computer seat in every mode, the dice's throws turned into input
// events, the invalid-roll trace through the human seat's state, the sounds
// of a result, the banners and the dice input while a seat is in its roll
// state.

#include "views/match/dice/RollDiceView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/StateEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IGameView.h"
#include "game/logic/ITimeProvider.h"
#include "game/players/human/HRollDiceState.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "presentation/steps/dice/RecordingDice.h"
#include "presentation/widgets/Banner.h"
#include "support/TestSupport.h"
#include "views/support/RecordingSounds.h"

namespace {

using namespace Vesko;
using DiceTesting::RecordingDice;
using Engine::SceneObject;
using Engine::UI::RectTransform;
using Strings = std::vector<std::string>;

// Time stands at 0 and each delta is 0.25 s, so a step that runs on the match clock advances by
// the same amount per update, whatever the real frame took.
class MatchClock : public Logic::ITimeProvider {
public:
  double GetTime() const override { return 0.0; }
  float GetDeltaTime() const override { return 0.25f; }
};

// The presenter's part of an invalid throw: the roll-dice view's steps.
class DiceGameView : public View::IGameView {
public:
  Host::EAppType GetAppType() const override { return Host::EAppType::MainBinary; }
  Feedback::FeedbackPtr OnLobbyCloseFeedback(Logic::GameContext&) override { return nullptr; }
  View::IDiceController* GetDiceController() override { return dice; }
  // An invalid throw returns to the view this way: the dice raise their event, the view passes it
  // on as an input event, the human seat's state asks the game view for steps, and the same
  // roll-dice view creates them. With no view set the answer is null.
  Feedback::FeedbackPtr ShowInvalidDiceRoll(const std::string& playerId) override {
    return rollDiceView ? rollDiceView->CreateInvalidRollFeedback(playerId) : nullptr;
  }
  View::IDiceController* dice = nullptr;
  View::RollDiceView* rollDiceView = nullptr;
};

UI::Banner* MakeBanner(const std::string& name, SceneObject* parent) {
  SceneObject* object = SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<RectTransform>();
  auto* image = object->AddComponent<Engine::UI::Image>();
  auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
  SceneObject* labelObject = SceneObject::Create("Label", object);
  labelObject->AddComponent<RectTransform>();
  auto* label = labelObject->AddComponent<Engine::UI::TextLabel>();
  auto* banner = object->AddComponent<UI::Banner>();
  banner->SetParts(image, label, group, rect);
  return banner;
}

// "hidden", or the text the banner shows.
std::string Shown(UI::Banner* banner) {
  if (!banner->sceneObject()->activeSelf()) return "hidden";
  auto* label = banner->sceneObject()->GetComponentInChildren<Engine::UI::TextLabel>(true);
  return label ? label->text() : "?";
}

// Joins the view, the registry and the feedback queue to recorded dice, sounds and tutorial steps.
// A test dispatches through the registry or the dice, plays the resulting steps on the queue and
// compares the recorded strings. ada is the local seat, bo a human seat that is not local, cpu a
// computer seat.
class RollDiceViewTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    services = std::make_shared<Testing::RecordingSounds>();
    Feedback::IPresentationServices::Install(services);
    match.gameLogic.SetPlayerLogicType("ada", Logic::EPlayerLogicType::Human);
    match.gameLogic.SetPlayerLogicType("bo", Logic::EPlayerLogicType::Human);
    match.gameLogic.SetPlayerLogicType("cpu", Logic::EPlayerLogicType::AI);
    // The context must be filled before the view's Init further down, since it is all that Init is
    // given.
    match.context.SetEventDispatcher(&registry);
    match.context.SetFeedbackController(&queue);
    match.context.SetTimeProvider(&clock);
    match.context.SetGameView(&gameView);
    dice = SceneObject::Create("Dice")->AddComponent<RecordingDice>();
    gameView.dice = dice;
    SceneObject* root = SceneObject::Create("RollDiceView");
    root->AddComponent<RectTransform>();
    prompt = MakeBanner("Prompt", root);
    result = MakeBanner("Result", root);
    view = root->AddComponent<View::RollDiceView>();
    view->SetParts(prompt, result);
    gameView.rollDiceView = view;
    using StepHandler = Events::EventHandler<Feedback::FeedbackPtr, EFTUEStep>;
    // These two handlers record the tutorial: each writes the step's number as a line, such as
    // "show 6", and returns null, so they add no step to the queue.
    registry.ViewFeedbackDispatchers.FTUEInGameDispatcher.Subscribe(
        StepHandler::FromCallable(this, &tutorial, [this](EFTUEStep step) -> Feedback::FeedbackPtr {
          tutorial.push_back("show " + std::to_string(static_cast<int>(step)));
          return nullptr;
        }));
    registry.ViewFeedbackDispatchers.FTUEHideDispatcher.Subscribe(
        StepHandler::FromCallable(this, &queue, [this](EFTUEStep step) -> Feedback::FeedbackPtr {
          tutorial.push_back("hide " + std::to_string(static_cast<int>(step)));
          return nullptr;
        }));
    view->Init(match.context);
    // Calls made during Init are dropped, so that the exact comparisons see just what the test
    // caused.
    dice->calls.clear();
  }
  void TearDown() override {
    // One test cleans the view up itself, so Cleanup runs here just for a view that still has its
    // context.
    if (view->GameContext()) view->Cleanup();
    Feedback::IPresentationServices::Install(nullptr);
    FrameTest::TearDown();
  }

  // Queues the step a dispatch returned and runs the queue to its end. A failing ASSERT leaves
  // Play, not the calling test, which goes on to its own checks.
  void Play(Feedback::FeedbackPtr step) {
    queue.Add(std::move(step));
    ASSERT_TRUE(PlayToEnd(queue));
  }

  std::shared_ptr<Testing::RecordingSounds> services;
  Events::EventDispatcherRegistry registry;
  Feedback::FeedbackController queue;
  MatchClock clock;
  DiceGameView gameView;
  RecordingDice* dice = nullptr;
  UI::Banner* prompt = nullptr;
  UI::Banner* result = nullptr;
  View::RollDiceView* view = nullptr;
  Strings tutorial;
  // Declared last and so destroyed first: its context holds the addresses of the registry, queue,
  // clock and game view above, which must outlive it.
  UPlayersTesting::Match match{{{"ada", Data::EPlayerType::Human, "", "Ada"},
                                {"bo", Data::EPlayerType::Human, "", "Bo"},
                                {"cpu", Data::EPlayerType::AI, "", "Cpu"}},
                               "ada"};
};

// Prompt and tutorial depend on the seat being human, the kind of reset on its being local. bo
// tells the two apart: it gets the prompt and step 6 like ada, yet a passive reset. cpu in Variant
// mode gets no prompt and no step, though ada gets step 19 there.
TEST_F(RollDiceViewTest, ARollShowsTheDiceForEverySeatAndThePromptAndTutorialOnlyForAHumanOne) {
  const char* kRoll = "GeneralInGame/Text/RollDice1";
  const char* kVariantRoll = "GeneralInGame/Text/RollDice3";
  struct Case {
    Data::EGameMode mode;
    const char* player;
    const char* prompt;  // the term shown, or null for none
    Strings tutorial;
    const char* reset;
  };
  const std::vector<Case> cases = {
      {Data::EGameMode::Classic, "ada", kRoll, {"show 6"}, "reset local"},
      {Data::EGameMode::Variant, "ada", kVariantRoll, {"show 19"}, "reset local"},
      {Data::EGameMode::ViriCards, "ada", kRoll, {"show 17"}, "reset local"},
      {Data::EGameMode::None, "ada", kRoll, {}, "reset local"},
      {Data::EGameMode::Classic, "bo", kRoll, {"show 6"}, "reset passive"},
      {Data::EGameMode::Variant, "cpu", nullptr, {}, "reset passive"},
  };
  // If both terms gave the same text, the prompt check below could not tell which one the mode had
  // picked.
  ASSERT_NE(U::GetLocalization(kRoll), U::GetLocalization(kVariantRoll));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.player) + " in mode " + std::to_string(static_cast<int>(c.mode)));
    match.gameData->ACTION_SetGameMode(c.mode);
    // What the previous case left is undone first; otherwise bo's prompt would still be up when
    // the case for cpu starts.
    view->FEEDBACK_ShowRollPrompt("");
    view->SetVisible(false);
    dice->calls.clear();
    tutorial.clear();
    Play(registry.ViewFeedbackDispatchers.ShowRollDiceViewDispatcher.Dispatch(c.player));
    EXPECT_TRUE(view->Visible());
    EXPECT_EQ(dice->calls, (Strings{"skin BaseDice", c.reset, "show dice"}));
    EXPECT_EQ(Shown(prompt), c.prompt ? U::GetLocalization(c.prompt) : "hidden");
    EXPECT_EQ(tutorial, c.tutorial);
  }
}

TEST_F(RollDiceViewTest, AChosenSkinThatIsNoItemFallsBackToTheBaseDice) {
  match.Player("cpu").ACTION_SetCustomisationData(
      std::make_shared<Data::PlayerCustomisationData>("", "", "NoSuchDice", nullptr));
  Play(registry.ViewFeedbackDispatchers.ShowRollDiceViewDispatcher.Dispatch("cpu"));
  ASSERT_FALSE(dice->calls.empty());
  // The skin is set before the dice are reset and shown, so it is the first call.
  EXPECT_EQ(dice->calls.front(), "skin BaseDice");
}

TEST_F(RollDiceViewTest, AValidThrowRaisesItsFaceIndicesThenHidesTheTutorialStepAnInvalidOneOnlyItsEvent) {
  using FacesHandler = Events::EventHandler<void, std::vector<int>>;
  using PlainHandler = Events::EventHandler<void>;
  Strings inputs;
  registry.InputDispachers.ValidDiceRollDispatcher.Subscribe(
      FacesHandler::FromCallable(this, &inputs, [&](const std::vector<int>& faces) {
        // The tutorial lines are counted as the event arrives. Zero proves that the input is
        // raised before the hiding step plays; raised after it, the text would read 1.
        inputs.push_back("valid " + std::to_string(faces.at(0)) + "," + std::to_string(faces.at(1)) + " (" +
                         std::to_string(tutorial.size()) + " tutorial lines)");
      }));
  registry.InputDispachers.InvalidDiceRollDispatcher.Subscribe(
      PlainHandler::FromCallable(this, &inputs, [&] { inputs.push_back("invalid"); }));
  match.gameData->ACTION_SetGameMode(Data::EGameMode::Variant);

  // No seat has entered its roll state here, so the invalid input finds no state to answer it with
  // message steps. The end event adds neither an input nor a step.
  dice->InvalidRollEvent.Dispatch();
  dice->DiceRollEndEvent.Dispatch();
  EXPECT_TRUE(queue.IsFinished()) << "an invalid throw queues nothing of the view's own";
  // The faces must be in place before the start event, because the start of a throw, not its end,
  // raises the valid input that carries them.
  dice->faces = {2, 5};
  dice->DiceRollStartEvent.Dispatch();
  ASSERT_TRUE(PlayToEnd(queue));
  EXPECT_EQ(inputs, (Strings{"invalid", "valid 2,5 (0 tutorial lines)"}));
  EXPECT_EQ(tutorial, Strings{"hide 19"});
}

TEST_F(RollDiceViewTest, AnInvalidThrowShowsItsMessageForOneSecondThenResetsTheDice) {
  struct Case {
    const char* thrower;
    const char* reset;
  };
  for (const Case& c : {Case{"ada", "reset local"}, Case{"bo", "reset passive"}}) {
    SCOPED_TRACE(c.thrower);
    // The state has to be entered before the throw: it answers the invalid input with the message
    // steps. Without it the queue stays empty, as in the test above.
    Logic::HRollDiceState state(c.thrower);
    state.Enter(match.context);
    // Cleared after Enter, since the loop below stops at the first recorded call and must not stop
    // on an earlier one.
    dice->calls.clear();
    dice->InvalidRollEvent.Dispatch();
    Strings trace;
    // Frames of 0.25 s until the dice are reset.
    for (int frame = 0; frame < 10 && dice->calls.empty(); ++frame) {
      // The banner is read after both the frame and the queue's update, so an entry shows the end
      // of its frame. Four entries of 0.25 s make the message's second, the fifth is hidden and
      // the sixth has the reset. The cap of ten frames ends the loop if no reset comes.
      Frame(0.25f);
      queue.OnUpdate();
      trace.push_back(Shown(result) + (dice->calls.empty() ? "" : " | " + dice->calls.back()));
    }
    const std::string message = "Invalid roll! Roll again.";
    // Shown from the first frame for 1 s, cleared, then the reset follows.
    EXPECT_EQ(trace, (Strings{message, message, message, message, "hidden", std::string("hidden | ") + c.reset}));
    // The loop ends on the reset call, when its step may still be queued, so the rest is played
    // out.
    EXPECT_TRUE(PlayToEnd(queue));
    state.Exit(match.context);
  }
}

// The extra sound needs both the mode and a one: Classic 1, 3 and ViriCards 2, 3 go without it,
// while ViriCards 3, 1 has it, so the one may also stand second.
TEST_F(RollDiceViewTest, AResultPlaysTheDiceSoundAndInViriCardsTheMagnifyingGlassForAOne) {
  struct Case {
    Data::EGameMode mode;
    std::vector<int> values;
    Strings sounds;
  };
  const std::vector<Case> cases = {
      {Data::EGameMode::Classic, {1, 3}, {"SFX_DiceWoosh"}},
      {Data::EGameMode::Variant, {1}, {"SFX_DiceWoosh"}},
      {Data::EGameMode::ViriCards, {2, 3}, {"SFX_DiceWoosh"}},
      {Data::EGameMode::ViriCards, {3, 1}, {"SFX_DiceWoosh", "SFX_MagnifyingGlass"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    match.gameData->ACTION_SetGameMode(c.mode);
    services->sounds.clear();
    // Both dice return to the origin for each case; left at the targets of the previous roll, they
    // would pass the position check without moving.
    dice->positions = {Engine::Vector3(0.0f), Engine::Vector3(0.0f)};
    Play(registry.ViewFeedbackDispatchers.PresentDiceRollResultDispatcher.Dispatch(c.values));
    EXPECT_EQ(services->sounds, c.sounds);
    // The glide ran on the match clock to the targets.
    EXPECT_EQ(dice->positions[1], Engine::Vector3(110.0f, 50.0f, 5.0f));
  }
}

TEST_F(RollDiceViewTest, EmptyTextsHideTheBannersAndHidingTheViewClearsTheResult) {
  EXPECT_EQ(Shown(prompt), "hidden") << "Init clears both banners";
  EXPECT_EQ(Shown(result), "hidden");
  view->FEEDBACK_ShowRollPrompt("Throw!");
  view->FEEDBACK_ShowRollResult("7");
  EXPECT_EQ(Shown(prompt), "Throw!");
  EXPECT_EQ(Shown(result), "7");
  Play(registry.ViewFeedbackDispatchers.HideRollDicePromptDispatcher.Dispatch());
  EXPECT_EQ(Shown(prompt), "hidden");
  EXPECT_EQ(Shown(result), "7");

  // Made visible first, or the check after hiding could pass on a view that was hidden all along.
  view->SetVisible(true);
  Play(registry.ViewFeedbackDispatchers.HideRollDiceViewDispatcher.Dispatch());
  EXPECT_FALSE(view->Visible());
  EXPECT_EQ(Shown(result), "hidden");
  // This is the one dice call of the whole test: setting texts and hiding the prompt leave the
  // dice alone.
  EXPECT_EQ(dice->calls, Strings{"hide dice"});
}

TEST_F(RollDiceViewTest, TheDiceTakeAThrowOnlyWhileAHumanSeatIsInItsRollStateAndCleanupStopsListening) {
  struct Step {
    const char* player;
    bool entered;
    bool interactable;
  };
  // Entering the state is not enough: cpu enters in the third step and the input stays off. bo,
  // human but not local, does get it.
  const std::vector<Step> steps = {{"ada", true, true}, {"ada", false, false}, {"cpu", true, false},
                                   {"bo", true, true},  {"bo", false, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.player) + (s.entered ? " in" : " out"));
    registry.StateDispatchers.RollDiceStateDispatcher.Dispatch(s.player, s.entered);
    EXPECT_EQ(view->Interactable(), s.interactable);
    // Calls pile up over the steps, so the last one belongs to the current step. The ASSERT keeps
    // back() from being called on an empty list, which is undefined.
    ASSERT_FALSE(dice->calls.empty());
    EXPECT_EQ(dice->calls.back(), s.interactable ? "input on" : "input off");
  }

  // The handlers must be gone from the dice and from the registry alike, since both live on after
  // the cleanup and could still dispatch.
  view->Cleanup();
  EXPECT_EQ(dice->DiceRollStartEvent.SubscriberCount(), 0);
  EXPECT_EQ(dice->DiceRollEndEvent.SubscriberCount(), 0);
  EXPECT_EQ(dice->InvalidRollEvent.SubscriberCount(), 0);
  EXPECT_EQ(registry.StateDispatchers.RollDiceStateDispatcher.SubscriberCount(), 0);
  EXPECT_EQ(registry.ViewFeedbackDispatchers.ShowRollDiceViewDispatcher.SubscriberCount(), 0);
  EXPECT_EQ(registry.ViewFeedbackDispatchers.PresentDiceRollResultDispatcher.SubscriberCount(), 0);
}

TEST_F(RollDiceViewTest, DiceSetUpAgainAfterInitAreTheOnesTheViewListensTo) {
  auto* again = SceneObject::Create("Dice again")->AddComponent<RecordingDice>();
  // The view subscribed to the first dice during Init. It notices the exchange at the next
  // roll-state dispatch, where it drops its handlers on the old dice and subscribes to the new.
  gameView.dice = again;
  registry.StateDispatchers.RollDiceStateDispatcher.Dispatch("ada", true);
  EXPECT_EQ(dice->DiceRollStartEvent.SubscriberCount(), 0);
  EXPECT_EQ(again->DiceRollStartEvent.SubscriberCount(), 1);
  EXPECT_EQ(again->calls, Strings{"input on"});
  int valid = 0;
  registry.InputDispachers.ValidDiceRollDispatcher.Subscribe(
      Events::EventHandler<void, std::vector<int>>::FromCallable(this, &valid, [&](const std::vector<int>&) { ++valid; }));
  // One throw must raise one input; a doubled subscription would give 2.
  again->DiceRollStartEvent.Dispatch();
  EXPECT_EQ(valid, 1);
}

}  // namespace

namespace {

// What a person is asked, as the window tests read it: one prompt line
// each time this device's roll prompt shows while the dice take the throw
// (again once the dice wait after an invalid throw), none for a computer seat, and a line for
// every roll presented and every result message.
TEST_F(RollDiceViewTest, ThePromptIsAnnouncedOncePerShowingWhileTheDiceTakeTheThrowAndEachResultToo) {
  QztLogger::M::Init();
  // Keeps the tagged lines and cuts off what stands before the tag, so the comparisons do not
  // depend on a log prefix. TARGETS lines start with the same tag and have to be filtered out by
  // name.
  const auto promptLines = [](const Testing::LogCapture& log) {
    Strings lines;
    for (const auto& line : log.Lines())
      if (line.text.find("[VQA: ") != std::string::npos && line.text.find("[VQA: TARGETS") == std::string::npos)
        lines.push_back(line.text.substr(line.text.find("[VQA: ")));
    return lines;
  };
  match.gameData->ACTION_SetGameMode(Data::EGameMode::Classic);
  const std::string words = U::GetLocalization("GeneralInGame/Text/RollDice1");
  {
    Testing::LogCapture log;
    registry.StateDispatchers.RollDiceStateDispatcher.Dispatch("cpu", true);
    Play(registry.ViewFeedbackDispatchers.ShowRollDiceViewDispatcher.Dispatch("cpu"));
    registry.StateDispatchers.RollDiceStateDispatcher.Dispatch("cpu", false);
    EXPECT_EQ(promptLines(log), Strings{}) << "no prompt for a computer seat";
  }
  Testing::LogCapture log;
  // The view is shown before the state is entered, so the first condition is checked alone: the
  // prompt is up while the input is still off.
  Play(registry.ViewFeedbackDispatchers.ShowRollDiceViewDispatcher.Dispatch("ada"));
  EXPECT_EQ(promptLines(log), Strings{}) << "shown, but the dice do not take a throw yet";
  Logic::HRollDiceState state("ada");
  state.Enter(match.context);
  registry.StateDispatchers.RollDiceStateDispatcher.Dispatch("ada", true);
  // The repeated dispatch must not announce the prompt again: one line after both.
  registry.StateDispatchers.RollDiceStateDispatcher.Dispatch("ada", true);
  EXPECT_EQ(promptLines(log), Strings{"[VQA: PROMPT Roll] " + words});
  // The seat stays in its roll state throughout, yet a second prompt line follows the result line
  // once the message steps have played.
  dice->InvalidRollEvent.Dispatch();
  ASSERT_TRUE(PlayToEnd(queue));
  EXPECT_EQ(promptLines(log), (Strings{"[VQA: PROMPT Roll] " + words, "[VQA: RESULT Roll] Invalid roll! Roll again.",
                                       "[VQA: PROMPT Roll] " + words}))
      << "asked again once the dice wait again";
  state.Exit(match.context);
  // Emptied so that the last comparison starts from nothing. Hiding the prompt and leaving the
  // state add no line, and the roll 4, 2 is written as its values with a space between.
  log.Clear();
  Play(registry.ViewFeedbackDispatchers.HideRollDicePromptDispatcher.Dispatch());
  registry.StateDispatchers.RollDiceStateDispatcher.Dispatch("ada", false);
  dice->positions = {Engine::Vector3(0.0f), Engine::Vector3(0.0f)};
  Play(registry.ViewFeedbackDispatchers.PresentDiceRollResultDispatcher.Dispatch(std::vector<int>{4, 2}));
  EXPECT_EQ(promptLines(log), Strings{"[VQA: RESULT Roll] 4 2"});
}

}  // namespace
