// The main screen's presenter as its golden traces record it: every
// dispatch to the views with its arguments, the cameras switched, the
// board, token and dice calls, frame by frame, for the game start per mode
// and device kind, the turn starts, the turn frame's edge cases, the dice
// roll and the move forms. The traces are in golden/ beside this file;
// rebuild them after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FrontendController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionEndGame.h"
#include "game/actions/ActionDrawViriCard.h"
#include "game/actions/ActionEndTurn.h"
#include "game/actions/ActionEnterPostGameAnalysisPhase.h"
#include "game/actions/ActionSetViriSheetDataForComparison.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionMovePlayersToLocationPickedForViriCard.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionShowCardForViriCard.h"
#include "game/actions/ActionShowCardsForViriCard.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ActionStartTurn.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionSuggestionReply.h"
#include "game/actions/ActionViriCardPickedSingleCardToBeRevealed.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "game/content/ViriCard.h"
#include "game/actions/DiceRollReplayData.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/ActionFeedbackEventDispatchers.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/LocalActionFeedbackEventDispatchers.h"
#include "game/events/payloads/ECutscene.h"
#include "game/events/payloads/EFTUEStep.h"
#include "game/feedback/FeedbackController.h"
#include "game/local/LocalActionCreateLocalViriSheetNotes.h"
#include "game/local/LocalActionEraseNotesInViriSheet.h"
#include "game/local/LocalActionTakeNoteInViriSheet.h"
#include "game/local/LocalDataSystemLogic.h"
#include "game/state/GameCardDeck.h"
#include "game/logic/LoadGameLogic.h"
#include "game/state/LocalGameData.h"
#include "game/state/ViriSheetNotes.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "game/utils/UPlayersTestSupport.h"
#include "presentation/StepsTestSupport.h"
#include "views/steps/BoardSceneFakes.h"
#include "presentation/steps/dice/RecordingDice.h"
#include "presentation/steps/ui/FeedbackShowPostWrongAccusationPopup.h"
#include "support/GoldenImage.h"
#include "support/TestSupport.h"
#include "ui/menus/MenuFactory.h"
#include "views/board/BoardView.h"
#include "views/match/presenter/GameView.h"
#include "views/support/DispatchTrace.h"
#include "views/support/LoggingFrontend.h"
#include "views/support/GoldenTrace.h"

namespace {

using namespace Vesko;
using Engine::SceneObject;
using PresenterTesting::DispatchTrace;
using Strings = std::vector<std::string>;
using View::GameView;

// Where the probes write: the trace being recorded, if any.
DispatchTrace* g_Trace = nullptr;
// Does nothing while g_Trace is null, which is its state outside Present. Probes that fire while
// the fixture is being built, between two cases or during teardown therefore leave no line. Being
// a plain function, it can also be handed over as a sink, as the game start test does with the
// frontend.
void Note(const std::string& text) {
  if (g_Trace) g_Trace->Note(text);
}

// On a virtual camera's object: its switching on and off.
class CameraProbe : public Engine::Cloneable<CameraProbe> {
protected:
  // The object's name goes into the line, so one probe class serves every camera and the trace
  // still tells them apart: "camera Foyer on" comes from the object named Foyer. As a component on
  // that object, the probe reports a switch whoever makes it.
  void OnEnable() override { Note("camera " + sceneObject()->name() + " on"); }
  void OnDisable() override { Note("camera " + sceneObject()->name() + " off"); }
};

// On a token's object: its showing and hiding.
class TokenProbe : public Engine::Cloneable<TokenProbe> {
protected:
  void OnEnable() override { Note(sceneObject()->name() + " shown"); }
  void OnDisable() override { Note(sceneObject()->name() + " hidden"); }
};

// The board, telling its reset and the passage sounds armed.
class TraceBoardView : public View::BoardView {
public:
  // The note is made before the base class runs, so lines caused by the reset itself come after
  // "board reset" in the trace.
  void Reset() override {
    Note("board reset");
    View::BoardView::Reset();
  }
  // The base class is not called, so nothing beyond the line happens here. The event is written as
  // its enum number; reordering ESecretPassageAnimationEvent would change the golden text.
  void ArmSecretPassageAudioPlayer(const std::string& roomName, ESecretPassageAnimationEvent event) override {
    Note("arm passage sound " + roomName + " " + std::to_string(static_cast<int>(event)));
  }
};

// Dice whose replay runs for three frames and then ends; a throw of this
// device's own (rolling set by the test) ends the same way.
class TraceDice : public Engine::Cloneable<TraceDice, DiceTesting::RecordingDice> {
public:
  // The record passed in is ignored and the base class is not called. The replay is only a
  // countdown that Tick runs down, so its length does not depend on the recorded data.
  void Replay(const View::DiceRollReplayData&) override {
    Note("dice replay");
    rolling = true;
    framesLeft = 3;
  }
  // Present calls this once per frame, after the queue's update. With framesLeft at 3 the first
  // two ticks bring it to 2 and 1 and return; the third brings it to 0 and ends the roll. While
  // nothing rolls, the first test short-circuits and the counter stays as it is. The flag is
  // cleared before the event goes out, so a listener finds the dice already at rest.
  void Tick() {
    if (!rolling || --framesLeft > 0) return;
    rolling = false;
    Note("dice at rest");
    DiceRollEndEvent.Dispatch();
  }
  // Not refilled when a roll ends: it stays at 0 then. A test that sets rolling by hand must set
  // this too, or the next tick would end the throw at once.
  int framesLeft = 3;
};

// Three seats over the built content: ada plays on this device, bo is a
// computer and cy a person on another device. The menus are a phone's, so
// that the sheet's Hide and Overview requests pass the settings check.
const std::vector<UPlayersTesting::Seat> kThreeSeats = {{"ada", Data::EPlayerType::Human, "Harrowmere_Vantreece", "Ada"},
                                                         {"bo", Data::EPlayerType::AI, "Harrowmere_Quell", "Bo"},
                                                         {"cy", Data::EPlayerType::Human, "Harrowmere_Sallow", "Cy"}};

// Builds a match, a presenter with fake cameras, board tokens and dice, and the queue that plays
// the presenter's steps. A test arranges the match data, calls Present for each case and joins the
// returned texts; it then checks single rules with Section, Has and Before and compares the whole
// with a golden file. The match lives through the whole test, so what one case changes is what the
// next one starts from.
class PresenterTraceTest : public StepsTesting::FrameTest {
protected:
  // The ids are kept in seat order. SetUp builds the play order and the tokens from that list, so
  // the index of a seat, of its token's mover and of its place in the play order are the same.
  explicit PresenterTraceTest(const std::vector<UPlayersTesting::Seat>& seats = kThreeSeats) : match{seats, "ada"} {
    for (const auto& seat : seats) seatIds.push_back(seat.id);
  }
  // Runs in dependency order: the context is filled before the presenter gets it, the match data
  // is set before the board and deck are looked up, and Init comes last, when the cameras, board
  // and dice are in place. No trace is being recorded yet, so the probes stay silent throughout.
  void SetUp() override {
    FrameTest::SetUp();
    // The factory's instance is global while the menus belong to this fixture, so TearDown has to
    // take it out again; otherwise the next test would find a pointer to a destroyed object.
    UI::MenuSystem::MenuFactory::SetInstance(&menus);
    match.context.SetEventDispatcher(&registry);
    match.context.SetLocalDataSystemLogic(&notes);
    match.context.SetFeedbackController(&queue);
    gameView = SceneObject::Create("GameView")->AddComponent<GameView>();
    match.context.SetGameView(gameView);
    gameView->SetContext(match.context);
    // The default device is ada's. Tests that need another point of view change these kinds
    // together with the local player's id, since the two describe the same device.
    PresentAs(Logic::EPlayerLogicType::Human, Logic::EPlayerLogicType::AI, Logic::EPlayerLogicType::Remote);
    std::vector<std::int32_t> order;
    // Gives the identity order, {0, 1, 2} for three seats. With the current index set to 0 just
    // after, it is ada's turn when a test begins.
    for (std::size_t i = 0; i < seatIds.size(); ++i) order.push_back(static_cast<std::int32_t>(i));
    match.gameData->ACTION_SetPlayOrder(order);
    match.gameData->ACTION_SetCurrentPlayOrderIndex(0);
    match.gameData->ACTION_SetCurrentPhase(Data::EPhase::Board);
    // The board comes from the data store by the match's board id. If it is not found, the
    // assertion leaves SetUp before Init has run, and TearDown is written to cope with that.
    gameBoard = match.context.GetDataStore()->GetGameBoardById(*match.gameData->BoardId());
    ASSERT_NE(gameBoard, nullptr);
    match.gameData->ACTION_SetCardDeck(Data::GameCardDeck::Create(
        *match.context.GetDataStore(), "Harrowmere", {"Harrowmere_Vantreece", "Harrowmere_Quell", "Harrowmere_Sallow"}));
    ASSERT_NE(match.gameData->CardDeck(), nullptr);

    // The rig with the turn's cameras and a top view per room.
    rig = SceneObject::Create("CameraParent")->AddComponent<BoardSceneFakes::FakeCameraOverMind>();
    // The names matter: the cameras are asked for by name. Besides the four fixed ones there is
    // one per room, named after the room with "TopView" added, so a room called Hall would get
    // "HallTopView".
    Strings cameras = {GameView::kFoyerCamera, GameView::kRollDiceCamera, "Overview", "FollowTokenTopView"};
    for (const GameBoard::Location* room : gameBoard->Locations()) cameras.push_back(room->Name + "TopView");
    // Each camera gets a probe as it is made, so every camera added here shows its switching in
    // the trace.
    for (const std::string& name : cameras) rig->AddCamera(name)->AddComponent<CameraProbe>();
    gameView->SetCameraOvermind(rig);

    // The board with a token per seat and the passage locators' root.
    passages = SceneObject::Create("SecretPassageLocators");
    // Only the passage locators' root is handed over. Its children are added later by the move
    // test, which is why the other tests run with a root that has no path points.
    board.SetBoardObjects(nullptr, nullptr, nullptr, passages->transform(), nullptr, nullptr);
    for (const std::string& id : seatIds) {
      const BoardSceneFakes::Token token = BoardSceneFakes::MakeToken(match.gameData->GetPlayerById(id));
      token.mover->walk = {{"node"}, {"door hall"}, {}, {"near"}};
      board.SetPlayerView(id, token.view);
      // The probe is on the token before the token is hidden. That first hiding leaves no line, as
      // no trace is being recorded; later changes during a case do.
      token.view->sceneObject()->AddComponent<TokenProbe>();
      token.view->SetVisibility(false);  // as the board makes them
      // Kept in seat order so that Present can read each mover's log with an index of its own.
      movers.push_back(token.mover);
    }
    gameView->SetBoardView(&board);
    dice = SceneObject::Create("Dice")->AddComponent<TraceDice>();
    gameView->SetDiceController(dice);
    // Called once the rig, the board and the dice are set. A test that replaces something later,
    // such as the frontend, does so on a presenter that is already initialised.
    gameView->Init();
  }
  // The trace pointer is cleared first, because Cleanup may switch objects off and their probes
  // would otherwise write. Cleanup is skipped if SetUp stopped at an assertion before Init. The
  // menu factory's instance is taken out before the fixture's own menus are destroyed.
  void TearDown() override {
    g_Trace = nullptr;
    if (gameView->IsInitialised()) gameView->Cleanup();
    UI::MenuSystem::MenuFactory::SetInstance(nullptr);
    FrameTest::TearDown();
  }

  // Covers exactly these three ids. Fixtures with more seats leave di and ed untouched by it,
  // which is why the four-seat tests use Device instead, as it goes through every seat.
  void PresentAs(Logic::EPlayerLogicType ada, Logic::EPlayerLogicType bo, Logic::EPlayerLogicType cy) {
    match.gameLogic.SetPlayerLogicType("ada", ada);
    match.gameLogic.SetPlayerLogicType("bo", bo);
    match.gameLogic.SetPlayerLogicType("cy", cy);
  }

