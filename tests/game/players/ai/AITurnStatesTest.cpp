// The computer turn states against a real match: each acts in its first
// update when thinking times are 0, and what it registers is accepted by
// the mirror device.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "AIStateTestSupport.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionSuggestionReply.h"
#include "game/actions/DiceRollReplayData.h"
#include "game/ai/AIViriSheet.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/InputEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IDiceController.h"
#include "game/host/EAppType.h"
#include "game/host/IGameView.h"
#include "game/players/StateSets.h"
#include "game/players/ai/AConfirmReadyState.h"
#include "game/players/ai/AMoveState.h"
#include "game/players/ai/APickAccusationState.h"
#include "game/players/ai/APickFollowUpQuestionState.h"
#include "game/players/ai/APickSuggestionReplyState.h"
#include "game/players/ai/APickSuggestionState.h"
#include "game/players/ai/APickTurnEndOptionState.h"
#include "game/players/ai/ARollDiceState.h"
#include "game/state/CoinLedgerSupport.h"
#include "game/state/GameCardDeck.h"

namespace {

using namespace AIStateTesting;
using Vesko::Data::EGameMode;
using Vesko::Logic::PlayerState;
using Vesko::Players::EPlayerState;

// One row per state class. The row holds a factory instead of a state, because the id of the seat
// it will play is known only after the match has reached that state.
struct TurnCase {
  const char* name;
  EGameMode mode;
  EPlayerState state;
  std::function<std::unique_ptr<PlayerState>(const std::string&)> make;
  // The action classes the state may register.
  std::vector<std::string> allowed;
};

// Fixes the state class at compile time and leaves the seat id open, so rows for different classes
// share one function type and fit in one table.
template <class State>
std::function<std::unique_ptr<PlayerState>(const std::string&)> Make() {
  return [](const std::string& id) { return std::make_unique<State>(id); };
}

class ComputerTurnState : public ::testing::TestWithParam<TurnCase> {};

// The position comes from real actions: the driver plays until a computer seat stands in the row's
// state, and only then is the state under test built for that seat. An empty id means the step
// budget ran out, the match ended or an action was refused, and without a seat there is nothing to
// test.
TEST_P(ComputerTurnState, ActsInItsFirstUpdateWithALegalAction) {
  const TurnCase& c = GetParam();
  Rig rig(4, c.mode);
  const std::string id = rig.PlayUntil(c.state);
  ASSERT_FALSE(id.empty()) << "no computer seat reached the state";
  auto state = c.make(id);
  // PlayUntil matched the seat by the enum value in the row, so the class made by the row must
  // report the same index. A mismatch means the row pairs a class with the wrong state.
  ASSERT_EQ(state->GetStateIndex(), static_cast<int>(c.state));
  EXPECT_TRUE(rig.EnterAndUpdate(*state));
  auto action = rig.TakeAndRun();
  ASSERT_NE(action, nullptr);
  // Checked by type name, since some states have two legal outcomes that depend on how the match
  // went. TakeAndRun has already had both devices accept the action by this point.
  EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), std::string(action->JsonTypeName())), c.allowed.end())
      << action->JsonTypeName();
  state->Exit(rig.context);
}

// Used by three rows: one of two legal outcomes for KeyQuestion and TurnEnd, and the sole one for
// ConfirmReady.
const std::string kReady = Vesko::Action::ActionSetPlayerState_Ready::kJsonTypeName;

// The name of a row becomes the suffix of its test, so names must differ from each other and use
// just letters, digits or underscores. Move is listed for both modes because the two modes choose
// the target differently.
INSTANTIATE_TEST_SUITE_P(
    Table, ComputerTurnState,
    ::testing::Values(
        TurnCase{"Roll", EGameMode::Classic, EPlayerState::RollDice, Make<Vesko::Logic::ARollDiceState>(),
                 {Vesko::Action::ActionRollDice::kJsonTypeName}},
        TurnCase{"Move", EGameMode::Classic, EPlayerState::Move, Make<Vesko::Logic::AMoveState>(),
                 {Vesko::Action::ActionMove::kJsonTypeName}},
        TurnCase{"VariantMove", EGameMode::Variant, EPlayerState::Move, Make<Vesko::Logic::AMoveState>(),
                 {Vesko::Action::ActionMove::kJsonTypeName}},
        TurnCase{"Suggest", EGameMode::Classic, EPlayerState::PickSuggestion,
                 Make<Vesko::Logic::APickSuggestionState>(), {Vesko::Action::ActionSuggest::kJsonTypeName}},
        TurnCase{"Reply", EGameMode::Classic, EPlayerState::PickSuggestionReply,
                 Make<Vesko::Logic::APickSuggestionReplyState>(),
                 {Vesko::Action::ActionSuggestionReply::kJsonTypeName}},
        TurnCase{"KeyQuestion", EGameMode::Variant, EPlayerState::PickFollowUpQuestion,
                 Make<Vesko::Logic::APickFollowUpQuestionState>(),
                 {Vesko::Action::ActionFollowUpQuestion::kJsonTypeName, kReady}},
        TurnCase{"TurnEnd", EGameMode::Classic, EPlayerState::PickTurnEndOption,
                 Make<Vesko::Logic::APickTurnEndOptionState>(),
                 {Vesko::Action::ActionSetPlayerState_PickAccusation::kJsonTypeName, kReady}},
        TurnCase{"ConfirmReady", EGameMode::Classic, EPlayerState::ConfirmReady,
                 Make<Vesko::Logic::AConfirmReadyState>(), {kReady}}),
    [](const auto& info) { return std::string(info.param.name); });

