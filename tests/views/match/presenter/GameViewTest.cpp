// The main screen's match presenter over a small match: the subscription
// table and its guard, the views it initialises and finds, its clean-up
// (the dice last), the lobby-close and quick-load chains, the viri-sheet
// mode rule and the note-change steps.

#include "views/board/PhotographerController.h"
#include "views/match/presenter/GameView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/FrontendController.h"
#include "app/GameController.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "game/actions/ActionEndTurn.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "game/actions/ActionStartTurn.h"
#include "game/actions/ActionSuggest.h"
#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/LocalActionFeedbackEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/host/IFrontEnd.h"
#include "game/host/MatchServices.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/logic/ActionHistory.h"
#include "game/logic/LoadGameLogic.h"
#include "game/state/EGameType.h"
#include "game/state/EPhase.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "presentation/steps/audio/FeedbackAudio.h"
#include "presentation/steps/audio/FeedbackChannelSteps.h"
#include "presentation/steps/dice/RecordingDice.h"
#include "views/steps/reenactment/ReenactmentFakes.h"
#include "presentation/steps/lobby/FeedbackLobbyMenuSteps.h"
#include "views/steps/scene/FeedbackBoardSceneSteps.h"
#include "views/steps/scene/FeedbackDiceCameraSteps.h"
#include "views/steps/scene/FeedbackDiceSceneSteps.h"
#include "views/steps/scene/FeedbackMatchEntrySteps.h"
#include "views/steps/session/FeedbackQuickLoad.h"
#include "support/TestSupport.h"
#include "ui/menus/MenuFactory.h"
#include "views/support/DispatchTrace.h"
#include "views/support/LoggingFrontend.h"
#include "views/base/BaseView.h"
#include "views/base/GameViewFactory.h"
#include "views/board/BoardView.h"
#include "views/base/IngameCanvasTemplate.h"
#include "views/base/UIRootView.h"
#include "views/match/dice/RollDiceView.h"
#include "views/board/camera/BoardCameraOverMind.h"
#include "views/board/camera/CameraFrustumShifter.h"
#include "views/board/camera/FollowCameraSwitcher.h"
#include "views/board/camera/MarketingCameraVignette.h"
#include "views/match/presenter/GameViewTemplate.h"
#include "views/support/ViewTemplateSupport.h"
#include "views/virisheet/ViriSheetLayout.h"

namespace {

using namespace Vesko;
using Engine::SceneObject;
using View::EViriSheetMode;
using View::GameView;
using Strings = std::vector<std::string>;

// Views of two types, each recording its Init and Cleanup in a shared log.
class TurnView : public Engine::Cloneable<TurnView, View::BaseView> {
public:
  std::string label;
  // Null until a test hands its list over, and every use checks it, so a view can be initialised
  // without being recorded.
  Strings* log = nullptr;
  void Init(Logic::GameContext& gameContext) override {
    // The base's Init still has to run: a later test reads GameContext() of each view and expects
    // the match's context there.
    View::BaseView::Init(gameContext);
    if (log) log->push_back("init " + label);
  }
  void Cleanup() override {
    if (log) log->push_back("cleanup " + label);
    View::BaseView::Cleanup();
  }
};
// Being a TurnView too, a banner is found by a search for either type, while a plain TurnView must
// not be found by a search for banners. The GetView test relies on both halves.
class BannerView : public Engine::Cloneable<BannerView, TurnView> {};

// Dice that record their clean-up in the test's log.
class CleanedDice : public Engine::Cloneable<CleanedDice, DiceTesting::RecordingDice> {
public:
  Strings* log = nullptr;
  // The base's clean-up is not called: the tests need just the moment at which the presenter
  // reaches the dice, which must be after everything else it cleans.
  void Cleanup(Logic::GameContext&) override {
    if (log) log->push_back("dice cleanup");
  }
};

// The board scene's photographer, recording its Cleanup.
class CleanedPhotographer : public Engine::Cloneable<CleanedPhotographer>, public View::PhotographerController {
public:
  Strings* log = nullptr;
  void Init(Logic::GameContext&) override {}
  void Cleanup() override {
    if (log) log->push_back("photographer cleanup");
  }
  void TakeTheShot() override {}
  std::string_view className() const override { return "CleanedPhotographer"; }
};

// The board's camera rig, recording its Init and Cleanup (and what they
// were given) in a shared log.
class RecordingRig : public Engine::Cloneable<RecordingRig, View::BoardCameraOverMind> {
public:
  Strings* log = nullptr;
  void Init(Data::EGameType gameType, Events::EventDispatcherRegistry* eventSystem,
            Events::LocalEventDispatchers* localEventSystem, Host::EAppType appType) override {
    // A dispatcher that was handed over is written by its name and a null one as "-". With both
    // present and zeros for the two enums the line reads "rig init 0 match notes app 0".
    if (log) {
      log->push_back("rig init " + std::to_string(static_cast<int>(gameType)) + (eventSystem ? " match" : " -") +
                     (localEventSystem ? " notes" : " -") + " app " + std::to_string(static_cast<int>(appType)));
    }
    // The real Init runs as well, because the test goes on to check its effects: the rig has its
    // main camera and the marketing vignette is hidden.
    View::BoardCameraOverMind::Init(gameType, eventSystem, localEventSystem, appType);
  }
  void Cleanup(Events::EventDispatcherRegistry* eventSystem, Events::LocalEventDispatchers* localEventSystem) override {
    // Written before the base's clean-up, so the line stands where the presenter called the rig,
    // ahead of anything the base might cause.
    if (log) log->push_back(std::string("rig cleanup") + (eventSystem ? " match" : " -") + (localEventSystem ? " notes" : " -"));
    View::BoardCameraOverMind::Cleanup(eventSystem, localEventSystem);
  }
};

// A room's reenactment recording its Init and Cleanup.
class RoomReenactment : public Engine::Cloneable<RoomReenactment, ReenactmentFakes::FakeReenactmentView> {
public:
  // Not named log, because the fake underneath has a log of its own that a test reads through
  // kitchen->log. This list is the one shared with the views, the rig and the dice.
  Strings* journal = nullptr;
  Logic::GameContext* context = nullptr;
  void Init(Logic::GameContext& gameContext) override {
    // Kept so that the test can compare it with the match's own context.
    context = &gameContext;
    if (journal) journal->push_back("reenactment init " + sceneObject()->name());
  }
  void Cleanup() override {
    if (journal) journal->push_back("reenactment cleanup " + sceneObject()->name());
    ReenactmentFakes::FakeReenactmentView::Cleanup();
  }
};

// The front end's tutorials joining and leaving the match, with whether the
// table's last row was subscribed at that moment.
class TutorialFrontEnd : public Host::IFrontEnd {
public:
  Strings* log = nullptr;
  // Points into the registry of the test and may be null, in which case the lines say "rows off".
  const Events::Feedback::ActionFeedbackEventDispatchers* rows = nullptr;
  std::int64_t MultiplayerGameType() const override { return 0; }
  void CheckReviewPrompt() override {}
  std::shared_ptr<Feedback::IFeedback> HideTutorialHints() override { return nullptr; }
  void SetTutorialHintsEnabled(bool) override {}
  void SubscribeFtueEvents(Logic::GameContext&) override { Note("ftue subscribe"); }
  void UnSubscribeFtueEvents(Logic::GameContext&) override { Note("ftue unsubscribe"); }

private:
  void Note(const std::string& what) {
    // The presenter subscribes its rows in table order and this is the last of them, so a
    // subscriber here means the whole table is in place. Had the tutorials joined halfway through,
    // the line would read "rows off".
    const bool subscribed = rows && rows->ActionSetPlayerState_CompareViriSheetNotes.SubscriberCount() > 0;
    if (log) log->push_back(what + (subscribed ? " rows on" : " rows off"));
  }
};

// Shows, on the object of the marketing vignette, when it is shown and hidden.
class VisibilityProbe : public Engine::Cloneable<VisibilityProbe> {
public:
  // Static, because the probe is put on its object long before a trace exists. Present points it
  // at its trace while the steps play and sets it back to null, so changes made by Init or by a
  // test's own set-up are not noted.
  static inline PresenterTesting::DispatchTrace* trace = nullptr;

protected:
  void OnEnable() override {
    // Goes into the same list as the dispatches, so a test can tell between which two dispatches
    // the vignette appeared.
    if (trace) trace->Note("vignette shown");
  }
  void OnDisable() override {
    if (trace) trace->Note("vignette hidden");
  }
};

// The presenter's dispatchers, in the order it subscribes them.
const Strings kRows = {
    "ActionAccuseDispatcher",
    "ActionEndGameDispatcher",
    "ActionEndTurnDispatcher",
    "ActionMoveDispatcher",
    "ActionRollDiceDispatcher",
    "ActionSetPlayerViriSheetAssistantModeDispatcher",
    "ActionSetPlayerState_ConfirmReadyDispatcher",
    "ActionSetPlayerState_MoveDispatcher",
    "ActionSetPlayerState_PickAccusationDispatcher",
    "ActionSetPlayerState_PickSuggestionDispatcher",
    "ActionSetPlayerState_PickSuggestionReplyDispatcher",
    "ActionSetPlayerState_PickTurnEndOptionDispatcher",
    "ActionSetPlayerState_ReadyDispatcher",
    "ActionSetPlayerState_RollDiceDispatcher",
    "ActionStartGameDispatcher",
    "ActionStartTurnDispatcher",
    "ActionSuggestDispatcher",
    "ActionSuggestionReplyDispatcher",
    "ActionFollowUpQuestionDispatcher",
    "ActionPickFollowUpQuestionPlayerDispatcher",
    "ActionSetPlayerState_PickFollowUpQuestionDispatcher",
    "ActionCardPickedToRevealForViriCardDispatcher",
    "ActionViriCardPickedSingleCardToBeRevealedDispatcher",
    "ActionDrawViriCardDispatcher",
    "ActionExitViriCardFlowDispatcher",
    "ActionMovePlayersToLocationPickedForViriCardDispatcher",
    "ActionPickLocationToMoveForViriCardDispatcher",
    "ActionSetPlayerState_ViriCardPickCardDispatcher",
    "ActionSetPlayerState_ViriCardPickLocationDispatcher",
    "ActionSetPlayerState_ViriCardPickPlayerDispatcher",
    "ActionSetPlayerState_ViriCardRespondDispatcher",
    "ActionSetPlayerState_ViewViriCardsConsequencesDispatcher",
    "ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequencesDispatcher",
    "ActionSetPlayerState_WaitForViriCardActionsDispatcher",
    "ActionShowCardForViriCardDispatcher",
    "ActionShowCardsForViriCardDispatcher",
    "TakeNoteInViriSheetItemDispatcher",
    "EraseNotesInViriSheetItemDispatcher",
    "ActionSetPlayerState_DecideOnPostWrongAccusationFlowDispatcher",
    "ActionEnterPostGameAnalysisPhase",
    "ActionViriSheetDataForComparisonReceived",
    "ActionSetPlayerState_CompareViriSheetNotes",
};

// A null step gives false, since a dynamic_cast of a null pointer is null. A step of a class
// derived from T counts as T.
template <class T>
bool Is(const Feedback::FeedbackPtr& step) {
  return dynamic_cast<T*>(step.get()) != nullptr;
}

class GameViewTest : public StepsTesting::FrameTest {
protected:
  void SetUp() override {
    FrameTest::SetUp();
    // The context is filled before the presenter receives it. Init is left to the tests, because
    // it looks for what is in the scene at that moment: views, dice and rig have to be added
    // first.
    match.context.SetEventDispatcher(&registry);
    match.context.SetLocalDataSystemLogic(&notes);
    match.context.SetFeedbackController(&queue);
    gameView = SceneObject::Create("GameView")->AddComponent<GameView>();
    match.context.SetGameView(gameView);
    gameView->SetContext(match.context);
  }
  void TearDown() override {
    // A test may have cleaned up already or never have initialised, and Cleanup outside a match
    // only logs. A running match must be ended here, while the registry, the notes and the log are
    // still alive.
    if (gameView->IsInitialised()) gameView->Cleanup();
    FrameTest::TearDown();
  }