  // The trace of the handler's steps played to their end, headed by the case's name.
  template <class Dispatcher, class Action>
  std::string Present(const std::string& name, Dispatcher& dispatcher, Action* action) {
    // Records one case. The handler is asked for its steps, these are played through the queue
    // frame by frame, and everything dispatched, switched or logged meanwhile ends up in one
    // trace. The trace listens on the fixture's registry and lives only in this call, so g_Trace
    // points at it no longer than that.
    DispatchTrace trace(registry);
    g_Trace = &trace;
    // The movers' and the rig's calls go in as they are made: before the
    // next entry, or at the end of the frame.
    std::vector<std::size_t> seen(1 + movers.size(), 0);
    // Guards the lambda below against itself. Noting a line calls beforeEntry, which is that same
    // lambda; without the flag the nested call would find the same unread log line, note it again
    // and recurse without end.
    bool taking = false;
    const auto calls = [&] {
      if (taking) return;  // a line noted here asks again
      taking = true;
      // The position is taken by reference and kept between calls, so each logged call is noted
      // once. If a log holds two lines and both were taken, the position is 2, and the next pass
      // begins with the third. The rig is read before the movers, and the movers in seat order,
      // which fixes the order of calls that arrive together.
      const auto take = [&](const Strings& log, std::size_t& from, const std::string& prefix) {
        for (; from < log.size(); ++from) trace.Note(prefix + log[from]);
      };
      take(*rig->log, seen[0], "rig ");
      for (std::size_t i = 0; i < movers.size(); ++i)
        take(*movers[i]->log, seen[i + 1], "token " + movers[i]->playerId + " ");
      taking = false;
    };
    // With this hook a call logged by the rig or a mover is written just before the next trace
    // entry, so the trace keeps the order in which the two happened. Calls that no entry follows
    // are picked up at the end of the frame.
    trace.beforeEntry = calls;
    // The handler runs here and returns the steps without playing them. What it does directly is
    // collected by the next line, ahead of the first frame.
    Feedback::FeedbackPtr steps = dispatcher.Dispatch(action);
    calls();
    if (steps) {
      queue.Add(steps);
      bool finished = false;
      // The bound turns a step that waits for something that does not come into a failure with the
      // case's name instead of an endless loop. Within a frame the order is fixed: time advances,
      // the queue updates, the dice tick, the logs are read. A roll that ends in this frame is
      // therefore seen by the queue in the next one.
      for (int frame = 0; frame < 300 && !finished; ++frame) {
        Frame();
        queue.OnUpdate();
        dice->Tick();
        calls();
        finished = queue.IsFinished();
      }
      EXPECT_TRUE(finished) << name;
    }
    // Cleared before the trace goes out of scope, so a probe firing between two cases cannot write
    // to a destroyed object.
    g_Trace = nullptr;
    // The read positions start at 0 in each call of Present, so calls already recorded have to go,
    // or the next case would list them again. Calls logged between two cases are not dropped: they
    // appear at the head of the next one.
    ClearCalls();
    // A null result and an empty list of steps read differently. Null gives "(no steps)" and drops
    // what was noted; an empty list that dispatches nothing gives a bare heading. Tests that
    // expect an empty section therefore also demand that the handler returned a list.
    return "== " + name + "\n" + (steps ? trace.Text() : std::string("(no steps)\n"));
  }

  // Empties the logs but leaves the scripted walks and the tokens' places alone, so a case starts
  // from where the last one left the scene.
  void ClearCalls() {
    rig->log->clear();
    for (auto* mover : movers) mover->log->clear();
  }

  // The lines of one case of a trace, without its heading.
  static std::string Section(const std::string& text, const std::string& name) {
    // The newline is part of the search, so a name that begins another one does not match it: "x:
    // may ask" is not found in the heading of "x: may ask again".
    const std::size_t at = text.find("== " + name + "\n");
    // An unknown name gives the same empty string as a case that presented nothing. A check for an
    // empty section or for an absent line depends on the name being spelled exactly as it was
    // passed to Present.
    if (at == std::string::npos) return {};
    // The 4 is the three characters of "== " and the newline after the name. For the name "abc"
    // the heading "== abc\n" is seven characters long, so the section begins seven after its
    // start.
    const std::size_t begin = at + name.size() + 4;
    // An empty section is followed at once by the next heading.
    if (text.compare(begin, 3, "== ") == 0) return {};
    // The section ends before the next heading but keeps its own last newline, hence the +1; Has
    // and Before need that newline to match the last line. The last section of a text runs to its
    // end.
    const std::size_t end = text.find("\n== ", begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end + 1 - begin);
  }
  // A trace line is the frame number, a space and the entry. Searching with the space in front and
  // the newline behind ties the text to the end of a line, so "dice replay" does not match an
  // entry that goes on after it. The frame number is left out, so timing changes do not break such
  // a check.
  static bool Has(const std::string& section, const std::string& line) {
    return section.find(" " + line + "\n") != std::string::npos;
  }
  // Whether the first line comes before the second.
  static bool Before(const std::string& section, const std::string& first, const std::string& second) {
    // Compares the first occurrence of each line. If either is absent the answer is false, so a
    // true result also proves that both are there.
    const std::size_t a = section.find(" " + first + "\n"), b = section.find(" " + second + "\n");
    return a != std::string::npos && b != std::string::npos && a < b;
  }

  // The path is derived from this source file's own location. A mismatch is a non-fatal failure,
  // so the remaining checks of a test still run.
  static void ExpectGolden(const std::string& text, const std::string& file) {
    const Testing::GoldenTraceResult r = Testing::CompareWithGoldenTrace(text, Testing::GoldenPath(__FILE__, file));
    EXPECT_TRUE(r.ok) << r.message;
  }

  // A square of the room: its first token locator.
  Utils::Coord SquareOf(const GameBoard::Location* room) const {
    // Needs a room with at least one token locator; front() on an empty list would be undefined.
    return gameBoard->GetTokenRoomLocators(*room).front();
  }
  // A corridor square next to the room's first door, and the door's square inside.
  std::pair<Utils::Coord, Utils::Coord> DoorOf(const GameBoard::Location* room) const {
    // The first of the pair is outside and the second inside, whichever way round the door's
    // points are stored. If PointA lies in the room the result is (PointB, PointA). The room needs
    // at least one door.
    const auto& door = room->GetDoors().front();
    const bool aInside = room->IsTileInsideLocation(door.PointA);
    return aInside ? std::make_pair(door.PointB, door.PointA) : std::make_pair(door.PointA, door.PointB);
  }