// Takes six rolls in one match, with the driver playing on between them, so the range check covers
// several draws and not one lucky value.
TEST(ComputerTurnStates, SimulatedRollIsTwoDieValuesWithoutReplayRecord) {
  Rig rig(3, EGameMode::Classic);
  for (int turn = 0; turn < 6; ++turn) {
    const std::string id = rig.PlayUntil(EPlayerState::RollDice);
    ASSERT_FALSE(id.empty());
    Vesko::Logic::ARollDiceState state(id);
    ASSERT_TRUE(rig.EnterAndUpdate(state));
    auto roll = std::dynamic_pointer_cast<Vesko::Action::ActionRollDice>(rig.TakeAndRun());
    ASSERT_NE(roll, nullptr);
    ASSERT_EQ(roll->NumbersRolled().size(), 2u);
    for (int value : roll->NumbersRolled()) {
      EXPECT_GE(value, 1);
      EXPECT_LE(value, 6);
    }
    // The rig has no game view here, so there are no scene dice and no throw whose record could
    // travel with the action.
    EXPECT_EQ(roll->DiceRollReplayData(), nullptr);
    state.Exit(rig.context);
  }
}

TEST(ComputerTurnStates, ReplyShowsOneOfItsMatchingCardsAndRemembersShowingIt) {
  Rig rig(4, EGameMode::Classic);
  const std::string id = rig.PlayUntil(EPlayerState::PickSuggestionReply);
  ASSERT_FALSE(id.empty());
  Vesko::Logic::APickSuggestionReplyState state(id);
  ASSERT_TRUE(rig.EnterAndUpdate(state));
  // Looks at the reply without removing it. The hand and the suggestion are compared before the
  // action runs, and TakeAndRun further down still finds the single action it insists on.
  auto reply = std::dynamic_pointer_cast<Vesko::Action::ActionSuggestionReply>(rig.logic.registered.at(0));
  ASSERT_NE(reply, nullptr);
  const auto seat = rig.Game().GetPlayerById(id);
  EXPECT_EQ(reply->Response().GetNumCards(), 1);
  // Taking the matching cards away from the response must leave nothing, so the shown card is both
  // in the hand and in the suggestion. With a hand of A and B and a suggestion of B, C and D, the
  // intersection is B, and showing A would leave A over.
  EXPECT_TRUE(reply->Response().Subtract(seat->CardHand().Intersection(reply->Suggestion())).Empty());
  EXPECT_FALSE(reply->SuggestingPlayer().empty());
  EXPECT_NE(reply->SuggestingPlayer(), id);
  rig.TakeAndRun();
  // Remembered by the reply itself, so the mirror (or a reload) knows it too.
  for (const auto* game : {&rig.harness.Origin(), &rig.harness.Mirror()}) {
    const auto& sheet = *game->GetPlayerById(id)->AIViriSheet();
    // The response is a one-card set whose value is turned into a card id, which relies on the
    // count of 1 checked above. The entry is looked up under the seat that asked, so a reply noted
    // for the wrong player fails.
    EXPECT_TRUE(sheet.ResponsesInfo().GetGivenResponses(reply->SuggestingPlayer()).Contains(Vesko::Data::GameCardId(reply->Response().Value())));
  }
}

