// One turn through its actions on a dealt match of the built content: the
// start of the turn, the roll with its reachable squares (and the modes
// that differ), moves into a room, into a corridor and staying put, the end
// of the turn past seats that are out, and handing a seat to the computer.
// Every action also runs from its JSON on a mirror that must end equal.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "DealSupport.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/ReadOnlyPersistentStorage.h"
#include "game/actions/ActionEndTurn.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSetPlayerAITakeover.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionStartTurn.h"
#include "game/actions/DiceRollReplayData.h"
#include "game/board/GameBoard.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/logic/SimulationTimeProvider.h"
#include "game/state/LocalGameData.h"
#include "../support/RecordingServices.h"

namespace {

using namespace ActionTesting;
using namespace Vesko::Action;
using Vesko::Data::EGameMode;
using Vesko::Players::EPlayerState;
using Vesko::Utils::Coord;

// Start fills origin, mirror, board and turnSeat, Both runs an action on the pair, and
// ExpectMirrorEqual compares the two matches. Tests that use Both or Seat call Start first; the
// transitions test instead fills the same fields by hand, because it needs the deal's root actions
// as well.
class Turn : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal assertion in SetUp makes gtest skip the test body, so the tests can dereference
    // store without checking it again.
    store = Content();
    ASSERT_NE(store, nullptr);
  }
  // A dealt match and its mirror, built from the origin's JSON.
  void Start(EGameMode mode, int seats = 4, int seed = 31) {
    Deal deal = DealOnOrigin(*store, store->DefaultThemeId(), seats, seed, mode);
    origin = deal.game;
    std::vector<std::string> roots;
    // The roots are turned into text before the mirror is built, so the mirror gets nothing from
    // the origin's action objects. A value that is not written to JSON shows up as a difference
    // between the two matches.
    for (const auto& root : deal.roots) roots.push_back(Vesko::Data::WriteState(root));
    mirror = Replay(*store, roots);
    ASSERT_NE(mirror, nullptr);
    board = store->GetGameBoardById(*origin->BoardId());
    ASSERT_NE(board, nullptr);
    // This id is taken once, at the deal. It keeps naming the first seat to play, even after an
    // action has passed the turn on.
    turnSeat = origin->GetCurrentPlayer()->PlayerId();
  }
  void Both(const BaseAction::Ptr& action) { RunOnBoth(*origin, *mirror, *store, action); }
  void ExpectMirrorEqual() {
    // The whole state is compared as text first. The seat loop then compares single values
    // directly, so the check of positions, allowance and reachable squares does not depend on the
    // text containing them.
    EXPECT_EQ(Vesko::Data::WriteState(*mirror), Vesko::Data::WriteState(*origin));
    for (std::size_t i = 0; i < origin->Players().size(); ++i) {
      const auto& a = *origin->Players()[i];
      const auto& b = *mirror->Players()[i];
      EXPECT_EQ(a.BoardPosition(), b.BoardPosition());
      EXPECT_EQ(a.RoomLocator(), b.RoomLocator());
      EXPECT_EQ(a.AllowedSpacesToMove(), b.AllowedSpacesToMove());
      EXPECT_EQ(a.Turn(), b.Turn());
      // The sizes must match before the loop below, because ib moves in step with the origin's
      // container and is not tested against its own end.
      ASSERT_EQ(a.GetReachableSpaces().size(), b.GetReachableSpaces().size());
      auto ib = b.GetReachableSpaces().begin();
      for (const auto& [square, distance] : a.GetReachableSpaces()) {
        EXPECT_EQ(square, ib->first);
        EXPECT_EQ(distance, ib->second);
        ++ib;
      }
    }
  }
  // The result is dereferenced unchecked, so the id must belong to a seat of the match. It is the
  // origin's seat; code that prepares the mirror has to fetch its own.
  PlayerData& Seat(const std::string& id) { return *origin->GetPlayerById(id); }

  std::shared_ptr<VeskoDataStore> store;
  std::shared_ptr<GameData> origin, mirror;
  std::shared_ptr<Vesko::GameBoard> board;
  std::string turnSeat;
};

