// The phone's presenter's rules as tables: the viri-sheet mode rule, the
// take-notes chains and the note flags of the phone's own note actions, the
// primary-player event, the subscription table and the life cycle (Init
// twice, Cleanup before Init, the dice), and the disconnect notice's times.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CompanionTraceFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "game/actions/LocalPlaySetupActions.h"
#include "game/actions/ActionStartTurn.h"
#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/local/LocalActionCreateLocalViriSheetNotes.h"
#include "game/local/LocalActionEraseNotesInViriSheet.h"
#include "game/local/LocalActionTakeNoteInViriSheet.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "support/TestSupport.h"
#include "app/GameController.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/audio/FeedbackChannelSteps.h"
#include "presentation/steps/lobby/FeedbackLobbyMenuSteps.h"
#include "views/base/GameViewFactory.h"
#include "views/board/companion/CompanionBoardView.h"
#include "views/match/companion/CompanionGameView.h"
#include "views/match/companion/CompanionGameViewTemplate.h"
#include "views/match/localplay/InGameCompanionAppCallToAction.h"
#include "views/match/localplay/LocalPlayCallToCompanionAppView.h"
#include "views/match/presenter/GameViewTemplate.h"
#include "views/steps/scene/FeedbackBoardSceneSteps.h"
#include "views/steps/scene/FeedbackDiceCameraSteps.h"
#include "views/steps/scene/FeedbackDiceSceneSteps.h"
#include "views/steps/scene/FeedbackMatchEntrySteps.h"
#include "views/steps/session/FeedbackQuickLoad.h"
#include "views/support/ViewTemplateSupport.h"
#include "views/match/localplay/LocalPlayCADisconnectedView.h"
#include "views/match/localplay/LocalPlayPostGameAnalysisBackgroundView.h"
#include "game/utils/UPlayers.h"

