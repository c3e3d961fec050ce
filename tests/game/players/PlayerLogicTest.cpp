// Seat controllers: how the replicated index selects, enters, updates and
// exits the state objects, and the order of the three sweeps.

#include <gtest/gtest.h>

#include "game/logic/MatchTestSupport.h"
#include "game/players/TransitionStates.h"

namespace {

using namespace Vesko;
using Logic::EPlayerLogicType;
using MatchTesting::Match;
using Vesko::Action::BaseAction;
using Strings = std::vector<std::string>;

// The logs below show these indices as numbers: RollDice is 4 and Move is 5.
constexpr int kRoll = static_cast<int>(Players::EPlayerState::RollDice);
constexpr int kMove = static_cast<int>(Players::EPlayerState::Move);

// Two scripted states that never finish by themselves.
void WaitingStates(Match& match) {
  // A null action gives the state nothing to complete, so it stays current until the index is
  // changed from outside.
  auto wait = [](const std::string&) { return BaseAction::Ptr(); };
  match.scripts.states = {{kRoll, wait}, {kMove, wait}};
}

// Changes only the index in the player's data; the controller reacts at the next
// UpdatePlayerStates.
void SetState(Match& match, const std::string& id, int index) {
  match.Data().GetPlayerById(id)->ACTION_SetLogicState(index);
}

// Two seats are needed to see the order. If each seat were handled completely in turn, "me:enter
// 5" would come before "player_1:exit 4".
TEST(PlayerLogic, AllExitsOfAPassComeBeforeAnyEntryAndEveryEntryBeforeAnyUpdate) {
  Match match;
  WaitingStates(match);
  match.Start();
  SetState(match, "me", kRoll);
  SetState(match, "player_1", kRoll);
  match.logic.UpdatePlayerStates(match.context);
  // Drops the entries of the first pass, so the expected log covers the second change alone.
  match.scripts.log.clear();

  SetState(match, "me", kMove);
  SetState(match, "player_1", kMove);
  match.logic.UpdatePlayerStates(match.context);
  EXPECT_EQ(match.scripts.log, (Strings{"me:exit 4", "player_1:exit 4", "me:enter 5", "player_1:enter 5",
                                        "me:update 5", "player_1:update 5"}));
}

// Every case starts with the seat already in state 4 and applies one new index. Setting 4 again
// still logs an exit and an entry, so a change is recognised by the assignment and not by
// comparing values. Index 40 lies beyond the 26 slots and ends like Idle: the old state is left
// and none replaces it.
TEST(PlayerLogic, IndexChanges) {
  struct Case {
    const char* name;
    int next;
    Strings log;
    bool hasState;
  };
  const std::vector<Case> cases = {
      {"Idle exits and enters nothing", 0, {"me:exit 4"}, false},
      {"Ready has no state object", static_cast<int>(Players::EPlayerState::Ready), {"me:exit 4"}, false},
      {"the same index is left and entered again", kRoll, {"me:exit 4", "me:enter 4", "me:update 4"}, true},
      {"another index", kMove, {"me:exit 4", "me:enter 5", "me:update 5"}, true},
      {"an index past the slots leaves no state", 40, {"me:exit 4"}, false},
  };
  for (const Case& c : cases) {
    Match match;
    WaitingStates(match);
    match.Start();
    SetState(match, "me", kRoll);
    match.logic.UpdatePlayerStates(match.context);
    match.scripts.log.clear();
    SetState(match, "me", c.next);
    match.logic.UpdatePlayerStates(match.context);
    EXPECT_EQ(match.scripts.log, c.log) << c.name;
    Logic::PlayerLogic* me = match.logic.GetPlayerLogic(std::string("me"));
    EXPECT_EQ(me->GetState() != nullptr, c.hasState) << c.name;
    // With no state object there is nothing to wait for, so the update reports done at once.
    if (!c.hasState) EXPECT_TRUE(me->UpdateCurrentState(match.context)) << c.name;
  }
}

// The first pass uses up the flag that setting the index raised. The index is still 4 afterwards,
// yet the next pass only updates the state.
TEST(PlayerLogic, WithoutTheChangedFlagNothingIsLeftOrEntered) {
  Match match;
  WaitingStates(match);
  match.Start();
  SetState(match, "me", kRoll);
  match.logic.UpdatePlayerStates(match.context);
  match.scripts.log.clear();
  Logic::PlayerLogic* me = match.logic.GetPlayerLogic(std::string("me"));
  EXPECT_FALSE(me->CheckStateChange(match.context));
  match.logic.UpdatePlayerStates(match.context);
  EXPECT_EQ(match.scripts.log, (Strings{"me:update 4"}));
}

// In the first pass the seat enters 4, its action sets the index to 5, and state 4 is left. The
// exit and entry sweeps are already past by then, so the seat holds no state object until the
// second pass enters 5.
TEST(PlayerLogic, ADoneStateIsLeftInTheSameSweepAndAnActionItRegistersIsSeenNextPass) {
  Match match;
  match.scripts.states = {{kRoll, [](const std::string& id) {
                             return std::make_shared<MatchTesting::StepAction>(id, 1, kMove);
                           }},
                          {kMove, [](const std::string&) { return BaseAction::Ptr(); }}};
  match.Start();
  SetState(match, "me", kRoll);
  match.logic.UpdatePlayerStates(match.context);
  EXPECT_EQ(match.scripts.log, (Strings{"me:enter 4", "me:update 4", "me:exit 4"}));
  EXPECT_EQ(match.Data().GetPlayerById("me")->LogicStateIndex(), kMove);
  EXPECT_EQ(match.logic.GetPlayerLogic(std::string("me"))->GetState(), nullptr);
  match.scripts.log.clear();
  match.logic.UpdatePlayerStates(match.context);
  EXPECT_EQ(match.scripts.log, (Strings{"me:enter 5", "me:update 5"}));
}

TEST(PlayerLogic, ControllerKinds) {
  Logic::RemotePlayerLogic remote;
  EXPECT_EQ(remote.LogicType(), EPlayerLogicType::Remote);
  EXPECT_EQ(remote.FeedbackType(), EPlayerLogicType::Remote) << "None means the logic type";
  Logic::AIPlayerLogic ai(EPlayerLogicType::Human);
  EXPECT_EQ(ai.FeedbackType(), EPlayerLogicType::Human);
  // The state slots are looked up only after Init; the checks that follow cover their count and
  // the two transition states at 3 and 22.
  ai.Init(nullptr, "x");
  EXPECT_EQ(ai.GetNumStates(), 26);
  EXPECT_NE(dynamic_cast<Logic::EnterBoardFromLobbyState*>(ai.GetStateObject(3)), nullptr);
  EXPECT_NE(dynamic_cast<Logic::EnterPostGameAnalysisFromBoardState*>(ai.GetStateObject(22)), nullptr);

  // A remote seat runs nothing, whatever its index.
  Match match;
  match.Start();
  Logic::GameContext& context = match.context;
  // Replaces the controller of seat 0, so a PlayerLogic pointer fetched earlier must not be
  // reused; it is looked up again after each replacement.
  match.logic.SetPlayerLogic(context, 0, "me", EPlayerLogicType::Remote, EPlayerLogicType::Remote);
  SetState(match, "me", static_cast<int>(Players::EPlayerState::EnterBoardFromLobby));
  match.logic.UpdatePlayerStates(context);
  Logic::PlayerLogic* me = match.logic.GetPlayerLogic(std::string("me"));
  EXPECT_EQ(me->GetState(), nullptr);
  EXPECT_TRUE(me->UpdateCurrentState(context));
  // The transition states wait until the next phase moves the seat on.
  match.logic.SetPlayerLogic(context, 0, "me", EPlayerLogicType::Human, EPlayerLogicType::Human);
  // The index was not set again after the swap: the new Human controller picks up the 3 still held
  // in the player's data and enters that state on its first pass.
  match.logic.UpdatePlayerStates(context);
  me = match.logic.GetPlayerLogic(std::string("me"));
  ASSERT_NE(me->GetState(), nullptr);
  EXPECT_EQ(me->GetState()->GetStateIndex(), 3);
  // False means still waiting, in contrast to the remote controller, which returned true for the
  // same index.
  EXPECT_FALSE(me->UpdateCurrentState(context));
}

}  // namespace
