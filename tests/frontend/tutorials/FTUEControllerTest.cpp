// The first-time tutorials over the real menu manager and a match's
// dispatchers: the stored seen list, the front-end popup seen only once
// closed, the skip rules of in-game steps, confirmations that hold the
// match until pressed and give nothing in shared matches, hints that are
// not duplicated and go with their hide step, the take-over and the match's
// end, and the companion messages' widths.

#include "frontend/tutorials/FTUEController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/settings/SettingsController.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Prefs.h"
#include "engine/localization/Localizer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/tutorials/FTUECompanionMessages.h"
#include "frontend/tutorials/FTUEFeedback.h"
#include "frontend/tutorials/FTUEMessages.h"
#include "frontend/tutorials/FTUEPopup.h"
#include "frontend/tutorials/FTUESteps.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/state/EGameType.h"
#include "game/state/GameData.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "support/TestSupport.h"
#include "tests/ui/menus/MenuTestSupport.h"

namespace {

using Engine::Localization::Localizer;
using Qzt::Storage::PersistentStorage;
using Vesko::EFTUEStep;
using Vesko::FTUEController;
using Vesko::FTUESteps;
using Vesko::UI::MenuSystem::Menu;
using Vesko::UI::MenuSystem::MenuFactory;

// A menu with no behaviour of its own. It lies beneath whatever a test opens, so the text from
// Shown() starts from a known "HostMenu" and a tutorial that was refused leaves exactly that.
class HostMenu : public Menu {
public:
  static constexpr const char* kMenuName = "HostMenu";
};

// Registered with the menu system in SetUp, next to the host menu. These names also appear in the
// text the tests compare, as in "HostMenu[FTUEPopup]", so renaming one means changing those
// expectations too.
const char* const kMessages[] = {"FTUEPopup", "FTUEStoryline", "FTUEEnvelopeCards", "FTUEClassicMovement",
                                 "FTUESuggestionStart", "FTUESuggestionCards", "FTUEViriSheet"};

// The controller, the storage and the localizer are used through static calls, so their state
// outlives a test object. SetUp and TearDown therefore both reset them, and the tests may run in
// any order.
class FTUEControllerTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    // Cleared before the storage and the controller start, since the controller's Init reads the
    // seen list from storage and a list left by an earlier run would suppress tutorials.
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    menus = std::make_unique<MenuTesting::MenuTestSystem>(MenuFactory::EMenuType::Steam);
    menus->AddContent(HostMenu::kMenuName);
    for (const char* name : kMessages) menus->AddContent(name);
    host = MenuFactory::CreateInstance<HostMenu>("frontend");
    menus->manager.Show(host);
    ASSERT_TRUE(menus->Settle());
    Localizer::Reset();
    ASSERT_TRUE(Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"}])j"));
    // The storyline terms take the victim's name at {0}. With the board id set to "Harrowmere"
    // further down, the name comes from "Harrowmere/CaseFile/VictimName", which turns the header
    // into "The Death of Sir Aldous".
    ASSERT_TRUE(Localizer::AddTermsText("en-GB", R"j({"FTUE/HeaderStoryline": "The Death of {0}",
        "FTUE/Storyline": "{0} was found dead.", "FTUE/ClassicMovement": "Roll and move.",
        "FTUE/HeaderWelcomeToVesko": "Welcome", "FTUE/WelcomeToVesko": "Find the three cards.",
        "Harrowmere/CaseFile/VictimName": "Sir Aldous"})j"));
    ASSERT_TRUE(Localizer::SetCurrentLanguageCode("en-GB"));
    FTUEController::Init();
    FTUEController::SetFTUEEnabled(true);
    // The in-game interface's left container, where hints go.
    canvas = Engine::SceneObject::Create("IngameCanvas");
    // The innermost call runs first, which builds IngameCanvas, SafeArea, IngameLayout and Left
    // from the top down. Hints find their parent in this tree, so its names and nesting matter.
    Engine::SceneObject* left = Engine::SceneObject::Create(
        "Left", Engine::SceneObject::Create("IngameLayout", Engine::SceneObject::Create("SafeArea", canvas)));
    left->AddComponent<Engine::UI::RectTransform>();
    // A second possible parent: the suggestion cards hint hangs here, while the movement hint
    // hangs directly under Left.
    Engine::SceneObject::Create("PickSuggestionView", left)->AddComponent<Engine::UI::RectTransform>();
    // The registry has to be in the context before SubscribeFtueEvents, which receives nothing but
    // the context and finds the dispatchers through it.
    match.context.SetEventDispatcher(&registry);
    match.gameData->ACTION_SetBoardId(std::string("Harrowmere"));
    FTUEController::SubscribeFtueEvents(match.context);
  }
  // Runs even when an ASSERT in SetUp has failed, which is why the canvas may still be null here.
  void TearDown() override {
    FTUEController::UnSubscribeFtueEvents(match.context);
    if (canvas) Engine::Object::DestroyImmediate(canvas);
    host.reset();
    menus.reset();
    Localizer::Reset();
    PersistentStorage::DeleteAll();
    // Reads the list again after the storage was emptied, so no seen step stays in the
    // controller's memory. It has to come before the storage itself is taken away on the next
    // line.
    FTUEController::Init();
    PersistentStorage::Init(nullptr);
    Engine::FrameLoop::ResetForTests();
  }

  // The match's answer to the step, started as its presentation would.
  std::shared_ptr<Vesko::Feedback::IFeedback> Raise(EFTUEStep step) {
    // The result is used without a null check: a step with nothing to show is answered with a
    // wait, not with null.
    auto feedback = FTUEController::OnFTUEStep(step);
    feedback->OnStart();
    return feedback;
  }
  // A FeedbackWait is the controller's answer for "nothing to show", so any other kind of feedback
  // counts as a tutorial on screen.
  static bool Shows(const std::shared_ptr<Vesko::Feedback::IFeedback>& feedback) {
    return !std::dynamic_pointer_cast<Vesko::Feedback::FeedbackWait>(feedback);
  }
  // The text as saved, unlike StepsSeen(), which asks the controller. Comparing the saved text
  // proves that a step was written out and not merely remembered.
  static std::string Stored() { return PersistentStorage::GetString(FTUEController::FTUE_KEY, ""); }

  std::unique_ptr<MenuTesting::MenuTestSystem> menus;
  std::shared_ptr<HostMenu> host;
  Engine::SceneObject* canvas = nullptr;
  // Declared before the match, whose context keeps a pointer to it. Members are destroyed in
  // reverse order, so the match goes first.
  Vesko::Events::EventDispatcherRegistry registry;
  UPlayersTesting::Match match{{{"ada", Vesko::Data::EPlayerType::Human, "", "Ada"}}, "ada"};
};