namespace {

using namespace Vesko;
using CompanionTesting::CompanionTraceTest;
using View::CompanionGameView;
using View::EViriSheetMode;

TEST(CompanionGameViewRules, ViriSheetModeRule) {
  struct Case {
    EViriSheetMode asked;
    bool settings, forced, overviewOnly, autoEdit, autoHide;
    std::optional<EViriSheetMode> result;
  };
  const std::optional<EViriSheetMode> none;
  const std::vector<Case> cases = {
      // Limited to the overview: Hide and Edit become Overview unless forced.
      {EViriSheetMode::Hide, false, false, true, true, true, EViriSheetMode::Overview},
      {EViriSheetMode::Edit, false, false, true, true, true, EViriSheetMode::Overview},
      {EViriSheetMode::Hide, false, true, true, true, true, EViriSheetMode::Hide},
      {EViriSheetMode::Compare, false, false, true, true, true, EViriSheetMode::Compare},
      // A change subject to the settings never passes on such a screen, forced or not.
      {EViriSheetMode::Overview, true, false, true, true, true, none},
      {EViriSheetMode::Hide, true, true, true, true, true, none},
      // Automatic editing off: no change subject to the settings, not even Overview.
      {EViriSheetMode::Overview, true, false, false, false, true, none},
      {EViriSheetMode::Edit, true, false, false, false, true, none},
      // Automatic hiding off: only Hide is dropped.
      {EViriSheetMode::Hide, true, false, false, true, false, none},
      {EViriSheetMode::Edit, true, false, false, true, false, EViriSheetMode::Edit},
      {EViriSheetMode::Overview, true, false, false, true, false, EViriSheetMode::Overview},
      {EViriSheetMode::Hide, true, false, false, true, true, EViriSheetMode::Hide},
      // Without the settings test the settings do not matter.
      {EViriSheetMode::Hide, false, false, false, false, false, EViriSheetMode::Hide},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    CompanionGameView::ViriSheetModeInputs inputs;
    inputs.overviewOnly = c.overviewOnly;
    inputs.autoEdit = c.autoEdit;
    inputs.autoHide = c.autoHide;
    EXPECT_EQ(CompanionGameView::ResolveViriSheetMode(c.asked, c.settings, c.forced, inputs), c.result) << "case " << i;
  }
}

TEST(CompanionGameViewRules, SubscriptionTableOrder) {
  const std::vector<std::string> names = CompanionGameView::SubscriptionRowNames();
  ASSERT_EQ(names.size(), static_cast<std::size_t>(CompanionGameView::kSubscriptionRowCount) + 1);
  EXPECT_EQ(names.front(), "ActionAccuseDispatcher");
  EXPECT_EQ(names[31], "TakeNoteInViriSheetItemDispatcher");
  EXPECT_EQ(names[32], "EraseNotesInViriSheetItemDispatcher");
  EXPECT_EQ(names[35], "ActionSetPlayerState_EnterPostGameAnalysisPhase");
  // The tutorials join between rows 36 and 37.
  EXPECT_EQ(names[36], "FTUEController");
  EXPECT_EQ(names[37], "PrimaryPlayerSelectedDispatcher");
  // The phone has no handler for the main screen's own presentations.
  for (const char* absent : {"ActionSetPlayerViriSheetAssistantModeDispatcher", "ActionPickFollowUpQuestionPlayerDispatcher",
                             "ActionSetPlayerState_ViriCardPickLocationDispatcher",
                             "ActionPickLocationToMoveForViriCardDispatcher",
                             "ActionMovePlayersToLocationPickedForViriCardDispatcher", "ActionEnterPostGameAnalysisPhase",
                             "ActionSetPlayerState_CompareViriSheetNotes"})
    EXPECT_EQ(std::count(names.begin(), names.end(), absent), 0) << absent;
}

using CompanionGameViewTest = CompanionTraceTest;

TEST_F(CompanionGameViewTest, LifeCycle) {
  EXPECT_EQ(presenter->GetAppType(), Host::EAppType::CompanionApp);
  auto& start = registry.ActionFeedbackDispatchers.ActionStartTurnDispatcher;
  auto& primary = registry.ActionFeedbackDispatchers.PrimaryPlayerSelectedDispatcher;
  const int subscribed = start.SubscriberCount();
  EXPECT_GE(subscribed, 1);
  // A second Init subscribes nothing twice.
  presenter->Init();
  EXPECT_EQ(start.SubscriberCount(), subscribed);
  EXPECT_EQ(primary.SubscriberCount(), 1);
  // Cleanup leaves every row and, without dice, says so last.
  presenter->SetDiceController(nullptr);
  Testing::LogCapture logs;
  presenter->Cleanup();
  EXPECT_EQ(start.SubscriberCount(), subscribed - 1);
  EXPECT_EQ(primary.SubscriberCount(), 0);
  EXPECT_TRUE(logs.Contains(Engine::LogLevel::Error, CompanionGameView::kNullDiceControllerMessage));
  EXPECT_EQ(presenter->GetView<View::BaseView>(), nullptr);
  EXPECT_EQ(presenter->GetAppType(), Host::EAppType::CompanionApp);

  // A presenter that never ran Init: no view, tutorial or dice clean-up.
  auto* fresh = Engine::SceneObject::Create("Fresh")->AddComponent<CompanionGameView>();
  fresh->SetContext(match.context);
  EXPECT_EQ(fresh->GetView<View::BaseView>(), nullptr);
  logs.Clear();
  fresh->Cleanup();
  EXPECT_FALSE(logs.Contains(CompanionGameView::kNullDiceControllerMessage));
  presenter->Init();  // for TearDown
}

TEST_F(CompanionGameViewTest, PrimaryPlayerEventIsTrueOnlyOnTheNewPrimarysPhone) {
  auto& primary = registry.ActionFeedbackDispatchers.PrimaryPlayerSelectedDispatcher;
  struct Case {
    std::string phone, seat;
    bool selected;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"ada", "ada", true, "0 LocalPlayPrimaryPlayerChangedDispatcher(true)\n"},
      {"bo", "ada", true, "0 LocalPlayPrimaryPlayerChangedDispatcher(false)\n"},
      {"ada", "ada", false, "0 LocalPlayPrimaryPlayerChangedDispatcher(false)\n"},
      {"bo", "ada", false, "0 LocalPlayPrimaryPlayerChangedDispatcher(false)\n"},
  };
  for (const Case& c : cases) {
    Phone(c.phone);
    Action::ActionLocalPlaySetPrimaryPlayer action(c.seat, c.selected);
    const std::string text = Present("case", primary, &action);
    EXPECT_EQ(Section(text, "case"), c.expected) << c.phone << " " << c.seat << " " << c.selected;
  }
}

