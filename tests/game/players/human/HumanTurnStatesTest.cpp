/*
 * Plays a match until the host seat reaches a given turn state, then drives a separately built
 * state object for that seat by raising input events the way the views would. Enter subscribes the
 * state to its inputs, an accepted input leaves a pending intent, Update passes that intent to the
 * game logic, and Exit drops the subscriptions. The tests read the intent between the input and
 * the Update, then the host's resulting state in the match data. Much of what they pin down is
 * which of two inputs counts: the move state takes the latest, the others tested with competing
 * inputs keep the first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HumanSeatFixture.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionFollowUpQuestion.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionSuggest.h"
#include "game/actions/ActionSuggestionReply.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/players/EPlayerState.h"
#include "game/players/human/HConfirmReadyState.h"
#include "game/players/human/HMoveState.h"
#include "game/players/human/HPickAccusationState.h"
#include "game/players/human/HPickFollowUpQuestionState.h"
#include "game/players/human/HPickSuggestionReplyState.h"
#include "game/players/human/HPickSuggestionState.h"
#include "game/players/human/HPickTurnEndOptionState.h"
#include "game/players/human/HRollDiceState.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Logic {
// A pick reaching the move state's handler after the state was left.
struct HMoveStateTestSeam {
  // Goes around the dispatcher on purpose: once the state has unsubscribed, a dispatched pick no
  // longer reaches it, so only a direct call shows that the handler itself refuses to build an
  // intent.
  static void ChooseLocation(HMoveState& state, const std::string& room) { state._OnLocationChosen(room); }
};
}  // namespace Vesko::Logic

namespace {

using namespace Vesko;
using HumanSeatTesting::HumanSeatMatch;
using Players::EPlayerState;
using ReplayTesting::kHostId;

// What a state dispatcher reported, as "player:entered".
struct StateLog {
  // Subscribing here means the log must be created before state.Enter, or the "host:in" entry is
  // missed.
  StateLog(Events::State::StateEventDispatcher<std::string, bool>& dispatcher) : m_Dispatcher(dispatcher) {
    // The lambda captures this, so the log has to stay at one address while it is subscribed.
    m_Dispatcher.Subscribe(Handler::FromCallable(this, &kKey, [this](const std::string& player, bool entered) {
      events.push_back(player + (entered ? ":in" : ":out"));
    }));
  }
  // Rebuilds a handler from the same pair, this and &kKey, that was used to subscribe. The lambda
  // differs and does nothing; it is there just to complete the handler.
  ~StateLog() { m_Dispatcher.Unsubscribe(Handler::FromCallable(this, &kKey, [](const std::string&, bool) {})); }
  using Handler = Events::State::StateEventDispatcher<std::string, bool>::Handler;
  // Its address serves as the key, so the value has no meaning.
  static constexpr char kKey = 0;
  std::vector<std::string> events;

private:
  // Not owned. The tests declare the log after the match, so it is destroyed, and unsubscribed,
  // while the dispatcher still exists.
  Events::State::StateEventDispatcher<std::string, bool>& m_Dispatcher;
};

// Null both when nothing is pending and when the pending intent is of another type, so one
// ASSERT_TRUE covers both. The returned pointer shares ownership, which keeps the action readable
// after the state has dropped it.
template <class T>
std::shared_ptr<T> IntentAs(const Logic::HIntentState& state) {
  return std::dynamic_pointer_cast<T>(state.PendingIntent());
}

// Follows one roll from refused input to the Move state. Unlike a move pick, a roll cannot be
// replaced once it is pending.
TEST(HRollDiceStateTest, InvalidThrowOnlyTellsThePlayerThenAValidThrowIsTheRoll) {
  HumanSeatMatch match;
  ASSERT_TRUE(match.PlayUntilHostIn(EPlayerState::RollDice));
  Logic::HRollDiceState state(kHostId);
  StateLog log(match.States().RollDiceStateDispatcher);
  state.Enter(match.Context());
  EXPECT_EQ(log.events, std::vector<std::string>{"host:in"});

  // An unreadable throw must leave the seat waiting: no intent, and an Update that returns false
  // because there is nothing to hand over.
  match.Input().InvalidDiceRollDispatcher.Dispatch();
  EXPECT_FALSE(state.PendingIntent());
  EXPECT_FALSE(state.Update(match.Context()));
  // The message is looked for on the view after the feedback object has had its own update, not
  // straight after the dispatch.
  match.feedback.OnUpdate();
  EXPECT_EQ(match.view.invalidRollsShown, std::vector<std::string>{kHostId});

  // Results that name no face of these dice are refused.
  match.Input().ValidDiceRollDispatcher.Dispatch({1});
  // The wrong number of dice and an index past the last face are separate refusals: {1} is one die
  // short, and in {1, 9} the 9 names no face.
  match.Input().ValidDiceRollDispatcher.Dispatch({1, 9});
  EXPECT_FALSE(state.PendingIntent());

  // Inputs are zero-based face indices while the action holds the numbers shown, so {2, 4} becomes
  // {3, 5}. Had the second throw {0, 0} replaced it, the roll would read {1, 1}.
  match.Input().ValidDiceRollDispatcher.Dispatch({2, 4});
  match.Input().ValidDiceRollDispatcher.Dispatch({0, 0});  // a second throw while one is pending
  auto roll = IntentAs<Action::ActionRollDice>(state);
  ASSERT_TRUE(roll);
  EXPECT_EQ(roll->NumbersRolled(), (std::vector<std::int32_t>{3, 5}));
  // Whether this data is present depends on the game type, which the next test goes through case
  // by case.
  EXPECT_EQ(roll->DiceRollReplayData(), nullptr);

  // True reports that the intent was handed over. One registered action, marked as replicated,
  // shows that the second throw was not queued behind the first.
  EXPECT_TRUE(state.Update(match.Context()));
  EXPECT_EQ(match.logic.registered.size(), 1u);
  EXPECT_TRUE(match.logic.replicated.at(0));
  EXPECT_EQ(match.logic.failures, 0);
  // The registered action has already moved the seat on, before Exit is called on the state
  // object.
  EXPECT_EQ(match.HostState(), static_cast<int>(EPlayerState::Move));
  // This state lets go of its intent in Update; the suggestion reply state further down keeps it
  // until Exit.
  EXPECT_FALSE(state.PendingIntent());

  state.Exit(match.Context());
  EXPECT_EQ(log.events, (std::vector<std::string>{"host:in", "host:out"}));
  // Exit has to release the valid and the invalid input alike; a subscription left behind would
  // let a later throw reach a state that has ended.
  EXPECT_EQ(match.Input().ValidDiceRollDispatcher.SubscriberCount(), 0);
  EXPECT_EQ(match.Input().InvalidDiceRollDispatcher.SubscriberCount(), 0);
}

// The game type alone decides whether the action gets replay data, so each type is tried in a
// match of its own.
TEST(HRollDiceStateTest, OnlyMultiDeviceGameTypesCarryTheThrow) {
  const struct {
    Data::EGameType type;
    bool carries;
  } cases[] = {{Data::EGameType::SinglePlayer, false},  {Data::EGameType::Simulation, false},
               {Data::EGameType::PlayWithFriends, true}, {Data::EGameType::Online, true},
               {Data::EGameType::LocalPlay, true}};
  for (const auto& c : cases) {
    HumanSeatMatch match(Data::EGameMode::Classic, c.type);
    Logic::HRollDiceState state(kHostId);
    // The match is not played up to RollDice here. That is enough because the test inspects the
    // pending intent and does not call Update.
    state.Enter(match.Context());
    match.Input().ValidDiceRollDispatcher.Dispatch({0, 5});
    auto roll = IntentAs<Action::ActionRollDice>(state);
    ASSERT_TRUE(roll) << static_cast<int>(c.type);
    EXPECT_EQ(roll->DiceRollReplayData() != nullptr, c.carries) << static_cast<int>(c.type);
    state.Exit(match.Context());
  }
}

// The first reachable room whose free token place is a valid target.
const GameBoard::Location* ReachableRoom(const HumanSeatMatch& match, std::shared_ptr<GameBoard>& board) {
  // The board is handed back through the parameter because the returned Location pointer refers
  // into it; the caller's shared pointer keeps the board alive for as long as the room is used.
  board = ReplayTesting::Content()->GetGameBoardById(*match.Data().BoardId());
  for (const auto& square : match.Host().GetReachableSpaces().Keys()) {
    // Null for a square outside any room, so corridor squares are passed over. Several reachable
    // squares may belong to one room, and the first that passes the check ends the search.
    const auto* room = board->GetBoardLocation(square);
    if (room && match.Data().IsValidLocation(room->Name, kHostId, match.Context())) return room;
  }
  return nullptr;
}

// A room pick must end up on a concrete square, and a newer valid pick must replace an older one,
// as a player may change their mind before the seat updates.
TEST(HMoveStateTest, LatestValidPickWinsAndARoomByNameTakesItsFreeTokenPlace) {
  HumanSeatMatch match;
  std::shared_ptr<GameBoard> board;
  const GameBoard::Location* room = nullptr;
  // Some throws reach no room; let the host's turns pass until one does.
  for (int turn = 0; turn < 12 && !room; ++turn) {
    ASSERT_TRUE(match.PlayUntilHostIn(EPlayerState::Move));
    room = ReachableRoom(match, board);
    // Plays the host's own step for this turn. Without it the next pass would find the host still
    // in Move with the same reachable squares.
    if (!room) ASSERT_TRUE(match.harness.Run(match.driver.Next()));
  }
  // Twelve passes without a reachable room end the test here, before the room pointer is used.
  ASSERT_NE(room, nullptr);
  // May stay empty, since a throw can leave no valid square outside the rooms; the corridor pick
  // below is therefore conditional.
  std::vector<Utils::Coord> corridor;
  for (const auto& square : match.Host().GetReachableSpaces().Keys())
    if (!board->GetBoardLocation(square) && match.Data().IsValidPosition(square, kHostId, match.Context()))
      corridor.push_back(square);

  Logic::HMoveState state(kHostId);
  StateLog log(match.States().MoveStateDispatcher);
  state.Enter(match.Context());
  // One way in for each pick, so a touch is handled once.
  EXPECT_EQ(match.Input().BoardCoordPickedDispatcher.SubscriberCount(), 1);
  EXPECT_EQ(match.Input().BoardRoomPickedDispatcher.SubscriberCount(), 1);

  // Not a target: far off the reachable squares, and no such room.
  match.Input().BoardCoordPickedDispatcher.Dispatch(Utils::Coord(-40, -40));
  match.Input().BoardRoomPickedDispatcher.Dispatch("No Such Room");
  EXPECT_FALSE(state.PendingIntent());

  // With a corridor square available, its intent is pending when the room is picked, so the room
  // check that follows also proves replacement. Without one, only the room pick is tested.
  if (!corridor.empty()) {
    match.Input().BoardCoordPickedDispatcher.Dispatch(corridor.front());
    ASSERT_TRUE(IntentAs<Action::ActionMove>(state));
    EXPECT_EQ(IntentAs<Action::ActionMove>(state)->PositionChosen(), corridor.front());
  }
  match.Input().BoardRoomPickedDispatcher.Dispatch(room->Name);
  // Worked out before Update moves the host, so the room's occupancy is the same as when the
  // handler chose its square. Computed afterwards, the host's own token could change the answer.
  const Utils::Coord locator = board->GetUnoccupiedLocatorInRoom(kHostId, *room, match.Data());
  ASSERT_TRUE(IntentAs<Action::ActionMove>(state));
  EXPECT_EQ(IntentAs<Action::ActionMove>(state)->PositionChosen(), locator);

  EXPECT_TRUE(state.Update(match.Context()));
  EXPECT_EQ(match.logic.failures, 0);
  EXPECT_EQ(match.Host().BoardPosition(), locator);
  // Entering a room leads to a suggestion, so the next state confirms that the move was taken as a
  // room move.
  EXPECT_EQ(match.HostState(), static_cast<int>(EPlayerState::PickSuggestion));

  state.Exit(match.Context());
  EXPECT_EQ(log.events, (std::vector<std::string>{"host:in", "host:out"}));
  // Touching the board after the state is left builds nothing.
  EXPECT_EQ(match.Input().BoardCoordPickedDispatcher.SubscriberCount(), 0);
  EXPECT_EQ(match.Input().BoardRoomPickedDispatcher.SubscriberCount(), 0);
  match.Input().BoardCoordPickedDispatcher.Dispatch(locator);
  match.Input().BoardRoomPickedDispatcher.Dispatch(room->Name);
  // The two dispatches above find no subscriber; this call reaches the handler anyway and must
  // still leave nothing pending.
  Logic::HMoveStateTestSeam::ChooseLocation(state, room->Name);
  EXPECT_FALSE(state.PendingIntent());
}

// Two states run in succession on one match: answering the suggestion takes the host to
// ConfirmReady, where the second state takes over.
TEST(HumanTurnStatesTest, SuggestionReplyAndConfirmationFlowThroughTheInputs) {
  HumanSeatMatch match;
  // The host answers someone's suggestion; the driver suggests for the others.
  ASSERT_TRUE(match.PlayUntilHostIn(EPlayerState::PickSuggestionReply, 1500));
  Logic::HPickSuggestionReplyState reply(kHostId);
  reply.Enter(match.Context());
  // Enter must already have found the open suggestion and who made it, because the card checks
  // below compare against both.
  ASSERT_FALSE(reply.SuggestingPlayerId().empty());
  EXPECT_NE(reply.SuggestingPlayerId(), kHostId);
  // The cards that can answer are those held by the host and also named in the suggestion. At
  // least one is needed for the valid pick later on.
  const auto cards = match.Host().CardHand().Intersection(reply.Suggestion()).Unpack();
  ASSERT_FALSE(cards.empty());
  // A card the suggestion did not name, or one the host does not hold, answers nothing.
  const auto others = match.Data().CardDeck()->CardSet().Subtract(reply.Suggestion()).Unpack();
  match.Input().SuggestionCardToRevealPickedDispatcher.Dispatch(others.front());
  // A default-constructed id stands for no card and must be refused like the card from outside the
  // suggestion.
  match.Input().SuggestionCardToRevealPickedDispatcher.Dispatch(Data::GameCardId());
  EXPECT_FALSE(reply.PendingIntent());

  match.Input().SuggestionCardToRevealPickedDispatcher.Dispatch(cards.front());
  auto answer = IntentAs<Action::ActionSuggestionReply>(reply);
  ASSERT_TRUE(answer);
  // The response is a set holding exactly the one revealed card, not the whole overlap between
  // hand and suggestion.
  EXPECT_EQ(answer->Response(), Data::GameCardSet(cards.front()));
  EXPECT_EQ(answer->Suggestion(), reply.Suggestion());
  EXPECT_EQ(answer->SuggestingPlayer(), reply.SuggestingPlayerId());
  EXPECT_TRUE(reply.Update(match.Context()));
  EXPECT_EQ(match.logic.failures, 0);
  // Kept until the state is left.
  EXPECT_TRUE(reply.PendingIntent());
  reply.Exit(match.Context());
  EXPECT_FALSE(reply.PendingIntent());
  EXPECT_EQ(match.HostState(), static_cast<int>(EPlayerState::ConfirmReady));

  Logic::HConfirmReadyState confirm(kHostId);
  confirm.Enter(match.Context());
  match.Input().ConfirmReadySelectedDispatcher.Dispatch();
  // A repeated press must not confirm twice; the count of registered actions below would show it.
  match.Input().ConfirmReadySelectedDispatcher.Dispatch();
  auto ready = IntentAs<Action::ActionSetPlayerState_Ready>(confirm);
  ASSERT_TRUE(ready);
  // NextState is what the action carries for later, not where the seat goes now: after Update the
  // host is in Ready, while this value is Idle.
  EXPECT_EQ(ready->NextState(), EPlayerState::Idle);
  EXPECT_TRUE(confirm.Update(match.Context()));
  // The count runs over the whole match: one suggestion reply plus one confirmation.
  EXPECT_EQ(match.logic.registered.size(), 2u);
  EXPECT_EQ(match.HostState(), static_cast<int>(EPlayerState::Ready));
  confirm.Exit(match.Context());
  EXPECT_EQ(match.Input().ConfirmReadySelectedDispatcher.SubscriberCount(), 0);
}

TEST(HumanTurnStatesTest, TurnEndTakesTheFirstChoiceAndCancelledAccusationReturns) {
  HumanSeatMatch match;
  ASSERT_TRUE(match.PlayUntilHostIn(EPlayerState::PickTurnEndOption));
  {
    // The block ends this state and its log before the accusation state is entered on the same
    // match.
    Logic::HPickTurnEndOptionState state(kHostId);
    StateLog log(match.States().PickTurnEndOptionStateDispatcher);
    state.Enter(match.Context());
    match.Input().AccusationOptionSelectedDispatcher.Dispatch();
    // Comes second and must change nothing: the accusation option stays pending. The last part of
    // the test raises the two in reverse order and expects the opposite result.
    match.Input().EndTurnOptionSelectedDispatcher.Dispatch();
    ASSERT_TRUE(IntentAs<Action::ActionSetPlayerState_PickAccusation>(state));
    EXPECT_TRUE(state.Update(match.Context()));
    state.Exit(match.Context());
    EXPECT_EQ(log.events, (std::vector<std::string>{"host:in", "host:out"}));
  }
  ASSERT_EQ(match.HostState(), static_cast<int>(EPlayerState::PickAccusation));
  Logic::HPickAccusationState accuse(kHostId);
  accuse.Enter(match.Context());
  match.Input().AccusationCanceledDispatcher.Dispatch();
  // Even the correct solution is ignored once the accusation has been cancelled, so the intent
  // stays a return to the turn end choice.
  match.Input().AccusationPickedDispatcher.Dispatch(match.Data().Solution());
  ASSERT_TRUE(IntentAs<Action::ActionSetPlayerState_PickTurnEndOption>(accuse));
  EXPECT_TRUE(accuse.Update(match.Context()));
  accuse.Exit(match.Context());
  EXPECT_EQ(match.HostState(), static_cast<int>(EPlayerState::PickTurnEndOption));
  // After the state is left neither accusation input reaches the seat.
  match.Input().AccusationPickedDispatcher.Dispatch(match.Data().Solution());
  match.Input().AccusationCanceledDispatcher.Dispatch();
  EXPECT_FALSE(accuse.PendingIntent());
  EXPECT_EQ(match.HostState(), static_cast<int>(EPlayerState::PickTurnEndOption));

  Logic::HPickTurnEndOptionState end(kHostId);
  end.Enter(match.Context());
  match.Input().EndTurnOptionSelectedDispatcher.Dispatch();
  match.Input().AccusationOptionSelectedDispatcher.Dispatch();
  auto ready = IntentAs<Action::ActionSetPlayerState_Ready>(end);
  ASSERT_TRUE(ready);
  EXPECT_EQ(ready->NextState(), EPlayerState::Ready);
  EXPECT_TRUE(end.Update(match.Context()));
  end.Exit(match.Context());
  EXPECT_EQ(match.HostState(), static_cast<int>(EPlayerState::Ready));
  // The failure count covers the whole match, so this one check speaks for all three updates
  // above.
  EXPECT_EQ(match.logic.failures, 0);
}

TEST(HumanTurnStatesTest, SuggestionIsTheFirstPick) {
  HumanSeatMatch match;
  ASSERT_TRUE(match.PlayUntilHostIn(EPlayerState::PickSuggestion, 1500));
  Logic::HPickSuggestionState state(kHostId);
  StateLog log(match.States().PickSuggestionStateDispatcher);
  state.Enter(match.Context());
  const auto board = ReplayTesting::Content()->GetGameBoardById(*match.Data().BoardId());
  const auto& deck = *match.Data().CardDeck();
  // The room card is taken from where the host stands. The location is dereferenced directly,
  // which relies on a host in PickSuggestion being inside a room.
  const Data::GameCardSet room(deck.GetGameCardIdForCardId(board->GetBoardLocation(match.Host().BoardPosition())->CardId));
  const auto suspects = deck.GetCategory(DataStore::ECardCategory::Suspect)->CardSet.Unpack();
  const auto weapons = deck.GetCategory(DataStore::ECardCategory::Weapon)->CardSet.Unpack();
  // Add returns a new set and leaves room untouched, which lets the second suggestion start from
  // the same room card.
  const auto first = room.Add(suspects.at(0)).Add(weapons.at(0));
  match.Input().SuggestionPickedDispatcher.Dispatch(first);
  // Differs from the first in both suspect and weapon but is just as complete, so it is refused
  // for coming second and not for its contents.
  match.Input().SuggestionPickedDispatcher.Dispatch(room.Add(suspects.at(1)).Add(weapons.at(1)));
  ASSERT_TRUE(IntentAs<Action::ActionSuggest>(state));
  EXPECT_EQ(IntentAs<Action::ActionSuggest>(state)->Suggestion(), first);
  EXPECT_TRUE(state.Update(match.Context()));
  EXPECT_EQ(match.logic.failures, 0);
  state.Exit(match.Context());
  EXPECT_EQ(log.events, (std::vector<std::string>{"host:in", "host:out"}));
}

// A question needs both a player and at least one card. The first block leaves out one at a time,
// then declines; the second part asks properly.
TEST(HumanTurnStatesTest, FollowUpNeedsAPlayerAndCardsAndContinueDeclinesIt) {
  HumanSeatMatch match(Data::EGameMode::Variant);
  ASSERT_TRUE(match.PlayUntilHostIn(EPlayerState::PickFollowUpQuestion, 1500));
  const std::string other = match.Data().Players().at(1)->PlayerId();
  // A card from outside the host's own hand.
  const auto card = match.Data().CardDeck()->CardSet().Subtract(match.Host().CardHand()).Unpack().front();
  {
    Logic::HPickFollowUpQuestionState state(kHostId);
    StateLog log(match.States().PickReadyOrFollowUpStateDispatcher);
    state.Enter(match.Context());
    match.Input().FollowUpQuestionConfirmedDispatcher.Dispatch(std::string(), Data::GameCardSet(card));
    match.Input().FollowUpQuestionConfirmedDispatcher.Dispatch(other, Data::GameCardSet());
    EXPECT_FALSE(state.PendingIntent());
    match.Input().ConfirmReadySelectedDispatcher.Dispatch();
    auto ready = IntentAs<Action::ActionSetPlayerState_Ready>(state);
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->NextState(), EPlayerState::PickTurnEndOption);
    // Exit comes without an Update, so the decline never reaches the match and the host remains in
    // PickFollowUpQuestion for the second state object.
    state.Exit(match.Context());
    EXPECT_EQ(log.events, (std::vector<std::string>{"host:in", "host:out"}));
    EXPECT_FALSE(state.PendingIntent());
  }
  Logic::HPickFollowUpQuestionState state(kHostId);
  state.Enter(match.Context());
  match.Input().FollowUpQuestionConfirmedDispatcher.Dispatch(other, Data::GameCardSet(card));
  // Pressing continue after a complete question must not turn it into a decline; the first
  // accepted input stands.
  match.Input().ConfirmReadySelectedDispatcher.Dispatch();
  auto question = IntentAs<Action::ActionFollowUpQuestion>(state);
  ASSERT_TRUE(question);
  EXPECT_EQ(question->TargetPlayerId(), other);
  EXPECT_EQ(question->QuestionMade(), Data::GameCardSet(card));
  EXPECT_TRUE(state.Update(match.Context()));
  EXPECT_EQ(match.logic.failures, 0);
  state.Exit(match.Context());
}

}  // namespace
