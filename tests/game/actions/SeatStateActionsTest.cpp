// The seat-state family: one table of its members held against the seat
// controllers' catalogue, the ready handshake, the turn count, and a state
// that a class fixes whatever its JSON says.

#include <gtest/gtest.h>

#include <set>

#include "game/actions/ActionSetPlayerStates.h"
#include "game/feedback/FeedbackDebug.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/feedback/ServiceSteps.h"
#include "game/logic/MatchTestSupport.h"
#include "game/players/SeatControllers.h"

namespace {

using namespace Vesko;
using Action::SeatStateActionTable;
using Players::EPlayerState;
using Action::BaseAction;

TEST(SeatStateActions, TheTableCoversEverySeatStateOnceAndAgreesWithTheControllers) {
  MatchTesting::RegisterTypes();
  Logic::HumanPlayerLogic human;
  Logic::AIPlayerLogic computer;
  human.Init(nullptr, "me");
  computer.Init(nullptr, "me");

  std::set<EPlayerState> covered;
  for (const auto& entry : SeatStateActionTable()) {
    SCOPED_TRACE(entry.TypeName);
    EXPECT_TRUE(Players::IsSeatState(entry.State));
    // insert reports false for a state already in the set, which is how a second class for one
    // state is noticed.
    EXPECT_TRUE(covered.insert(entry.State).second) << "two classes for one state";
    // A controller's object for the state sits in that state's slot; Ready runs nothing.
    for (const Logic::PlayerLogic* logic : {static_cast<Logic::PlayerLogic*>(&human), static_cast<Logic::PlayerLogic*>(&computer)}) {
      const Logic::PlayerState* state = logic->GetStateObject(static_cast<int>(entry.State));
      // Only Ready is required to have no object. For another state a null is accepted, and an
      // object that does exist must report the index of the slot it was found in.
      if (entry.State == EPlayerState::Ready) EXPECT_EQ(state, nullptr);
      if (state) EXPECT_EQ(state->GetStateIndex(), static_cast<int>(entry.State));
    }
    // The class named in the table is the class made, and it sets that state.
    auto action = entry.Make("me");
    std::string name = action->JsonTypeName();
    // The JSON type name may go on after a comma; only the part before it is compared. Without a
    // comma, find gives npos and substr keeps the whole name.
    EXPECT_EQ(name.substr(0, name.find(',')), entry.TypeName);
  }
  // Every value but the idle and lobby states (set by the game and lobby actions) has its class.
  for (int i = 0; i < static_cast<int>(EPlayerState::NumStates); ++i) {
    // The loop above proves that each table entry is a seat state; this one goes the other way and
    // finds a seat state that has no entry.
    const auto state = static_cast<EPlayerState>(i);
    if (!Players::IsSeatState(state)) continue;
    const bool own = state != EPlayerState::Idle && state != EPlayerState::Lobby && state != EPlayerState::LobbyReady;
    // Checks both directions: a state that needs its own class must be covered, and Idle, Lobby
    // and LobbyReady must not be.
    EXPECT_EQ(covered.count(state) == 1, own) << i;
  }
  // The transition waits both controllers already run.
  for (auto state : {EPlayerState::EnterBoardFromLobby, EPlayerState::EnterPostGameAnalysis}) {
    EXPECT_NE(human.GetStateObject(static_cast<int>(state)), nullptr);
    EXPECT_NE(computer.GetStateObject(static_cast<int>(state)), nullptr);
  }
}

// One match serves all the entries, so each action starts from the state that the entry before it
// left behind.
TEST(SeatStateActions, EveryMemberSetsItsStateAndTravelsUnderItsName) {
  MatchTesting::Match match;
  auto& me = *match.Data().GetPlayerById("me");
  for (const auto& entry : SeatStateActionTable()) {
    SCOPED_TRACE(entry.TypeName);
    auto action = entry.Make("me");
    // Clears what the previous entry or the setup left, so the flag read after Do can only come
    // from this action.
    me.CheckAndClearLogicStateChanged();
    action->Do(match.Data(), *match.dataStore, true);
    EXPECT_EQ(me.LogicStateIndex(), static_cast<int>(entry.State));
    EXPECT_TRUE(me.CheckAndClearLogicStateChanged());
    EXPECT_TRUE(action->Consequences().empty());
    BaseAction::Ptr back;
    const std::string text = Data::WriteState(action);
    ASSERT_TRUE(Data::TryReadState(text, back));
    // Comparing the text written again shows that the concrete type and its fields survived being
    // read through a base pointer.
    EXPECT_EQ(Data::WriteState(back), text);
    EXPECT_EQ(back->ToString(), "Set me's state to " + Engine::Json::EnumToString(entry.State));
  }
}

// The number in the JSON is changed under an otherwise valid action. The read must still succeed,
// and the class, not the number, must decide the state.
TEST(SeatStateActions, AReceivedCopyCannotNameAnotherState) {
  MatchTesting::RegisterTypes();
  auto move = std::make_shared<Action::ActionSetPlayerState_Move>("me");
  std::string text = Data::WriteState(BaseAction::Ptr(move));
  const std::string field = "\"m_PlayerState\":5";
  // An ASSERT, because replace would throw on npos if the field were missing or Move were written
  // with another number.
  ASSERT_NE(text.find(field), std::string::npos) << text;
  text.replace(text.find(field), field.size(), "\"m_PlayerState\":12");
  BaseAction::Ptr back;
  ASSERT_TRUE(Data::TryReadState(text, back));
  // The cast to a reference throws if the action read back is of another family, so a wrong type
  // fails the test as well.
  EXPECT_EQ(dynamic_cast<Action::ActionSetPlayerState&>(*back).PlayerState(), EPlayerState::Move);
}

TEST(SeatStateActions, ReadyStoresANextStateUnlessItIsIdle) {
  MatchTesting::Match match;
  auto& me = *match.Data().GetPlayerById("me");
  // The action puts the seat in Ready and keeps its second argument apart as the state to go to
  // next.
  Action::ActionSetPlayerState_Ready("me", EPlayerState::PickTurnEndOption).Do(match.Data(), *match.dataStore, true);
  EXPECT_EQ(me.LogicStateIndex(), static_cast<int>(EPlayerState::Ready));
  EXPECT_EQ(me.NextState(), EPlayerState::PickTurnEndOption);
  // Another seat's confirmation for the same seat keeps what the turn stored.
  Action::ActionSetPlayerState_Ready("me", EPlayerState::Idle).Do(match.Data(), *match.dataStore, false);
  // Idle as the next state means that there is nothing to store, so the earlier PickTurnEndOption
  // stays.
  EXPECT_EQ(me.NextState(), EPlayerState::PickTurnEndOption);
  // Only Idle is treated this way: Ready itself is stored as a next state and replaces the earlier
  // one.
  Action::ActionSetPlayerState_Ready("me", EPlayerState::Ready).Do(match.Data(), *match.dataStore, false);
  EXPECT_EQ(me.NextState(), EPlayerState::Ready);
}

TEST(SeatStateActions, TheRollStateCountsTheTurnOnEveryDevice) {
  MatchTesting::Match match;
  auto& me = *match.Data().GetPlayerById("me");
  Action::ActionSetPlayerState_RollDice("me").Do(match.Data(), *match.dataStore, true);
  Action::ActionSetPlayerState_RollDice("me").Do(match.Data(), *match.dataStore, false);
  // The count goes from 0 to 1 to 2 although the last argument of Do differs between the two runs.
  // If only one of the values counted, the result would be 1 and devices would disagree about the
  // turn.
  EXPECT_EQ(me.Turn(), 2);
}

// What the service steps asked for, in order.
class RecordingServices : public Feedback::IPresentationServices {
public:
  // Each id gets its own entry, so the record shows the order of the sounds but not whether they
  // came in one call or several.
  void StopAudio(const std::vector<std::string>& ids) override {
    for (const auto& id : ids) calls.push_back("stop " + id);
  }
  void GainAchievement(const std::string& id) override { calls.push_back("gain " + id); }
  void IncrementAchievementStatProgress(const std::string& id, int by) override {
    calls.push_back("stat " + id + " " + std::to_string(by));
  }
  // Any mode other than Hard is recorded as soft.
  void Rumble(Feedback::ERumbleMode mode) override { calls.push_back(mode == Feedback::ERumbleMode::Hard ? "hard" : "soft"); }
  void OpenLobby(Logic::GameContext&) override { calls.push_back("lobby"); }
  std::vector<std::string> calls;
};

TEST(SeatStateActions, EnteringTheBoardStopsTheFrontEndMusicThroughTheServices) {
  MatchTesting::Match match;
  auto services = std::make_shared<RecordingServices>();
  // The services are installed globally, so they have to be taken out again before the test ends.
  // The checks in between are EXPECTs, which do not return early and so cannot skip that.
  Feedback::IPresentationServices::Install(services);
  auto step = Action::ActionSetPlayerState_EnterBoardFromLobby("me").CreateFeedback(match.context);
  step->OnStart();
  // The step is done as soon as it has started, so it never holds up the steps that follow it.
  EXPECT_TRUE(step->IsFinished());
  EXPECT_EQ(services->calls, (std::vector<std::string>{"stop Music_FrontEnd_Loop", "stop Music_FrontEnd_Intro"}));
  Feedback::IPresentationServices::Install(nullptr);
  // Without services the step only logs.
  Testing::LogCapture log;
  // The step is created again after the services are gone, and the log capture already exists when
  // it starts; a capture made later would miss the line.
  Action::ActionSetPlayerState_EnterBoardFromLobby("me").CreateFeedback(match.context)->OnStart();
  EXPECT_TRUE(log.Contains("No audio to stop: Music_FrontEnd_Loop, Music_FrontEnd_Intro"));
}

TEST(SeatStateActions, PresentationTakesTheShapeOfItsMember) {
  MatchTesting::Match match;
  // Debug step, then the dispatcher.
  auto move = std::make_shared<Action::ActionSetPlayerState_Move>("me");
  // The pointer cast gives null for any other kind of step, so the cast itself is the check of the
  // shape, and the ASSERT guards the use of the result.
  auto seq = std::dynamic_pointer_cast<Feedback::SequentialFeedback>(move->CreateFeedback(match.context));
  ASSERT_NE(seq, nullptr);
  EXPECT_EQ(seq->Count(), 2);
  // Entering the board only stops the front end's music.
  auto enter = std::make_shared<Action::ActionSetPlayerState_EnterBoardFromLobby>("me");
  auto stop = std::dynamic_pointer_cast<Feedback::FeedbackStopAudio>(enter->CreateFeedback(match.context));
  ASSERT_NE(stop, nullptr);
  // The order of the ids matters here as it does for the services: the loop is named before the
  // intro.
  EXPECT_EQ(stop->SoundIds(), (std::vector<std::string>{"Music_FrontEnd_Loop", "Music_FrontEnd_Intro"}));
  // Sending notes has no dispatcher: the debug step alone.
  auto send = std::make_shared<Action::PostGameAnalysis::ActionSetPlayerState_SendViriSheetNotes>("me");
  // A lone step comes back as it is, not wrapped in a sequence of one, so this cast would give
  // null if it were wrapped.
  EXPECT_NE(std::dynamic_pointer_cast<Feedback::FeedbackDebug>(send->CreateFeedback(match.context)), nullptr);
}

}  // namespace