  // Subscriber counts by dispatcher name over both groups the table uses.
  std::vector<std::pair<std::string, int>> Counts() {
    // Every dispatcher of both groups is listed, including those the presenter has no row for, so
    // a test can also demand that those stay at 0.
    std::vector<std::pair<std::string, int>> counts;
    auto add = [&](const char* name, const auto& dispatcher) { counts.emplace_back(name, dispatcher.SubscriberCount()); };
    Events::Feedback::ActionFeedbackEventDispatchers::ForEach(registry.ActionFeedbackDispatchers, add);
    // The notes' dispatchers do not live in the match's registry but in the one the local data
    // logic owns, hence the second walk.
    Events::Feedback::LocalActionFeedbackEventDispatchers::ForEach(
        notes.EventDispatchersRegistry().LocalActionFeedbackEventDispatchers, add);
    return counts;
  }

  // A null parent leaves the object at the root of the scene. The banner flag picks the derived
  // type, which the caller still receives as a TurnView.
  TurnView* AddView(const std::string& label, SceneObject* parent, bool active = true, bool banner = false) {
    SceneObject* object = SceneObject::Create(label);
    if (parent) object->transform()->SetParent(parent->transform());
    TurnView* view = banner ? object->AddComponent<BannerView>() : object->AddComponent<TurnView>();
    view->label = label;
    view->log = &log;
    // Switched off last, when the label and the log are already set, so an inactive view is
    // complete by the time the presenter's Init finds it.
    object->SetActive(active);
    return view;
  }

  // The board's rig, with a main camera and a shown marketing vignette, as
  // the presenter's rig.
  RecordingRig* UseRig() {
    SceneObject* parent = SceneObject::Create("CameraParent");
    auto* rig = parent->AddComponent<RecordingRig>();
    rig->log = &log;
    // The camera hangs below the rig's object and is not handed to the rig. The rig has to find it
    // in its own Init, which is why a test sees no main camera on the board before that.
    SceneObject* camera = SceneObject::Create("Main Camera");
    camera->transform()->SetParent(parent->transform());
    camera->AddComponent<Engine::Camera>();
    SceneObject* vignette = SceneObject::Create("Vignette");
    vignette->transform()->SetParent(parent->transform());
    rig->SetMarketingVignette(vignette->AddComponent<View::MarketingCameraVignette>());
    // Sits on the vignette's own object, because OnEnable and OnDisable follow that object's
    // activity. This is how hiding and showing the vignette, which is no dispatch, gets into a
    // trace.
    vignette->AddComponent<VisibilityProbe>();
    gameView->SetCameraOvermind(rig);
    return rig;
  }

  // The notes the sheet was asked to show, as "player card note on|off auto|manual".
  Strings PlayNotes(Feedback::FeedbackPtr step) {
    // Filled by the handler through a reference, so the handler must be unsubscribed before this
    // list leaves the function.
    Strings shown;
    using NoteHandler = Events::EventHandler<Feedback::FeedbackPtr, View::NewViriSheetNote>;
    auto& dispatcher = registry.ViewFeedbackDispatchers.ViriSheetNewNoteDispatcher;
    const auto handler = NoteHandler::FromCallable(this, &shown, [&](const View::NewViriSheetNote& note) {
      // A note on bo's column, card 4, note value 1, switched on by hand becomes "bo 4 1 on
      // manual".
      shown.push_back(note.PlayerId + " " + std::to_string(note.CardIndex) + " " +
                      std::to_string(static_cast<int>(note.Note)) + (note.Enable ? " on" : " off") +
                      (note.Automatic ? " auto" : " manual"));
      // A null step tells the dispatching step that there is nothing further to play for this
      // note.
      return Feedback::FeedbackPtr();
    });
    dispatcher.Subscribe(handler);
    queue.Add(std::move(step));
    // An EXPECT and not an ASSERT: an ASSERT cannot be used in a function that returns a value,
    // and the handler below must be removed even if the steps did not finish.
    EXPECT_TRUE(PlayToEnd(queue));
    dispatcher.Unsubscribe(handler);
    return shown;
  }