TEST(ComputerTurnStates, AccusationNeedsACompleteHypothesis) {
  Rig rig(3, EGameMode::Classic);
  // Playing to the first roll just gets the match under way. The seat tested below is fixed as
  // player_1, whichever seat this call found.
  ASSERT_FALSE(rig.PlayUntil(EPlayerState::RollDice).empty());
  const std::string id = "player_1";
  // A reference into the origin's match, so the hypotheses set below reach the state directly. The
  // mirror does not get them, and the resulting actions are read and dropped, not run, which lets
  // one match serve all three cases.
  auto& sheet = *rig.Game().GetPlayerById(id)->AIViriSheet();
  const Vesko::Data::GameCardSet solution = rig.Game().Solution();
  const auto* rooms = rig.Game().CardDeck()->GetCategory(Vesko::DataStore::ECardCategory::Room);
  struct Case {
    Vesko::Data::GameCardSet hypothesis;
    std::string expected;
  };
  // A full solution leads to an accusation. Without its room card, or with no cards at all, the
  // seat goes back to the turn end choice, so two known categories out of three are not enough.
  const std::vector<Case> cases = {
      {solution, Vesko::Action::ActionAccuse::kJsonTypeName},
      {solution.Subtract(rooms->CardSet), Vesko::Action::ActionSetPlayerState_PickTurnEndOption::kJsonTypeName},
      {{}, Vesko::Action::ActionSetPlayerState_PickTurnEndOption::kJsonTypeName},
  };
  for (const Case& c : cases) {
    sheet.SetAccusationHypothesis(c.hypothesis);
    Vesko::Logic::APickAccusationState state(id);
    ASSERT_TRUE(rig.EnterAndUpdate(state));
    ASSERT_EQ(rig.logic.registered.size(), 1u);
    EXPECT_EQ(rig.logic.registered[0]->JsonTypeName(), c.expected) << c.hypothesis.ToString();
    // In the two rows that return to the turn end the cast gives null and this check is skipped.
    // In the first row the accused cards must be exactly the hypothesis that was set.
    if (auto accuse = std::dynamic_pointer_cast<Vesko::Action::ActionAccuse>(rig.logic.registered[0]))
      EXPECT_TRUE(accuse->Accusation().Equals(solution));
    // Cleared for the next case, which expects to find one registered action.
    rig.logic.registered.clear();
  }
}

TEST(ComputerTurnStates, TurnEndStoresTheSolutionItWouldAccuseWith) {
  Rig rig(3, EGameMode::Classic);
  const std::string id = rig.PlayUntil(EPlayerState::PickTurnEndOption);
  ASSERT_FALSE(id.empty());
  Vesko::Logic::APickTurnEndOptionState state(id);
  ASSERT_TRUE(rig.EnterAndUpdate(state));
  const auto& sheet = *rig.Game().GetPlayerById(id)->AIViriSheet();
  // The accusation state takes its cards from this sheet, so the deduced solution has to be stored
  // here before the seat moves on. If it were kept in the turn end state alone, a following
  // accusation would work from an old or empty hypothesis.
  EXPECT_TRUE(sheet.AccusationHypothesis().Equals(state.DeducedSolution()));
  // Which way the seat decides depends on the match, so the test does not fix it. It ties the key
  // to the decision: both have to come from the same choice.
  EXPECT_EQ(state.ThinkingKey(), state.DoAccusation() ? "decision_accusation" : "decision_followup");
  rig.TakeAndRun();
}

TEST(ComputerTurnStates, TurnEndDecisionDrawsItsGeneratorSeedFromTheEngine) {
  Rig rig(3, EGameMode::Classic);
  const std::string id = rig.PlayUntil(EPlayerState::PickTurnEndOption);
  ASSERT_FALSE(id.empty());
  Vesko::Logic::APickTurnEndOptionState state(id);
  // Just Enter runs inside the measurement, so the seed has to be drawn there and not in Update.
  // The helper compares the generator's next number after one draw with its next number after the
  // decision: with no draw it would get the first number of the sequence instead of the second,
  // with two draws the third.
  EXPECT_TRUE(DrawsOneEngineSeed([&] { state.Enter(rig.context); }));
  EXPECT_TRUE(state.Update(rig.context));
  rig.TakeAndRun();
}

// [SECTION] Dice thrown on the board scene