  UI::MenuSystem::MenuFactory menus{UI::MenuSystem::MenuFactory::EMenuType::Mobile};
  std::vector<std::string> seatIds;
  UPlayersTesting::Match match;
  // Declared before the notes logic, which is given its address. Members are built in this order
  // and destroyed in reverse, so the registry outlives its user.
  Events::EventDispatcherRegistry registry;
  LocalDataSystemLogic notes{nullptr, &registry};
  // The queue that plays the steps in every test here. It is also the context's feedback
  // controller, so whatever adds steps through the context ends up in the same queue.
  Feedback::FeedbackController queue;
  GameView* gameView = nullptr;
  BoardSceneFakes::FakeCameraOverMind* rig = nullptr;
  // A member rather than a scene component, unlike the presenter, the rig and the dice, which are
  // only pointed at from here.
  TraceBoardView board;
  SceneObject* passages = nullptr;
  // The i-th mover belongs to the token of the i-th seat id. Tests read the movers' logs through
  // the trace, not directly.
  std::vector<BoardSceneFakes::FakeNavMeshAgentMover*> movers;
  TraceDice* dice = nullptr;
  std::shared_ptr<GameBoard> gameBoard;
};

// Presents one and the same start action on several kinds of device; only the match, the local
// player and the game logic change between cases. The cases build on each other, so their order is
// part of the set-up.
TEST_F(PresenterTraceTest, GameStartPerModeAndDevice) {
  auto* frontend = SceneObject::Create("Frontend")->AddComponent<PresenterTesting::LoggingFrontend>();
  // The frontend's calls go through Note, and so land in the trace of the running case among the
  // dispatches, in the order in which they are made.
  frontend->sink = Note;
  gameView->SetFrontendController(frontend);
  auto& dispatcher = registry.ActionFeedbackDispatchers.ActionStartGameDispatcher;
  Action::ActionStartGame start;
  std::string text;
  match.gameData->ACTION_SetGameType(Data::EGameType::SinglePlayer);
  for (const auto& [mode, name] : {std::pair{Data::EGameMode::Classic, "Classic"},
                                   std::pair{Data::EGameMode::ViriCards, "Viri Cards"},
                                   std::pair{Data::EGameMode::Variant, "Variant"}}) {
    match.gameData->ACTION_SetGameMode(mode);
    text += Present(std::string(name) + ", single player", dispatcher, &start);
  }

  // An online match on a device that is not the room's master: this device
  // presents cy; the others come from the room.
  match.gameData->ACTION_SetGameMode(Data::EGameMode::Classic);
  match.gameData->ACTION_SetGameType(Data::EGameType::Online);
  PresentAs(Logic::EPlayerLogicType::Remote, Logic::EPlayerLogicType::Remote, Logic::EPlayerLogicType::Human);
  // The local player's id moves along with the logic types, so that both name cy as the person on
  // this device.
  match.localGameData->SetLocalPlayerId(std::string("cy"));
  text += Present("Classic, online, not the master", dispatcher, &start);

  // The shared board of local play: nobody plays on it.
  match.gameData->ACTION_SetGameType(Data::EGameType::LocalPlay);
  // The shared board takes part in the room as a participant of its own without having a seat.
  // That is why the local player's id is emptied below while the room's local player is set.
  match.room->localPlayer = match.room->Add("board", 1, "Spectator");
  PresentAs(Logic::EPlayerLogicType::Remote, Logic::EPlayerLogicType::Remote, Logic::EPlayerLogicType::Remote);
  match.localGameData->SetLocalPlayerId(std::nullopt);
  text += Present("Classic, local-play main screen", dispatcher, &start);

  // A saved game being replayed: no loading screen to wait for or close.
  Logic::LoadGameLogic loader(3);
  match.gameData->ACTION_SetGameType(Data::EGameType::SinglePlayer);
  // Undoes the room's part of the local-play case. The logic types and the empty local player id
  // are not put back, so the loaded game is presented with no seat of this device.
  match.room->localPlayer = nullptr;
  match.context.SetGameLogic(&loader);
  text += Present("Classic, single player, loaded", dispatcher, &start);
  // The loader is a local variable, so the context has to point at the fixture's logic again
  // before the test ends; TearDown still runs the presenter's Cleanup with that context.
  match.context.SetGameLogic(&match.gameLogic);
  ExpectGolden(text, "game_start.trace");
}

// A root action that carries the given consequences, as a turn's end
// carries the next turn's start.
class RootWith : public Action::ActionEndTurn {
public:
  // The consequences are moved into the base class's list one by one, in the order given. The root
  // itself ends ada's turn whoever starts the next one.
  explicit RootWith(std::vector<Action::BaseAction::Ptr> consequences) : ActionEndTurn("ada") {
    for (auto& c : consequences) _AddConsequence(std::move(c));
  }
};

// Each turn start is put into the history before it is presented, wrapped as a consequence of a
// root action. The history thus holds one turn start at the first case and two at the second, and
// both are found below a root, not as roots. The action presented is a separate object with the
// same player.
TEST_F(PresenterTraceTest, FirstAndLaterTurnStarts) {
  auto& history = match.gameData->GameHistory();
  auto& dispatcher = registry.ActionFeedbackDispatchers.ActionStartTurnDispatcher;
  // The first turn begins with the foyer camera active, so the change away from it can show in the
  // trace.
  rig->Activate(GameView::kFoyerCamera);
  history.RegisterAction(std::make_shared<RootWith>(
      std::vector<Action::BaseAction::Ptr>{std::make_shared<Action::ActionStartTurn>("ada")}));
  Action::ActionStartTurn first("ada");
  std::string text = Present("the first turn", dispatcher, &first);
  history.RegisterAction(std::make_shared<RootWith>(
      std::vector<Action::BaseAction::Ptr>{std::make_shared<Action::ActionStartTurn>("bo")}));
  Action::ActionStartTurn second("bo");
  text += Present("the second turn", dispatcher, &second);
  ExpectGolden(text, "turn_start.trace");
}

// The turn frame's cases that matter, each set up on the match as it is
// when the handler runs.
TEST_F(PresenterTraceTest, TurnFrameEdgeCases) {
  // Runs a table of cases in order on one match. An arrange step changes only what differs from
  // the case before, so the cases cannot be moved or left out without looking at their neighbours.
  auto& a = registry.ActionFeedbackDispatchers;
  auto& history = match.gameData->GameHistory();
  history.RegisterAction(std::make_shared<Action::ActionStartTurn>("ada"));
  // The two functions are stored when the table is built and called later in the loop. That delay
  // is needed: arranging during construction would leave every case with the state set by the last
  // one.
  struct Case {
    std::string name;
    std::function<void()> arrange;
    std::function<std::string(const std::string&)> present;
  };
  Action::ActionSetPlayerState_Ready adaReady("ada");
  Action::ActionSetPlayerState_ConfirmReady adaConfirm("ada");
  Action::ActionSetPlayerState_PickTurnEndOption adaChoice("ada");
  Action::ActionSetPlayerState_PickTurnEndOption boChoice("bo");
  Action::ActionSetPlayerState_PickTurnEndOption cyChoice("cy");
  Action::ActionEndTurn adaEnd("ada");
  Action::ActionEndTurn boEnd("bo");
  // Binds a dispatcher and an action into a function that only needs the case's name. The
  // dispatcher is held by reference and the action by pointer; both outlive the table, the one in
  // the fixture and the other as a local of this test.
  const auto present = [&](auto& dispatcher, auto* action) {
    return [&dispatcher, action, this](const std::string& name) { return Present(name, dispatcher, action); };
  };
  // Makes an arrange step that sets the game type. The type stays until another case changes it:
  // the phone case with an empty step still runs in local play, as set by the computer's case
  // above it.
  const auto type = [&](Data::EGameType t) { return [this, t] { match.gameData->ACTION_SetGameType(t); }; };
  const std::vector<Case> cases = {
      {"ready of this device's player, single player: no waiting banner", type(Data::EGameType::SinglePlayer),
       present(a.ActionSetPlayerState_ReadyDispatcher, &adaReady)},
      {"ready of this device's player, with friends: the waiting banner", type(Data::EGameType::PlayWithFriends),
       present(a.ActionSetPlayerState_ReadyDispatcher, &adaReady)},
      {"ready in the Variant mode after a follow-up, bo to pick one: the request kept",
       [&] {
         // Four things make up this situation: the Variant mode, bo at index 1 of the play order,
         // bo's next state being the choice of a follow-up question, and such a question already
         // in the history. The question's card set is empty, as this case is about the request and
         // not about the card.
         match.gameData->ACTION_SetGameMode(Data::EGameMode::Variant);
         match.gameData->ACTION_SetCurrentPlayOrderIndex(1);
         match.Player("bo").ACTION_SetNextState(Players::EPlayerState::PickFollowUpQuestion);
         history.RegisterAction(std::make_shared<Action::ActionFollowUpQuestion>("bo", "ada", Data::GameCardSet{}));
       },
       present(a.ActionSetPlayerState_ReadyDispatcher, &adaReady)},
      {"confirm-ready outside the board phase: nothing",
       [&] {
         // Mode and play order go back to what the other cases expect before the phase is changed.
         // The phase in turn is put back to the board by the next case.
         match.gameData->ACTION_SetGameMode(Data::EGameMode::Classic);
         match.gameData->ACTION_SetCurrentPlayOrderIndex(0);
         match.gameData->ACTION_SetCurrentPhase(Data::EPhase::PostGameAnalysis);
       },
       present(a.ActionSetPlayerState_ConfirmReadyDispatcher, &adaConfirm)},
      {"confirm-ready in the board phase", [&] { match.gameData->ACTION_SetCurrentPhase(Data::EPhase::Board); },
       present(a.ActionSetPlayerState_ConfirmReadyDispatcher, &adaConfirm)},
      {"turn-end choice of this device's player", [] {}, present(a.ActionSetPlayerState_PickTurnEndOptionDispatcher, &adaChoice)},
      {"turn-end choice of a computer in local play: no message to a phone", type(Data::EGameType::LocalPlay),
       present(a.ActionSetPlayerState_PickTurnEndOptionDispatcher, &boChoice)},
      {"turn-end choice of a person on a phone in local play: the phone is asked", [] {},
       present(a.ActionSetPlayerState_PickTurnEndOptionDispatcher, &cyChoice)},
      {"turn end of this device's player: the turn-end options go", type(Data::EGameType::SinglePlayer),
       present(a.ActionEndTurnDispatcher, &adaEnd)},
      {"turn end of another seat: the options stay", [] {}, present(a.ActionEndTurnDispatcher, &boEnd)},
  };
  std::string text;
  for (const Case& c : cases) {
    // Arranged directly before its own presentation, so the handler reads the match in just that
    // state.
    c.arrange();
    text += c.present(c.name);
  }
  ExpectGolden(text, "turn_frame.trace");
}

// All three local actions are carried out before any of them is presented. The sheet is therefore
// already in its final, erased state for every case, and what tells the three apart is what each
// action carries.
TEST_F(PresenterTraceTest, NoteRowsShowWhatTheLocalActionsChanged) {
  LocalActionCreateLocalViriSheetNotes create;
  create.Do(match.context.GetDataStore(), *match.localGameData, *match.gameData);
  // The dispatchers are reached through the notes logic, which was built with the fixture's
  // registry, the same one the trace listens on.
  auto& local = notes.EventDispatchersRegistry().LocalActionFeedbackEventDispatchers;
  LocalActionTakeNoteInViriSheet cross(View::NewViriSheetNote{"bo", 2, Data::EViriSheetNote::Cross, true, false});
  cross.Do(match.context.GetDataStore(), *match.localGameData, *match.gameData);
  LocalActionTakeNoteInViriSheet question(View::NewViriSheetNote{"bo", 2, Data::EViriSheetNote::QuestionMark, true, false});
  question.Do(match.context.GetDataStore(), *match.localGameData, *match.gameData);
  LocalActionEraseNotesInViriSheet erase(View::ViriSheetEraseManualNotes{"bo", 2});
  erase.Do(match.context.GetDataStore(), *match.localGameData, *match.gameData);
  std::string text = Present("a cross written", local.TakeNoteInViriSheetItemDispatcher, &cross);
  text += Present("a question mark written", local.TakeNoteInViriSheetItemDispatcher, &question);
  text += Present("the cell erased", local.EraseNotesInViriSheetItemDispatcher, &erase);
  ExpectGolden(text, "notes.trace");
}

// Covers the request to roll and the rolled result for this device's player, a computer and a
// person elsewhere. The last differs in the replay record: cyRoll carries one and cyLost does not,
// with the same dice values, so any difference between these two cases comes from the record.
TEST_F(PresenterTraceTest, DiceRollsPerSeatKind) {
  auto& a = registry.ActionFeedbackDispatchers;
  Action::ActionSetPlayerState_RollDice adaToRoll("ada");
  Action::ActionSetPlayerState_RollDice boToRoll("bo");
  Action::ActionSetPlayerState_RollDice cyToRoll("cy");
  Action::ActionRollDice adaRoll("ada", {3, 5}, nullptr);
  Action::ActionRollDice boRoll("bo", {6, 1}, nullptr);
  Action::ActionRollDice cyRoll("cy", {2, 4}, std::make_shared<View::DiceRollReplayData>());
  Action::ActionRollDice cyLost("cy", {2, 4}, nullptr);
  std::string text = Present("to roll: this device's player", a.ActionSetPlayerState_RollDiceDispatcher, &adaToRoll);
  text += Present("to roll: a computer", a.ActionSetPlayerState_RollDiceDispatcher, &boToRoll);
  // The mode is set for this one case and put back before the next, so the remaining rolls run in
  // the Classic mode.
  match.gameData->ACTION_SetGameMode(Data::EGameMode::Variant);
  text += Present("to roll: a person elsewhere, Variant", a.ActionSetPlayerState_RollDiceDispatcher, &cyToRoll);
  match.gameData->ACTION_SetGameMode(Data::EGameMode::Classic);
  match.gameData->ACTION_SetGameType(Data::EGameType::LocalPlay);
  text += Present("to roll: a person on a phone in local play", a.ActionSetPlayerState_RollDiceDispatcher, &cyToRoll);
  match.gameData->ACTION_SetGameType(Data::EGameType::SinglePlayer);

  // This device's and the computer's throws are already rolling here.
  dice->rolling = true;
  dice->framesLeft = 3;
  text += Present("rolled: this device's player", a.ActionRollDiceDispatcher, &adaRoll);
  dice->rolling = true;
  dice->framesLeft = 3;
  text += Present("rolled: a computer, no replay", a.ActionRollDiceDispatcher, &boRoll);
  text += Present("rolled: a person elsewhere, replayed before the wait", a.ActionRollDiceDispatcher, &cyRoll);
  {
    // The presenter tells of the missing record on its own channel, and the
    // replay step is still queued (and finds nothing to replay).
    Testing::LogCapture logs;
    text += Present("rolled: a person elsewhere without a record", a.ActionRollDiceDispatcher, &cyLost);
    const auto& lines = logs.Lines();
    // Level, channel and message have to be found on one and the same line; the message logged at
    // a lower level or on another channel would not satisfy this.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Testing::LogCapture::Line& line) {
      return line.level == Engine::LogLevel::Error && line.text.find(GameView::kLogChannel) != std::string::npos &&
             line.text.find(GameView::kNullReplayDataMessage) != std::string::npos;
    }));
  }
  // The rules the trace must keep whatever else changes.
  const std::string remote = Section(text, "rolled: a person elsewhere, replayed before the wait");
  // For a remote roll the order is replay, rest, result. If the result came first, players would
  // read the numbers while the dice still rolled. The values shown are the action's own, here 2
  // and 4.
  EXPECT_TRUE(Before(remote, "dice replay", "dice at rest")) << remote;
  EXPECT_TRUE(Before(remote, "dice at rest", "PresentDiceRollResultDispatcher([2, 4])")) << remote;
  const std::string computer = Section(text, "rolled: a computer, no replay");
  // A computer's throw already runs on this device, so a replay would show it a second time.
  EXPECT_FALSE(Has(computer, "dice replay")) << computer;
  EXPECT_TRUE(Before(computer, "HideTurnStatusBannerView()", "PresentDiceRollResultDispatcher([6, 1])")) << computer;
  EXPECT_FALSE(Has(Section(text, "rolled: a person elsewhere without a record"), "dice replay"));
  ExpectGolden(text, "dice.trace");
}