TEST_F(FTUEControllerTest, TheSeenListIsTheStepsNamesInTheOrderSeenAndSkipsUnknownNames) {
  PersistentStorage::SetString(FTUEController::FTUE_KEY, "STORYLINE|NO_SUCH_STEP|WELCOME_TO_VESKO");
  Testing::LogCapture log;
  FTUEController::Init();
  EXPECT_EQ(FTUEController::StepsSeen(), (std::vector<EFTUEStep>{EFTUEStep::STORYLINE, EFTUEStep::WELCOME_TO_VESKO}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "NO_SUCH_STEP"));
  // Closing a tutorial writes the whole list anew from the steps that were understood, so
  // NO_SUCH_STEP disappears from storage and the new step goes to the end.
  FTUEController::CloseFrontendFtue(EFTUEStep::ONLINE_PREVENTION);
  EXPECT_EQ(Stored(), "STORYLINE|WELCOME_TO_VESKO|ONLINE_PREVENTION");
}

TEST_F(FTUEControllerTest, AFrontEndTutorialIsSeenOnlyOnceItsPopupIsClosed) {
  int finished = 0;
  FTUEController::ShowFrontendFtue(EFTUEStep::WELCOME_TO_VESKO, [&] { ++finished; });
  ASSERT_TRUE(menus->Settle());
  // Brackets mark a popup lying over the host menu. A confirmation shown as a menu of its own
  // appears after a space instead, as in "HostMenu FTUEStoryline".
  ASSERT_EQ(menus->Shown(), "HostMenu[FTUEPopup]");
  auto popup = std::dynamic_pointer_cast<Vesko::FTUEPopup>(menus->manager.GetActiveMenu());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->HeaderText(), "Welcome");
  EXPECT_EQ(popup->BodyText(), "Find the three cards.");
  EXPECT_FALSE(FTUEController::HasSeenStep(EFTUEStep::WELCOME_TO_VESKO));
  // Reading the stored list again stands in for a restart.
  FTUEController::Init();  // the program stopped with the popup open
  EXPECT_FALSE(FTUEController::HasSeenStep(EFTUEStep::WELCOME_TO_VESKO)) << "shows again next time";

  popup->CloseButton()->onClick().Invoke();
  ASSERT_TRUE(menus->Settle());
  EXPECT_EQ(menus->Shown(), "HostMenu");
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Stored(), "WELCOME_TO_VESKO");
  FTUEController::ShowFrontendFtue(EFTUEStep::WELCOME_TO_VESKO, nullptr);
  ASSERT_TRUE(menus->Settle());
  EXPECT_EQ(menus->Shown(), "HostMenu") << "seen: never again";
}