  // The order of the seats matters to the play orders set later: index 0 is ada and index 1 is bo.
  UPlayersTesting::Match match{{{"ada", Data::EPlayerType::Human, "", "Ada"},
                                {"bo", Data::EPlayerType::Human, "", "Bo"}},
                               "ada"};
  // Declared before the notes, which take its address in their constructor; members are built in
  // this order and destroyed in reverse.
  Events::EventDispatcherRegistry registry;
  LocalDataSystemLogic notes{nullptr, &registry};
  Feedback::FeedbackController queue;
  GameView* gameView = nullptr;
  Strings log;
};

TEST_F(GameViewTest, InitSubscribesEveryRowOnceAndCleanupLeavesNone) {
  // The names are compared as a list, so the order of subscription is fixed too. A new row in the
  // presenter needs its name at the same place in kRows and a matching row count.
  ASSERT_EQ(GameView::SubscriptionRowNames(), kRows);
  ASSERT_EQ(static_cast<int>(kRows.size()), GameView::kSubscriptionRowCount);
  const std::set<std::string> rows(kRows.begin(), kRows.end());

  Testing::LogCapture logs;
  gameView->Init();
  gameView->Init();  // stops at the guard
  EXPECT_TRUE(logs.Contains(Engine::LogLevel::Error, GameView::kInitAgainMessage));
  // Exactly one error: the second Init reports itself and goes no further, so it adds no second
  // message and, as the loop below shows, no second subscriber.
  EXPECT_EQ(logs.Count(Engine::LogLevel::Error), 1);
  for (const auto& [name, count] : Counts()) {
    // Both directions are tested. A dispatcher in the table has one subscriber, and one outside it
    // has none, so a subscription made past the table would show here.
    EXPECT_EQ(count, rows.count(name) ? 1 : 0) << name;
  }

  gameView->Cleanup();
  for (const auto& [name, count] : Counts()) EXPECT_EQ(count, 0) << name;
  EXPECT_FALSE(gameView->IsInitialised());

  // The next match initialises again.
  gameView->Init();
  EXPECT_TRUE(gameView->IsInitialised());
  // One subscriber again, not two: the second match neither inherits a subscription from the first
  // nor misses its own.
  EXPECT_EQ(registry.ActionFeedbackDispatchers.ActionStartTurnDispatcher.SubscriberCount(), 1);
}

TEST_F(GameViewTest, CleanupWithoutInitOnlyLogsAndNullDiceAreReportedLast) {
  {
    // The capture has a block of its own, so that the lines of this clean-up do not mix with those
    // of the real one below.
    Testing::LogCapture logs;
    gameView->Cleanup();
    // A single line means that the guard stopped everything after the first message. Even the
    // missing dice are not reported when there was no match to clean up.
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_NE(logs.Lines()[0].text.find("GameView cleanup called"), std::string::npos);
  }
  AddView("Turn", nullptr);
  gameView->Init();
  Testing::LogCapture logs;
  // No dice controller was ever set, so the clean-up arrives at its last step with a null one.
  gameView->Cleanup();
  ASSERT_FALSE(logs.Lines().empty());
  // The error is the very last line, so the "cleanup ended" message checked below was logged
  // before the dice were looked at. Missing dice thus cannot keep the rest from being cleaned.
  const auto& last = logs.Lines().back();
  EXPECT_EQ(last.level, Engine::LogLevel::Error);
  EXPECT_NE(last.text.find(GameView::kNullDiceControllerMessage), std::string::npos);
  EXPECT_NE(last.text.find(GameView::kDiceLogChannel), std::string::npos);
  EXPECT_TRUE(logs.Contains("GameView cleanup ended"));
  EXPECT_EQ(log, (Strings{"init Turn", "cleanup Turn"}));  // the views were cleaned before
}

TEST_F(GameViewTest, InitInitialisesEverySceneViewInactiveOnesTooAndCleanupCleansThem) {
  auto* dice = SceneObject::Create("Dice")->AddComponent<CleanedDice>();
  dice->log = &log;
  gameView->SetDiceController(dice);
  SceneObject* hud = SceneObject::Create("Hud");
  AddView("First", hud);
  // Inactive and of the derived type: a search that passes over switched-off objects, or that
  // matches the exact type, would leave it out of the log.
  AddView("Hidden", hud, false, true);
  AddView("Last", nullptr);

  // The board scene's photographer leaves the match with the views: the
  // scene may be unloaded after the match's context is gone.
  auto* photographer = SceneObject::Create("Photographer")->AddComponent<CleanedPhotographer>();
  photographer->log = &log;

  gameView->Init();
  // The views come in scene order, the two children of the Hud before the later root object. The
  // photographer writes no line here and is not among the three views counted next.
  EXPECT_EQ(log, (Strings{"init First", "init Hidden", "init Last"}));
  ASSERT_EQ(gameView->Views().size(), 3u);
  for (const auto& view : gameView->Views()) EXPECT_EQ(view->GameContext(), &match.context);

  // Emptied so that the next comparison holds the clean-up's lines alone.
  log.clear();
  gameView->Cleanup();
  // The photographer goes first and the dice last. The views between them are cleaned in the order
  // in which they were initialised, unlike the reenactments in the next test, which go in reverse.
  EXPECT_EQ(log, (Strings{"photographer cleanup", "cleanup First", "cleanup Hidden", "cleanup Last", "dice cleanup"}));
  EXPECT_TRUE(gameView->Views().empty());
}

TEST_F(GameViewTest, InitAndCleanupReachTheTutorialsTheRigAndTheReenactmentsInTheirPlaces) {
  TutorialFrontEnd frontEnd;
  frontEnd.log = &log;
  frontEnd.rows = &registry.ActionFeedbackDispatchers;
  // The services are taken as they are, given the front end and set back, so whatever else the
  // match was using stays in place.
  Host::MatchServices services = match.context.Services();
  services.FrontEnd = &frontEnd;
  match.context.SetServices(services);
  auto* dice = SceneObject::Create("Dice")->AddComponent<CleanedDice>();
  dice->log = &log;
  gameView->SetDiceController(dice);
  // The board is a plain local whose address the presenter keeps, so this test ends the match
  // itself further down, before the board goes out of scope.
  View::BoardView board;
  gameView->SetBoardView(&board);

  // The board scene's roots as the after-load step hands them over; the
  // second reenactment of a room is neither kept nor initialised.
  SceneObject* locators = SceneObject::Create("ReenactmentLocators");
  // The object's name is the room's key: it is what GetReenactmentView is asked for and what the
  // journal lines end with.
  auto room = [&](const std::string& name) {
    SceneObject* object = SceneObject::Create(name);
    object->transform()->SetParent(locators->transform());
    auto* view = object->AddComponent<RoomReenactment>();
    view->journal = &log;
    return view;
  };
  // The first Library is kept in a variable to show later that it is the one the presenter holds.
  // The duplicate created below it is not needed again.
  RoomReenactment* library = room("Library");
  RoomReenactment* kitchen = room("Kitchen");
  room("Library");
  SceneObject* tokens = SceneObject::Create("TokenLocators");
  SceneObject* labels = SceneObject::Create("LabelLocators");
  SceneObject* passages = SceneObject::Create("SecretPassageLocators");
  SceneObject* highlights = SceneObject::Create("RoomsHighlights");
  SceneObject* grid = SceneObject::Create("GridOverlay");
  RecordingRig* rig = UseRig();
  // UseRig also gave the rig to the presenter. It is taken away again so that the next check can
  // pass only if SetBoardObjects found the rig on the camera parent.
  gameView->SetCameraOvermind(nullptr);  // the rig comes with the camera parent
  gameView->SetBoardObjects(nullptr, locators, tokens, labels, passages, rig->sceneObject(), highlights, grid);
  EXPECT_EQ(gameView->GetCameraOverMind(), rig);
  EXPECT_EQ(board.RoomLocatorsParent(), tokens->transform());
  EXPECT_EQ(board.LabelLocatorsParent(), labels->transform());
  EXPECT_EQ(board.SecPassageLocatorsParent(), passages->transform());
  EXPECT_EQ(board.RoomHighlightsParent(), highlights->transform());
  EXPECT_EQ(board.GridOverlay(), grid);
  // The board has its locators now but no camera yet, since the rig looks for its camera in its
  // own Init.
  EXPECT_EQ(board.MainCamera(), nullptr);
  AddView("Hud", nullptr);

  gameView->Init();
  const std::string type = std::to_string(static_cast<int>(match.gameData->GameType()));
  // The order is the point. The tutorials join when the whole table is subscribed, then come the
  // rig, the views and at last the reenactments. The second Library has no line.
  EXPECT_EQ(log, (Strings{"ftue subscribe rows on", "rig init " + type + " match notes app 0", "init Hud",
                          "reenactment init Library", "reenactment init Kitchen"}));
  // The board casts its taps through the rig's main camera, which the rig
  // took at its Init; the rig's Init hid the vignette.
  ASSERT_NE(rig->MainCamera(), nullptr);
  EXPECT_EQ(board.MainCamera(), rig->MainCamera());
  EXPECT_FALSE(rig->MarketingVignette()->sceneObject()->activeSelf());
  // Three reenactment objects exist but two rooms, and the lookup below returns the one that was
  // created first.
  EXPECT_EQ(gameView->ReenactmentViewCount(), 2u);
  EXPECT_EQ(gameView->GetReenactmentView("Library"), library);
  EXPECT_EQ(library->context, &match.context);

  log.clear();
  gameView->Cleanup();
  // The rows are already gone when the tutorials leave. The reenactments go in reverse, Kitchen
  // before Library, then the rig with both dispatchers still at hand, and the dice come last.
  EXPECT_EQ(log, (Strings{"ftue unsubscribe rows off", "cleanup Hud", "reenactment cleanup Kitchen",
                          "reenactment cleanup Library", "rig cleanup match notes", "dice cleanup"}));
  // This is the fake's own log, not the shared one: it shows that the reenactment was also reset
  // by the time the clean-up ended.
  EXPECT_EQ(kitchen->log->back(), "reset");
  EXPECT_EQ(gameView->ReenactmentViewCount(), 0u);
}

TEST_F(GameViewTest, GetViewTakesTheFirstViewOfTheTypeThatPassesThePredicate) {
  AddView("Turn A", nullptr);
  TurnView* banner = AddView("Banner", nullptr, true, true);
  gameView->Init();

  // The banner is a TurnView as well, so this says that the earlier of two matching views wins.
  EXPECT_EQ(gameView->GetView<TurnView>()->label, "Turn A");
  // Here the type alone decides: "Turn A" stands earlier but is passed over because it is no
  // banner.
  EXPECT_EQ(gameView->GetView<BannerView>(), banner);
  const auto named = [](const std::string& label) {
    return std::function<bool(TurnView*)>([label](TurnView* v) { return v->label == label; });
  };
  // With a predicate the search does not stop at the first view of the type. "Turn A" is tried,
  // refused, and the search goes on to the banner.
  EXPECT_EQ(gameView->GetView<TurnView>(named("Banner")), banner);
  // "Turn A" passes the predicate but is not a banner.
  EXPECT_EQ(gameView->GetView<BannerView>([](BannerView* v) { return v->label == "Turn A"; }), nullptr);
  // No match is an ordinary result and gives null, so callers have to test what they get.
  EXPECT_EQ(gameView->GetView<TurnView>(named("Nobody")), nullptr);
  // Without a roll-dice view there are no invalid-roll steps.
  EXPECT_EQ(gameView->ShowInvalidDiceRoll("ada"), nullptr);
  EXPECT_EQ(gameView->GetAppType(), Host::EAppType::MainBinary);
}

TEST_F(GameViewTest, LobbyCloseChainHasItsElevenStepsInOrder) {
  Testing::LogCapture log;
  // The steps are built but not played, so their types and order can be read without loading a
  // scene.
  const std::vector<Feedback::FeedbackPtr> steps = gameView->LobbyCloseSteps(match.context);
  // No loading screen exists yet: its step is skipped without an error.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  // An ASSERT, because the lines below index up to steps[10]. A step added to or taken from the
  // chain shifts the indices after it and has to be followed here.
  ASSERT_EQ(steps.size(), 11u);
  EXPECT_TRUE(Is<Feedback::Lobby::FeedbackCloseLobby>(steps[0]));
  ASSERT_TRUE(Is<Feedback::FeedbackAudio>(steps[1]));
  // The cast to a reference would throw on another type; the ASSERT on the line before stops the
  // test first.
  EXPECT_EQ(dynamic_cast<Feedback::FeedbackAudio&>(*steps[1]).File(), "SFX_PressPlay");
  EXPECT_NE(steps[2], nullptr);  // the loading screen (the front end's; none here)
  EXPECT_TRUE(Is<Feedback::FeedbackFadeOutChannel>(steps[3]));
  ASSERT_TRUE(Is<Feedback::ParallelFeedback>(steps[4]));
  const auto& loads = dynamic_cast<Feedback::ParallelFeedback&>(*steps[4]);
  // The board and the dice load side by side. Everything from index 5 on stands after this pair
  // and so starts when both loads are through.
  ASSERT_EQ(loads.Count(), 2);
  EXPECT_TRUE(Is<Feedback::FeedbackLoadBoard>(loads.At(0)));
  ASSERT_TRUE(Is<Feedback::FeedbackLoadDice>(loads.At(1)));
  EXPECT_EQ(loads.At(1)->ToString(), "FeedbackLoadDice(DiceScene)");
  EXPECT_TRUE(Is<Feedback::FeedbackInitPhographController>(steps[5]));
  EXPECT_TRUE(Is<Feedback::FeedbackAfterBoardLoad>(steps[6]));
  EXPECT_TRUE(Is<Feedback::FeedbackSetupDiceController>(steps[7]));
  EXPECT_TRUE(Is<Feedback::FeedbackReparentDiceCameraToThemeSceneCamera>(steps[8]));
  // The presenter's Init is next to last because it takes the views, the dice and the reenactments
  // that are there at that moment. Ahead of the load and set-up steps it would find none of the
  // loaded scenes' objects.
  EXPECT_TRUE(Is<Feedback::FeedbackGameViewInit>(steps[9]));
  EXPECT_TRUE(Is<Feedback::FeedbackFrontendGoInGame>(steps[10]));
  EXPECT_TRUE(Is<Feedback::SequentialFeedback>(gameView->OnLobbyCloseFeedback(match.context)));
}

TEST_F(GameViewTest, QuickLoadSkipsOnlyTheQuickLoadStep) {
  const std::vector<GameView::QueuedStep> steps = gameView->QuickLoadSteps(match.context);
  // Where auto-hide cannot be toggled the chain has one step more, eight instead of seven. The
  // extra one comes at the end, so the indices used below hold on either kind of screen.
  const bool overview = !GameView::IsAutoHideToggeable();
  ASSERT_EQ(steps.size(), overview ? 8u : 7u);
  // Index 6 is the quick load itself, and it alone may be skipped. The scene steps ahead of it
  // must not be, since the rest of the match stands on them.
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].skippable, i == 6) << i;
  EXPECT_TRUE(Is<Feedback::SequentialFeedback>(steps[0].step));  // the music off
  // Unlike in the lobby chain the two loads are separate steps, board first, and the after-load
  // step comes before the photographer's set-up instead of after it.
  EXPECT_TRUE(Is<Feedback::FeedbackLoadBoard>(steps[2].step));
  EXPECT_TRUE(Is<Feedback::FeedbackLoadDice>(steps[3].step));
  EXPECT_TRUE(Is<Feedback::FeedbackAfterBoardLoad>(steps[4].step));
  EXPECT_TRUE(Is<Feedback::FeedbackInitPhographController>(steps[5].step));
  EXPECT_TRUE(Is<FeedbackQuickLoad>(steps[6].step));
}