// Presents the move state and then each form of a move by ada: staying, between corridors, out of
// and into a room, and the secret passage without path points, with them and from a loaded game.
TEST_F(PresenterTraceTest, MoveStateAndTheMoveForms) {
  auto& a = registry.ActionFeedbackDispatchers;
  const auto& rooms = gameBoard->Locations();
  ASSERT_GE(rooms.size(), 2u);
  // Two rooms joined by a secret passage, with path points for both.
  const GameBoard::Location* from = nullptr;
  const GameBoard::Location* to = nullptr;
  // Takes the first passage whose other end lies in a different room. The end not inside this room
  // is looked up on the board; it may give no location, and such a passage is passed over. The
  // test for an unset "from" keeps the first hit, although the loops run on.
  for (const GameBoard::Location* room : rooms) {
    for (const auto& passage : room->GetSecretPassages()) {
      const GameBoard::Location* other = gameBoard->GetBoardLocation(
          room->IsTileInsideLocation(passage.PointA) ? passage.PointB : passage.PointA);
      if (!from && other && other != room) {
        from = room;
        to = other;
      }
    }
  }
  ASSERT_NE(from, nullptr) << "the board has no secret passage";
  // Each room gets a child of the passages' root bearing its name, with two points beneath it. For
  // a room of index 4 they stand at (4, 0, 1) and (4, 0, 2). The two points are what the later
  // check for "walk points 2" counts.
  const auto addPathPoints = [&] {
    for (const GameBoard::Location* room : {from, to}) {
      SceneObject* path = SceneObject::Create(room->Name, passages);
      for (int i = 0; i < 2; ++i) {
        SceneObject* point = SceneObject::Create("point" + std::to_string(i), path);
        point->transform()->SetPosition(Engine::Vector3(static_cast<float>(room->Index()), 0.0f, 1.0f + i));
      }
    }
    // The board binds the passages' path points as the scene is handed in.
    board.BindBoardScene();
  };
  Data::PlayerData& ada = match.Player("ada");
  // The position is set twice, so the seat counts as standing there since before the move, not as
  // having just arrived. The action is carried out before it is returned, so its presentation runs
  // on match data in which the move has already happened.
  const auto move = [&](Utils::Coord at, Utils::Coord target) {
    ada.ACTION_SetBoardPosition(at);
    ada.ACTION_SetBoardPosition(at);
    auto action = std::make_shared<Action::ActionMove>("ada", target);
    action->Do(*match.gameData, *match.context.GetDataStore(), false);
    return action;
  };
  // SetUp leaves the tokens hidden. They are shown here, outside any case, so that this does not
  // appear in a trace.
  for (const char* id : {"ada", "bo", "cy"}) board.GetPlayerView(id)->SetVisibility(true);  // as the turn left them
  std::string text;

  // The move state: what this device's player may reach lights up.
  const auto [outside, inside] = DoorOf(from);
  // The seat stands on the corridor square by the door. The three spaces listed below lie at
  // distances 0, 1 and 2, within the allowance of 3, so none is cut off and the view should hold
  // all three.
  ada.ACTION_SetBoardPosition(outside);
  Data::PlayerData::ReachableSpaces reachable;
  reachable[outside] = 0;
  reachable[inside] = 1;
  reachable[SquareOf(from)] = 2;
  ada.SetReachableSpaces(reachable);
  ada.ACTION_SetAllowedSpacesToMove(3);
  Action::ActionSetPlayerState_Move adaToMove("ada");
  Action::ActionSetPlayerState_Move boToMove("bo");
  text += Present("move state: this device's player", a.ActionSetPlayerState_MoveDispatcher, &adaToMove);
  EXPECT_EQ(board.GetPlayerView("ada")->PotentialMoves().size(), 3u);
  match.gameData->ACTION_SetGameMode(Data::EGameMode::Variant);
  text += Present("move state: this device's player, Variant", a.ActionSetPlayerState_MoveDispatcher, &adaToMove);
  // In the Variant mode the distances are expected to be flattened to 0, although 0, 1 and 2 were
  // set above. The same seat and the same spaces are used, so only the mode accounts for it.
  for (const auto& [square, distance] : board.GetPlayerView("ada")->PotentialMoves()) EXPECT_EQ(distance, 0);
  match.gameData->ACTION_SetGameMode(Data::EGameMode::Classic);
  text += Present("move state: a computer", a.ActionSetPlayerState_MoveDispatcher, &boToMove);
  // A computer's reachable spaces are not lit on this device, as there is nobody here to choose
  // among them.
  EXPECT_TRUE(board.GetPlayerView("bo")->PotentialMoves().empty());

  // Start and target are the same square. The check further down demands that ada's mover logs
  // nothing at all for this case.
  auto stay = move(SquareOf(from), SquareOf(from));
  text += Present("move: staying in the room", a.ActionMoveDispatcher, stay.get());
  auto corridor = move(outside, DoorOf(to).first);
  text += Present("move: corridor to corridor", a.ActionMoveDispatcher, corridor.get());
  auto leave = move(SquareOf(from), outside);
  text += Present("move: leaving a room", a.ActionMoveDispatcher, leave.get());
  auto enter = move(outside, inside);
  text += Present("move: entering a room", a.ActionMoveDispatcher, enter.get());
  // A board scene without the rooms' path points still plays the passage through.
  auto bare = move(SquareOf(from), SquareOf(to));
  // Makes sure the chosen rooms really count as joined by a passage for the presenter. Otherwise
  // the cases below would present an ordinary walk and prove nothing about passages.
  ASSERT_TRUE(GameView::UsedSecretPassage(match.context, "ada"));
  text += Present("move: a secret passage without path points", a.ActionMoveDispatcher, bare.get());
  // Comes after the bare case on purpose: once the points are bound, this test has no way back to
  // a board without them.
  addPathPoints();
  auto passage = move(SquareOf(from), SquareOf(to));
  text += Present("move: through the secret passage", a.ActionMoveDispatcher, passage.get());
  Logic::LoadGameLogic loader(3);
  // With a loading logic in the context the same move between the same rooms is presented as a
  // replay. The path points are still bound, so the difference to the case before comes from the
  // logic alone.
  match.context.SetGameLogic(&loader);
  auto replayed = move(SquareOf(from), SquareOf(to));
  text += Present("move: the secret passage replayed from a save walks", a.ActionMoveDispatcher, replayed.get());
  // Put back because the loader is a local variable and the context is used once more during
  // teardown.
  match.context.SetGameLogic(&match.gameLogic);
  const std::string stayed = Section(text, "move: staying in the room");
  // Searches for the bare prefix, so any call on ada's mover would fail it, not just a walk.
  EXPECT_EQ(stayed.find("token ada"), std::string::npos) << stayed;
  const std::string live = Section(text, "move: through the secret passage");
  EXPECT_TRUE(Has(live, "token ada walk points 2")) << live;
  const std::string replayedWalk = Section(text, "move: the secret passage replayed from a save walks");
  EXPECT_FALSE(Has(replayedWalk, "token ada walk points 2")) << replayedWalk;
  ExpectGolden(text, "moves.trace");
}


// Four seats in play order ada, bo, cy, di around one suggestion of ada's in
// the Boathouse: Fenwright (di's suspect) with the Sextant. bo holds none of
// the three cards, cy the Sextant, di the Boathouse.
class SuggestionTraceTest : public PresenterTraceTest {
protected:
  // The seat list is passed to the base fixture, which makes the match and one token per seat from
  // it. Vector order is play order, so di, whose token the suggestion summons, sits last.
  SuggestionTraceTest()
      : PresenterTraceTest({{"ada", Data::EPlayerType::Human, "Harrowmere_Vantreece", "Ada"},
                            {"bo", Data::EPlayerType::AI, "Harrowmere_Quell", "Bo"},
                            {"cy", Data::EPlayerType::Human, "Harrowmere_Sallow", "Cy"},
                            {"di", Data::EPlayerType::Human, "Harrowmere_Fenwright", "Di"}}) {}

  // Adds to the finished base set-up what a suggestion needs: the room and its camera, a deck for
  // four suspects, the hands, the notes and the places of ada and di. The presenter is already
  // initialised at this point.
  void SetUp() override {
    PresenterTraceTest::SetUp();
    // Looked up by name first, and by its card's id if no location bears that name.
    room = gameBoard->GetBoardLocationByName("Boathouse");
    if (room == nullptr) {
      for (const GameBoard::Location* location : gameBoard->Locations()) {
        if (location->CardId == "Harrowmere_Boathouse") room = location;
      }
    }
    ASSERT_NE(room, nullptr);
    rig->AddCamera(room->Name)->AddComponent<CameraProbe>();
    // Replaces the base fixture's deck, which was made for three suspects. It has to happen before
    // the first call of Card, because Card takes its numbers from the deck that is set at that
    // moment.
    match.gameData->ACTION_SetCardDeck(Data::GameCardDeck::Create(
        *match.context.GetDataStore(), "Harrowmere",
        {"Harrowmere_Vantreece", "Harrowmere_Quell", "Harrowmere_Sallow", "Harrowmere_Fenwright"}));
    // Card sets are joined with the bar operator, so this is one set of three cards. The hands
    // below decide the round: bo shares no card with it, cy shares the Sextant and di the
    // Boathouse.
    suggestion = Card("Harrowmere_Fenwright") | Card("Harrowmere_Sextant") | Card("Harrowmere_Boathouse");
    match.Player("bo").ACTION_SetCardHand(Card("Harrowmere_Oar") | Card("Harrowmere_Chapel"));
    match.Player("cy").ACTION_SetCardHand(Card("Harrowmere_Sextant") | Card("Harrowmere_Inkwell"));
    match.Player("di").ACTION_SetCardHand(Card("Harrowmere_Boathouse") | Card("Harrowmere_Hourglass"));
    // Two cards per seat, in line with the three hands dealt above; the four entries follow the
    // seat order.
    std::vector<int> counts(seatIds.size(), 2);
    for (const std::string& id : seatIds) {
      Data::PlayerData& seat = match.Player(id);
      seat.ACTION_SetViriSheetAssistedNotes(
          std::make_shared<Data::ViriSheetNotes>(Data::ViriSheetNotes::Create(*match.gameData, id, counts)));
      board.GetPlayerView(id)->SetVisibility(true);  // the summoned token moves where it stands
    }
    // Ada stands in the room she names, while di waits on the corridor square outside its door.
    // The summoned token thus has a way to go, which the tests look for as lines of di's mover.
    Place("ada", SquareOf(room));
    Place("di", DoorOf(room).first);
    match.gameData->GameHistory().RegisterAction(std::make_shared<Action::ActionStartTurn>("ada"));
  }

  // Gives a set holding this one card, numbered by the current deck. Sets made from different
  // decks should not be mixed.
  Data::GameCardSet Card(const std::string& id) const {
    return Data::GameCardSet(match.gameData->CardDeck()->GetGameCardIdForCardId(id));
  }
  // Standing there since before the turn.
  void Place(const std::string& id, Utils::Coord square) {
    // The board position is set twice on purpose: the second call makes the earlier position equal
    // to the current one as well. The room locator is set to the same square, even for a corridor
    // square.
    Data::PlayerData& player = match.Player(id);
    player.ACTION_SetBoardPosition(square);
    player.ACTION_SetBoardPosition(square);
    player.ACTION_SetRoomLocator(square);
  }
  // The suggestion as the rules make it, consequences included, in the history.
  std::shared_ptr<Action::ActionSuggest> Suggest() {
    // The true passed to Do is what asks for the consequences; the other actions here pass false.
    // The action goes into the history after it has been carried out, so the history holds it
    // complete. Carrying it out brings di into the room, so di has to be placed outside again
    // before another round.
    auto action = std::make_shared<Action::ActionSuggest>("ada", suggestion);
    action->Do(*match.gameData, *match.context.GetDataStore(), true);
    match.gameData->GameHistory().RegisterAction(action);
    return action;
  }
  std::shared_ptr<Action::ActionSuggestionReply> Reply() {
    // Cy answers ada by showing the Sextant, the one suggested card in cy's hand. The reply is
    // carried out but not put into the history.
    auto action = std::make_shared<Action::ActionSuggestionReply>("cy", suggestion, Card("Harrowmere_Sextant"), "ada");
    action->Do(*match.gameData, *match.context.GetDataStore(), false);
    return action;
  }
  // This device presents the one seat as a person; the others come from
  // elsewhere (bo stays a computer).
  void Device(const std::optional<std::string>& here) {
    // Goes through every seat, so nothing of an earlier device is left over. With "bo" given, bo
    // becomes the person here and not a computer. With no value given, no seat is equal to it: bo
    // stays a computer and the others are remote. The local player's id is set to match.
    for (const std::string& id : seatIds) {
      const bool computer = id == "bo" && here != std::optional<std::string>("bo");
      match.gameLogic.SetPlayerLogicType(id, here == id    ? Logic::EPlayerLogicType::Human
                                             : computer   ? Logic::EPlayerLogicType::AI
                                                          : Logic::EPlayerLogicType::Remote);
    }
    match.localGameData->SetLocalPlayerId(here);
  }
  // Also switches the game type to local play and leaves it so. A case that follows has to set its
  // own type and device again.
  void LocalPlayMainScreen() {
    match.gameData->ACTION_SetGameType(Data::EGameType::LocalPlay);
    match.room->localPlayer = match.room->Add("board", 1, "Spectator");
    Device(std::nullopt);
  }