TEST_F(CompanionGameViewTest, NoteFlagsAndTakeNotesChains) {
  LocalActionCreateLocalViriSheetNotes create;
  create.Do(match.context.GetDataStore(), *match.localGameData, *match.gameData);
  auto& local = notes.EventDispatchersRegistry().LocalActionFeedbackEventDispatchers;
  LocalActionTakeNoteInViriSheet cross(View::NewViriSheetNote{"bo", 2, Data::EViriSheetNote::Cross, true, false});
  cross.Do(match.context.GetDataStore(), *match.localGameData, *match.gameData);
  LocalActionEraseNotesInViriSheet erase(View::ViriSheetEraseManualNotes{"bo", 2});
  erase.Do(match.context.GetDataStore(), *match.localGameData, *match.gameData);
  const std::string taken = Section(Present("taken", local.TakeNoteInViriSheetItemDispatcher, &cross), "taken");
  const std::string erased = Section(Present("erased", local.EraseNotesInViriSheetItemDispatcher, &erase), "erased");
  EXPECT_NE(taken.find("note{bo 2 2 on manual}"), std::string::npos) << taken;
  EXPECT_EQ(taken.find(" auto}"), std::string::npos) << taken;
  EXPECT_NE(erased.find(" off auto}"), std::string::npos) << erased;
  EXPECT_EQ(erased.find(" manual}"), std::string::npos) << erased;

  // The chain replays the local player's sheet's changes on one column, in
  // order; another sheet's changes and a column without changes give an
  // empty step.
  using NoteChange = Data::ViriSheetNotesManager::NoteChange;
  View::ViriSheetChanges changes;
  changes.AddNotes("ada", "cy", {{"ada", {{"cy", Data::EViriSheetNote::Tick, true}}, 3},
                                 {"ada", {{"cy", Data::EViriSheetNote::Cross, false}, {"Envelope", Data::EViriSheetNote::Cross, true}}, 5}});
  changes.AddNotes("bo", "di", {{"bo", {NoteChange{"di", Data::EViriSheetNote::Tick, true}}, 1}});
  struct Case {
    std::string target;
    std::size_t steps;
  };
  for (const Case& c : std::vector<Case>{{"cy", 2}, {"di", 0}, {"bo", 0}}) {
    auto chain = presenter->ConstructTakeNotesOnViriSheetFeedback(changes, c.target);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->Count(), static_cast<int>(c.steps)) << c.target;
  }
  PresenterTesting::DispatchTrace trace(registry);
  queue.Add(presenter->ConstructTakeNotesOnViriSheetFeedback(changes, "cy"));
  ASSERT_TRUE(PlayToEnd(queue));
  EXPECT_EQ(trace.Texts(), (std::vector<std::string>{"ViriSheetNewNoteDispatcher(note{cy 3 1 on auto})",
                                                     "ViriSheetNewNoteDispatcher(note{cy 5 2 off auto})",
                                                     "ViriSheetNewNoteDispatcher(note{Envelope 5 2 on auto})"}));
}

