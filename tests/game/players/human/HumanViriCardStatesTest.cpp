/*
 * Checks the human seat's states for Viri Cards by raising inputs and reading the action each one
 * leaves pending. The match is really started, but its logic then records registered actions
 * without carrying them out, so the match does not move on between checks. A test sets up the
 * situation it needs directly in the game data, enters a state object for a seat, dispatches valid
 * and invalid picks, and finishes with Update and Exit.
 */
#include <gtest/gtest.h>

#include "HumanSeatFixture.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionShowCardForViriCard.h"
#include "game/actions/ActionViriCardPickedSingleCardToBeRevealed.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "game/board/GameBoard.h"
#include "game/content/ViriCard.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/players/human/HViewViriCardsConsequencesState.h"
#include "game/players/human/HViriCardPickCardState.h"
#include "game/players/human/HViriCardPickLocationState.h"
#include "game/players/human/HViriCardPickPlayerState.h"
#include "game/players/human/HViriCardRespondState.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Logic {
// A pick reaching the location state's handler after the state was left.
struct HViriCardPickLocationStateTestSeam {
  // Reaches the handler directly, since by then the dispatcher has no subscriber that would pass
  // the pick on.
  static void PickRoom(HViriCardPickLocationState& state, const std::string& room) { state._LocationPicked(room); }
};
}  // namespace Vesko::Logic

namespace {

using namespace Vesko;
using DataStore::EViriCardTarget;
using DataStore::EViriCardType;
using HumanSeatTesting::HumanSeatMatch;
using ReplayTesting::kHostId;

template <class T>
std::shared_ptr<T> IntentAs(const Logic::HIntentState& state) {
  return std::dynamic_pointer_cast<T>(state.PendingIntent());
}

// A started Viri Cards match whose choices are only recorded.
struct ViriMatch : HumanSeatMatch {
  ViriMatch() : HumanSeatMatch(Data::EGameMode::ViriCards) {
    // EXPECT and not ASSERT, because GoogleTest's fatal assertions cannot be used in a
    // constructor. A failed start is reported, but the test body still runs.
    EXPECT_TRUE(harness.Run(driver.Next()));  // the start
    // Switched off after the start. From here Update still reports success, yet the action has no
    // effect on the match, which is why several states can be tried on one match.
    logic.forward = false;
  }
  // Places the card straight into the game data as the latest one. Call it before Enter, so the
  // state has this card to work with. Only type and target are set.
  void Draw(EViriCardType type, EViriCardTarget target) {
    auto card = std::make_shared<DataStore::ViriCard>();
    card->Type = type;
    card->Target = target;
    Data().ACTION_SetLatestViriCard(card);
  }
  // Needs a hand that is not empty, so it is usable only after the match has started and the cards
  // are dealt.
  Data::GameCardId HostCard() const { return Host().CardHand().Unpack().front(); }
};

// One input leads to three different actions. The type is decisive for RevealChoice; for
// RevealSingle the target decides: both all-player targets record the card, while Suspect shows it
// at once.
TEST(HViriCardPickCardStateTest, TheViriCardDecidesWhatThePickBecomes) {
  ViriMatch match;
  const Data::GameCardId card = match.HostCard();
  enum Expect { Single, Recorded, Shown };
  const struct {
    EViriCardType type;
    EViriCardTarget target;
    Expect expect;
  } cases[] = {{EViriCardType::RevealChoice, EViriCardTarget::Weapon, Single},
               // The type test comes first.
               {EViriCardType::RevealChoice, EViriCardTarget::AllPlayers, Single},
               {EViriCardType::RevealSingle, EViriCardTarget::AllPlayers, Recorded},
               {EViriCardType::RevealSingle, EViriCardTarget::AllPlayersToLeftPlayer, Recorded},
               {EViriCardType::RevealSingle, EViriCardTarget::Suspect, Shown}};
  // The match is shared by all cases, while the state object is new each time, so no pending pick
  // carries over.
  for (const auto& c : cases) {
    match.Draw(c.type, c.target);
    Logic::HViriCardPickCardState state(kHostId);
    state.Enter(match.Context());
    // An empty id must not produce an action, whatever card is drawn.
    match.Input().ViriCardChosenDispatcher.Dispatch(Data::GameCardId());  // no card
    EXPECT_FALSE(state.PendingIntent());
    match.Input().ViriCardChosenDispatcher.Dispatch(card);
    switch (c.expect) {
      case Single: {
        auto a = IntentAs<Action::ActionViriCardPickedSingleCardToBeRevealed>(state);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->PickedCard(), card.Value());
        EXPECT_EQ(a->PlayerId(), kHostId);
        break;
      }
      case Recorded: {
        auto a = IntentAs<Action::ActionCardPickedToRevealForViriCard>(state);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->CardId(), card.Value());
        break;
      }
      case Shown: {
        auto a = IntentAs<Action::ActionShowCardForViriCard>(state);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->HolderId(), kHostId);
        // Holder and player are the same seat here because the host shows a card on its own
        // behalf. In the respond state below the two differ.
        EXPECT_EQ(a->PlayerId(), kHostId);
        EXPECT_EQ(a->TargetPlayer(), "");
        break;
      }
    }
    EXPECT_TRUE(state.Update(match.Context()));
    EXPECT_FALSE(state.PendingIntent());
    state.Exit(match.Context());
    EXPECT_EQ(match.Input().ViriCardChosenDispatcher.SubscriberCount(), 0);
  }
  // One action per case. The empty picks at the start of each round have added nothing.
  EXPECT_EQ(match.logic.registered.size(), 5u);
}