struct ModeCase {
  const char* name;
  EViriSheetMode requested;
  bool check;
  bool override;
  GameView::ViriSheetModeInputs inputs;
  // Empty when no step is to be added at all, which is not the same as asking for some default
  // mode.
  std::optional<EViriSheetMode> expected;
};

TEST(GameViewModeRule, ResolvesTheRequestedMode) {
  using Inputs = GameView::ViriSheetModeInputs;
  // localPlayMainScreen, overviewOnly, autoHideToggeable, autoHide, autoEdit
  const Inputs phone{false, false, true, true, false};
  // Auto-hide is on here and yet a checked Hide gives nothing, because the screen has no auto-hide
  // toggle and auto-edit is off as well.
  const Inputs desktop{false, false, false, true, false};
  const Inputs desktopAutoEdit{false, false, false, true, true};
  // An overview-only screen turns Edit and Hide into Overview, unless the override flag is set.
  // Once the settings are checked even Overview gives nothing here, although auto-edit is on.
  const Inputs fourByThree{false, true, false, true, true};
  // Every setting is in favour, and still the answer is empty: the local-play main screen is ruled
  // out before any setting counts.
  const Inputs mainScreen{true, false, true, true, true};
  // The phone rows show the settings at work. With auto-hide on and auto-edit off, a checked Hide
  // stays Hide, Overview stays Overview and Edit gives nothing. Without the check, the desktop's
  // Edit goes through although auto-edit is off there too.
  const std::vector<ModeCase> cases = {
      {"phone hides with auto-hide", EViriSheetMode::Hide, true, false, phone, EViriSheetMode::Hide},
      {"desktop without auto-edit adds nothing", EViriSheetMode::Hide, true, false, desktop, std::nullopt},
      {"4:3 edit becomes overview", EViriSheetMode::Edit, false, false, fourByThree, EViriSheetMode::Overview},
      {"4:3 hide becomes overview", EViriSheetMode::Hide, false, false, fourByThree, EViriSheetMode::Overview},
      {"4:3 edit with override stays", EViriSheetMode::Edit, false, true, fourByThree, EViriSheetMode::Edit},
      {"4:3 checked without toggle adds nothing", EViriSheetMode::Overview, true, false, fourByThree, std::nullopt},
      {"local-play main screen adds nothing", EViriSheetMode::Overview, false, false, mainScreen, std::nullopt},
      {"desktop edit with auto-edit", EViriSheetMode::Edit, true, false, desktopAutoEdit, EViriSheetMode::Edit},
      {"hide needs auto-hide",
       EViriSheetMode::Hide,
       true,
       false,
       Inputs{false, false, false, false, true},
       std::nullopt},
      {"edit needs auto-edit", EViriSheetMode::Edit, true, false, phone, std::nullopt},
      {"overview passes the first test", EViriSheetMode::Overview, true, false, phone, EViriSheetMode::Overview},
      {"unchecked edit on desktop", EViriSheetMode::Edit, false, false, desktop, EViriSheetMode::Edit},
  };
  for (const ModeCase& c : cases) {
    // The rule is given its inputs as plain values and asks no device, so phone, desktop and 4:3
    // can all be tested on one machine.
    EXPECT_EQ(GameView::ResolveViriSheetMode(c.requested, c.check, c.override, c.inputs), c.expected) << c.name;
  }
}

TEST_F(GameViewTest, ModeStepDispatchesTheModeExceptOnTheLocalPlayMainScreen) {
  using ModeHandler = Events::EventHandler<Feedback::FeedbackPtr, EViriSheetMode>;
  std::vector<int> asked;
  // Takes the place of the sheet and notes down what it is asked for, so the test sees the request
  // itself and not what a real sheet would make of it.
  registry.ViewFeedbackDispatchers.ViriSheetChangeModeDispatcher.Subscribe(
      ModeHandler::FromCallable(this, &asked, [&](EViriSheetMode mode) {
        asked.push_back(static_cast<int>(mode));
        return Feedback::FeedbackPtr();
      }));
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  // Neither checked against the settings nor overridden. Overview is also what an overview-only
  // screen shows, so the expected value is the same on each kind of screen.
  gameView->AddChangeViriSheetModeFeedback(*steps, EViriSheetMode::Overview, false, false);
  queue.Add(steps);
  ASSERT_TRUE(PlayToEnd(queue));
  EXPECT_EQ(asked, (std::vector<int>{static_cast<int>(EViriSheetMode::Overview)}));

  match.gameData->ACTION_SetGameType(Data::EGameType::LocalPlay);
  auto none = std::make_shared<Feedback::SequentialFeedback>();
  gameView->AddChangeViriSheetModeFeedback(*none, EViriSheetMode::Overview, false, false);
  // The request is dropped when the steps are built: the sequence stays empty, with no step in it
  // that would do nothing when played.
  EXPECT_EQ(none->Count(), 0);
}