// No action is run here: the deal itself already ends with the first turn started. The seat on
// turn therefore counts one turn and the other three count none.
TEST_F(Turn, TheFirstTurnSendsItsSeatToRollAndIdlesTheOthers) {
  Start(EGameMode::Classic);
  EXPECT_EQ(origin->GetPlayerOrderIndex(turnSeat), origin->CurrentPlayOrderIndex());
  for (const auto& seat : origin->Players()) {
    const bool turn = seat->PlayerId() == turnSeat;
    EXPECT_EQ(seat->LogicStateIndex(), static_cast<int>(turn ? EPlayerState::RollDice : EPlayerState::Idle));
    EXPECT_EQ(seat->Turn(), turn ? 1 : 0);
  }
  ExpectMirrorEqual();
}

TEST_F(Turn, ARollGivesTheAllowanceAndTheSquaresWithinIt) {
  Start(EGameMode::Classic);
  // The dice are passed in, so nothing is random here: 3 + 4 gives an allowance of 7. The null
  // last argument means that no recorded throw comes with the roll.
  auto roll = std::make_shared<ActionRollDice>(turnSeat, std::vector<std::int32_t>{3, 4}, nullptr);
  Both(roll);
  EXPECT_EQ(roll->ToString(), "player '" + turnSeat + ": rolled dice (3,4)");
  EXPECT_EQ(Seat(turnSeat).AllowedSpacesToMove(), 7);
  EXPECT_FALSE(Seat(turnSeat).GetReachableSpaces().empty());
  // The container maps a square to its distance from the seat, so the largest distance may equal
  // the allowance of 7 but not exceed it.
  for (const auto& [square, distance] : Seat(turnSeat).GetReachableSpaces()) EXPECT_LE(distance, 7);
  EXPECT_EQ(ConsequenceTypes(*roll), std::vector<std::string>{"Vesko.Action.ActionSetPlayerState_Move"});
  EXPECT_EQ(Seat(turnSeat).LogicStateIndex(), static_cast<int>(EPlayerState::Move));
  ExpectMirrorEqual();
}

TEST_F(Turn, TheRecordedThrowTravelsWithTheRoll) {
  Start(EGameMode::Classic);
  using Vesko::View::SDieParameters;
  // The two lists have different lengths, two samples and one, so swapped or merged lists would
  // fail the size checks. The first sample is marked as collided to show what happens to that mark
  // on the way through JSON.
  const Vesko::View::DiceRollReplayData::Records records = {
      {{{1.0f, 2.0f, 3.0f}, {1, 0, 0, 0}, true}, {{1.0f, 2.5f, 3.0f}, {0.9689124f, 0.0f, 0.247404f, 0.0f}, false}},
      {{{4.0f, 0.0f, -0.1f}, {1, 0, 0, 0}, false}}};
  auto throwData = std::make_shared<Vesko::View::DiceRollReplayData>(true, records);
  auto roll = std::make_shared<ActionRollDice>(turnSeat, std::vector<std::int32_t>{2, 2}, throwData);
  auto back = std::dynamic_pointer_cast<ActionRollDice>(ThroughJson(roll));
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->DiceRollReplayData(), nullptr);
  EXPECT_TRUE(back->DiceRollReplayData()->RollValid());
  const auto& read = back->DiceRollReplayData()->RollRecords();
  ASSERT_EQ(read.size(), 2u);
  ASSERT_EQ(read[0].size(), 2u);
  ASSERT_EQ(read[1].size(), 1u);
  EXPECT_EQ(read[0][1].Position, records[0][1].Position);
  EXPECT_EQ(read[1][0].Position, records[1][0].Position);
  // A quaternion and its negation describe the same rotation, so the sign of the dot product is
  // dropped. The rotation has unit length (0.9689² + 0.2474² is about 1), so an equal one gives 1
  // within float rounding.
  EXPECT_NEAR(std::fabs(glm::dot(read[0][1].Rotation, records[0][1].Rotation)), 1.0f, 1e-6f);
  EXPECT_FALSE(read[0][0].Collided) << "collision marks do not travel";
  // The original has a collided sample and the copy does not, yet both write the same text. That
  // shows the mark is left out when writing, not lost when reading.
  EXPECT_EQ(Vesko::Data::WriteState(*back->DiceRollReplayData()), Vesko::Data::WriteState(*throwData));
}