class FakeDice : public Vesko::View::IDiceController {
public:
  // Matches the two values a roll needs. A report with any other number of faces is refused in the
  // last test of this group.
  int DieCount() const override { return 2; }
  // Face i of die d shows d + i + 1 pips (capped at 6).
  int GetValueForFaceIndex(int dieIndex, int faceIndex) const override {
    // The die index is part of the sum, so mixing up the dice changes the result: face 2 shows 3
    // pips on die 0 and 4 on die 1. Face 5 of die 1 would be 7 and is capped to 6, while face -1
    // of die 0 gives 0, which is no die value.
    return std::min(6, dieIndex + faceIndex + 1);
  }
  // Returns the same record on each call, so a test can compare pointers to see whether the action
  // carries this very record.
  std::shared_ptr<Vesko::View::DiceRollReplayData> FetchSimulationRollReplayData() override { return replay; }
  void SetInputEnabled(bool enabled) override { inputEnabled = enabled; }
  // Counts the throw before reporting, so code running inside the callback already sees the new
  // count. A computer seat must not ask for particular faces, hence the check that none are
  // wanted.
  void Roll(const std::optional<std::vector<int>>& wantedFaces) override {
    ++rolls;
    EXPECT_FALSE(wantedFaces.has_value());
    // The scene's dice simulate the throw inside the call and report it at once.
    if (reportDuringRoll) reportDuringRoll();
  }
  // Left empty, a throw reports nothing and the test dispatches the result itself later. Calling
  // an empty std::function throws, so Roll tests it first.
  std::function<void()> reportDuringRoll;
  std::shared_ptr<Vesko::View::DiceRollReplayData> replay = std::make_shared<Vesko::View::DiceRollReplayData>();
  // Starts as true, so finding it false after Enter proves that the state switched the input off.
  bool inputEnabled = true;
  int rolls = 0;
};

class FakeView : public Vesko::View::IGameView {
public:
  Vesko::Host::EAppType GetAppType() const override { return Vesko::Host::EAppType::MainBinary; }
  std::shared_ptr<Vesko::Feedback::IFeedback> OnLobbyCloseFeedback(Vesko::Logic::GameContext&) override {
    return nullptr;
  }
  // Points into the view itself, so the test and the state work on the same dice, and the pointer
  // is good for as long as the view lives.
  Vesko::View::IDiceController* GetDiceController() override { return &dice; }
  FakeDice dice;
};

// Updates until the seat throws; false when it never does.
bool UpdateUntilThrown(Rig& rig, Vesko::Logic::ARollDiceState& state, FakeDice& dice, int throwsBefore) {
  // The bound of 1000 updates turns a seat that never throws into a failed test instead of an
  // endless loop. The caller passes the number of throws so far, 0 for the first and 1 for a
  // repeat.
  for (int i = 0; i < 1000 && dice.rolls == throwsBefore; ++i) {
    // True means the state reports itself done. Doing so before the expected throw counts as a
    // failure.
    if (state.Update(rig.context)) return false;
    // The rig's clock moves on just when it is told to, so it is updated between passes to let the
    // seat get through its waiting time.
    rig.clock.Update();
  }
  // Demands exactly one more throw: false when the loop ran out, and also when a single update
  // threw twice.
  return dice.rolls == throwsBefore + 1;
}

// Follows one roll through its whole life: enter and subscribe, wait, throw, get an invalid
// report, throw again, take the valid report, register it and unsubscribe. The order of the steps
// matters, as each check relies on the state left by the one before.
TEST(ComputerRoll, ThrowsTheSceneDiceOnceAndRegistersTheirValuesWithTheThrowRecord) {
  Rig rig(3, EGameMode::Classic, Vesko::Data::EGameType::PlayWithFriends);
  FakeView view;
  Vesko::Feedback::FeedbackController feedback;
  rig.context.SetGameView(&view);
  rig.context.SetFeedbackController(&feedback);
  const std::string id = rig.PlayUntil(EPlayerState::RollDice);
  ASSERT_FALSE(id.empty());
  // These are the dispatchers of the registry the context was given, so the test can send reports
  // as the dice would and can count who is listening.
  auto& valid = rig.registry.InputDispachers.ValidDiceRollDispatcher;
  auto& invalid = rig.registry.InputDispachers.InvalidDiceRollDispatcher;

  Vesko::Logic::ARollDiceState state(id);
  state.Enter(rig.context);
  EXPECT_FALSE(view.dice.inputEnabled) << "this device's player may not throw a computer's dice";
  EXPECT_EQ(valid.SubscriberCount(), 1);
  ASSERT_TRUE(UpdateUntilThrown(rig, state, view.dice, 0));
  EXPECT_FALSE(state.Update(rig.context)) << "waits for the result";
  // The update just above came while the result was still open. It must not start a second throw.
  EXPECT_EQ(view.dice.rolls, 1);

  // An invalid throw is shown and thrown again after a new wait.
  invalid.Dispatch();
  // The invalid report gives one piece of feedback, which is why this test sets a feedback
  // controller on the context.
  EXPECT_EQ(feedback.Count(), 1);
  ASSERT_TRUE(UpdateUntilThrown(rig, state, view.dice, 1));

  valid.Dispatch(std::vector<int>{2, 4});
  valid.Dispatch(std::vector<int>{0, 0});  // a second report of the same throw changes nothing
  EXPECT_TRUE(state.Update(rig.context));
  EXPECT_EQ(view.dice.rolls, 2) << "a held roll is registered without another throw";
  auto roll = std::dynamic_pointer_cast<Vesko::Action::ActionRollDice>(rig.logic.registered.at(0));
  ASSERT_NE(roll, nullptr);
  // Faces turn into pips by the fake's rule: die 0 with face 2 gives 0 + 2 + 1 = 3, and die 1 with
  // face 4 gives 1 + 4 + 1 = 6. Had the second report replaced the first, the result would be 1
  // and 2.
  EXPECT_EQ(roll->NumbersRolled(), (std::vector<std::int32_t>{3, 6}));
  // Compares pointers, so the action has to carry the record fetched from the dice and not a new
  // one.
  EXPECT_EQ(roll->DiceRollReplayData(), view.dice.replay);
  state.Exit(rig.context);
  // Both subscriptions have to end with Exit. The dispatchers belong to the rig and outlive the
  // state, so a handler left behind could be called for a state that is gone.
  EXPECT_EQ(valid.SubscriberCount(), 0);
  EXPECT_EQ(invalid.SubscriberCount(), 0);
}