TEST_F(GameViewTest, NoteStepsShowEachChangeOfTheLocalPlayersColumnInOrder) {
  using Change = Data::ViriSheetNotesManager::NoteChange;
  // One action on card 4 that carries two changes: note 1 on in bo's column and note 2 off in the
  // envelope's. Each change becomes a line of its own, in this order.
  View::ViriSheetChanges::NoteChangeAction tick{"ada", {{"bo", Data::EViriSheetNote{1}, true},
                                                        {"Envelope", Data::EViriSheetNote{2}, false}}, 4};
  EXPECT_EQ(PlayNotes(gameView->ConstructTakeNotesOnViriSheetFeedback(tick, false)),
            (Strings{"bo 4 1 on manual", "Envelope 4 2 off manual"}));
  // A refused tick holds no change list.
  EXPECT_EQ(gameView->ConstructTakeNotesOnViriSheetFeedback(View::ViriSheetChanges::NoteChangeAction{"ada", {}, 3},
                                                            true)
                ->Count(),
            0);

  View::ViriSheetChanges changes;
  // Two actions are filed under ada for "bo", one under ada for "Envelope" and one under bo. Each
  // touches another card (4, 7, 2 and 9), so the card number in the output tells which list it
  // came from.
  changes.AddNotes("ada", "bo", {tick, {"ada", {Change{"bo", Data::EViriSheetNote{4}, true}}, 7}});
  changes.AddNotes("ada", "Envelope", {{"ada", {Change{"Envelope", Data::EViriSheetNote{1}, true}}, 2}});
  changes.AddNotes("bo", "bo", {{"bo", {Change{"bo", Data::EViriSheetNote{1}, true}}, 9}});
  // Asked for "bo", the steps take ada's list under that key and nothing else: cards 4 and 7
  // appear, cards 2 and 9 do not. The action on card 4 is shown whole, with its envelope change.
  // Steps built from the collected changes are marked automatic.
  EXPECT_EQ(PlayNotes(gameView->ConstructTakeNotesOnViriSheetFeedback(changes, "bo")),
            (Strings{"bo 4 1 on auto", "Envelope 4 2 off auto", "bo 7 4 on auto"}));
  // Nothing was filed under "cy", which gives an empty sequence and not a null one; Count() is
  // called on it straight away.
  EXPECT_EQ(gameView->ConstructTakeNotesOnViriSheetFeedback(changes, "cy")->Count(), 0);
}

// The turn handlers, through the dispatches their steps make. The menus are
// a phone's, so that the sheet's Hide and Overview requests pass the
// settings check (auto-hide on by default) and Edit is refused (auto-edit
// off by default).
class GameViewTurnTest : public GameViewTest {
protected:
  void SetUp() override {
    GameViewTest::SetUp();
    // The factory is a member reached through a global pointer, so TearDown clears the pointer
    // before the fixture goes away.
    UI::MenuSystem::MenuFactory::SetInstance(&menus);
    // Both seats are people by player type; the logic type set here makes bo a computer. Handlers
    // that ask for one or the other can therefore be told apart.
    match.gameLogic.SetPlayerLogicType("ada", Logic::EPlayerLogicType::Human);
    match.gameLogic.SetPlayerLogicType("bo", Logic::EPlayerLogicType::AI);
    match.gameData->ACTION_SetCurrentPhase(Data::EPhase::Board);
    // Several handlers ask what has happened this turn, so the history has to hold a turn start
    // for them to count from.
    match.gameData->GameHistory().RegisterAction(std::make_shared<Action::ActionStartTurn>("ada"));
  }
  void TearDown() override {
    UI::MenuSystem::MenuFactory::SetInstance(nullptr);
    GameViewTest::TearDown();
  }

  // The dispatches of the handler's steps, played to their end.
  template <class Dispatcher, class Action>
  Strings Present(Dispatcher& dispatcher, Action* action) {
    // Made before the dispatch, so it also catches what a handler sends while it builds its steps,
    // and gone at the end of the call, so each call returns its own dispatches alone.
    PresenterTesting::DispatchTrace trace(registry);
    VisibilityProbe::trace = &trace;
    // The presenter answers the action with steps; their view dispatches happen as the queue plays
    // them, which is why the trace is read only after PlayToEnd.
    auto steps = dispatcher.Dispatch(action);
    queue.Add(steps);
    EXPECT_TRUE(PlayToEnd(queue));
    // The trace is a local of this call, and the probe outlives it on its scene object, so the
    // pointer is cleared before the trace is destroyed.
    VisibilityProbe::trace = nullptr;
    return trace.Texts();
  }

  UI::MenuSystem::MenuFactory menus{UI::MenuSystem::MenuFactory::EMenuType::Mobile};
};

TEST_F(GameViewTurnTest, TurnEndFadesOutAndPutsTheTurnViewsAway) {
  gameView->Init();
  // The % marks the place of the seat: for bo, "EndPlayerTurnDispatcher(%)" is expected as
  // "EndPlayerTurnDispatcher(bo)". One mark in a line is replaced.
  const Strings common = {"EnableFadeScreenDispatcher(rgba(0, 0, 0, 1), 0.5)",
                          "SetPlayerAvatarFrameActiveDispatcher(%, false)",
                          "EndPlayerTurnDispatcher(%)",
                          "HideTurnStatusBannerView()",
                          "HideActivePlayerInteractionViewDispatcher()",
                          "HidePassivePlayerInteractionViewDispatcher()",
                          "HideActivePlayerRequestDispatcher()",
                          "HidePassivePlayerReplyDispatcher()",
                          "ReenactmentCameraDisableDispatcher()",
                          "HideAvatarPlayerRepliesDispatcher()"};
  auto expect = [&](const std::string& seat, const Strings& extra) {
    Strings texts;
    for (std::string t : common) {
      if (const auto at = t.find('%'); at != std::string::npos) t.replace(at, 1, seat);
      texts.push_back(t);
    }
    texts.insert(texts.end(), extra.begin(), extra.end());
    return texts;
  };
  const std::string hide = "ViriSheetChangeModeDispatcher(" + std::to_string(static_cast<int>(EViriSheetMode::Hide)) + ")";
  const std::string overview =
      "ViriSheetChangeModeDispatcher(" + std::to_string(static_cast<int>(EViriSheetMode::Overview)) + ")";
  auto& dispatcher = registry.ActionFeedbackDispatchers.ActionEndTurnDispatcher;
  Action::ActionEndTurn mine("ada");
  Action::ActionEndTurn theirs("bo");
  // Hide becomes Overview on an overview-only screen.
  const std::string mode = U::IsViriSheetOnlyHasOverviewMode() ? overview : hide;
  // The turn-end options were shown to the person on this device, so they are hidden for ada's
  // turn and not for the computer's. The sheet's request comes for both.
  EXPECT_EQ(Present(dispatcher, &mine), expect("ada", {"HideTurnEndOptionsViewDispatcher()", mode}));
  EXPECT_EQ(Present(dispatcher, &theirs), expect("bo", {mode}));

  // Local play: the phones' call-to-phone hint goes, and the main screen's
  // sheet is never asked for a mode.
  match.gameData->ACTION_SetGameType(Data::EGameType::LocalPlay);
  EXPECT_EQ(Present(dispatcher, &theirs), expect("bo", {"ChangeCompanionAppCallToCompanionAppVisibility(false)"}));
}

TEST_F(GameViewTurnTest, ConfirmReadyShowsOnlyForAPersonInTheBoardPhase) {
  gameView->Init();
  auto& dispatcher = registry.ActionFeedbackDispatchers.ActionSetPlayerState_ConfirmReadyDispatcher;
  Action::ActionSetPlayerState_ConfirmReady mine("ada");
  Action::ActionSetPlayerState_ConfirmReady computer("bo");
  const std::string overview =
      "ViriSheetChangeModeDispatcher(" + std::to_string(static_cast<int>(EViriSheetMode::Overview)) + ")";
  EXPECT_EQ(Present(dispatcher, &mine),
            (Strings{"ShowConfirmReadyViewDispatcher(ada)", overview, "HideTurnStatusBannerView()"}));
  // bo is a person by player type, but the computer logic decides: no step at all is played, not
  // even the sheet's request.
  EXPECT_TRUE(Present(dispatcher, &computer).empty());

  // After a suggestion of this turn the sheet is asked for Edit, which the
  // settings refuse here (auto-edit off).
  match.gameData->GameHistory().RegisterAction(std::make_shared<Action::ActionSuggest>("ada", Data::GameCardSet{}));
  EXPECT_EQ(Present(dispatcher, &mine), (Strings{"ShowConfirmReadyViewDispatcher(ada)", "HideTurnStatusBannerView()"}));

  // The very action that showed the view above now does nothing, so the phase is tested as well as
  // the seat.
  match.gameData->ACTION_SetCurrentPhase(Data::EPhase::PostGameAnalysis);
  EXPECT_TRUE(Present(dispatcher, &mine).empty());
}