TEST_F(Turn, TheStartAndEndOfTurnsReportToAnalyticsForTheLocalPlayerOnly) {
  auto prefs = std::make_shared<Qzt::Storage::SaveData>();
  prefs->Strings["vz2_equipped_avatar_provider"] = "avatar-7";
  // PersistentStorage is reached through a static Init, so the test swaps in settings held in
  // memory. The avatar expected in the GameStarted event comes from the string stored just above.
  Qzt::Storage::PersistentStorage::Init(
      std::make_shared<Qzt::Storage::ReadOnlyPersistentStorage<Qzt::Storage::SaveData>>(prefs));
  // The sink is declared before the context that uses it, so it is destroyed after it. events is a
  // reference to the sink's live list, which is why its size grows between the checks below.
  HostTesting::RecordingAnalytics analytics;
  const auto& events = analytics.events;
  Deal deal = DealOnOrigin(*store, store->DefaultThemeId(), 3, 8);
  auto local = std::make_shared<Vesko::LocalGameData>();
  // This id decides which seat counts as local: ending the turn of "player_1" adds no event, while
  // ending that of "me" does.
  local->SetLocalPlayerId(std::string("me"));
  Vesko::Logic::SimulationTimeProvider clock;
  Vesko::Logic::GameContext context(deal.game, store, local);
  context.SetTimeProvider(&clock);
  HostTesting::WithServices(context, &analytics);
  deal.roots[2]->RegisterAnalyticsEvent(context);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Name(), "GameStarted");
  EXPECT_EQ(std::get<std::int64_t>(*events[0].Find("NumberOfPlayers")), 3);
  EXPECT_EQ(std::get<std::string>(*events[0].Find("Suspect")), *deal.game->GetPlayerById("me")->SuspectId());
  EXPECT_EQ(analytics.matches[0], deal.game.get()) << "the sink adds the match's own parameters";
  EXPECT_EQ(std::get<std::string>(*events[0].Find("Avatar")), "avatar-7");
  // The end of the turn is only reported, not run. The match stays as dealt, so the TurnId
  // expected below can be read from the seat afterwards.
  ActionEndTurn("player_1").RegisterAnalyticsEvent(context);
  EXPECT_EQ(events.size(), 1u) << "another seat's turn";
  ActionEndTurn("me").RegisterAnalyticsEvent(context);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].Name(), "TurnEnded");
  EXPECT_EQ(std::get<std::int64_t>(*events[1].Find("TurnId")), deal.game->GetPlayerById("me")->Turn());
  // The static storage is cleared again so that later tests in the same process do not find this
  // test's avatar.
  Qzt::Storage::PersistentStorage::Init(nullptr);
}