TEST(ComputerRoll, ResultsItDidNotThrowForAreIgnored) {
  Rig rig(3, EGameMode::Classic, Vesko::Data::EGameType::SinglePlayer);
  FakeView view;
  rig.context.SetGameView(&view);
  const std::string id = rig.PlayUntil(EPlayerState::RollDice);
  ASSERT_FALSE(id.empty());
  Vesko::Logic::ARollDiceState state(id);
  state.Enter(rig.context);
  // Sent after Enter has subscribed but before the seat has thrown, so the report reaches the
  // state and must be dropped there. Taken as a roll it would give 6 and 6.
  rig.registry.InputDispachers.ValidDiceRollDispatcher.Dispatch(std::vector<int>{5, 5});
  EXPECT_FALSE(state.CurrentRoll().has_value());
  ASSERT_TRUE(UpdateUntilThrown(rig, state, view.dice, 0));
  rig.registry.InputDispachers.ValidDiceRollDispatcher.Dispatch(std::vector<int>{0, 1});
  EXPECT_TRUE(state.Update(rig.context));
  auto roll = std::dynamic_pointer_cast<Vesko::Action::ActionRollDice>(rig.logic.registered.at(0));
  ASSERT_NE(roll, nullptr);
  // The report after the seat's own throw counts: face 0 of die 0 shows 1 and face 1 of die 1
  // shows 3.
  EXPECT_EQ(roll->NumbersRolled(), (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(roll->DiceRollReplayData(), nullptr) << "single player sends no throw record";
  state.Exit(rig.context);
}

// The result of a throw simulated inside Roll (as the board scene's dice
// do) counts: the seat registers it without waiting for ever.
TEST(ComputerRoll, AResultReportedWhileTheDiceAreThrownIsTheRoll) {
  Rig rig(3, EGameMode::Classic, Vesko::Data::EGameType::SinglePlayer);
  FakeView view;
  rig.context.SetGameView(&view);
  // Set before the state is entered, so the very first throw already reports from inside Roll. At
  // that moment the state is still in the middle of its own Update, and it must already be
  // counting the throw as its own for the report to be accepted.
  view.dice.reportDuringRoll = [&] {
    rig.registry.InputDispachers.ValidDiceRollDispatcher.Dispatch(std::vector<int>{1, 1});
  };
  const std::string id = rig.PlayUntil(EPlayerState::RollDice);
  ASSERT_FALSE(id.empty());
  Vesko::Logic::ARollDiceState state(id);
  state.Enter(rig.context);
  bool registered = false;
  // Runs until the roll is registered, not just until the dice are thrown, since the question here
  // is whether the seat gets past the throw.
  for (int i = 0; i < 1000 && !registered; ++i) {
    registered = state.Update(rig.context);
    rig.clock.Update();
  }
  ASSERT_TRUE(registered) << "the seat never took the roll";
  // A lost report would show up as further throws or as no registration at all. One throw has to
  // be enough.
  EXPECT_EQ(view.dice.rolls, 1);
  auto roll = std::dynamic_pointer_cast<Vesko::Action::ActionRollDice>(rig.logic.registered.at(0));
  ASSERT_NE(roll, nullptr);
  // Faces 1 and 1 show different values because the die index counts: 0 + 1 + 1 = 2 and 1 + 1 + 1
  // = 3.
  EXPECT_EQ(roll->NumbersRolled(), (std::vector<std::int32_t>{2, 3}));
  state.Exit(rig.context);
}

TEST(ComputerRoll, AReportThatIsNoRollOfTheseDiceIsNotHeldAndTheSeatThrowsAgain) {
  struct Case {
    const char* name;
    std::vector<int> faces;
  };
  // Two dice: one face too few, one too many, and a face that shows no value.
  const std::vector<Case> cases = {{"short", {2}}, {"long", {1, 2, 3}}, {"zero-valued", {-1, 2}}};
  // Builds a new rig for each case, so subscriptions, clock and throw count start afresh. The
  // trace names the case in a failure message.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(3, EGameMode::Classic, Vesko::Data::EGameType::SinglePlayer);
    FakeView view;
    rig.context.SetGameView(&view);
    const std::string id = rig.PlayUntil(EPlayerState::RollDice);
    ASSERT_FALSE(id.empty());
    Vesko::Logic::ARollDiceState state(id);
    state.Enter(rig.context);
    ASSERT_TRUE(UpdateUntilThrown(rig, state, view.dice, 0));
    // The zero-valued case has the right number of faces, but die 0 with face -1 gives 0 - 1 + 1 =
    // 0 pips. So checking the length of the report alone would let it through.
    rig.registry.InputDispachers.ValidDiceRollDispatcher.Dispatch(c.faces);
    EXPECT_FALSE(state.CurrentRoll().has_value());
    // With the attempt cleared, the seat goes back to waiting and throws again. If it stayed set,
    // the seat would wait for a result that has already been refused.
    EXPECT_FALSE(state.RollAttempt());
    ASSERT_TRUE(UpdateUntilThrown(rig, state, view.dice, 1));
    EXPECT_TRUE(rig.logic.registered.empty());
    state.Exit(rig.context);
  }
}

// [SECTION] Move targets

TEST(ComputerMove, NearestValidSquareKeepsAValidTargetAndReplacesAnInvalidOne) {
  for (EGameMode mode : {EGameMode::Classic, EGameMode::Variant}) {
    Rig rig(4, mode);
    const std::string id = rig.PlayUntil(EPlayerState::Move);
    ASSERT_FALSE(id.empty());
    const auto seat = rig.Game().GetPlayerById(id);
    int validSeen = 0;
    for (const auto& [square, one] : seat->GetReachableSpaces()) {
      // A reachable square is not necessarily a valid one to end on, so those the match rejects
      // are left out of the comparison.
      if (!rig.Game().IsValidPosition(square, id, rig.context)) continue;
      ++validSeen;
      EXPECT_EQ(Vesko::Logic::AMoveState::FindNearestValidPosition(rig.Game(), rig.context, id, square), square);
    }
    // Without this, the loop could compare nothing at all and still pass. In Variant the count may
    // be zero, so it is demanded for Classic alone.
    if (mode == EGameMode::Classic) EXPECT_GT(validSeen, 0);
    // Two kinds of unusable target: the marker for no position, and a coordinate far off the
    // board. Both must lead to a real square the seat may take.
    for (const Vesko::Utils::Coord invalid : {Vesko::Utils::Coord::UNINITIALISED, Vesko::Utils::Coord(-50, -50)}) {
      const auto fallback = Vesko::Logic::AMoveState::FindNearestValidPosition(rig.Game(), rig.context, id, invalid);
      EXPECT_NE(fallback, Vesko::Utils::Coord::UNINITIALISED);
      EXPECT_TRUE(rig.Game().IsValidPosition(fallback, id, rig.context)) << fallback.ToString();
    }
  }
}

TEST(ComputerMove, TheFallbackIsTheNearestValidSquareByTheBoardsDistanceTiesInCoordinateOrder) {
  using Vesko::Utils::Coord;
  // The seat may reach only the listed corridor squares (so no room and not
  // its own square is valid). The board's distance is 1.5 x the Manhattan
  // distance, rounded half to even, plus 3; coordinate order is row, then
  // column. Each answer is worked by hand and differs from what a straight-
  // line distance, a distance from the seat, the first square listed or a
  // column-first tie would give.
  struct Case {
    const char* what;
    Coord target;
    std::vector<Coord> reachable;  // in the order the seat's search found them
    Coord expected;
  };
  const Case cases[] = {
      // (12,15) is 4 steps away (distance 9) though closer in a straight line
      // (2.8) and to the seat at (7,0); (13,17) is 3 steps (distance 7).
      {"by steps, not by straight line", Coord(10, 17), {Coord(12, 15), Coord(13, 17)}, Coord(13, 17)},
      // Both 2 steps (distance 6): row 16 comes before row 17, though the
      // other has the lower column and is listed first.
      {"a tie goes to the lower row", Coord(10, 17), {Coord(8, 17), Coord(11, 16), Coord(20, 17)}, Coord(11, 16)},
      // Both 2 steps in the same row: the lower column.
      {"a tie in one row goes to the lower column", Coord(10, 17), {Coord(12, 17), Coord(8, 17)}, Coord(8, 17)},
      // Off the board: measured from the seat's square (7,0); (7,3) is 3 steps,
      // (3,8) 12.
      {"a target off the board is measured from the seat", Coord(-50, -50), {Coord(3, 8), Coord(7, 3)}, Coord(7, 3)},
  };
  Rig rig(4, EGameMode::Classic);
  const std::string id = rig.PlayUntil(EPlayerState::Move);
  ASSERT_FALSE(id.empty());
  const auto seat = rig.Game().GetPlayerById(id);
  const auto board = rig.context.GetDataStore()->GetGameBoardById(*rig.Game().BoardId());
  ASSERT_NE(board, nullptr);
  // The last case measures from this square, and the first is built so that it differs from a
  // distance taken from the seat. Another start square would make the worked answers wrong, so the
  // test stops here with a clear message.
  ASSERT_EQ(seat->BoardPosition(), Coord(7, 0)) << "the cases assume the seat's start square";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vesko::Data::PlayerData::ReachableSpaces reachable;
    for (const Coord& square : c.reachable) {
      // Guards the table against a change of the board: a listed square has to exist and must not
      // belong to a room, or the distances worked out above would no longer decide the answer.
      ASSERT_TRUE(board->GetBoardSpace(square) && !board->GetBoardLocation(square))
          << square.ToString() << " is no corridor square of the board";
      reachable.TryAdd(square, 1);
    }
    // Replaces what the seat could reach, so the squares of the previous case cannot win this one.
    seat->SetReachableSpaces(reachable);
    // A valid target is returned unchanged, as the test above shows, and no search would take
    // place. The target must therefore be invalid for the case to say anything.
    ASSERT_FALSE(rig.Game().IsValidPosition(c.target, id, rig.context));
    // The rounding in numbers: 3 steps give 4.5, which goes to the even 4, plus 3 makes 7. 4 steps
    // give 6 plus 3, which is 9, so (13,17) wins the first case.
    EXPECT_EQ(Vesko::Logic::AMoveState::FindNearestValidPosition(rig.Game(), rig.context, id, c.target), c.expected)
        << "got " << Vesko::Logic::AMoveState::FindNearestValidPosition(rig.Game(), rig.context, id, c.target).ToString();
  }
}