TEST_F(GameViewTurnTest, ReadyOfAPersonPutsTheTurnViewsAway) {
  gameView->Init();
  match.gameData->ACTION_SetPlayOrder({0, 1});
  // The play order lists seats by index and this picks its second entry. ada's ready is therefore
  // given during another seat's turn, which the follow-up rule below depends on.
  match.gameData->ACTION_SetCurrentPlayOrderIndex(1);  // bo's turn
  auto& dispatcher = registry.ActionFeedbackDispatchers.ActionSetPlayerState_ReadyDispatcher;
  Action::ActionSetPlayerState_Ready ready("ada");
  const Strings hidden = {"HidePickReadyOrFollowUpView()", "ExitReenactmentDispatcher()",
                          "HideConfirmReadyViewDispatcher()", "HideActivePlayerInteractionViewDispatcher()"};
  const Strings replies = {"HidePassivePlayerInteractionViewDispatcher()", "HidePassivePlayerReplyDispatcher()"};
  // Strings the groups together in the given order. The expectations differ in which groups they
  // contain, so each case shows at a glance what was added, left out or exchanged.
  auto join = [](std::initializer_list<Strings> parts) {
    Strings all;
    for (const Strings& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const Strings request = {"HideActivePlayerRequestDispatcher()"};
  const Strings keptRequest = {"HideActivePlayerRequestWithoutResettingDispatcher()"};
  const Strings options = {"HideTurnEndOptionsViewDispatcher()"};
  // Built from the same localisation key, so the expectation does not depend on the language or
  // the wording of the text.
  const Strings waiting = {"ShowTurnStatusBannerView(" + U::GetLocalization("GeneralInGame/Text/Waiting") + ")"};

  // A single-player game: no waiting banner; bo's next state is Idle.
  EXPECT_EQ(Present(dispatcher, &ready), join({options, hidden, request, replies}));

  match.gameData->ACTION_SetGameType(Data::EGameType::PlayWithFriends);
  // This next state still hides the turn-end options, just as Idle did. The request is put away in
  // the plain way too, because the game mode is not yet the Variant one.
  match.Player("bo").ACTION_SetNextState(Players::EPlayerState::PickFollowUpQuestion);
  EXPECT_EQ(Present(dispatcher, &ready), join({options, hidden, request, replies, waiting}));

  // The Variant mode after a follow-up question of this turn, bo about to
  // pick another: the request stays as it is.
  match.gameData->ACTION_SetGameMode(Data::EGameMode::Variant);
  match.gameData->GameHistory().RegisterAction(
      std::make_shared<Action::ActionFollowUpQuestion>("bo", "ada", Data::GameCardSet{}));
  EXPECT_EQ(Present(dispatcher, &ready), join({options, hidden, keptRequest, replies, waiting}));
  // ... but not for the turn seat's own ready.
  Action::ActionSetPlayerState_Ready turnSeat("bo");
  // bo had computer logic until now, and this handler's steps are for a person at this device, so
  // the seat has to become one before its own ready can be shown.
  match.gameLogic.SetPlayerLogicType("bo", Logic::EPlayerLogicType::Human);
  EXPECT_EQ(Present(dispatcher, &turnSeat), join({options, hidden, request, replies, waiting}));

  // Any other next state keeps the turn-end options.
  match.Player("bo").ACTION_SetNextState(Players::EPlayerState::Ready);
  // The first group is gone from the expectation: with Ready as bo's next state the options are
  // left on the screen.
  EXPECT_EQ(Present(dispatcher, &turnSeat), join({hidden, request, replies, waiting}));
}

TEST_F(GameViewTurnTest, LocalPlayMainScreenLeavesTheReenactmentWhenThePeopleAreAllReady) {
  match.gameData->ACTION_SetGameType(Data::EGameType::LocalPlay);
  // No person plays on the main screen of a local game: each seat belongs to a phone, so both get
  // remote logic.
  match.gameLogic.SetPlayerLogicType("ada", Logic::EPlayerLogicType::Remote);
  match.gameLogic.SetPlayerLogicType("bo", Logic::EPlayerLogicType::Remote);
  gameView->Init();
  auto& history = match.gameData->GameHistory();
  auto& dispatcher = registry.ActionFeedbackDispatchers.ActionSetPlayerState_ReadyDispatcher;
  // Two sets of objects are at work. Those registered below form the history the handler counts
  // in, and these two are merely the actions it is called with.
  Action::ActionSetPlayerState_Ready adaReady("ada");
  Action::ActionSetPlayerState_Ready boReady("bo");
  const Strings leave = {"ExitReenactmentDispatcher()", "ChangeCompanionAppCallToCompanionAppVisibility(false)"};

  // This ready is older than the roll and must not count. After the roll bo alone is ready and
  // nothing happens. With ada's second ready both are, and the reenactment is left.
  history.RegisterAction(std::make_shared<Action::ActionSetPlayerState_Ready>("ada"));  // before the roll
  history.RegisterAction(std::make_shared<Action::ActionRollDice>());
  history.RegisterAction(std::make_shared<Action::ActionSetPlayerState_Ready>("bo"));
  EXPECT_TRUE(Present(dispatcher, &boReady).empty());  // ada is not ready since the roll
  history.RegisterAction(std::make_shared<Action::ActionSetPlayerState_Ready>("ada"));
  EXPECT_EQ(Present(dispatcher, &adaReady), leave);
  // Both are ready now, but the step belongs to the one who completed the group. Otherwise the
  // same exit would be played once for each seat.
  EXPECT_TRUE(Present(dispatcher, &boReady).empty());  // the latest ready is ada's
}

TEST_F(GameViewTurnTest, TurnEndChoiceShowsTheOptionsToAPersonAndTheBannerElsewhere) {
  gameView->Init();
  match.gameData->ACTION_SetPlayOrder({0, 1});
  auto& dispatcher = registry.ActionFeedbackDispatchers.ActionSetPlayerState_PickTurnEndOptionDispatcher;
  const std::string overview =
      "ViriSheetChangeModeDispatcher(" + std::to_string(static_cast<int>(EViriSheetMode::Overview)) + ")";
  // The Hide request ends as Overview on an overview-only screen, so the expected number is worked
  // out for the screen the test runs on.
  const std::string hide = "ViriSheetChangeModeDispatcher(" +
                           std::to_string(static_cast<int>(U::IsViriSheetOnlyHasOverviewMode() ? EViriSheetMode::Overview
                                                                                                 : EViriSheetMode::Hide)) +
                           ")";
  // Both hints are put away for every seat and in every game type tested here, whether or not they
  // were shown.
  const Strings tutorials = {"FTUEHideDispatcher(" + std::to_string(static_cast<int>(EFTUEStep::VARNELL_KEY_QUESTION)) + ")",
                             "FTUEHideDispatcher(" + std::to_string(static_cast<int>(EFTUEStep::VIRISHEET)) + ")"};
  const Strings close = {"ViriSheetClearAllHighlights(true, 0.25)", "SlideInPlayerOrderViewDispatcher()"};
  auto join = [](std::initializer_list<Strings> parts) {
    Strings all;
    for (const Strings& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };

  match.gameData->ACTION_SetCurrentPlayOrderIndex(0);
  Action::ActionSetPlayerState_PickTurnEndOption mine("ada");
  // ada plays on this device, so the last thing before the closing steps is her choice of turn-end
  // options. For bo the banner stands in that place.
  EXPECT_EQ(Present(dispatcher, &mine),
            join({{overview},
                  tutorials,
                  {"HidePickPlayerView(ada)", "HideFollowUpCallToAction()", "HidePickFollowUpQuestionView()",
                   "EndPickAccusationViewDispatcher()", "HideTurnStatusBannerView()",
                   "ShowTurnEndOptionsViewDispatcher(ada)"},
                  close}));

  match.gameData->ACTION_SetCurrentPlayOrderIndex(1);
  Action::ActionSetPlayerState_PickTurnEndOption computer("bo");
  // Whether bo accuses is not known yet: the banner says whose turn it is,
  // not that an accusation is coming.
  const Strings banner = {"ShowTurnStatusBannerView(" +
                          U::GetLocalizationWithParams("GeneralInGame/Text/PlayerTurn",
                                                       {U::GetColorizedPlayerName(match.context, "bo")}) +
                          ")"};
  // No suggestion this turn: the sheet hides.
  EXPECT_EQ(Present(dispatcher, &computer), join({{hide}, tutorials, banner, close}));
  match.gameData->ACTION_SetGameMode(Data::EGameMode::Variant);
  // The suggestion turns the sheet's request from Hide to Overview, and together with the Variant
  // mode it brings the views of the request and the follow-up into the list of things to hide.
  match.gameData->GameHistory().RegisterAction(std::make_shared<Action::ActionSuggest>("bo", Data::GameCardSet{}));
  EXPECT_EQ(Present(dispatcher, &computer),
            join({{overview},
                  tutorials,
                  {"HideActivePlayerRequestDispatcher()", "HideActivePlayerInteractionViewDispatcher()",
                   "HideFollowUpCallToAction()"},
                  banner,
                  close}));

  // Local play: the views of the turn are put away first, and a person's
  // seat is asked for its choice on the phone; a computer's is not.
  match.gameData->ACTION_SetGameMode(Data::EGameMode::Classic);
  match.gameData->ACTION_SetGameType(Data::EGameType::LocalPlay);
  const Strings putAway = {"HideActivePlayerInteractionViewDispatcher()", "HideActivePlayerRequestDispatcher()",
                           "HidePassivePlayerInteractionViewDispatcher()", "HidePassivePlayerReplyDispatcher()"};
  // No mode request is in this list, as the main screen's sheet gets none. The phone is called on
  // although bo's logic type is still the computer's.
  EXPECT_EQ(Present(dispatcher, &computer),
            join({putAway, tutorials, banner, {"ChangeCompanionAppCallToCompanionAppVisibility(true)"}, close}));
  // The player type is changed here, not the logic type, and that alone takes the call to the
  // phone out of the list.
  match.Player("bo").SetPlayerType(Data::EPlayerType::AI);
  EXPECT_EQ(Present(dispatcher, &computer), join({putAway, tutorials, banner, close}));
}

// A root action that carries the given consequences, as a turn's end
// carries the next turn's start.
class RootWith : public Action::ActionEndTurn {
public:
  // Consequences are normally added by an action as it runs. Deriving from an action gives the
  // tests a way to place them by hand, without playing a turn.
  explicit RootWith(std::vector<Action::BaseAction::Ptr> consequences) : ActionEndTurn("ada") {
    for (auto& c : consequences) _AddConsequence(std::move(c));
  }
};

TEST(GameViewTurnStarts, CountsRootsWithADirectTurnStartUpToTwo) {
  auto startTurn = [] { return std::make_shared<Action::ActionStartTurn>("ada"); };
  // Takes its list by value and moves it on. Since a root is an action too, one root can be put
  // inside another, as the case of the deeper turn start does.
  auto root = [](std::vector<Action::BaseAction::Ptr> c) { return std::make_shared<RootWith>(std::move(c)); };
  struct Case {
    const char* name;
    std::vector<Action::BaseAction::Ptr> roots;
    int expected;
  };
  // Roots are counted, not turn starts: one root with two starts gives 1, and a start two levels
  // down gives 0. In the last case three roots qualify and the answer is still 2, which is enough
  // to tell a first turn from a later one.
  const std::vector<Case> cases = {
      {"none", {}, 0},
      {"a root turn start is no consequence", {startTurn()}, 0},
      {"one", {root({startTurn()})}, 1},
      {"two consequences of one root count once", {root({startTurn(), startTurn()})}, 1},
      {"a deeper turn start does not count", {root({root({startTurn()})})}, 0},
      {"stops at two", {root({startTurn()}), root({}), root({startTurn()}), root({startTurn()})}, 2},
  };
  for (const Case& c : cases) {
    // A new history for each case, since the count runs over all of its roots.
    ActionHistory history;
    for (const auto& r : c.roots) history.RegisterAction(r);
    EXPECT_EQ(GameView::CountTurnStarts(history), c.expected) << c.name;
  }
}

TEST_F(GameViewTurnTest, TurnStartClosesTheIntroOnlyOnTheFirstTurn) {
  UseRig()->MarketingVignette()->SetEnabled(true);
  gameView->Init();
  // Init hides the vignette, so it is shown again here. If it were already hidden, hiding it would
  // change nothing and the line "vignette hidden" would be missing.
  gameView->GetCameraOverMind()->MarketingVignette()->SetEnabled(true);  // as the game start left it
  auto& history = match.gameData->GameHistory();
  // The fixture registered a turn start as a root of its own. The history is emptied so that what
  // is counted is exactly what this test adds.
  history.Clear();
  history.RegisterAction(std::make_shared<RootWith>(
      std::vector<Action::BaseAction::Ptr>{std::make_shared<Action::ActionStartTurn>("ada")}));
  auto& dispatcher = registry.ActionFeedbackDispatchers.ActionStartTurnDispatcher;
  Action::ActionStartTurn start("ada");
  const std::string suspect = match.Player("ada").SuspectId().value_or("");
  // The first line comes from the probe and not from a dispatcher. Its place says that the
  // vignette goes after the turn has started and before the foyer camera is released.
  const Strings intro = {"vignette hidden", "SetFoyerCameraLookingAtSuspectState(" + suspect + ", false)",
                         "CleanupCutscene(0)"};
  const Strings end = {"DisableFadeScreenDispatcher(0.5)", "SetPlayerAvatarFrameActiveDispatcher(ada, true)",
                       "UpdateAvatarFrameViewCrossPlayIndicator(ada)", "UpdateAvatarFrameViewCrossPlayIndicator(bo)"};
  // The two expectations differ in the intro and, on an overview-only screen, in the sheet's
  // request. All other steps belong to every turn start.
  auto expect = [&](bool first) {
    Strings texts = {"SetCharactersInFoyerDispatcher(false)"};
    if (first && U::IsViriSheetOnlyHasOverviewMode()) {
      texts.push_back("ViriSheetChangeModeDispatcher(" + std::to_string(static_cast<int>(EViriSheetMode::Overview)) +
                      ")");
    }
    texts.push_back("StartPlayerTurnDispatcher(ada)");
    if (first) texts.insert(texts.end(), intro.begin(), intro.end());
    texts.insert(texts.end(), end.begin(), end.end());
    return texts;
  };
  EXPECT_EQ(Present(dispatcher, &start), expect(true));

  // The second root with a turn start takes the count from 1 to 2, and the same action is now
  // presented without the intro.
  history.RegisterAction(std::make_shared<RootWith>(
      std::vector<Action::BaseAction::Ptr>{std::make_shared<Action::ActionStartTurn>("bo")}));
  EXPECT_EQ(Present(dispatcher, &start), expect(false));
}

TEST_F(GameViewTurnTest, GameStartPlaysTheDealAndTheIntroPerMode) {
  // Kept at hand because it has to be switched off again before each start that is played.
  View::MarketingCameraVignette* vignette = UseRig()->MarketingVignette();
  gameView->Init();
  match.gameData->ACTION_SetPlayOrder({0, 1});
  match.gameData->ACTION_SetCurrentPlayOrderIndex(0);
  auto& dispatcher = registry.ActionFeedbackDispatchers.ActionStartGameDispatcher;
  Action::ActionStartGame start;
  auto mode = [](EViriSheetMode m) {
    return "ViriSheetChangeModeDispatcher(" + std::to_string(static_cast<int>(m)) + ")";
  };
  const std::string lastHide =
      mode(U::IsViriSheetOnlyHasOverviewMode() ? EViriSheetMode::Overview : EViriSheetMode::Hide);
  const std::string suspect = match.Player("ada").SuspectId().value_or("");
  // Puts the full list together from the parts that vary: how the sheet is set up, how the deal is
  // handed over, and whether the sheet is asked for modes, which happens once before the deal and
  // once near the end.
  auto expected = [&](const Strings& sheetSetup, const Strings& handOver, bool notesAndModes) {
    Strings texts = sheetSetup;
    const Strings opening = {"SetupPlayerOrderViewDispatcher()",
                             "SlideOutPlayerOrderViewDispatcher()",
                             "SetupIntroCutscene()",
                             "EnableFadeScreenDispatcher(rgba(0, 0, 0, 1), 0)",
                             "PlayCutscene(0)",
                             "DisableFadeScreenDispatcher(0)",
                             "FTUEInGameDispatcher(" + std::to_string(static_cast<int>(EFTUEStep::STORYLINE)) + ")",
                             "GameSetupStartDispatcher()",
                             "EnableFadeScreenDispatcher(rgba(0, 0, 0, 0.5), 0.15)",
                             "ViriSheetChangeVisibility(true)",
                             "SuggestionCardsShuffleDispatcher()",
                             "ShowInGameLayoutDispatcher()"};
    texts.insert(texts.end(), opening.begin(), opening.end());
    if (notesAndModes) texts.push_back(mode(EViriSheetMode::Overview));
    texts.push_back("SlideInPlayerOrderViewDispatcher()");
    texts.push_back("SuggestionCardsDealDispatcher()");
    texts.insert(texts.end(), handOver.begin(), handOver.end());
    const Strings closing = {"GameSetupEndDispatcher()",
                             "SetFullVignetteEffect(true, 0.25)",
                             "ShowFirstPlayerPickDispatcher()",
                             "SetFullVignetteEffect(false, 0.15)",
                             "vignette shown",
                             "ShowStartGameViewDispatcher(ada)",
                             "SetFoyerCameraLookingAtSuspectState(" + suspect + ", true)",
                             "ShowSettingsView()"};
    texts.insert(texts.end(), closing.begin(), closing.end());
    // The late request can come out as Overview on an overview-only screen, while the one in the
    // hand-over stays Hide on each screen.
    if (notesAndModes) texts.push_back(lastHide);
    texts.push_back("DisableAllowViriSheetAnimationDuringGameSetupDispatcher()");
    return texts;
  };
  const Strings sheet = {"EnableAllowViriSheetAnimationDuringGameSetupDispatcher()", "ViriSheetSetupDispatcher(ada, false)",
                         "ViriSheetChangeOpenCloseAbilityState(true)", "ViriSheetChangeZoomInOutAbilityState(true)"};
  const Strings handOver = {mode(EViriSheetMode::Hide), "ViriSheetClearAllHighlights(true, 0)",
                            "SlideOutPlayerOrderViewDispatcher()", "DisableFadeScreenDispatcher(0.15)"};
  // Takes the first list by value, so the shared hand-over is not changed. In the Variant mode the
  // key tokens go in front of it, and with viri cards their shuffle goes behind it.
  auto plus = [](Strings a, const Strings& b, bool before) {
    a.insert(before ? a.begin() : a.end(), b.begin(), b.end());
    return a;
  };

  struct Case {
    Data::EGameMode mode;
    Strings handOver;
  };
  const std::vector<Case> cases = {
      {Data::EGameMode::Classic, handOver},
      {Data::EGameMode::Variant, plus(handOver, {"KeyTokenAwardDispatcher()"}, true)},
      {Data::EGameMode::ViriCards, plus(handOver, {"ViriCardsShuffleDispatcher()"}, false)},
  };
  for (const Case& c : cases) {
    match.gameData->ACTION_SetGameMode(c.mode);
    // Each start leaves the vignette shown. Unless it is hidden first, the next start would enable
    // what is already enabled and the trace would lack "vignette shown".
    vignette->SetEnabled(false);
    EXPECT_EQ(Present(dispatcher, &start), expected(sheet, c.handOver, true)) << static_cast<int>(c.mode);
  }

  // The local-play main screen: the layout's mode replaces the sheet's
  // set-up, and the sheet is never asked for a mode.
  match.gameData->ACTION_SetGameMode(Data::EGameMode::Classic);
  match.gameData->ACTION_SetGameType(Data::EGameType::LocalPlay);
  const std::string layout =
      "ChangeInGameLayoutModeDispatcher(" + std::to_string(static_cast<int>(EViriSheetMode::Hide)) + ", true)";
  // Leaves out the first entry, the request for Hide, as the main screen asks its sheet for no
  // mode. The other entries stay as they are.
  const Strings localHandOver(handOver.begin() + 1, handOver.end());
  vignette->SetEnabled(false);
  EXPECT_EQ(Present(dispatcher, &start), expected({layout}, localHandOver, false));
}

// A match resumed at its start is shown before its consequences run: no seat
// is current yet, and the seat who plays first is the one the start's turn
// opens for.
class StartWithFirstTurn : public Action::ActionStartGame {
public:
  // The turn start is hung on the action without being run, so the game data still knows no
  // current seat when the presenter sees it.
  explicit StartWithFirstTurn(const std::string& seat) {
    _AddConsequence(std::make_shared<Action::ActionStartTurn>(seat));
  }
};

TEST_F(GameViewTurnTest, GameStartBeforeItsConsequencesNamesTheSeatItsFirstTurnOpensFor) {
  gameView->Init();
  auto& dispatcher = registry.ActionFeedbackDispatchers.ActionStartGameDispatcher;
  const std::string suspect = "SuspectMarchbank";
  // Gives bo a suspect of its own, so that the camera line can be traced to this seat and not to
  // ada.
  match.Player("bo").ACTION_SetSuspectId(suspect, std::nullopt);
  StartWithFirstTurn start("bo");
  const Strings texts = Present(dispatcher, &start);
  // The whole order is covered by the test of the game start; here just the two lines that name a
  // seat or its suspect matter.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "ShowStartGameViewDispatcher(bo)"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "SetFoyerCameraLookingAtSuspectState(" + suspect + ", true)"),
            texts.end());
}

// The location a seat chose for a viri card is named on its frame as the
// room's card names it, not by the board's name for it.
TEST_F(GameViewTurnTest, AChosenLocationIsNamedOnTheFrameAsItsRoomCardNamesIt) {
  gameView->Init();
  auto& dispatcher = registry.ActionFeedbackDispatchers.ActionPickLocationToMoveForViriCardDispatcher;
  // The action carries the board's spelling without a space, "WineCellar". The frame must be sent
  // "Wine Cellar", so the name has to pass through the card on its way.
  Action::ActionPickLocationToMoveForViriCard pick("bo", "WineCellar");
  const Strings texts = Present(dispatcher, &pick);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "ShowViriCardChosenLocation(bo, Wine Cellar)"), texts.end())
      << ::testing::PrintToString(texts);
}