// A valid choice may be replaced until Update, but an invalid one must not clear it: after first,
// second, "nobody" and the host itself, second is still pending.
TEST(HViriCardPickPlayerStateTest, TheLastChoiceBeforeThePassWins) {
  ViriMatch match;
  const std::string first = match.Data().Players().at(1)->PlayerId();
  const std::string second = match.Data().Players().at(2)->PlayerId();
  Logic::HViriCardPickPlayerState state(kHostId);
  std::vector<std::string> log;
  using Handler = Events::State::StateEventDispatcher<std::string, bool>::Handler;
  // Used for its address only; together with &log it identifies the subscription made here and
  // removed at the end.
  static constexpr char key = 0;
  match.States().ViriCardPickPlayerStateDispatcher.Subscribe(Handler::FromCallable(
      &log, &key, [&log](const std::string& p, bool in) { log.push_back(p + (in ? ":in" : ":out")); }));
  state.Enter(match.Context());
  match.Input().ViriCardPlayerChosenDispatcher.Dispatch(first);
  match.Input().ViriCardPlayerChosenDispatcher.Dispatch(second);
  match.Input().ViriCardPlayerChosenDispatcher.Dispatch(std::string("nobody"));  // no such seat
  match.Input().ViriCardPlayerChosenDispatcher.Dispatch(std::string(kHostId));  // the picking seat itself
  auto respond = IntentAs<Action::ActionSetPlayerState_ViriCardRespond>(state);
  ASSERT_TRUE(respond);
  EXPECT_EQ(respond->PlayerId(), second);
  // The chosen player is left free to decide which card to show.
  EXPECT_EQ(respond->CardToReveal(), Action::ActionSetPlayerState_ViriCardRespond::kAnyCard);
  EXPECT_TRUE(state.Update(match.Context()));
  state.Exit(match.Context());
  EXPECT_FALSE(state.PendingIntent());
  EXPECT_EQ(log, (std::vector<std::string>{"host:in", "host:out"}));
  // Must happen before the test ends: the subscribed lambda refers to log, which is destroyed
  // before the match and its dispatcher.
  match.States().ViriCardPickPlayerStateDispatcher.Unsubscribe(
      Handler::FromCallable(&log, &key, [](const std::string&, bool) {}));
}

// Two seats are involved: the one whose turn it is and the one that shows a card. Mixing them up
// would credit the card to the wrong player.
TEST(HViriCardRespondStateTest, TheShownCardActsForThePlayerWhoseTurnItIs) {
  ViriMatch match;
  const auto turn = match.Data().GetCurrentPlayer();
  ASSERT_TRUE(turn);
  // A seat other than the turn seat responds.
  std::shared_ptr<Data::PlayerData> responder;
  for (const auto& seat : match.Data().Players())
    if (seat && seat->PlayerId() != turn->PlayerId()) responder = seat;
  ASSERT_TRUE(responder);
  // Built for the responder, which need not be the host; the state works from the seat id it is
  // given.
  Logic::HViriCardRespondState state(responder->PlayerId());
  state.Enter(match.Context());
  EXPECT_EQ(state.ActivePlayer(), turn->PlayerId());
  // Only a card of the responder's own hand.
  const auto notHeld = match.Data().CardDeck()->CardSet().Subtract(responder->CardHand()).Unpack().front();
  match.Input().ViriCardChosenDispatcher.Dispatch(notHeld);
  EXPECT_FALSE(state.PendingIntent());
  const Data::GameCardId held = responder->CardHand().Unpack().front();
  match.Input().ViriCardChosenDispatcher.Dispatch(held);
  auto shown = IntentAs<Action::ActionShowCardForViriCard>(state);
  ASSERT_TRUE(shown);
  // PlayerId is the seat on turn and HolderId the seat whose hand the card comes from.
  EXPECT_EQ(shown->PlayerId(), turn->PlayerId());
  EXPECT_EQ(shown->HolderId(), responder->PlayerId());
  EXPECT_EQ(shown->CardId(), held.Value());
  EXPECT_EQ(shown->TargetPlayer(), "");
  EXPECT_TRUE(state.Update(match.Context()));
  state.Exit(match.Context());
}