  // Plays one round in the order of the game: the suggestion, cy's state of answering, then the
  // answer. The headings are the given name plus a suffix, such as "x: cy answered", and the
  // checks look the sections up by exactly these.
  std::string PresentRound(const std::string& name) {
    auto& a = registry.ActionFeedbackDispatchers;
    auto suggest = Suggest();
    std::string text = Present(name + ": suggested", a.ActionSuggestDispatcher, suggest.get());
    Action::ActionSetPlayerState_PickSuggestionReply toReply("cy");
    text += Present(name + ": cy to answer", a.ActionSetPlayerState_PickSuggestionReplyDispatcher, &toReply);
    auto reply = Reply();
    text += Present(name + ": cy answered", a.ActionSuggestionReplyDispatcher, reply.get());
    return text;
  }

  const GameBoard::Location* room = nullptr;
  Data::GameCardSet suggestion;
};

// The same round on the four kinds of device.
TEST_F(SuggestionTraceTest, AnsweredSuggestionOnEachDevice) {
  match.gameData->ACTION_SetGameType(Data::EGameType::Online);
  std::string text;
  Device(std::string("ada"));
  text += PresentRound("the suggester's device");
  // The round before has moved di into the room. Without this step the next round would have
  // nobody to summon.
  Place("di", DoorOf(room).first);
  Device(std::string("cy"));
  text += PresentRound("the replier's device");
  Place("di", DoorOf(room).first);
  Device(std::string("di"));
  text += PresentRound("an onlooker's device");
  Place("di", DoorOf(room).first);
  LocalPlayMainScreen();
  // Begins only now, so the log lines checked at the end stem from the local-play round and not
  // from the three before it.
  Testing::LogCapture logs;
  text += PresentRound("the local-play main screen");

  // Only bo passes: cy answers, and di after it is never asked.
  for (const char* device : {"the suggester's device", "the local-play main screen"}) {
    const std::string suggested = Section(text, std::string(device) + ": suggested");
    EXPECT_TRUE(Has(suggested, "ShowPlayerAvatarReplyDispatcher(bo, false)")) << suggested;
    EXPECT_EQ(suggested.find("ShowPlayerAvatarReplyDispatcher(cy"), std::string::npos) << suggested;
    EXPECT_EQ(suggested.find("ShowPlayerAvatarReplyDispatcher(di"), std::string::npos) << suggested;
    EXPECT_NE(suggested.find("token di"), std::string::npos) << "di is summoned into the room\n" << suggested;
  }
  // Where the shown card may be seen only it is lit in cy's column; an
  // onlooker's sheet lights the three suggested cards.
  const auto columnCards = [&](const std::string& device) {
    // Cuts the call out from its name to the end of the line, leaving the frame number behind, so
    // that two devices can be compared although their timing differs. If there is no such call,
    // the result is empty.
    const std::string answered = Section(text, device + ": cy answered");
    const std::size_t at = answered.find("ViriSheetHighlightColumnsDispatcher(");
    return at == std::string::npos ? std::string() : answered.substr(at, answered.find('\n', at) - at);
  };
  const std::string shownOnly = columnCards("the suggester's device");
  // Checked first, because the comparisons below would also hold between two empty strings.
  EXPECT_FALSE(shownOnly.empty());
  EXPECT_EQ(columnCards("the replier's device"), shownOnly);
  EXPECT_EQ(columnCards("the local-play main screen"), shownOnly);
  EXPECT_NE(columnCards("an onlooker's device"), shownOnly);
  EXPECT_TRUE(Has(Section(text, "the local-play main screen: cy answered"), "HidePlayerHandView()"));
  EXPECT_FALSE(Has(Section(text, "an onlooker's device: cy answered"), "HidePlayerHandView()"));
  // The replier's device opens the hand for the pick; elsewhere cy is waited for.
  EXPECT_NE(Section(text, "the replier's device: cy to answer").find("ShowPlayerHandViewForReplyDispatcher(cy"),
            std::string::npos);
  EXPECT_NE(Section(text, "the suggester's device: cy to answer").find("ShowPassivePlayerReplyDispatcher(ada, cy, 5"),
            std::string::npos);
  // The phones are told (no link in this test: the step says so on the log).
  EXPECT_TRUE(logs.Contains("PickSuggestionReply"));
  EXPECT_TRUE(logs.Contains("ShowSuggestionResult"));
  ExpectGolden(text, "suggestion_answered.trace");
}

// The cases around the round that change its shape.
TEST_F(SuggestionTraceTest, SuggestionEdgeCases) {
  // The cases run in order on one match and each arranges what it needs anew. The second deals cy
  // and di the cards the first took away and puts di outside again; the third goes back to the
  // Classic mode but keeps the device.
  auto& a = registry.ActionFeedbackDispatchers;
  struct Case {
    std::string name;
    std::function<void()> arrange;
    bool bo = false;  // the suggestion is bo's to answer
  };
  Action::ActionSetPlayerState_PickSuggestionReply boToReply("bo");
  const std::vector<Case> cases = {
      {"nobody answers, local play: every other seat passes in order, every phone told",
       [&] {
         // After this no other seat holds one of the three cards: cy loses the Sextant and di the
         // Boathouse, while bo had none of them to begin with.
         LocalPlayMainScreen();
         match.Player("cy").ACTION_SetCardHand(Card("Harrowmere_Inkwell"));
         match.Player("di").ACTION_SetCardHand(Card("Harrowmere_Hourglass"));
       }},
      {"Variant: the holders pass with their column lit and their hand shown",
       [&] {
         match.gameData->ACTION_SetGameType(Data::EGameType::Online);
         match.gameData->ACTION_SetGameMode(Data::EGameMode::Variant);
         match.Player("cy").ACTION_SetCardHand(Card("Harrowmere_Sextant") | Card("Harrowmere_Inkwell"));
         match.Player("di").ACTION_SetCardHand(Card("Harrowmere_Boathouse") | Card("Harrowmere_Hourglass"));
         Place("di", DoorOf(room).first);
         Device(std::string("ada"));
       }},
      {"the suspect's token already in the room: no summon",
       [&] {
         match.gameData->ACTION_SetGameMode(Data::EGameMode::Classic);
         // Di stands on the room's last locator, where other tests use the first. Being inside
         // already, the token should not move, so the check below looks for no line of di's mover
         // at all.
         Place("di", gameBoard->GetTokenRoomLocators(*room).back());
       }},
  };
  std::string text;
  for (const Case& c : cases) {
    c.arrange();
    Testing::LogCapture logs;
    auto suggest = Suggest();
    text += Present(c.name, a.ActionSuggestDispatcher, suggest.get());
    // The prefix test picks out the local-play case; in the other two cases no phone is told of
    // the result.
    if (c.name.rfind("nobody", 0) == 0) EXPECT_TRUE(logs.Contains("ShowSuggestionResult")) << c.name;
  }
  const std::string none = Section(text, cases[0].name);
  // Two comparisons in a row pin down the whole order bo, cy, di, which is the play order after
  // ada.
  EXPECT_TRUE(Before(none, "ShowPlayerAvatarReplyDispatcher(bo, false)", "ShowPlayerAvatarReplyDispatcher(cy, false)"));
  EXPECT_TRUE(Before(none, "ShowPlayerAvatarReplyDispatcher(cy, false)", "ShowPlayerAvatarReplyDispatcher(di, false)"));
  const std::string variant = Section(text, cases[1].name);
  EXPECT_TRUE(Has(variant, "ShowPlayerAvatarReplyDispatcher(bo, false)")) << variant;
  EXPECT_TRUE(Has(variant, "ShowPlayerAvatarReplyDispatcher(cy, true)")) << variant;
  EXPECT_TRUE(Has(variant, "ShowPlayerAvatarReplyDispatcher(di, true)")) << variant;
  EXPECT_EQ(Section(text, cases[2].name).find("token di"), std::string::npos);

  // A computer to answer presents nothing.
  Device(std::string("ada"));
  const std::string computer = "a computer to answer: nothing";
  text += Present(computer, a.ActionSetPlayerState_PickSuggestionReplyDispatcher, &boToReply);
  // An empty section means that the handler returned a list without any steps and noted nothing. A
  // null result would read "(no steps)" here and fail.
  EXPECT_EQ(Section(text, computer), "") << text;
  ExpectGolden(text, "suggestion_cases.trace");
}

// Entering the suggestion state on this device, for a seat elsewhere, and
// for a person's phone in local play.
TEST_F(SuggestionTraceTest, EnteringTheSuggestionState) {
  // One and the same action of ada's is presented three times, with ada here, with cy here and on
  // the shared screen. The view for picking cards must open only where ada plays.
  auto& a = registry.ActionFeedbackDispatchers;
  Action::ActionSetPlayerState_PickSuggestion adaToSuggest("ada");
  match.gameData->ACTION_SetGameType(Data::EGameType::Online);
  Device(std::string("ada"));
  std::string text = Present("this device's player", a.ActionSetPlayerState_PickSuggestionDispatcher, &adaToSuggest);
  Device(std::string("cy"));
  text += Present("a seat elsewhere", a.ActionSetPlayerState_PickSuggestionDispatcher, &adaToSuggest);
  LocalPlayMainScreen();
  text += Present("a person's phone in local play", a.ActionSetPlayerState_PickSuggestionDispatcher, &adaToSuggest);
  const std::string mine = Section(text, "this device's player");
  EXPECT_TRUE(Before(mine, "ShowActivePlayerInteractionViewDispatcher(ada, 2)", "StartPickSuggestionViewDispatcher(ada)"))
      << mine;
  EXPECT_EQ(Section(text, "a seat elsewhere").find("StartPickSuggestionViewDispatcher"), std::string::npos);
  EXPECT_TRUE(Has(Section(text, "a person's phone in local play"), "ChangeCompanionAppCallToCompanionAppVisibility(true)"));
  ExpectGolden(text, "suggestion_state.trace");
}

// [SECTION] Accusations and the end of the match

// The suggestion's four seats, the envelope holding Mr Fenwright with the
// Sextant in the Boathouse.
class AccusationTraceTest : public SuggestionTraceTest {
protected:
  // The envelope gets exactly the suggested cards. The wrong set differs from it in a single card,
  // the suspect Quell in place of Fenwright, so two matching cards are not enough to be right.
  void SetUp() override {
    SuggestionTraceTest::SetUp();
    solution = suggestion;
    wrong = Card("Harrowmere_Quell") | Card("Harrowmere_Sextant") | Card("Harrowmere_Boathouse");
    match.gameData->ACTION_SetSolution(solution);
  }

  // The accusation as the rules leave it; a wrong one is the latest wrong
  // accuser's on the device it was made on.
  std::shared_ptr<Action::ActionAccuse> Accuse(const std::string& accuser, bool correct, bool madeHere) {
    // Carried out first and put into the history afterwards. The latest wrong accuser is set by
    // hand, and only for a wrong accusation made on this device. Cards are taken from the two
    // prepared sets, so the caller merely says whether the accusation is right.
    auto action = std::make_shared<Action::ActionAccuse>(accuser, correct ? solution : wrong);
    action->Do(*match.gameData, *match.context.GetDataStore(), false);
    if (!correct && madeHere) match.gameData->SetLatestWrongAccuser(accuser);
    match.gameData->GameHistory().RegisterAction(action);
    return action;
  }