// The notice of a phone that left: who it names and how long it stays.
TEST_F(CompanionGameViewTest, DisconnectNoticeTimings) {
  auto* object = Engine::SceneObject::Create("Notice");
  auto* label = Engine::SceneObject::Create("Label", object)->AddComponent<Engine::UI::TextLabel>();
  auto* view = object->AddComponent<View::LocalPlayCADisconnectedView>();
  view->SetLabel(label);
  view->Init(match.context);
  struct Step {
    const char* leaves;  // a user id leaving, or null
    float seconds;       // then this much time passes
    bool shown;
    const char* names;  // the seat named (its id), or null
  };
  const std::vector<Step> steps = {
      {"board", 0.0f, false, nullptr},  // the main screen has no seat
      {"bo", 1.0f, true, "bo"},         {nullptr, 1.5f, true, "bo"},
      {"cy", 2.5f, true, "cy"},         // a second leave restarts the time
      {nullptr, 0.4f, true, "cy"},      {nullptr, 0.2f, false, "cy"},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    if (s.leaves) view->OnPlayerLeft(s.leaves);
    view->Tick(s.seconds);
    EXPECT_EQ(view->Visible(), s.shown) << "step " << i;
    if (s.names)
      EXPECT_NE(label->text().find(U::GetColorizedPlayerName(match.context, std::string(s.names))), std::string::npos)
          << "step " << i << ": " << label->text();
  }
  view->Cleanup();

  // Outside local play neither the notice nor the post-game background listens.
  match.gameData->ACTION_SetGameType(Data::EGameType::Online);
  view->Init(match.context);
  const auto leaving = match.room->Add("bo", 3, "");
  match.room->OnPlayerLeftRoomEvent.Invoke(leaving);
  EXPECT_FALSE(view->Visible());
  view->Cleanup();
  auto* background = Engine::SceneObject::Create("Background")->AddComponent<View::LocalPlayPostGameAnalysisBackgroundView>();
  background->Init(match.context);
  EXPECT_EQ(registry.ViewFeedbackDispatchers.ShowScoreSpectatorBackgroundDispatcher.SubscriberCount(), 0);
  background->Cleanup();
  match.gameData->ACTION_SetGameType(Data::EGameType::LocalPlay);
  // In local play the room's event reaches the notice.
  view->Init(match.context);
  match.room->OnPlayerLeftRoomEvent.Invoke(leaving);
  EXPECT_TRUE(view->Visible());
  view->Cleanup();
}

template <class T>
bool Is(const Feedback::FeedbackPtr& step) {
  return dynamic_cast<T*>(step.get()) != nullptr;
}

TEST_F(CompanionGameViewTest, LobbyCloseAndResumeChains) {
  const std::vector<Feedback::FeedbackPtr> steps = presenter->LobbyCloseSteps(match.context);
  ASSERT_EQ(steps.size(), 9u);
  EXPECT_TRUE(Is<Feedback::Lobby::FeedbackCloseLobby>(steps[0]));
  ASSERT_TRUE(Is<Feedback::FeedbackAudio>(steps[1]));
  EXPECT_EQ(dynamic_cast<Feedback::FeedbackAudio&>(*steps[1]).File(), "SFX_PressPlay");
  EXPECT_NE(steps[2], nullptr);  // the loading screen (the front end's; none here)
  EXPECT_TRUE(Is<Feedback::FeedbackFadeOutChannel>(steps[3]));
  ASSERT_TRUE(Is<Feedback::ParallelFeedback>(steps[4]));
  const auto& loads = dynamic_cast<Feedback::ParallelFeedback&>(*steps[4]);
  ASSERT_EQ(loads.Count(), 1);
  EXPECT_EQ(loads.At(0)->ToString(), "FeedbackLoadDice(DiceScene)");
  EXPECT_TRUE(Is<Feedback::FeedbackUnloadFrontEndAssets>(steps[5]));
  EXPECT_TRUE(Is<Feedback::FeedbackSetupDiceController>(steps[6]));
  EXPECT_TRUE(Is<Feedback::FeedbackSetupCompanionAppCameras>(steps[7]));
  EXPECT_TRUE(Is<Feedback::FeedbackGameViewInit>(steps[8]));

  // The resume: the loading screen and the dice in full even when skipping,
  // then the phone's quick load, which a skip may cut short.
  const auto resume = presenter->QuickLoadSteps(match.context);
  ASSERT_EQ(resume.size(), 3u);
  EXPECT_FALSE(resume[0].skippable);
  EXPECT_EQ(resume[1].step->ToString(), "FeedbackLoadDice(DiceScene)");
  EXPECT_FALSE(resume[1].skippable);
  EXPECT_TRUE(Is<FeedbackQuickLoad>(resume[2].step));
  EXPECT_TRUE(resume[2].skippable);
}