TEST(ComputerMove, TheLocationPickerGetsAGeneratorSeededFromTheEngine) {
  // The Variant choice among allowed rooms draws from it.
  Rig rig(4, EGameMode::Variant);
  const std::string id = rig.PlayUntil(EPlayerState::Move);
  ASSERT_FALSE(id.empty());
  Vesko::Logic::AMoveState state(id);
  // Enter and Update are measured together, so one seed is allowed for the whole decision,
  // whichever of the two draws it. The lambda returns nothing, as a fatal assertion inside it
  // requires.
  EXPECT_TRUE(DrawsOneEngineSeed([&] { ASSERT_TRUE(rig.EnterAndUpdate(state)); }));
  rig.TakeAndRun();
}

TEST(ComputerMove, ABoxedInSeatStaysOnItsSquareInsteadOfMovingAnywhereInvalid) {
  Rig rig(4, EGameMode::Classic);
  const std::string id = rig.PlayUntil(EPlayerState::Move);
  ASSERT_FALSE(id.empty());
  const auto seat = rig.Game().GetPlayerById(id);
  // Nothing reachable: the picker finds no square and no fallback is valid.
  seat->SetReachableSpaces({});
  Vesko::Logic::AMoveState state(id);
  ASSERT_TRUE(rig.EnterAndUpdate(state));
  auto move = std::dynamic_pointer_cast<Vesko::Action::ActionMove>(rig.logic.registered.at(0));
  ASSERT_NE(move, nullptr);
  // The move is read and not run, as the reachable squares were emptied on the origin alone.
  // Staying put still registers an action, without which the seat would be stuck in its move
  // state.
  EXPECT_EQ(move->PositionChosen(), seat->BoardPosition());
}