class GameViewTemplateTest : public StepsTesting::FrameTest {
protected:
  void TearDown() override {
    // Templates are registered in one place for the whole process, so they are removed before the
    // next test could find them.
    Engine::TemplateRegistry::ResetForTests();
    FrameTest::TearDown();
  }
};

// The game controller's presenter template names the code builder: the
// presenter with its board and its roll view (its UI root is the in-game
// canvas's test's).
TEST_F(GameViewTemplateTest, ThePresenterTemplateMakesAGameView) {
  Testing::ViewTemplates templates;
  // Registered under the template's own name and asked for below by the names the game controller
  // uses, so the test fails if the two drift apart.
  templates.Add(View::GameViewTemplate::kTemplateName, &View::GameViewTemplate::Build);
  View::GameViewFactory factory;
  View::IGameView* made = factory.CreateGameView(GameController::kGameViewTemplate, GameController::kGameViewCollection);
  auto* presenter = dynamic_cast<GameView*>(made);
  ASSERT_NE(presenter, nullptr);
  EXPECT_EQ(presenter->GetAppType(), Host::EAppType::MainBinary);
  // Creating the presenter does not start a match: Init stays a separate call, after the context
  // has been set.
  EXPECT_FALSE(presenter->IsInitialised());
  Engine::Transform* root = presenter->sceneObject()->transform();
  // Find gives null for a missing child, so each child is asserted before it is used.
  ASSERT_NE(root->Find("BoardView"), nullptr);
  auto* board = root->Find("BoardView")->sceneObject()->GetComponent<View::BoardView>();
  EXPECT_NE(board, nullptr);
  ASSERT_NE(root->Find("RollDiceView"), nullptr);
  EXPECT_NE(root->Find("RollDiceView")->sceneObject()->GetComponent<View::RollDiceView>(), nullptr);

  // The presenter takes its board from its children when it starts.
  Engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(presenter->GetBoardView(), board);
  // What the factory made goes back to the factory, so the test does not destroy the object
  // itself.
  factory.DestroyGameView(made);
}

