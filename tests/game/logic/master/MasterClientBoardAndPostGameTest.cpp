/*
 * Runs one Update of the board or post-game master logic on a hand-built match and checks which
 * actions it asks for. Board sets the seat states directly instead of playing up to them, and
 * RecordingLogic then takes the place of the match's game logic in the context. Registered actions
 * are only noted and never run, so the seats stay as the test placed them and the result shows a
 * single decision of the master.
 */
#include <gtest/gtest.h>

#include "game/actions/ActionEnterPostGameAnalysisPhase.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/logic/MasterClientBoardPhaseLogic.h"
#include "game/logic/MasterClientPostGameAnalysis.h"
#include "game/logic/master/LobbyMatchSupport.h"

namespace {

using LobbyTesting::LobbyMatch;
using Vesko::Players::EPlayerState;

// A match of three seats, with every seat in the given state and a turn seat
// that is to enter `next`.
struct Board {
  // The play order must be set along with the current index: index 0 of {0, 1, 2} makes seat 0,
  // "me", the turn seat, which is why next goes to Players()[0] alone.
  explicit Board(EPlayerState all, EPlayerState next = EPlayerState::Idle) {
    match.Data().ACTION_SetPlayers({StateTesting::Human("me"), StateTesting::Computer(1), StateTesting::Computer(2)});
    match.Data().ACTION_SetPlayOrder({0, 1, 2});
    match.Data().ACTION_SetCurrentPlayOrderIndex(0);
    for (const auto& seat : match.Data().Players()) seat->ACTION_SetLogicState(static_cast<int>(all));
    match.Data().Players()[0]->ACTION_SetNextState(next);
  }
  LobbyMatch match;
};

using LobbyTesting::RecordingLogic;

TEST(MasterClientBoard, MovesTheTurnOnOnlyWhenEverySeatWaitsInReady) {
  struct Case {
    EPlayerState all;
    EPlayerState next;
    // Type names in order of registration. RecordingLogic appends " (not sent)" to unreplicated
    // actions, so a plain name also requires that the action is replicated.
    std::vector<std::string> expected;
  };
  // With all seats in Ready the turn seat's next state picks the action: Ready ends the turn,
  // PickTurnEndOption sets that state. In the last row next is Ready too, yet RollDice seats yield
  // nothing.
  const std::vector<Case> cases = {
      {EPlayerState::Ready, EPlayerState::Ready, {"Vesko.Action.ActionEndTurn, Vesko"}},
      {EPlayerState::Ready, EPlayerState::PickTurnEndOption,
       {"Vesko.Action.ActionSetPlayerState_PickTurnEndOption, Vesko"}},
      {EPlayerState::Ready, EPlayerState::PickFollowUpQuestion,
       {"Vesko.Action.ActionSetPlayerState_PickFollowUpQuestion, Vesko"}},
      {EPlayerState::RollDice, EPlayerState::Ready, {}},
  };
  for (const Case& c : cases) {
    Board board(c.all, c.next);
    RecordingLogic logic;
    board.match.context.SetGameLogic(&logic);
    Vesko::Logic::MasterClientBoardPhaseLogic master;
    master.Update(board.match.context);
    // A seat still busy elsewhere holds everyone; and no start, as no seat is entering the board.
    EXPECT_EQ(logic.registered, c.expected) << static_cast<int>(c.next);
  }
}

TEST(MasterClientBoard, StartsTheGameWhenEverySeatEnteredTheBoardAndNothingRanYet) {
  Board board(EPlayerState::EnterBoardFromLobby);
  RecordingLogic logic;
  board.match.context.SetGameLogic(&logic);
  Vesko::Logic::MasterClientBoardPhaseLogic master;
  master.Update(board.match.context);
  EXPECT_EQ(logic.registered, std::vector<std::string>{"Vesko.Action.ActionStartGame, Vesko"});
  // Once the history holds the start, no second one.
  board.match.Data().GameHistory().RegisterAction(std::make_shared<Vesko::Action::ActionSetPlayerState_Ready>("me"));
  // Emptied so that the second Update is judged alone. The seats are still in EnterBoardFromLobby,
  // so the history entry is the only thing that differs from the first call.
  logic.registered.clear();
  master.Update(board.match.context);
  EXPECT_TRUE(logic.registered.empty());
}

TEST(MasterClientPostGame, SendNotesFlagIsFalseOnlyForASinglePlayerGameWithoutWinner) {
  struct Case {
    Vesko::Data::EGameType type;
    std::optional<std::string> winner;
    bool sendNotes;
  };
  // The blank winner "  " counts as no winner, and an online game without one still sends.
  const std::vector<Case> cases = {
      {Vesko::Data::EGameType::SinglePlayer, std::nullopt, false},
      {Vesko::Data::EGameType::SinglePlayer, std::string("  "), false},
      {Vesko::Data::EGameType::SinglePlayer, std::string("me"), true},
      {Vesko::Data::EGameType::Online, std::nullopt, true},
  };
  for (const Case& c : cases) {
    Board board(EPlayerState::EnterPostGameAnalysis);
    // As after the end-game action: the phase has moved on and, online, this device sits in the room.
    board.match.Data().ACTION_SetCurrentPhase(Vesko::Data::EPhase::PostGameAnalysis);
    if (c.type == Vesko::Data::EGameType::Online) board.match.JoinRoom();
    board.match.Data().ACTION_SetGameType(c.type);
    board.match.Data().ACTION_SetWinnerPlayerId(c.winner);
    RecordingLogic logic;
    board.match.context.SetGameLogic(&logic);
    logic.ReaffirmAllPlayerLogicTypes(board.match.context);
    Vesko::Logic::MasterClientPostGameAnalysis master;
    master.Update(board.match.context);
    const auto& history = logic.actions;
    // Fatal, since the next lines index the first action and dereference the cast.
    ASSERT_EQ(history.size(), 1u);
    const auto* enter =
        dynamic_cast<const Vesko::Action::PostGameAnalysis::ActionEnterPostGameAnalysisPhase*>(history[0].get());
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->SendViriSheetData(), c.sendNotes) << c.winner.value_or("none");
    EXPECT_EQ(enter->PlayerId(), "me");
  }
}

}  // namespace