// [SECTION] Whole matches

// Every computer seat plays through its own states; the driver plays the
// host and the master client's duties.
class ComputerSeatsPlay : public ::testing::TestWithParam<EGameMode> {};

TEST_P(ComputerSeatsPlay, AMatchToItsEndWithEveryActionAcceptedByTheMirror) {
  Rig rig(4, GetParam(), Vesko::Data::EGameType::Simulation, 21);
  // The state objects are kept for the whole match and entered again on later turns. Anything a
  // state fails to reset between visits can therefore spoil a later decision.
  std::map<std::string, Vesko::Logic::StateList> seats;
  std::map<int, int> used;
  // The Classic match takes about 330 actions and the Variant one about
  // 410: a rule that keeps the match going fails within seconds.
  const int maxActions = GetParam() == EGameMode::Variant ? 620 : 500;
  int actions = 0;
  for (; actions < maxActions && !rig.Game().Ended(); ++actions) {
    bool ran = false;
    // One action per pass: the first computer seat with a state for its current index acts, then
    // both loops are left. The action may change the state of any seat, so the search starts anew.
    for (const auto& seat : rig.Game().Players()) {
      if (!seat || seat->PlayerId() == ReplayTesting::kHostId) continue;
      auto& states = seats[seat->PlayerId()];
      if (states.empty()) Vesko::Logic::AddComputerTurnStates(states, seat->PlayerId());
      for (auto& state : states) {
        // A seat whose index belongs to none of its states is passed over. If no seat can act, the
        // driver takes the step.
        if (state->GetStateIndex() != seat->LogicStateIndex()) continue;
        ASSERT_TRUE(rig.EnterAndUpdate(*state)) << seat->PlayerId() << " in " << seat->LogicStateIndex();
        ++used[state->GetStateIndex()];
        // The target is judged before the action runs, because the position it has to be valid for
        // is the one the seat decided in. The queue may be empty here, and TakeAndRun reports that
        // case below.
        if (auto move = rig.logic.registered.empty() ? nullptr
                                                     : std::dynamic_pointer_cast<Vesko::Action::ActionMove>(rig.logic.registered.front()))
          EXPECT_TRUE(rig.Game().IsValidPosition(move->PositionChosen(), seat->PlayerId(), rig.context))
              << seat->PlayerId() << " moved to " << move->PositionChosen().ToString();
        state->Exit(rig.context);
        ASSERT_NE(rig.TakeAndRun(), nullptr);
        ran = true;
        break;
      }
      if (ran) break;
    }
    if (ran) continue;
    auto next = rig.driver.Next();
    ASSERT_NE(next, nullptr) << "stuck after " << actions << " actions";
    ASSERT_TRUE(rig.harness.Run(next));
  }
  // The loop also ends at the action limit, so the end of the match has to be checked separately.
  EXPECT_TRUE(rig.Game().Ended()) << "after " << actions << " actions";
  // The helper returns a text, and an empty one means it found nothing out of balance.
  EXPECT_EQ(CoinTesting::CoinsUnbalanced(rig.Game()), "");
  if (GetParam() == EGameMode::Variant) EXPECT_GT(CoinTesting::KeyQuestionsPaid(rig.Game()), 0);
  // Proves that the computer states did the work and the driver did not play around them. A state
  // never used has no entry in the map, and the lookup then adds one with 0, which fails the
  // check.
  for (EPlayerState s : {EPlayerState::RollDice, EPlayerState::Move, EPlayerState::PickTurnEndOption,
                         EPlayerState::ConfirmReady})
    EXPECT_GT(used[static_cast<int>(s)], 0) << static_cast<int>(s);
  // These two states depend on the mode: key questions are asked in Variant, while Classic is
  // checked for replies to suggestions.
  EXPECT_GT(used[static_cast<int>(GetParam() == EGameMode::Variant ? EPlayerState::PickFollowUpQuestion
                                                                    : EPlayerState::PickSuggestionReply)],
            0);
}

INSTANTIATE_TEST_SUITE_P(ClassicAndVariant, ComputerSeatsPlay, ::testing::Values(EGameMode::Classic, EGameMode::Variant),
                         [](const auto& info) {
                           return std::string(info.param == EGameMode::Classic ? "Classic" : "Variant");
                         });

}  // namespace