// The presenter made by the template sets its UI up with the match: the
// layout hears the sheet's mode requests and the canvas draws on the UI
// camera until the presenter cleans up.
TEST_F(GameViewTest, TheTemplatesUIRootIsSetUpAndUndoneWithThePresenter) {
  View::IngameCanvasTemplate::Register();
  SceneObject* made = View::GameViewTemplate::Build();
  auto* presenter = made->GetComponent<GameView>();
  // This presenter takes the place of the fixture's in the context. The fixture's own was never
  // initialised, so TearDown has nothing to clean up there.
  match.context.SetGameView(presenter);
  presenter->SetContext(match.context);
  // One frame lets the new objects start; a step of zero seconds is enough for that and moves no
  // time on. The UI root is read after it.
  Engine::FrameLoop::Step(0.0f);
  View::UIRootView* uiRoot = presenter->GetUIRootView();
  ASSERT_NE(uiRoot, nullptr);
  auto& modeRequests = registry.ViewFeedbackDispatchers.ViriSheetChangeModeDispatcher;
  auto& layoutShows = registry.ViewFeedbackDispatchers.ShowInGameLayoutDispatcher;
  // Being started is not enough to subscribe. The layout begins to listen with the presenter's
  // Init, so the counts of 1 below come from that call.
  EXPECT_EQ(modeRequests.SubscriberCount(), 0);

  presenter->Init();
  EXPECT_EQ(modeRequests.SubscriberCount(), 1);
  EXPECT_EQ(layoutShows.SubscriberCount(), 1);
  ASSERT_NE(uiRoot->Canvas(), nullptr);
  EXPECT_EQ(uiRoot->Canvas()->renderMode(), Engine::UI::RenderMode::ScreenSpaceCamera);

  presenter->Cleanup();
  EXPECT_EQ(modeRequests.SubscriberCount(), 0);
  EXPECT_EQ(layoutShows.SubscriberCount(), 0);
  // The canvas is let go of as well and not just the subscriptions, so nothing in the UI root
  // still points at it after the match.
  EXPECT_EQ(uiRoot->Canvas(), nullptr);
  // The object was built by hand, so the fixture does not know it and the test has to remove it
  // together with the registered templates.
  Engine::Object::DestroyImmediate(made);
  Engine::TemplateRegistry::ResetForTests();
}

TEST_F(GameViewTurnTest, GameStartWaitsForTheLoadingScreenOnlyInANewOfflineGame) {
  auto* frontend = SceneObject::Create("Frontend")->AddComponent<PresenterTesting::LoggingFrontend>();
  frontend->sink = [this](const std::string& text) { log.push_back(text); };
  gameView->SetFrontendController(frontend);
  gameView->Init();
  auto& dispatcher = registry.ActionFeedbackDispatchers.ActionStartGameDispatcher;
  Action::ActionStartGame start;
  auto play = [&] {
    log.clear();
    // The dispatches are thrown away, as this test is about the calls to the front end, which the
    // trace does not see.
    Present(dispatcher, &start);
    return log;
  };
  // The fixture's match is a single-player one, so the start first waits for the player to
  // continue and then takes the loading screen away. Online, in the next case, the wait falls out.
  EXPECT_EQ(play(), (Strings{"wait for continue", "loading screen off"}));
  match.gameData->ACTION_SetGameType(Data::EGameType::Online);
  EXPECT_EQ(play(), (Strings{"loading screen off"}));
  // A saved game being replayed shows neither.
  Logic::LoadGameLogic loader(2);
  match.context.SetGameLogic(&loader);
  EXPECT_TRUE(play().empty());
  // The loader is a local of this test, and TearDown still cleans up with this context, so the
  // match's own logic has to be back in place before the loader is gone.
  match.context.SetGameLogic(&match.gameLogic);
}

}  // namespace