TEST_F(FTUEControllerTest, InGameStepsFollowTheHintSettingTheSeenListAndTheSwitch) {
  struct Case {
    int hints;
    bool seen;
    bool enabled;
    bool shows;
  };
  // With hints off, a step shows only while unseen. With hints on, it shows although seen. The
  // switch overrides both: hints 1 with enabled false still shows nothing.
  for (const Case& c : {Case{0, false, true, true}, Case{0, true, true, false}, Case{1, true, true, true},
                        Case{1, false, false, false}, Case{0, false, false, false}}) {
    SCOPED_TRACE(testing::Message() << "hints " << c.hints << " seen " << c.seen << " enabled " << c.enabled);
    // Deleting the key alone would leave the steps in the controller's memory, so Init has to
    // follow it.
    PersistentStorage::DeleteKey(FTUEController::FTUE_KEY);
    FTUEController::Init();
    // Used here simply to mark the step as seen, although it is not a front-end tutorial.
    if (c.seen) FTUEController::CloseFrontendFtue(EFTUEStep::CLASSIC_MOVEMENT);
    Vesko::SettingsController::SetInt(Vesko::SettingsController::KEY_GAME_HINTS, c.hints);
    FTUEController::SetFTUEEnabled(c.enabled);
    auto step = Raise(EFTUEStep::CLASSIC_MOVEMENT);
    EXPECT_EQ(Shows(step), c.shows);
    EXPECT_EQ(FTUEController::Steps().IsStepActive(EFTUEStep::CLASSIC_MOVEMENT), c.shows);
    // Hints on after the step was seen: the stored list holds it twice.
    if (c.hints == 1 && c.seen) EXPECT_EQ(Stored(), "CLASSIC_MOVEMENT|CLASSIC_MOVEMENT");
    // Removes the hint before the next case, which would otherwise be refused because the step is
    // already on screen.
    FTUEController::HideAllFTUE()->OnStart();
    FTUEController::SetFTUEEnabled(true);
  }
  EXPECT_EQ(registry.ViewFeedbackDispatchers.FTUEInGameDispatcher.Dispatch(EFTUEStep::VIRISHEET)->Count(), 1)
      << "the match's tutorial event reaches the controller";
  FTUEController::HideAllFTUE()->OnStart();
}