// The action stores a room name, so touching a square and naming the room must give the same
// result.
TEST(HViriCardPickLocationStateTest, RoomOrSquareInsideItPickTheSameRoomAndCorridorsNothing) {
  ViriMatch match;
  const auto board = ReplayTesting::Content()->GetGameBoardById(*match.Data().BoardId());
  const GameBoard::Location* room = nullptr;
  Utils::Coord inside;
  // Scans columns 0 to 39 and stops both loops at the first square belonging to a room. The
  // assignment inside the condition keeps the room pointer, and inside keeps the matching square.
  for (int x = 0; x < 40 && !room; ++x)
    for (int y = 0; y < 40 && !room; ++y)
      if ((room = board->GetBoardLocation(Utils::Coord(x, y)))) inside = Utils::Coord(x, y);
  ASSERT_NE(room, nullptr);
  const Utils::Coord corridor = match.Host().BoardPosition();  // a start square
  // Guards the premise of the refused pick below: were this square part of a room, the pick would
  // be valid.
  ASSERT_EQ(board->GetBoardLocation(corridor), nullptr);

  Logic::HViriCardPickLocationState state(kHostId);
  state.Enter(match.Context());
  EXPECT_EQ(match.Input().BoardCoordPickedDispatcher.SubscriberCount(), 1);
  EXPECT_EQ(match.Input().BoardRoomPickedDispatcher.SubscriberCount(), 1);
  match.Input().BoardCoordPickedDispatcher.Dispatch(corridor);
  match.Input().BoardRoomPickedDispatcher.Dispatch("No Such Room");
  EXPECT_FALSE(state.PendingIntent());

  match.Input().BoardCoordPickedDispatcher.Dispatch(inside);
  auto bySquare = IntentAs<Action::ActionPickLocationToMoveForViriCard>(state);
  ASSERT_TRUE(bySquare);
  match.Input().BoardRoomPickedDispatcher.Dispatch(room->Name);
  // The second pick has replaced the first as pending intent, but bySquare still owns the earlier
  // action, so both can be compared.
  auto byName = IntentAs<Action::ActionPickLocationToMoveForViriCard>(state);
  ASSERT_TRUE(byName);
  EXPECT_EQ(bySquare->LocationToMoveTo(), room->Name);
  EXPECT_EQ(byName->LocationToMoveTo(), room->Name);
  EXPECT_EQ(byName->PlayerId(), kHostId);
  EXPECT_TRUE(state.Update(match.Context()));
  EXPECT_FALSE(state.PendingIntent());

  state.Exit(match.Context());
  EXPECT_EQ(match.Input().BoardCoordPickedDispatcher.SubscriberCount(), 0);
  EXPECT_EQ(match.Input().BoardRoomPickedDispatcher.SubscriberCount(), 0);
  match.Input().BoardRoomPickedDispatcher.Dispatch(room->Name);
  Logic::HViriCardPickLocationStateTestSeam::PickRoom(state, room->Name);
  EXPECT_FALSE(state.PendingIntent());
}

// The state has nothing to hand over until continue is pressed; the first Update returns false and
// the seat keeps waiting.
TEST(HViewViriCardsConsequencesStateTest, ContinueWaitsForTheOthers) {
  ViriMatch match;
  Logic::HViewViriCardsConsequencesState state(kHostId);
  state.Enter(match.Context());
  EXPECT_FALSE(state.Update(match.Context()));
  match.Input().ViriCardReadyToContinueSelectedDispatcher.Dispatch();
  ASSERT_TRUE(IntentAs<Action::ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences>(state));
  EXPECT_TRUE(state.Update(match.Context()));
  state.Exit(match.Context());
  EXPECT_FALSE(state.PendingIntent());
  EXPECT_EQ(match.Input().ViriCardReadyToContinueSelectedDispatcher.SubscriberCount(), 0);
}

}  // namespace