class CompanionGameViewTemplateTest : public StepsTesting::FrameTest {
protected:
  void TearDown() override {
    Engine::TemplateRegistry::ResetForTests();
    FrameTest::TearDown();
  }
};

// The companion's presenter template names the code builder: the presenter,
// its board canvas with the 2D board, and (with the in-game canvas) its UI
// root with the call to look at the main screen and the disconnect notice.
TEST_F(CompanionGameViewTemplateTest, ThePhoneTemplateMakesACompanionGameView) {
  Testing::ViewTemplates templates;
  templates.Add(View::CompanionGameViewTemplate::kTemplateName, &View::CompanionGameViewTemplate::Build);
  View::GameViewFactory factory;
  View::IGameView* made =
      factory.CreateGameView(GameController::kCompanionGameViewTemplate, GameController::kGameViewCollection);
  auto* presenter = dynamic_cast<CompanionGameView*>(made);
  ASSERT_NE(presenter, nullptr);
  EXPECT_EQ(presenter->GetAppType(), Host::EAppType::CompanionApp);
  ASSERT_NE(presenter->CABoardViewCanvas(), nullptr);
  Engine::Transform* root = presenter->sceneObject()->transform();
  Engine::Transform* boardObject = root->Find("CompanionBoardCanvas/BoardFrame/CompanionBoard");
  ASSERT_NE(boardObject, nullptr);
  auto* board = boardObject->sceneObject()->GetComponent<View::CompanionBoardView>();
  ASSERT_NE(board, nullptr);
  // The copy's own canvas and board, not the template's.
  ASSERT_NE(root->Find("CompanionBoardCanvas"), nullptr);
  EXPECT_EQ(presenter->CABoardViewCanvas()->sceneObject(), root->Find("CompanionBoardCanvas")->sceneObject());
  Engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(presenter->GetBoardView(), board);
  factory.DestroyGameView(made);

  // Both screens' notices on a canvas.
  auto* canvas = Engine::SceneObject::Create("Canvas");
  View::CompanionGameViewTemplate::BuildPhoneNotices(canvas);
  View::CompanionGameViewTemplate::BuildMainScreenNotices(canvas);
  EXPECT_NE(canvas->GetComponentInChildren<View::InGameCompanionAppCallToAction>(true), nullptr);
  EXPECT_NE(canvas->GetComponentInChildren<View::LocalPlayCallToCompanionAppView>(true), nullptr);
  EXPECT_NE(canvas->GetComponentInChildren<View::LocalPlayPostGameAnalysisBackgroundView>(true), nullptr);
  EXPECT_NE(canvas->GetComponentInChildren<View::LocalPlayCADisconnectedView>(true), nullptr);
  Engine::Object::DestroyImmediate(canvas);
}

// The phone's call to the main screen follows its event: its own object on
// and off, as the last request left it.
TEST_F(CompanionGameViewTest, CallToActionPanelFollowsItsEvent) {
  auto* object = Engine::SceneObject::Create("Panel");
  auto* panel = object->AddComponent<View::InGameCompanionAppCallToAction>();
  panel->Init(match.context);
  auto& event = registry.ViewFeedbackDispatchers.ChangeCompanionCallToActionVisibilityState;
  for (const bool visible : {true, false, true}) {
    queue.Add(event.Dispatch(visible));
    ASSERT_TRUE(PlayToEnd(queue));
    EXPECT_EQ(object->activeSelf(), visible);
  }
  panel->Cleanup();
  EXPECT_EQ(event.SubscriberCount(), 0);
  Engine::Object::DestroyImmediate(object);
}

}  // namespace