  Data::GameCardSet solution;
  Data::GameCardSet wrong;
};

// Entering the accusation state for this device's player and for a seat elsewhere.
TEST_F(AccusationTraceTest, EnteringTheAccusationState) {
  // The action is ada's both times and only the device changes. On ada's own device the foyer view
  // has to be ready before the picking view opens, so both checks on order name that opening as
  // the later line.
  auto& a = registry.ActionFeedbackDispatchers;
  match.gameData->ACTION_SetGameType(Data::EGameType::Online);
  Action::ActionSetPlayerState_PickAccusation adaToAccuse("ada");
  Device(std::string("ada"));
  std::string text = Present("this device's player", a.ActionSetPlayerState_PickAccusationDispatcher, &adaToAccuse);
  Device(std::string("cy"));
  text += Present("a seat elsewhere", a.ActionSetPlayerState_PickAccusationDispatcher, &adaToAccuse);

  const std::string mine = Section(text, "this device's player");
  EXPECT_TRUE(Before(mine, "SetFoyerCameraLookingAtSuspectState(Harrowmere_Vantreece, true)",
                     "StartPickAccusationViewDispatcher(ada)"))
      << mine;
  EXPECT_TRUE(Before(mine, "camera Foyer on", "StartPickAccusationViewDispatcher(ada)")) << mine;
  // The step's number is computed from the enum and not written out, so this check follows the
  // enum if its values shift.
  EXPECT_TRUE(Has(mine, "FTUEInGameDispatcher(" + std::to_string(static_cast<int>(EFTUEStep::ACCUSATION_START)) + ")"));
  const std::string elsewhere = Section(text, "a seat elsewhere");
  EXPECT_EQ(elsewhere.find("StartPickAccusationViewDispatcher"), std::string::npos) << elsewhere;
  EXPECT_EQ(elsewhere.find("HideTurnEndOptionsViewDispatcher"), std::string::npos) << elsewhere;
  // The seat elsewhere keeps the moment's banner until its own names it.
  EXPECT_NE(elsewhere.rfind("is making an accusation)\n"), std::string::npos) << elsewhere;
  ExpectGolden(text, "accusation_state.trace");
}

// Correct and wrong accusations per game type and kind of device.
TEST_F(AccusationTraceTest, AccusationsPerGameTypeAndDevice) {
  auto& a = registry.ActionFeedbackDispatchers;
  struct Case {
    std::string name;
    Data::EGameType type;
    std::optional<std::string> here;  // this device's person; none: the local-play main screen
    std::string accuser;
    bool correct;
  };
  // Order matters: the accusations are carried out on one match and the seats that guessed wrong
  // stay out. Ada's own wrong accusation in the single-player match stands last, as it is the one
  // that ends the game.
  const std::vector<Case> cases = {
      {"single player, this device's player right", Data::EGameType::SinglePlayer, "ada", "ada", true},
      {"online, a seat elsewhere right", Data::EGameType::Online, "ada", "cy", true},
      {"single player, a computer wrong", Data::EGameType::SinglePlayer, "ada", "bo", false},
      {"online, a seat elsewhere wrong", Data::EGameType::Online, "ada", "cy", false},
      {"with friends, this device's player wrong", Data::EGameType::PlayWithFriends, "di", "di", false},
      {"local play, a phone's person wrong", Data::EGameType::LocalPlay, std::nullopt, "cy", false},
      {"single player, this device's player wrong", Data::EGameType::SinglePlayer, "ada", "ada", false},
  };
  std::string text;
  Testing::LogCapture logs;
  for (const Case& c : cases) {
    match.gameData->ACTION_SetGameType(c.type);
    // A case without a person here is the shared screen, whose helper sets the local-play type
    // itself; that agrees with the type in the table.
    if (c.here) {
      Device(c.here);
    } else {
      LocalPlayMainScreen();
    }
    // The comparison of the optional with the accuser's id is false when there is no person here,
    // so on the shared screen an accusation does not count as made here.
    auto accusation = Accuse(c.accuser, c.correct, c.here == c.accuser);
    // Drops what carrying out the accusation has logged, so the check on the game's end below sees
    // the presentation's lines alone.
    logs.Clear();
    text += Present(c.name, a.ActionAccuseDispatcher, accusation.get());
    const std::string section = Section(text, c.name);
    SCOPED_TRACE(c.name + "\n" + section);
    // Tests both directions at once: the seat is set out after a wrong accusation and is not after
    // a right one.
    EXPECT_EQ(Has(section, "SetPlayerOutEventDispatcher(" + c.accuser + ")"), !c.correct);
    EXPECT_TRUE(Has(section, "ShowSolutionEnvelopeDispatcher(" + DispatchTrace::Describe(solution) + ", " +
                                 DispatchTrace::Describe(c.correct ? solution : wrong) + ")"));
    EXPECT_EQ(section.find("ChangeCompanionAppCallToCompanionAppVisibility(false)") != std::string::npos,
              c.type == Data::EGameType::LocalPlay);
    if (!c.correct) {
      // Only the last case reports the end of the game. The other wrong accusations leave someone
      // who can play on.
      EXPECT_TRUE(logs.Contains(c.name == cases.back().name ? "FLOW: game did end" : "FLOW: game did not end"));
    }
  }

  // This device's player's right accusation: the own text and win sound,
  // then 1.0 s and 2.0 s before the hides; elsewhere 2.0 s alone.
  const auto frameOf = [](const std::string& section, const std::string& line) {
    // Reads the frame number at the start of the line that holds the text. For "12 HideX" the
    // match is at the space, the search back finds no newline, and the number is read from
    // position 0: 12. An absent line gives -1.
    const std::size_t at = section.find(" " + line + "\n");
    if (at == std::string::npos) return -1;
    const std::size_t begin = section.rfind('\n', at);
    return std::stoi(section.substr(begin == std::string::npos ? 0 : begin + 1));
  };
  const std::string own = Section(text, cases[0].name);
  const std::string ownBanner = "ShowAccusationOutcomeBannerView(true, " +
                                U::GetLocalization("GeneralInGame/Text/CorrectAccusation1") + ")";
  EXPECT_TRUE(Has(own, ownBanner)) << own;
  const int ownGap = frameOf(own, "HideSolutionEnvelopeDispatcher()") - frameOf(own, ownBanner);
  // The 1.0 s and 2.0 s together are 30 frames of a tenth of a second, and the 2.0 s elsewhere are
  // 20. Lower bounds are used because steps in between may take a frame more.
  EXPECT_GE(ownGap, 30) << own;
  const std::string other = Section(text, cases[1].name);
  const int otherBanner = frameOf(other, "ShowAccusationOutcomeBannerView(true, " +
                                             U::GetLocalizationWithParams("GeneralInGame/Text/CorrectAccusation2",
                                                                          {U::GetColorizedPlayerName(match.context, "cy")}) +
                                             ")");
  const int otherGap = frameOf(other, "HideSolutionEnvelopeDispatcher()") - otherBanner;
  EXPECT_GE(otherGap, 20) << other;
  // Keeps the two waits clearly apart: with a gap of 32 frames on the own device the other one has
  // to stay below 23.
  EXPECT_LT(otherGap, ownGap - 9) << other;

  // A wrong one elsewhere online: out, the foyer back, the reenactment
  // left, the waiting banner and the computer taking the seat over.
  const std::string elsewhere = Section(text, cases[3].name);
  for (const std::string& line : Strings{"camera Foyer on", "ExitReenactmentDispatcher()",
                                 "ShowTurnStatusBannerView(" + U::GetLocalization("GeneralInGame/Text/Waiting") + ")",
                                 std::string("AIReplacementEventDispatcher(cy)")}) {
    // The seat is set out before any of the three follows. Their order among themselves is left to
    // the golden file.
    EXPECT_TRUE(Before(elsewhere, "SetPlayerOutEventDispatcher(cy)", line)) << line << "\n" << elsewhere;
  }
  // No computer takes over a computer's seat in a single-player match, nor
  // this device's own player's.
  EXPECT_EQ(Section(text, cases[2].name).find("AIReplacementEventDispatcher"), std::string::npos);
  const std::string mine = Section(text, cases[4].name);
  EXPECT_EQ(mine.find("AIReplacementEventDispatcher"), std::string::npos) << mine;
  EXPECT_TRUE(Has(mine, "ViriSheetChangeVisibility(true)")) << mine;
  EXPECT_TRUE(Has(Section(text, cases[5].name), "AIReplacementEventDispatcher(cy)"));
  // This device's player out of a single-player match: nothing after the set-out.
  const std::string last = Section(text, cases.back().name);
  // Finds the newline in front of the last line. The section ends with a newline itself, so the
  // search starts two from the end to step over it; the size is tested first so that the
  // subtraction cannot wrap. The check then looks from there on, and so demands that setting ada
  // out is the very last line.
  const std::size_t lastLine = last.size() < 2 ? std::string::npos : last.rfind('\n', last.size() - 2);
  EXPECT_NE(last.find("SetPlayerOutEventDispatcher(ada)", lastLine == std::string::npos ? 0 : lastLine),
            std::string::npos)
      << last;
  ExpectGolden(text, "accusation.trace");
}