TEST_F(FTUEControllerTest, AHintSitsUnderItsParentOnceAndGoesWithItsHideStepOrTheTakeOver) {
  // With hints on, having been seen no longer stops a step. The second raise below can then be
  // refused only because the hint is already on screen.
  Vesko::SettingsController::SetInt(Vesko::SettingsController::KEY_GAME_HINTS, 1);
  ASSERT_TRUE(Shows(Raise(EFTUEStep::CLASSIC_MOVEMENT)));
  // A reference to the controller's own map, so the later checks see entries come and go without
  // fetching it again.
  auto& active = FTUEController::Steps().ActivePopups();
  ASSERT_EQ(active.count(EFTUEStep::CLASSIC_MOVEMENT), 1u);
  auto hint = active.at(EFTUEStep::CLASSIC_MOVEMENT);
  EXPECT_EQ(hint->sceneObject()->parent()->name(), "Left");
  EXPECT_TRUE(hint->sceneObject()->activeSelf());
  EXPECT_EQ(hint->BodyText(), "Roll and move.");
  EXPECT_EQ(hint->ConfirmButton(), nullptr);
  EXPECT_EQ(menus->Shown(), "HostMenu") << "not through the menu manager";

  EXPECT_FALSE(Shows(Raise(EFTUEStep::CLASSIC_MOVEMENT))) << "on screen already: not duplicated";
  EXPECT_EQ(active.at(EFTUEStep::CLASSIC_MOVEMENT), hint);
  ASSERT_TRUE(Shows(Raise(EFTUEStep::SUGGESTION_CARDS)));
  EXPECT_EQ(active.at(EFTUEStep::SUGGESTION_CARDS)->sceneObject()->parent()->name(), "PickSuggestionView");

  // The step's own hide event.
  registry.ViewFeedbackDispatchers.FTUEHideDispatcher.Dispatch(EFTUEStep::CLASSIC_MOVEMENT)->OnStart();
  EXPECT_EQ(active.count(EFTUEStep::CLASSIC_MOVEMENT), 0u);
  // Destruction may be deferred to a later frame, so an object that is merely marked counts as
  // gone.
  EXPECT_TRUE(hint->sceneObject() == nullptr || hint->sceneObject()->IsMarkedForDestroy());

  // The take-over hides every hint at once.
  ASSERT_TRUE(Shows(Raise(EFTUEStep::VIRISHEET)));
  auto all = FTUEController::HideAllFTUE();
  // The suggestion cards and the sheet hint. The movement hint already left with its own hide
  // event.
  EXPECT_EQ(all->Count(), 2);
  all->OnStart();
  EXPECT_TRUE(active.empty());

  // The match's end destroys what is left.
  ASSERT_TRUE(Shows(Raise(EFTUEStep::SUGGESTION_START)));
  FTUEController::UnSubscribeFtueEvents(match.context);
  EXPECT_TRUE(active.empty());
  EXPECT_EQ(registry.ViewFeedbackDispatchers.FTUEHideDispatcher.SubscriberCount(), 0);
  // Subscribed again so that TearDown's unsubscribe finds the state it expects.
  FTUEController::SubscribeFtueEvents(match.context);
}

TEST_F(FTUEControllerTest, AConfirmationHoldsTheMatchUntilPressed) {
  auto step = Raise(EFTUEStep::STORYLINE);
  ASSERT_TRUE(Shows(step));
  ASSERT_TRUE(menus->Settle());
  EXPECT_EQ(menus->Shown(), "HostMenu FTUEStoryline") << "shown through the menu manager as a menu";
  // The general feedback interface gives no access to the popup, so the test needs the concrete
  // type to read its texts and press its button.
  auto confirm = std::dynamic_pointer_cast<Vesko::ConfirmationFTUEFeedback<Vesko::FTUEStoryline>>(step);
  ASSERT_NE(confirm, nullptr);
  ASSERT_NE(confirm->Popup(), nullptr);
  EXPECT_EQ(confirm->Popup()->HeaderText(), "The Death of Sir Aldous");
  EXPECT_EQ(confirm->Popup()->BodyText(), "Sir Aldous was found dead.");
  // Thirty rounds of updates and frames show that time alone does not finish the step.
  for (int i = 0; i < 30; ++i) {
    step->OnUpdate();
    MenuTesting::MenuTestSystem::Frames();
  }
  EXPECT_FALSE(step->IsFinished()) << "waits for the player";
  confirm->Popup()->ConfirmButton()->onClick().Invoke();
  // Finished by the press itself, with no further update in between.
  EXPECT_TRUE(step->IsFinished());
  step->OnEnd();
  ASSERT_TRUE(menus->Settle());
  EXPECT_EQ(menus->Shown(), "HostMenu");
  EXPECT_TRUE(FTUEController::HasSeenStep(EFTUEStep::STORYLINE));
  EXPECT_FALSE(Shows(Raise(EFTUEStep::STORYLINE))) << "a second match shows none";
}