TEST_F(Turn, TheModesDifferInWhatARollLeadsTo) {
  struct Case {
    EGameMode mode;
    std::vector<std::int32_t> dice;
    std::string consequence;
    bool squares;
  };
  // The same dice, 1 and 5, go through three modes, and only ViriCards answers with a drawn card.
  // The throw of 2 and 5 shows that it is the 1 that causes the draw, not the mode alone.
  for (const Case& c : {Case{EGameMode::ViriCards, {1, 5}, "Vesko.Action.ActionDrawViriCard", true},
                        Case{EGameMode::ViriCards, {2, 5}, "Vesko.Action.ActionSetPlayerState_Move", true},
                        Case{EGameMode::Classic, {1, 5}, "Vesko.Action.ActionSetPlayerState_Move", true},
                        Case{EGameMode::Variant, {1, 5}, "Vesko.Action.ActionSetPlayerState_Move", false}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Start replaces origin, mirror, board and turnSeat, so each case rolls on a fresh match with
    // the same default seed and no state carries over.
    Start(c.mode);
    auto roll = std::make_shared<ActionRollDice>(turnSeat, c.dice, nullptr);
    Both(roll);
    ASSERT_EQ(roll->Consequences().size(), 1u);
    EXPECT_EQ(std::string(roll->Consequences()[0]->JsonTypeName()), c.consequence + ", Vesko");
    // In Variant the roll leads to the Move state with no reachable squares at all, so an empty
    // container is a valid result there.
    EXPECT_EQ(!Seat(turnSeat).GetReachableSpaces().empty(), c.squares);
    ExpectMirrorEqual();
  }
}

TEST_F(Turn, AMoveIntoACorridorLeavesEveryRoomAndReadiesTheOthers) {
  Start(EGameMode::Classic);
  Both(std::make_shared<ActionRollDice>(turnSeat, std::vector<std::int32_t>{2, 3}, nullptr));
  // A corridor square is one without a board location. The seat's own square is left out because
  // moving there counts as staying put. The loop has no break, so the last match is kept.
  std::optional<Coord> corridor;
  for (const auto& [square, distance] : Seat(turnSeat).GetReachableSpaces())
    if (!board->GetBoardLocation(square) && square != Seat(turnSeat).BoardPosition()) corridor = square;
  ASSERT_TRUE(corridor);
  // The position is copied before the move runs, since the same field holds the new square
  // afterwards and the path and text checks need the old one.
  const Coord before = Seat(turnSeat).BoardPosition();
  auto move = std::make_shared<ActionMove>(turnSeat, *corridor);
  Both(move);
  EXPECT_EQ(Seat(turnSeat).BoardPosition(), *corridor);
  EXPECT_EQ(Seat(turnSeat).PreviousBoardPosition(), before);
  // The locator (-1, -1) stands for having no spot in a room.
  EXPECT_EQ(Seat(turnSeat).RoomLocator(), Coord(-1, -1));
  // The path holds just the start and the target, not the squares walked between them.
  EXPECT_EQ(move->Path(), (std::vector<Coord>{before, *corridor}));
  EXPECT_FALSE(move->StayingInSameRoom());
  EXPECT_FALSE(move->TargetIsRoom());
  const auto types = ConsequenceTypes(*move);
  // With four seats the move makes four consequences, the mover's own state first. The loop below
  // then checks that the other seats became Ready with Idle as their next state.
  ASSERT_EQ(types.size(), origin->Players().size());
  EXPECT_EQ(types[0], "Vesko.Action.ActionSetPlayerState_PickTurnEndOption");
  for (const auto& seat : origin->Players()) {
    if (seat->PlayerId() == turnSeat) continue;
    EXPECT_EQ(seat->LogicStateIndex(), static_cast<int>(EPlayerState::Ready));
    EXPECT_EQ(seat->NextState(), EPlayerState::Idle);
  }
  EXPECT_EQ(move->ToString(), "player '" + turnSeat + "': moved from " + before.ToString() + " to " +
                                  corridor->ToString() + ", location:");
  ExpectMirrorEqual();
}

TEST_F(Turn, AMoveIntoARoomTakesASpotThereAndAsksForASuggestion) {
  Start(EGameMode::Classic);
  Both(std::make_shared<ActionRollDice>(turnSeat, std::vector<std::int32_t>{6, 6}, nullptr));
  const Vesko::GameBoard::Location* room = nullptr;
  // The lookup is assigned inside the condition, so the loop stops with room set at the first
  // square that lies in one. If no square does, the last lookup leaves it null for the assertion
  // below. The dice allow 12 steps.
  for (const auto& [square, distance] : Seat(turnSeat).GetReachableSpaces())
    if ((room = board->GetBoardLocation(square))) break;
  ASSERT_NE(room, nullptr) << "no room within 12 squares of the start";
  // The free spot depends on who stands in the room, so it is worked out on the origin before the
  // move changes the positions.
  const Coord spot = board->GetUnoccupiedLocatorInRoom(turnSeat, *room, *origin);
  auto move = std::make_shared<ActionMove>(turnSeat, spot);
  Both(move);
  EXPECT_TRUE(move->TargetIsRoom());
  EXPECT_EQ(move->TargetRoomName(), room->Name);
  EXPECT_EQ(board->GetBoardLocation(Seat(turnSeat).RoomLocator()), room);
  // Unlike a corridor move, a move into a room makes a single consequence, for the mover alone.
  EXPECT_EQ(ConsequenceTypes(*move), std::vector<std::string>{"Vesko.Action.ActionSetPlayerState_PickSuggestion"});
  ExpectMirrorEqual();
}

TEST_F(Turn, StayingOnTheSameSquareKeepsTheRoomSpot) {
  Start(EGameMode::Variant);
  // The seat moves to the square it already stands on, without rolling first. Position and locator
  // are copied beforehand, so a newly assigned spot in the same room would be noticed.
  const Coord here = Seat(turnSeat).BoardPosition();
  ASSERT_NE(board->GetBoardLocation(here), nullptr) << "Variant starts in a room";
  const Coord locator = Seat(turnSeat).RoomLocator();
  auto move = std::make_shared<ActionMove>(turnSeat, here);
  Both(move);
  EXPECT_TRUE(move->StayingInSameRoom());
  EXPECT_EQ(Seat(turnSeat).RoomLocator(), locator);
  ExpectMirrorEqual();
}

TEST_F(Turn, TheNextTurnSkipsSeatsThatAreOut) {
  Start(EGameMode::Variant, 3);
  // These changes are made directly rather than through actions, so they have to be applied to
  // both matches or the final comparison would fail.
  for (GameData* g : {origin.get(), mirror.get()}) {
    // The play order lists seat indexes: seat 2 plays first, then seat 0, then seat 1. Seat 0 is
    // out, so after seat 2 the turn must go to seat 1 at order index 2.
    ASSERT_TRUE(g->ACTION_SetPlayOrder({2, 0, 1}));
    ASSERT_TRUE(g->ACTION_SetCurrentPlayOrderIndex(0));
    g->Players()[0]->ACTION_SetOut();
  }
  const std::string ending = origin->Players()[2]->PlayerId();
  // The next state starts as Ready so that the Idle found at the end can only come from ending the
  // turn.
  Seat(ending).ACTION_SetNextState(EPlayerState::Ready);
  mirror->GetPlayerById(ending)->ACTION_SetNextState(EPlayerState::Ready);
  const int turnsBefore = Seat(ending).TurnsNoKeyQuestion();
  auto end = std::make_shared<ActionEndTurn>(ending);
  Both(end);
  ASSERT_EQ(end->Consequences().size(), 1u);
  EXPECT_EQ(dynamic_cast<ActionStartTurn&>(*end->Consequences()[0]).PlayerId(), origin->Players()[1]->PlayerId());
  EXPECT_EQ(origin->CurrentPlayOrderIndex(), 2);
  EXPECT_EQ(Seat(ending).NextState(), EPlayerState::Idle);
  // A Variant turn without a key question is counted.
  EXPECT_EQ(Seat(ending).TurnsNoKeyQuestion(), turnsBefore + (Seat(ending).KeyQuestionTurn() < Seat(ending).Turn()));
  ExpectMirrorEqual();
}

// Every seat-state action an action tree creates is listed for its creator
// in the one table of the family.
void ExpectListedCreators(const BaseAction& action) {
  // The name is cut down to its class: "Vesko.Action.ActionEndTurn, Vesko" loses the part from the
  // comma on, then everything up to the last dot, which leaves "ActionEndTurn".
  std::string creator = action.JsonTypeName();
  creator = creator.substr(0, creator.find(','));
  creator = creator.substr(creator.rfind('.') + 1);
  for (const auto& consequence : action.Consequences()) {
    if (const auto* state = dynamic_cast<const ActionSetPlayerState*>(consequence.get())) {
      const auto* entry = FindSeatStateAction(state->PlayerState());
      ASSERT_NE(entry, nullptr) << creator;
      EXPECT_NE(std::find(entry->CreatedBy.begin(), entry->CreatedBy.end(), creator), entry->CreatedBy.end())
          << entry->TypeName << " is not listed as made by " << creator;
    }
    // The recursion also covers consequences that are not seat states, and each consequence
    // becomes the creator its own children are checked against.
    ExpectListedCreators(*consequence);
  }
}

TEST_F(Turn, TheTransitionsOfATurnAreTheOnesTheTableLists) {
  Deal deal = DealOnOrigin(*store, store->DefaultThemeId(), 4, 12);
  for (const auto& root : deal.roots) ExpectListedCreators(*root);
  origin = deal.game;
  mirror = std::make_shared<GameData>(*origin);
  board = store->GetGameBoardById(*origin->BoardId());
  turnSeat = origin->GetCurrentPlayer()->PlayerId();
  std::vector<BaseAction::Ptr> turn = {std::make_shared<ActionRollDice>(turnSeat, std::vector<std::int32_t>{3, 3}, nullptr)};
  // The roll has to run before the move can be built, because it fills the reachable squares.
  // Running also creates the consequences that the last loop walks through.
  RunAction(*origin, *store, turn[0], true);
  for (const auto& [square, distance] : Seat(turnSeat).GetReachableSpaces()) {
    if (square == Seat(turnSeat).BoardPosition()) continue;
    turn.push_back(std::make_shared<ActionMove>(turnSeat, square));
    break;
  }
  // Without a square other than the seat's own no move was added, and turn[1] below would not
  // exist.
  ASSERT_EQ(turn.size(), 2u);
  RunAction(*origin, *store, turn[1], true);
  turn.push_back(std::make_shared<ActionEndTurn>(turnSeat));
  RunAction(*origin, *store, turn[2], true);
  for (const auto& action : turn) ExpectListedCreators(*action);
}

TEST_F(Turn, ASeatIsHandedToTheComputerAndBack) {
  Start(EGameMode::Classic, 3);
  auto take = std::make_shared<Vesko::ActionSetPlayerAITakeover>("me", true);
  Both(take);
  EXPECT_TRUE(Seat("me").AITakeover());
  EXPECT_EQ(take->ToString(), "Set me AITakeover to 'True'");
  // The context starts empty, which is enough to build the feedback and count its steps. The front
  // end is attached later, before the steps are started.
  Vesko::Logic::GameContext context;
  auto steps = std::dynamic_pointer_cast<Vesko::Feedback::SequentialFeedback>(take->CreateFeedback(context));
  ASSERT_NE(steps, nullptr);
  EXPECT_EQ(steps->Count(), 2) << "the tutorials are hidden first";
  // The hide step is the front end's.
  HostTesting::RecordingFrontEnd frontEnd;
  HostTesting::WithServices(context, nullptr, &frontEnd);
  take->CreateFeedback(context)->OnStart();
  EXPECT_EQ(frontEnd.hideRequests, 1);
  // Giving the seat back hides nothing.
  auto back = std::dynamic_pointer_cast<Vesko::Feedback::SequentialFeedback>(
      Vesko::ActionSetPlayerAITakeover("me", false).CreateFeedback(context));
  EXPECT_EQ(back->Count(), 1);
  Both(std::make_shared<Vesko::ActionSetPlayerAITakeover>("me", false));
  EXPECT_FALSE(Seat("me").AITakeover());
  ExpectMirrorEqual();
}

}  // namespace