// The popup after a wrong accusation: only for this device's player in a
// match with friends or online.
TEST_F(AccusationTraceTest, PostWrongAccusationPopupOnlyForAPersonOfAMatchOfPeople) {
  // Looks at the list of steps the handler returns and does not play it, so no trace or golden
  // file is involved. The four game types are gone through with ada's action, and cy's is expected
  // to give an empty list, not null, in each.
  auto& dispatcher = registry.ActionFeedbackDispatchers.ActionSetPlayerState_DecideOnPostWrongAccusationFlowDispatcher;
  Device(std::string("ada"));
  Action::ActionSetPlayerState_DecideOnPostWrongAccusationFlow mine("ada"), elsewhere("cy");
  struct Case {
    Data::EGameType type;
    bool popup;
  };
  for (const Case& c : {Case{Data::EGameType::SinglePlayer, false}, Case{Data::EGameType::PlayWithFriends, true},
                        Case{Data::EGameType::Online, true}, Case{Data::EGameType::LocalPlay, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    match.gameData->ACTION_SetGameType(c.type);
    // What the presenter answered: the popup step alone, or nothing.
    const auto forMine = dispatcher.Dispatch(&mine);
    ASSERT_EQ(forMine->Count(), c.popup ? 1 : 0);
    if (c.popup) EXPECT_NE(dynamic_cast<Feedback::FeedbackShowPostWrongAccusationPopup*>(forMine->At(0).get()), nullptr);
    EXPECT_TRUE(dispatcher.Dispatch(&elsewhere)->Empty());
  }
}

// The end of the match won here, lost alone, and the post-match phase on
// each kind of device.
TEST_F(AccusationTraceTest, EndOfMatchAndThePostMatchPhase) {
  // Follows one match through its end and into the comparison of notes. The same end and entry
  // actions are presented again after the type, device or winner has been changed, so every block
  // relies on the state the block before it left.
  auto& a = registry.ActionFeedbackDispatchers;
  Action::ActionEndGame end;
  match.gameData->ACTION_SetGameType(Data::EGameType::Online);
  Device(std::string("ada"));
  match.gameData->GameHistory().RegisterAction(std::make_shared<Action::ActionStartTurn>("ada"));
  Accuse("ada", true, true);
  std::string text = Present("online, won by this device's player", a.ActionEndGameDispatcher, &end);
  const std::string won = Section(text, "online, won by this device's player");
  EXPECT_TRUE(Has(won, "SetupGameScoreView(ada)")) << won;
  EXPECT_TRUE(Has(won, "SetupArrestCutscene(ada, Harrowmere_Fenwright, true)")) << won;
  // The cutscene has to be playing before its animations are set up, and the fade to white has to
  // begin before the photograph is taken.
  EXPECT_TRUE(Before(won, "PlayCutscene(" + std::to_string(static_cast<int>(View::ECutscene::Arrest)) + ")",
                     "SetupArrestCutsceneAnimations(ada, Harrowmere_Fenwright, true)"))
      << won;
  EXPECT_TRUE(Before(won, "EnableFadeScreenDispatcher(rgba(1, 1, 1, 1), 0.2)", "TakePhotoDispatcher()")) << won;

  // Lost alone: the single-player match of a person gone out builds no score set-up.
  match.gameData->ACTION_SetGameType(Data::EGameType::SinglePlayer);
  // The winner is cleared so that this end is a lost one. The cutscene's set-up then shows an
  // empty name in the winner's place, while the culprit is still the solution's suspect.
  match.gameData->ACTION_SetWinnerPlayerId(std::nullopt);
  match.gameData->GameHistory().RegisterAction(std::make_shared<Action::ActionStartTurn>("bo"));
  Accuse("bo", false, false);
  text += Present("single player, lost", a.ActionEndGameDispatcher, &end);
  const std::string lost = Section(text, "single player, lost");
  EXPECT_EQ(lost.find("SetupGameScoreView"), std::string::npos) << lost;
  EXPECT_TRUE(Has(lost, "SetupArrestCutscene(, Harrowmere_Fenwright, false)")) << lost;

  // One entry of the person and one of the computer serve all the cases below. What is presented
  // depends on the device and on whether the scores have already been shown, so their order
  // counts.
  Action::PostGameAnalysis::ActionEnterPostGameAnalysisPhase adaEnters("ada", true), boEnters("bo", true);
  text += Present("lost alone: the person's score", a.ActionEnterPostGameAnalysisPhase, &adaEnters);
  EXPECT_TRUE(Has(Section(text, "lost alone: the person's score"), "ShowPlayerScoreDispatcher(ada, false)"));
  text += Present("lost alone: a computer's entry", a.ActionEnterPostGameAnalysisPhase, &boEnters);
  EXPECT_EQ(Section(text, "lost alone: a computer's entry"), "");

  // Watched with no seat of this device's: no score of its own will clear
  // the photograph's flash, so the first entry does and shows the scores.
  Device(std::nullopt);
  match.gameData->ACTION_SetWinnerPlayerId(std::string("cy"));
  text += Present("watched: first entry", a.ActionEnterPostGameAnalysisPhase, &adaEnters);
  text += Present("watched: second entry", a.ActionEnterPostGameAnalysisPhase, &boEnters);
  const std::string watched = Section(text, "watched: first entry");
  EXPECT_TRUE(Before(watched, "DisableFadeScreenDispatcher(0.1)", "ShowGameScoreView()")) << watched;
  EXPECT_EQ(Section(text, "watched: second entry"), "");

  LocalPlayMainScreen();
  match.gameData->ACTION_SetWinnerPlayerId(std::string("cy"));
  // The first entry reveals the scores and the second finds them revealed and presents nothing.
  // The presenter's own flag is read afterwards to confirm it.
  text += Present("local-play main screen, first entry", a.ActionEnterPostGameAnalysisPhase, &adaEnters);
  text += Present("local-play main screen, second entry", a.ActionEnterPostGameAnalysisPhase, &boEnters);
  EXPECT_TRUE(Has(Section(text, "local-play main screen, first entry"), "ShowGameScoreView()"));
  EXPECT_EQ(Section(text, "local-play main screen, second entry"), "");
  EXPECT_TRUE(gameView->LocalPlayScoreRevealed());

  match.gameData->ACTION_SetGameType(Data::EGameType::Online);
  Device(std::string("ada"));
  // This local hides the fixture's member of the same name for the rest of the test; it is a sheet
  // made for cy, with two cards counted for each of the four seats.
  auto notes = std::make_shared<Data::ViriSheetNotes>(Data::ViriSheetNotes::Create(*match.gameData, "cy", {2, 2, 2, 2}));
  Action::PostGameAnalysis::ActionSetViriSheetDataForComparison cyNotes("cy", notes), adaNotes("ada", notes);
  text += Present("another seat's notes", a.ActionViriSheetDataForComparisonReceived, &cyNotes);
  EXPECT_TRUE(Has(Section(text, "another seat's notes"), "ViriSheetComparisonCreateNewViriSheet(_, _)"));
  // This device's own notes wait for the player to confirm the score.
  {
    // Driven by hand, because these steps wait for the player. Present would run into its limit of
    // 300 frames and fail. This trace is not added to the text, so it is not in the golden file,
    // and g_Trace stays null, so the probes write nothing.
    DispatchTrace trace(registry);
    Feedback::FeedbackPtr steps = a.ActionViriSheetDataForComparisonReceived.Dispatch(&adaNotes);
    ASSERT_NE(steps, nullptr);
    queue.Add(steps);
    // A few frames are enough to reach the wait. The queue must then still be unfinished, with the
    // confirm view as the last thing shown.
    for (int i = 0; i < 5; ++i) {
      Frame();
      queue.OnUpdate();
    }
    EXPECT_FALSE(queue.IsFinished());
    EXPECT_EQ(trace.Texts().back(), "ShowConfirmReadyViewDispatcher(ada)");
    // Stands in for the player's press. After it the steps have to finish within five frames and
    // hide the view they opened.
    registry.InputDispachers.ConfirmReadySelectedDispatcher.Dispatch();
    for (int i = 0; i < 5 && !queue.IsFinished(); ++i) {
      Frame();
      queue.OnUpdate();
    }
    EXPECT_TRUE(queue.IsFinished());
    EXPECT_EQ(trace.Texts().back(), "HideConfirmReadyViewDispatcher()");
  }
  Action::PostGameAnalysis::ActionSetPlayerState_CompareViriSheetNotes adaCompares("ada"), cyCompares("cy");
  text += Present("this device's player compares", a.ActionSetPlayerState_CompareViriSheetNotes, &adaCompares);
  text += Present("a seat elsewhere compares", a.ActionSetPlayerState_CompareViriSheetNotes, &cyCompares);
  EXPECT_EQ(Section(text, "a seat elsewhere compares"), "");
  ExpectGolden(text, "end_of_match.trace");
}

// The viri-card flow of a drawn card: bo draws, cy holds the weapon card
// picked (the sextant), di is the seat a card is shown to and ada takes no
// part. Each card is presented on the devices of all four.
class ViriCardTraceTest : public SuggestionTraceTest {
protected:
  // Fills in just the fields that differ between cards and one text key shared by all. The caller
  // makes it the match's latest card before presenting anything, since PresentReveal reads it from
  // there.
  static std::shared_ptr<DataStore::ViriCard> Viri(DataStore::EViriCardType type, DataStore::EViriCardTarget target) {
    auto card = std::make_shared<DataStore::ViriCard>();
    card->Type = type;
    card->Target = target;
    card->LocKey = "ViriCards/Text/Reveal";
    return card;
  }
  // The viri-card actions take a card as a plain number; this is the value of the set that holds
  // the Sextant alone.
  std::int64_t Sextant() const { return Card("Harrowmere_Sextant").Value(); }

  // The draw, the seat's pick, the card to reveal and its showing.
  std::string PresentReveal(const std::string& name, DataStore::EViriCardTarget target) {
    using DataStore::EViriCardTarget;
    // Presents the four stages of a reveal without carrying any of them out, so the match stays
    // the same from device to device. The latest viri card has to be set beforehand.
    auto& a = registry.ActionFeedbackDispatchers;
    Action::ActionDrawViriCard draw("bo");
    std::string text = Present(name + ": drawn", a.ActionDrawViriCardDispatcher, &draw);
    // With a card aimed at a player, the holder cy does the picking; with the others it is bo, who
    // drew.
    Action::ActionSetPlayerState_ViriCardPickCard pick(target == EViriCardTarget::Player ? "cy" : "bo");
    text += Present(name + ": picking", a.ActionSetPlayerState_ViriCardPickCardDispatcher, &pick);
    Action::ActionViriCardPickedSingleCardToBeRevealed picked("bo", Sextant());
    text += Present(name + ": picked", a.ActionViriCardPickedSingleCardToBeRevealedDispatcher, &picked);
    const auto& card = match.gameData->LatestViriCard();
    // Chooses who sees the card: di for a card aimed at a player, the drawer bo for a reveal by
    // choice, and an empty id for the rest, which stands for every seat. The target is tested
    // first, so it outweighs the type.
    const std::string shownTo = target == EViriCardTarget::Player ? "di"
                                : card->Type == DataStore::EViriCardType::RevealChoice ? "bo"
                                                                                     : "";
    Action::ActionShowCardForViriCard shown("bo", Sextant(), "cy", shownTo);
    text += Present(name + ": shown", a.ActionShowCardForViriCardDispatcher, &shown);
    return text;
  }
  // Every seat picks a room; all go there.
  std::string PresentGathering(const std::string& name) {
    // All four choices go into the history, and cy's alone is presented. The common move is
    // carried out after the last choice, as it is made from them. The caller has to place the
    // seats outside first, or there would be no way to walk.
    auto& a = registry.ActionFeedbackDispatchers;
    auto& history = match.gameData->GameHistory();
    Action::ActionSetPlayerState_ViriCardPickLocation picking("ada");
    std::string text = Present(name + ": ada picking", a.ActionSetPlayerState_ViriCardPickLocationDispatcher, &picking);
    for (const std::string& id : seatIds) {
      auto choice = std::make_shared<Action::ActionPickLocationToMoveForViriCard>(id, room->Name);
      history.RegisterAction(choice);
      if (id == "cy") text += Present(name + ": cy chose", a.ActionPickLocationToMoveForViriCardDispatcher, choice.get());
    }
    Action::ActionMovePlayersToLocationPickedForViriCard move;
    move.Do(*match.gameData, *match.context.GetDataStore(), false);
    text += Present(name + ": everyone moves", a.ActionMovePlayersToLocationPickedForViriCardDispatcher, &move);
    return text;
  }
};

TEST_F(ViriCardTraceTest, EveryCardOnTheDrawersTheHoldersTheTargetsAndAnUninvolvedDevice) {
  using DataStore::EViriCardTarget;
  using DataStore::EViriCardType;
  // Presents eight cards on four devices each. The section names are put together from card, role
  // and stage, as in "reveal a room, holder's device: shown", and the checks below spell them out
  // in the same way.
  match.gameData->ACTION_SetGameType(Data::EGameType::Online);
  struct Card {
    const char* name;
    EViriCardType type;
    EViriCardTarget target;
  };
  const Card cards[] = {{"reveal a suspect", EViriCardType::RevealSingle, EViriCardTarget::Suspect},
                        {"reveal a weapon", EViriCardType::RevealSingle, EViriCardTarget::Weapon},
                        {"reveal a room", EViriCardType::RevealSingle, EViriCardTarget::Location},
                        {"reveal to a player", EViriCardType::RevealSingle, EViriCardTarget::Player},
                        {"reveal to all players", EViriCardType::RevealSingle, EViriCardTarget::AllPlayers},
                        {"reveal to the left", EViriCardType::RevealSingle, EViriCardTarget::AllPlayersToLeftPlayer},
                        {"reveal a chosen weapon", EViriCardType::RevealChoice, EViriCardTarget::Weapon},
                        {"gather in a room", EViriCardType::LocationChoice, EViriCardTarget::AllPlayers}};
  const std::pair<const char*, const char*> devices[] = {
      {"bo", "drawer"}, {"cy", "holder"}, {"di", "target"}, {"ada", "uninvolved"}};
  std::string text;
  for (const Card& card : cards) {
    match.gameData->ACTION_SetLatestViriCard(Viri(card.type, card.target));
    for (const auto& [seat, role] : devices) {
      // On the drawer's device bo is a person, while on the other three bo is a computer.
      Device(std::string(seat));
      const std::string name = std::string(card.name) + ", " + role + "'s device";
      if (card.type == EViriCardType::LocationChoice) {
        // Repeated for every device, as the gathering before has left all the seats in the room.
        for (const std::string& id : seatIds) Place(id, DoorOf(room).first);
        text += PresentGathering(name);
      } else {
        text += PresentReveal(name, card.target);
      }
    }
  }

  // Another device's reveal-choice card slides the turn order out; the
  // drawer's own, or one aimed at a player, does not.
  EXPECT_TRUE(Has(Section(text, "reveal a chosen weapon, holder's device: drawn"), "SlideOutPlayerOrderViewDispatcher()"));
  // Two counter-examples to the line above: the same card on the drawer's own device, and a card
  // aimed at a player on the same holder's device.
  EXPECT_FALSE(Has(Section(text, "reveal a chosen weapon, drawer's device: drawn"), "SlideOutPlayerOrderViewDispatcher()"));
  EXPECT_FALSE(Has(Section(text, "reveal to a player, holder's device: drawn"), "SlideOutPlayerOrderViewDispatcher()"));
  // A card shown to a third seat presents nothing elsewhere.
  EXPECT_EQ(Section(text, "reveal to a player, uninvolved's device: shown"), "");
  EXPECT_NE(Section(text, "reveal to a player, target's device: shown"), "");
  // Shown to every seat: row and column light up where a person plays.
  const std::string everyone = Section(text, "reveal a weapon, uninvolved's device: shown");
  EXPECT_NE(everyone.find("ViriSheetHighlightRowsDispatcher("), std::string::npos) << everyone;
  // Each token walks to its room, then onto its locator: never both at once.
  const std::string moves = Section(text, "gather in a room, uninvolved's device: everyone moves");
  // Gives the frame number in front of a line, or -1 if the line is not there.
  const auto frameOf = [&moves](const std::string& line) {
    const std::size_t at = moves.find(" " + line + "\n");
    if (at == std::string::npos) return -1;
    const std::size_t start = moves.rfind('\n', at);
    return std::stoi(moves.substr(start == std::string::npos ? 0 : start + 1));
  };
  for (const char* seat : {"bo", "cy", "di"}) {
    const int walk = frameOf(std::string("token ") + seat + " walk F4");
    const int locator = frameOf(std::string("token ") + seat + " walk points 1");
    // Needed besides the comparison below, which alone would be satisfied by an absent walk: its
    // -1 is smaller than any frame.
    EXPECT_GE(walk, 0) << seat << "\n" << moves;
    EXPECT_GT(locator, walk) << seat << "\n" << moves;
  }
  // The banner of the move is the literal text.
  EXPECT_TRUE(Has(Section(text, "gather in a room, uninvolved's device: everyone moves"),
                  "ShowTurnStatusBannerView(Moving players...)"));
  ExpectGolden(text, "viricard_flow.trace");
}

// Takes the Hourglass out of di's hand, the one hand of the set-up that had it, and lets bo pick
// that card. The check is on the text alone, with no golden file: the banner must be there and no
// view of somebody else picking a card.
TEST_F(ViriCardTraceTest, ACardInTheEnvelopeGetsTheNoOwnershipBanner) {
  match.gameData->ACTION_SetGameType(Data::EGameType::Online);
  match.gameData->ACTION_SetLatestViriCard(Viri(DataStore::EViriCardType::RevealSingle, DataStore::EViriCardTarget::Weapon));
  Device(std::string("ada"));
  // Nobody holds the hourglass any more.
  match.Player("di").ACTION_SetCardHand(Card("Harrowmere_Boathouse"));
  Action::ActionViriCardPickedSingleCardToBeRevealed picked("bo", Card("Harrowmere_Hourglass").Value());
  const std::string text =
      Present("in the envelope", registry.ActionFeedbackDispatchers.ActionViriCardPickedSingleCardToBeRevealedDispatcher,
              &picked);
  EXPECT_NE(text.find("ShowNoOwnershipBanner("), std::string::npos) << text;
  EXPECT_EQ(text.find("PassiveCardPicking"), std::string::npos) << text;
}

// Five seats with this device's seat third in play order.
class FiveSeatTraceTest : public PresenterTraceTest {
protected:
  // Five seats make the turn of the order visible on both sides of cy: two seats come before and
  // two after.
  FiveSeatTraceTest()
      : PresenterTraceTest({{"ada", Data::EPlayerType::Human, "Harrowmere_Vantreece", "Ada"},
                            {"bo", Data::EPlayerType::AI, "Harrowmere_Quell", "Bo"},
                            {"cy", Data::EPlayerType::Human, "Harrowmere_Sallow", "Cy"},
                            {"di", Data::EPlayerType::Human, "Harrowmere_Fenwright", "Di"},
                            {"ed", Data::EPlayerType::Human, "Harrowmere_Ashgrove", "Ed"}}) {}
};

// Checks a rotation. The seats stand at 0 to 4 with cy at 2, so the display starts at 3 and runs
// 3, 4, 0, 1, 2, which is di, ed, ada, bo, cy.
TEST_F(FiveSeatTraceTest, EverySeatShowsACardFromTheSeatAfterThisDevicesOneWithItsOwnLast) {
  match.localGameData->SetLocalPlayerId(std::string("cy"));
  PresentAs(Logic::EPlayerLogicType::Remote, Logic::EPlayerLogicType::AI, Logic::EPlayerLogicType::Human);
  std::vector<Action::ActionShowCardsForViriCard::CardToReveal> reveals;
  const auto& deck = *match.gameData->CardDeck();
  // Seat i shows the i-th card of the unpacked deck. Which card it is does not matter here; this
  // simply gives each seat a different one.
  for (std::size_t i = 0; i < seatIds.size(); ++i)
    reveals.emplace_back(seatIds[i], Data::GameCardSet(deck.CardSet()).Unpack()[i]);
  Action::ActionShowCardsForViriCard shown(reveals);
  const std::string text =
      Present("every seat shows a card", registry.ActionFeedbackDispatchers.ActionShowCardsForViriCardDispatcher, &shown);
  std::vector<std::string> order;
  for (std::size_t at = text.find("ShowPassivePlayerInteractionViewDispatcher("); at != std::string::npos;
       at = text.find("ShowPassivePlayerInteractionViewDispatcher(", at + 1)) {
    // Takes what stands between the parentheses as the seat's id. The search goes on one character
    // after the last hit, so every call is found once and in the order of the trace.
    const std::size_t open = text.find('(', at) + 1;
    order.push_back(text.substr(open, text.find(')', open) - open));
  }
  EXPECT_EQ(order, (Strings{"di", "ed", "ada", "bo", "cy"})) << text;
}

// Follow-up questions of the Variant mode: ada asks cy about the sextant
// (cy holds it) or the chapel (cy does not), on the asker's, the asked
// seat's and an onlooker's device and on the local-play main screen.
class FollowUpTraceTest : public SuggestionTraceTest {
protected:
  // Carried out but not put into the history; PresentQuestion does that after presenting it. The
  // handler for the question therefore runs before the history knows of it.
  std::shared_ptr<Action::ActionFollowUpQuestion> Ask(const std::string& card) {
    auto action = std::make_shared<Action::ActionFollowUpQuestion>("ada", "cy", Card(card));
    action->Do(*match.gameData, *match.context.GetDataStore(), false);
    return action;
  }
  // A new turn of ada's, with one coin to pay.
  std::string PresentQuestion(const std::string& name, const std::string& card) {
    // Registering a new turn start separates this round from the questions of earlier ones. The
    // coins are topped up to at least one because the round before has spent ada's. The other
    // seats' coins are not reset, so they carry over from round to round.
    auto& a = registry.ActionFeedbackDispatchers;
    match.gameData->GameHistory().RegisterAction(std::make_shared<Action::ActionStartTurn>("ada"));
    while (match.Player("ada").NumCoins() < 1) match.Player("ada").ACTION_GiveCoin();
    Action::ActionSetPlayerState_PickFollowUpQuestion picking("ada");
    std::string text = Present(name + ": may ask", a.ActionSetPlayerState_PickFollowUpQuestionDispatcher, &picking);
    auto question = Ask(card);
    text += Present(name + ": asked", a.ActionFollowUpQuestionDispatcher, question.get());
    match.gameData->GameHistory().RegisterAction(question);
    // The same picking action as at the start of the round. What has changed is the history, which
    // now holds a question of this turn, and that makes it a second request.
    text += Present(name + ": may ask again", a.ActionSetPlayerState_PickFollowUpQuestionDispatcher, &picking);
    return text;
  }
};

// Four rounds ask for the Sextant on different devices and one asks for a card cy does not hold.
// The asker's device comes first, and the coin counts checked below are those of this first round.
TEST_F(FollowUpTraceTest, AQuestionWithItsCoinTransferOnEachDevice) {
  match.gameData->ACTION_SetGameType(Data::EGameType::Online);
  std::string text;
  Device(std::string("ada"));
  text += PresentQuestion("the asker's device", "Harrowmere_Sextant");
  Device(std::string("cy"));
  text += PresentQuestion("the asked seat's device", "Harrowmere_Sextant");
  Device(std::string("di"));
  text += PresentQuestion("an onlooker's device", "Harrowmere_Sextant");
  Device(std::string("ada"));
  text += PresentQuestion("a card cy does not hold", "Harrowmere_Chapel");
  LocalPlayMainScreen();
  Testing::LogCapture logs;
  text += PresentQuestion("the local-play main screen", "Harrowmere_Sextant");

  // The answer reaches the reply view only where one of the two plays, and
  // only when the asked seat holds the card.
  const std::string sextant = std::to_string(Card("Harrowmere_Sextant").Unpack().front());
  // Returns the reply call without its frame number, or an empty string if there is none. The full
  // comparisons below would fail on an empty string, so they also prove that the view was shown,
  // with an empty card list.
  const auto reply = [&](const std::string& device) {
    const std::string asked = Section(text, device + ": asked");
    const std::size_t at = asked.find("ShowPassivePlayerReplyDispatcher(");
    return at == std::string::npos ? std::string() : asked.substr(at, asked.find('\n', at) - at);
  };
  EXPECT_NE(reply("the asker's device").find("cards[" + sextant + "]"), std::string::npos) << reply("the asker's device");
  EXPECT_NE(reply("the asked seat's device").find("cards[" + sextant + "]"), std::string::npos);
  EXPECT_EQ(reply("an onlooker's device"), "ShowPassivePlayerReplyDispatcher(ada, cy, 3, cards[])");
  EXPECT_EQ(reply("a card cy does not hold"), "ShowPassivePlayerReplyDispatcher(ada, cy, 3, cards[])");
  // The asker's counter changes before the coin flies, the asked seat's
  // with the sound once it has landed.
  const std::string asked = Section(text, "the asker's device: asked");
  // Ada pays her one coin, so her counter goes to 0 before the flight; cy's reads 2 once the coin
  // has been added.
  EXPECT_TRUE(Before(asked, "ChangeFollowUpCoinCounter(ada, 0)", "TransferCoinsDispatcher(ada, cy)")) << asked;
  EXPECT_TRUE(Before(asked, "TransferCoinsDispatcher(ada, cy)", "ChangeFollowUpCoinCounter(cy, 2)")) << asked;
  // A second question on the local-play main screen puts the waiting
  // banner at the middle top; elsewhere it is the plain banner.
  EXPECT_NE(Section(text, "the local-play main screen: may ask again").find("ShowTurnStatusBannerViewAtPosition("),
            std::string::npos);
  // The heading is matched up to its newline, so "may ask" does not pick up the section "may ask
  // again", where the placed banner is expected.
  EXPECT_EQ(Section(text, "the local-play main screen: may ask").find("ShowTurnStatusBannerViewAtPosition("),
            std::string::npos);
  EXPECT_EQ(Section(text, "an onlooker's device: may ask again").find("ShowTurnStatusBannerViewAtPosition("),
            std::string::npos);
  // The phones of the other people (cy and di) are told.
  EXPECT_TRUE(logs.Contains("ShowFollowUpQuestion"));
  ExpectGolden(text, "follow_up.trace");
}

}  // namespace