TEST_F(FTUEControllerTest, ConfirmationsGiveNothingInSharedMatchesAndStayUnseen) {
  using Vesko::Data::EGameType;
  for (EGameType type : {EGameType::Online, EGameType::PlayWithFriends, EGameType::LocalPlay}) {
    match.gameData->ACTION_SetGameType(type);
    for (EFTUEStep step : {EFTUEStep::STORYLINE, EFTUEStep::ENVELOPE_CARDS, EFTUEStep::GAME_OBJECTIVE,
                           EFTUEStep::PLAYER_CARDS, EFTUEStep::VIRI_CARDS_DECK, EFTUEStep::VARNELL_KEY_TOKEN}) {
      EXPECT_FALSE(Shows(Raise(step))) << static_cast<int>(step) << " in game type " << static_cast<int>(type);
      // A refused confirmation must not be recorded as seen, or it would be lost for a later match
      // that could show it.
      EXPECT_FALSE(FTUEController::HasSeenStep(step));
    }
  }
  // A front-end step or a value outside the table raised in a match.
  EXPECT_FALSE(Shows(Raise(EFTUEStep::WELCOME_TO_VESKO)));
  // The cast makes a value that names no step. It has to be refused like any other, without a
  // fault.
  EXPECT_FALSE(Shows(Raise(static_cast<EFTUEStep>(40))));
  EXPECT_TRUE(FTUEController::StepsSeen().empty());
  EXPECT_EQ(menus->Shown(), "HostMenu");
}

// The runs that are not about tutorials: every step seen, none shows.
TEST_F(FTUEControllerTest, MarkingEveryStepSeenShowsNoneAndIsStored) {
  // One step is seen beforehand, so the size check also proves that marking all does not list it a
  // second time.
  FTUEController::CloseFrontendFtue(EFTUEStep::STORYLINE);
  FTUEController::MarkAllStepsSeen();
  EXPECT_EQ(FTUEController::StepsSeen().size(), static_cast<std::size_t>(FTUESteps::kStepCount));
  FTUEController::Init();
  EXPECT_EQ(FTUEController::StepsSeen().size(), static_cast<std::size_t>(FTUESteps::kStepCount)) << "stored";
  FTUEController::ShowFrontendFtue(EFTUEStep::WELCOME_TO_VESKO, nullptr);
  ASSERT_TRUE(menus->Settle());
  EXPECT_EQ(menus->Shown(), "HostMenu");
  // One confirmation and one hint, since the two kinds are shown in different ways. The hint stays
  // away only while the hint setting is off.
  EXPECT_FALSE(Shows(Raise(EFTUEStep::ENVELOPE_CARDS)));
  EXPECT_FALSE(Shows(Raise(EFTUEStep::CLASSIC_MOVEMENT)));
}

TEST(FTUECompanionMessage, TheWidthFollowsTheSheetOnlyBelowTheWideAspect) {
  using Vesko::FTUECompanionSuggestionMessage;
  using Vesko::View::EViriSheetMode;
  // An empty width means that the message gets no fixed target width.
  struct Case {
    EViriSheetMode mode;
    float aspect;
    std::optional<float> width;
  };
  // The limit lies between 2.32 and 2.33: from 2.33 up no width is set, whatever the mode. Below
  // it, Edit gives 880 and the other modes tried, Hide included, give 1100.
  for (const Case& c : {Case{EViriSheetMode::Edit, 2.33f, std::nullopt}, Case{EViriSheetMode::Overview, 2.4f, std::nullopt},
                        Case{EViriSheetMode::Edit, 2.32f, 880.0f}, Case{EViriSheetMode::Edit, 1.78f, 880.0f},
                        Case{EViriSheetMode::Overview, 1.78f, 1100.0f}, Case{EViriSheetMode::Hide, 2.0f, 1100.0f}})
    EXPECT_EQ(FTUECompanionSuggestionMessage::TargetWidth(c.mode, c.aspect), c.width)
        << static_cast<int>(c.mode) << " at " << c.aspect;
}

}  // namespace
