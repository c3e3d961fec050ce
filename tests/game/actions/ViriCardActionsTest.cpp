// Every viri-card type and target played from the roll of a 1 to the exit
// action on an origin and a mirror device (ReplayHarness), with a script
// that registers what the seats' pick, respond and wait states would; the
// notes and computer knowledge each flow leaves behind; and the deck kept
// alike on every device through the drawn id.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>

#include "ActionTestSupport.h"
#include "engine/core/Random.h"
#include "MatchDriver.h"
#include "ReplayHarness.h"
#include "game/actions/ActionDrawViriCard.h"
#include "game/actions/ActionMovePlayersToLocationPickedForViriCard.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionShowCardForViriCard.h"
#include "game/actions/ActionShowCardsForViriCard.h"
#include "game/actions/ActionViriCardPickedSingleCardToBeRevealed.h"
#include "game/actions/DeductionActionSupport.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "game/ai/AIViriSheet.h"
#include "game/board/GameBoard.h"
#include "game/content/EVeskoDataType.h"
#include "game/content/ViriCard.h"
#include "game/logic/ActionFilter.h"
#include "game/state/EViriSheetNote.h"
#include "game/state/GameCardDeck.h"
#include "game/state/ViriSheetNotes.h"
#include "game/utils/Deck.h"

namespace {

using namespace Vesko;
using namespace Vesko::Action;
using Data::GameData;
using Data::PlayerData;
using DataStore::EViriCardTarget;
using DataStore::EViriCardType;
using DataStore::ViriCard;
using Players::EPlayerState;

EPlayerState StateOf(const PlayerData& seat) { return static_cast<EPlayerState>(seat.LogicStateIndex()); }

// An empty seat slot does not block the flow. The script uses this for the shared wait states,
// where the flow may go on only once the last seat has arrived.
bool AllIn(const GameData& g, EPlayerState state) {
  return std::all_of(g.Players().begin(), g.Players().end(),
                     [&](const auto& seat) { return !seat || StateOf(*seat) == state; });
}

// The first card with this type and target wins. Null means the content has no such pair, which
// Draw turns into a failure.
std::shared_ptr<ViriCard> CardOf(const DataStore::VeskoDataStore& store, EViriCardType type, EViriCardTarget target) {
  for (const auto& card : store.GetMetadataCollectionArray<ViriCard>(DataStore::EVeskoDataType::ViriCard))
    if (card->Type == type && card->Target == target) return card;
  return nullptr;
}

// What the seats choose: the chooser of a card category takes the first
// card the predicate accepts; every seat reveals the first card of its hand
// and walks to the room named for it.
struct Choices {
  // The predicate gets the whole match and the chooser, so a test can ask for a card in the
  // solution, in the chooser's hand or in another hand. The default accepts the first card
  // offered.
  std::function<bool(const GameData&, const PlayerData& chooser, std::int64_t card)> categoryCard =
      [](const GameData&, const PlayerData&, std::int64_t) { return true; };
  // The seat the drawing seat names for a Player card (index in seat order).
  int namedSeat = 1;
  // A seat takes the room at its own index modulo the list size, so with three names seat 3 gets
  // the first one again. The list must not be empty when a location card is played.
  std::vector<std::string> rooms;
};

// Plays the viri-card flow that follows a roll, as the seat states and
// their wait states would, until the drawing seat is handed back its turn.
class ViriFlow : public ::testing::Test {
protected:
  void SetUp() override {
    // The action types are registered before a match is started, because the mirror gets its
    // actions by type name.
    store = ReplayTesting::Content();
    RegisterViriCardActionTypes();
  }

  // A started match whose current seat waits to roll.
  void Start(int seats) {
    // The old harness gives back the device settings as it goes: first.
    harness.reset();
    harness = std::make_unique<ReplayTesting::ReplayHarness>(
        ReplayTesting::NewMatch(seats, Data::EGameMode::ViriCards));
    // The driver is used only for the opening of the match. Once a seat waits to roll, Draw and
    // PlayFlow decide which actions are run.
    ReplayTesting::MatchDriver driver(*harness, 7);
    // The limit turns a match that does not reach a roll into a failure instead of an endless
    // loop.
    for (int i = 0; i < 50; ++i) {
      // There may be no current seat yet in the first steps, so the pointer is tested before its
      // state is read.
      const auto current = harness->Origin().GetCurrentPlayer();
      if (current && StateOf(*current) == EPlayerState::RollDice) return;
      auto next = driver.Next();
      ASSERT_NE(next, nullptr);
      ASSERT_TRUE(harness->Run(next));
    }
    FAIL() << "no seat came to roll";
  }

  // The drawing seat rolls a 1 with the origin's deck holding only the card.
  void Draw(const std::shared_ptr<ViriCard>& card) {
    ASSERT_NE(card, nullptr);
    // The id is kept because later checks need to know who drew, whichever states the seats have
    // reached by then.
    drawer = harness->Origin().GetCurrentPlayer()->PlayerId();
    // Only the origin's deck is replaced. The mirror keeps its own, so finding the same latest
    // card on both afterwards shows that the mirror follows the drawn id and does not draw for
    // itself.
    harness->Origin().ACTION_SetViriCardDeck(std::make_shared<GameData::ViriCardDeck>(std::vector{card}));
    // In this mode a 1 on either die starts the draw; the 4 is just an ordinary second die.
    roll = std::make_shared<ActionRollDice>(drawer, std::vector<std::int32_t>{1, 4}, nullptr);
    ASSERT_TRUE(harness->Run(roll));
    for (GameData* g : {&harness->Origin(), &harness->Mirror()}) {
      ASSERT_NE(g->LatestViriCard(), nullptr);
      EXPECT_EQ(g->LatestViriCard()->UniqueId, card->UniqueId);
    }
  }

  // Runs the script until the exit action; the roots it registered, in order.
  std::vector<BaseAction::Ptr> PlayFlow(const Choices& choices) {
    std::vector<BaseAction::Ptr> roots;
    // One decision of _Next can yield several actions. Those left over wait here and are run
    // before the seat states are read again.
    std::deque<BaseAction::Ptr> pending;
    for (int i = 0; i < 100; ++i) {
      BaseAction::Ptr next;
      if (!pending.empty()) {
        next = pending.front();
        pending.pop_front();
      } else {
        next = _Next(choices, pending);
      }
      if (!next) {
        ADD_FAILURE() << "the flow is stuck";
        return roots;
      }
      // The action is recorded before it runs, so the list also contains one whose run failed and
      // ended the flow.
      roots.push_back(next);
      if (!harness->Run(next)) return roots;
      if (dynamic_cast<ActionExitViriCardFlow*>(next.get())) return roots;
    }
    ADD_FAILURE() << "the flow did not end";
    return roots;
  }

  // The exit: every seat idle but the drawing seat, which continues its turn.
  void ExpectHandedBack(EPlayerState drawerState) {
    // Both devices are checked after the exit: the latest card must be cleared, and the drawing
    // seat must be the only one not idle.
    for (GameData* g : {&harness->Origin(), &harness->Mirror()}) {
      EXPECT_EQ(g->LatestViriCard(), nullptr);
      for (const auto& seat : g->Players())
        EXPECT_EQ(StateOf(*seat), seat->PlayerId() == drawer ? drawerState : EPlayerState::Idle) << seat->PlayerId();
    }
  }

  // Whether the viewer's sheet ticks the card in the holder's column (empty:
  // the envelope) and its computer knowledge has it there.
  static bool Knows(const GameData& g, const std::string& viewer, const std::string& holder, std::int64_t card) {
    // The same fact is looked up in two places, the notes by the card's bit index and the computer
    // sheet by its id. A missing column or hand counts as not knowing.
    const auto seat = g.GetPlayerById(viewer);
    const int index = Data::GameCardSet::BitIndex(card);
    const auto* column = seat->AssistedViriSheetNotes()->GetColumn(holder.empty() ? "Envelope" : holder);
    const bool ticked = column && column->CellHas(index, Data::EViriSheetNote::Tick);
    const auto* hand = seat->AIViriSheet()->GetHandInfo(holder.empty() ? "Envelope" : holder);
    const bool known = hand && hand->Has(Data::GameCardId(card));
    // The two sources must agree even where the caller expects the seat not to know the card. A
    // sheet ticked without matching computer knowledge therefore fails whatever result the caller
    // wants.
    EXPECT_EQ(ticked, known) << viewer << " about " << holder;
    return ticked && known;
  }

  std::string HolderOf(const GameData& g, std::int64_t card) const {
    // The search goes through the hands only. A card in the envelope gives an empty id, which
    // Knows in turn reads as the envelope column.
    for (const auto& seat : g.Players())
      if (seat->CardHand().Contains(Data::GameCardId(card))) return seat->PlayerId();
    return {};
  }

  std::shared_ptr<const DataStore::VeskoDataStore> store;
  std::unique_ptr<ReplayTesting::ReplayHarness> harness;
  std::string drawer;
  BaseAction::Ptr roll;

private:
  // The next action is derived from the origin's seat states alone, in a fixed order: a seat that
  // must respond, then a seat that must pick or view, then the steps that need all seats waiting.
  // Null means nothing fits, which PlayFlow reports as stuck.
  BaseAction::Ptr _Next(const Choices& choices, std::deque<BaseAction::Ptr>& pending) {
    const GameData& g = harness->Origin();
    // Seat order makes the index in namedSeat mean the same seat here as it does in the players
    // list the tests read.
    const auto seats = DeductionSupport::SeatsInSeatOrder(g);
    const auto& card = g.LatestViriCard();
    // A seat asked to show a card acts first: the drawing seat that named
    // it still sits in its pick-player state, which acted on entering.
    for (const auto& seat : seats) {
      if (StateOf(*seat) != EPlayerState::ViriCardRespond) continue;
      const auto* respond = _LastStateAction<ActionSetPlayerState_ViriCardRespond>(seat->PlayerId());
      // A state action may name the card to show. If it says any card, or if no such action is
      // found, the seat shows the first card of its hand, which must not be empty.
      std::int64_t shown = respond ? respond->CardToReveal() : ActionSetPlayerState_ViriCardRespond::kAnyCard;
      if (shown == ActionSetPlayerState_ViriCardRespond::kAnyCard) shown = seat->CardHand().Unpack().front();
      // The seat is both the one acting and the holder. The empty last argument names no single
      // viewer, so the card is shown to every seat.
      return std::make_shared<ActionShowCardForViriCard>(seat->PlayerId(), shown, seat->PlayerId(), std::string());
    }
    for (const auto& seat : seats) {
      const std::string& id = seat->PlayerId();
      // Seats that already wait fall through to default and the loop looks at the next one. In
      // this way the seats make their picks one call after another until all of them wait.
      switch (StateOf(*seat)) {
        case EPlayerState::ViriCardPickPlayer:
          return std::make_shared<ActionSetPlayerState_ViriCardRespond>(
              seats[static_cast<std::size_t>(choices.namedSeat)]->PlayerId(),
              ActionSetPlayerState_ViriCardRespond::kAnyCard);
        case EPlayerState::ViriCardPickCard: {
          // The state has two uses, told apart by the category id of the action that set it.
          // Without one the seat reveals a card from its own hand; with one it chooses from that
          // whole category.
          const auto* pickCard = _LastStateAction<ActionSetPlayerState_ViriCardPickCard>(id);
          if (!pickCard || pickCard->CategoryId().empty())
            return std::make_shared<ActionCardPickedToRevealForViriCard>(id, seat->CardHand().Unpack().front());
          // Any id other than Suspect or Weapon is treated as Room here.
          const auto* category = g.CardDeck()->GetCategory(
              pickCard->CategoryId() == "Suspect"  ? DataStore::ECardCategory::Suspect
              : pickCard->CategoryId() == "Weapon" ? DataStore::ECardCategory::Weapon
                                                   : DataStore::ECardCategory::Room);
          // If the predicate refuses every card of the category, null is returned and the flow is
          // reported as stuck instead of a wrong card being played.
          for (std::int64_t c : category->CardSet.Unpack())
            if (choices.categoryCard(g, *seat, c)) return std::make_shared<ActionViriCardPickedSingleCardToBeRevealed>(id, c);
          return nullptr;
        }
        case EPlayerState::ViriCardPickLocation:
          return std::make_shared<ActionPickLocationToMoveForViriCard>(
              id, choices.rooms[static_cast<std::size_t>(g.GetPlayerIndexForId(id)) % choices.rooms.size()]);
        case EPlayerState::ViewViriCardsConsequences:
          // Viewing is confirmed seat by seat. The exit at the end of this method waits until the
          // last seat has done so.
          return std::make_shared<ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences>(id);
        default: break;
      }
    }
    if (AllIn(g, EPlayerState::WaitForAllPlayersToPickLocationOrCardForViriCard)) {
      // Location cards leave the shared wait state with a single move for all seats and need no
      // card picks, so they are handled before the picks are collected.
      if (card->Type == EViriCardType::LocationChoice)
        return std::make_shared<ActionMovePlayersToLocationPickedForViriCard>();
      // The picks of this turn, holder -> card.
      std::map<std::string, std::int64_t> picks;
      const Logic::ActionTypeFilter filter(ActionCardPickedToRevealForViriCard::kJsonTypeName);
      for (const auto& found : g.GameHistory().FindActions(filter)) {
        const auto& pick = static_cast<const ActionCardPickedToRevealForViriCard&>(*found);
        // emplace keeps the first entry found for a seat, so the map holds one card for each
        // holder.
        picks.emplace(pick.PlayerId(), pick.CardId());
      }
      // For this target one action carries all picks together. The other target handled here needs
      // a separate action for each holder, because each card has a different viewer.
      if (card->Target == EViriCardTarget::AllPlayers) {
        std::vector<ActionShowCardsForViriCard::CardToReveal> reveal(picks.begin(), picks.end());
        return std::make_shared<ActionShowCardsForViriCard>(reveal);
      }
      for (const auto& seat : seats) {
        // The play order is taken starting at the holder, so index 1 is the seat after it. With
        // the order A, B, C the list for C is C, A, B, and C's card goes to A.
        const std::string left = DeductionSupport::SeatsInPlayOrderFrom(g, seat->PlayerId())[1]->PlayerId();
        // The viewer is passed both as the acting seat and as the target, and the holder in
        // between. A seat without a pick makes at() throw, since by now all of them must have
        // picked.
        pending.push_back(std::make_shared<ActionShowCardForViriCard>(left, picks.at(seat->PlayerId()),
                                                                      seat->PlayerId(), left));
      }
      // One reveal is returned now and the others stay queued. With three seats, two remain for
      // PlayFlow to run next.
      auto first = pending.front();
      pending.pop_front();
      return first;
    }
    if (AllIn(g, EPlayerState::WaitForAllPlayersToViewViriCardsConsequences))
      return std::make_shared<ActionExitViriCardFlow>(drawer);
    return nullptr;
  }

  // The seat's latest state action of that class this turn (what the state reads).
  template <class T>
  const T* _LastStateAction(const std::string& playerId) const {
    const Logic::PlayerActionTypeFilter filter(T::kJsonTypeName, playerId);
    // The filter matches both the type name and the player, which is what allows the static cast
    // below. No match gives null, and callers test for it.
    const auto found = harness->Origin().GameHistory().FindAction(filter);
    return found ? static_cast<const T*>(found.get()) : nullptr;
  }
};

TEST_F(ViriFlow, ARandomCardOfACategoryIsShownToEverySeat) {
  // The three targets that stand for a card category share the same flow. The Location target
  // corresponds to the Room category of the card deck.
  for (EViriCardTarget target : {EViriCardTarget::Suspect, EViriCardTarget::Weapon, EViriCardTarget::Location}) {
    SCOPED_TRACE(Engine::Json::EnumToString(target));
    Start(4);
    Draw(CardOf(*store, EViriCardType::RevealSingle, target));
    const auto roots = PlayFlow({});
    // The roll drew the card, the draw picked the card to show.
    const auto& picked = dynamic_cast<const ActionViriCardPickedSingleCardToBeRevealed&>(
        *roll->Consequences().at(0)->Consequences().at(0));
    // No seat chose this card; it was picked while the draw ran, so it can lie in a hand or in the
    // envelope. The checks below work for both cases.
    const std::int64_t card = picked.PickedCard();
    const auto* category = harness->Origin().CardDeck()->GetCategoryForCardId(Data::GameCardId(card));
    ASSERT_NE(category, nullptr);
    // Converting the card's category back to a target must give the target on the drawn card,
    // which proves the pick came from the right category.
    EXPECT_EQ(ActionDrawViriCard::CategoryToTarget(static_cast<int>(category->Id), category->Name), target);
    // The id is empty for an envelope card. Then the reveal is not a root of its own, and the
    // first root is already a seat's viewing step.
    const std::string holder = HolderOf(harness->Origin(), card);
    // A card in a hand goes through its holder's respond state first.
    EXPECT_EQ(roots.front()->JsonTypeName() == std::string(ActionShowCardForViriCard::kJsonTypeName), !holder.empty());
    for (const auto& seat : harness->Origin().Players()) {
      EXPECT_TRUE(Knows(harness->Origin(), seat->PlayerId(), holder, card)) << seat->PlayerId();
      EXPECT_TRUE(Knows(harness->Mirror(), seat->PlayerId(), holder, card)) << seat->PlayerId();
    }
    ExpectHandedBack(EPlayerState::Move);
  }
}

TEST_F(ViriFlow, AChosenEnvelopeCardIsShownAtOnceUnderTheEnvelope) {
  Start(3);
  Draw(CardOf(*store, EViriCardType::RevealChoice, EViriCardTarget::Suspect));
  Choices choices;
  // Accepting only cards of the solution forces the case where no seat holds the chosen card.
  choices.categoryCard = [](const GameData& g, const PlayerData&, std::int64_t c) {
    return g.Solution().Contains(Data::GameCardId(c));
  };
  const auto roots = PlayFlow(choices);
  // At the least there must be the pick and a later root, so that indexing roots[0] is valid and
  // the flow went on after it.
  ASSERT_GE(roots.size(), 2u);
  const auto& pick = dynamic_cast<const ActionViriCardPickedSingleCardToBeRevealed&>(*roots[0]);
  // Straight to the reveal: nobody holds the card.
  const auto& shown = dynamic_cast<const ActionShowCardForViriCard&>(*roots[0]->Consequences().at(0));
  EXPECT_TRUE(shown.HolderId().empty());
  for (const auto& seat : harness->Origin().Players()) {
    EXPECT_TRUE(Knows(harness->Origin(), seat->PlayerId(), "", pick.PickedCard()));
    EXPECT_TRUE(Knows(harness->Mirror(), seat->PlayerId(), "", pick.PickedCard()));
    EXPECT_FALSE(harness->Origin().GetPlayerById(seat->PlayerId())->AssistedViriSheetNotes() == nullptr);
  }
  ExpectHandedBack(EPlayerState::Move);
}

TEST_F(ViriFlow, AChosenCardOfTheChoosersOwnHandIsShownAtOnceAnotherSeatsGoesThroughItsHolder) {
  for (bool own : {true, false}) {
    SCOPED_TRACE(own ? "own card" : "another seat's card");
    Start(3);
    Draw(CardOf(*store, EViriCardType::RevealChoice, EViriCardTarget::Weapon));
    Choices choices;
    choices.categoryCard = [own](const GameData& g, const PlayerData& chooser, std::int64_t c) {
      // The categories overlap with hands and envelope, so "another seat's" has to exclude both
      // the chooser's hand and the solution.
      const bool mine = chooser.CardHand().Contains(Data::GameCardId(c));
      const bool envelope = g.Solution().Contains(Data::GameCardId(c));
      return own ? mine : (!mine && !envelope);
    };
    const auto roots = PlayFlow(choices);
    ASSERT_GE(roots.size(), 2u);
    const std::int64_t card = dynamic_cast<const ActionViriCardPickedSingleCardToBeRevealed&>(*roots[0]).PickedCard();
    const std::string holder = HolderOf(harness->Origin(), card);
    EXPECT_EQ(holder == drawer, own);
    // The name is copied into a std::string so that the comparisons below compare text and not
    // pointers.
    const std::string first = roots[0]->Consequences().at(0)->JsonTypeName();
    // The two checks cover both directions: an own card is revealed straight away, while another
    // seat's card first puts its holder into the respond state.
    EXPECT_EQ(first == ActionShowCardForViriCard::kJsonTypeName, own);
    EXPECT_EQ(first == ActionSetPlayerState_ViriCardRespond::kJsonTypeName, !own);
    for (const auto& seat : harness->Origin().Players())
      EXPECT_TRUE(Knows(harness->Mirror(), seat->PlayerId(), holder, card)) << seat->PlayerId();
    ExpectHandedBack(EPlayerState::Move);
  }
}

TEST_F(ViriFlow, ANamedPlayerShowsACardOfItsHandToEverySeat) {
  Start(4);
  Draw(CardOf(*store, EViriCardType::RevealSingle, EViriCardTarget::Player));
  Choices choices;
  // The named seat must differ from the drawing seat. Seat 2 is used, unless seat 2 itself drew,
  // in which case it is seat 3.
  choices.namedSeat = harness->Origin().GetPlayerIndexForId(drawer) == 2 ? 3 : 2;
  const auto roots = PlayFlow(choices);
  const std::string named = harness->Origin().Players()[static_cast<std::size_t>(choices.namedSeat)]->PlayerId();
  // The first root names the player and puts it into the respond state; the second is that player
  // showing the card.
  const auto& shown = dynamic_cast<const ActionShowCardForViriCard&>(*roots.at(1));
  EXPECT_EQ(shown.HolderId(), named);
  for (const auto& seat : harness->Origin().Players())
    EXPECT_TRUE(Knows(harness->Mirror(), seat->PlayerId(), named, shown.CardId())) << seat->PlayerId();
  ExpectHandedBack(EPlayerState::Move);
}

TEST_F(ViriFlow, EverySeatsPickIsShownToEverySeat) {
  Start(4);
  Draw(CardOf(*store, EViriCardType::RevealSingle, EViriCardTarget::AllPlayers));
  const auto roots = PlayFlow({});
  // This points into an action owned by roots, which lives until the end of the test.
  const ActionShowCardsForViriCard* reveal = nullptr;
  for (const auto& root : roots)
    if (auto* r = dynamic_cast<const ActionShowCardsForViriCard*>(root.get())) reveal = r;
  ASSERT_NE(reveal, nullptr);
  ASSERT_EQ(reveal->CardsToReveal().size(), 4u);
  // With four holders and four viewers this makes 16 checks on each device. They include the
  // holder's own sheet, which must have its card ticked too.
  for (const auto& [holder, card] : reveal->CardsToReveal())
    for (const auto& seat : harness->Origin().Players()) {
      EXPECT_TRUE(Knows(harness->Origin(), seat->PlayerId(), holder, card));
      EXPECT_TRUE(Knows(harness->Mirror(), seat->PlayerId(), holder, card));
    }
  EXPECT_NE(reveal->ToString().find(" -> "), std::string::npos);
  ExpectHandedBack(EPlayerState::Move);
}

TEST_F(ViriFlow, EachPickIsShownOnlyToTheNextSeatInOrderOfPlay) {
  Start(3);
  Draw(CardOf(*store, EViriCardType::RevealSingle, EViriCardTarget::AllPlayersToLeftPlayer));
  const auto roots = PlayFlow({});
  // The reveals are counted because the loop would also pass if the flow had shown no card at all.
  int reveals = 0;
  for (const auto& root : roots) {
    const auto* shown = dynamic_cast<const ActionShowCardForViriCard*>(root.get());
    if (!shown) continue;
    ++reveals;
    // The mirror is examined so that the holder and the viewer are checked as they arrived on the
    // other device.
    const GameData& g = harness->Mirror();
    EXPECT_EQ(shown->TargetPlayer(),
              DeductionSupport::SeatsInPlayOrderFrom(g, shown->HolderId())[1]->PlayerId());
    for (const auto& seat : g.Players()) {
      const std::string& id = seat->PlayerId();
      // The holder knows its own card anyway, so its sheet says nothing about who was shown it.
      if (id == shown->HolderId()) continue;
      // Of the two seats left, the target must know the card and the other must not. Knows also
      // fails if notes and computer knowledge disagree.
      EXPECT_EQ(Knows(g, id, shown->HolderId(), shown->CardId()), id == shown->TargetPlayer()) << id;
    }
    // The holder's sheet records who saw it.
    const auto* column = g.GetPlayerById(shown->HolderId())->AssistedViriSheetNotes()->GetColumn(shown->TargetPlayer());
    // The Eye note sits in the viewer's column, at the row of the shown card, and not in the
    // holder's own column.
    EXPECT_TRUE(column->CellHas(Data::GameCardSet::BitIndex(shown->CardId()), Data::EViriSheetNote::Eye));
  }
  EXPECT_EQ(reveals, 3);
  ExpectHandedBack(EPlayerState::Move);
}

TEST_F(ViriFlow, EverySeatMovesToTheDoorOfItsRoomAndTheDrawerSuggests) {
  Start(4);
  Draw(CardOf(*store, EViriCardType::LocationChoice, EViriCardTarget::Location));
  const auto board = store->GetGameBoardById(*harness->Origin().BoardId());
  Choices choices;
  // All rooms of the board are offered in order, so seat 0 walks to the first room, seat 1 to the
  // second, and so on.
  for (const auto* room : board->Locations()) choices.rooms.push_back(room->Name);
  const auto roots = PlayFlow(choices);
  bool moved = false;
  for (const auto& root : roots) moved |= dynamic_cast<ActionMovePlayersToLocationPickedForViriCard*>(root.get()) != nullptr;
  EXPECT_TRUE(moved);
  for (GameData* g : {&harness->Origin(), &harness->Mirror()}) {
    for (const auto& seat : g->Players()) {
      // This repeats the calculation the script used for the pick, so the expected room is the one
      // the seat asked for.
      const auto& room = choices.rooms[static_cast<std::size_t>(g->GetPlayerIndexForId(seat->PlayerId())) %
                                       choices.rooms.size()];
      // Two places are checked for a seat: its board position must be a door square of the room,
      // and its locator must be a tile inside it.
      const auto* location = board->GetBoardLocation(seat->BoardPosition());
      ASSERT_NE(location, nullptr) << seat->PlayerId();
      EXPECT_EQ(location->Name, room);
      const auto doors = location->GetDoorsCoordinates();
      EXPECT_NE(std::find(doors.begin(), doors.end(), seat->BoardPosition()), doors.end()) << "on a door square";
      EXPECT_TRUE(location->IsTileInsideLocation(seat->RoomLocator()));
    }
  }
  // After a location card the drawing seat goes on to a suggestion, where the reveal flows hand it
  // back in the Move state.
  ExpectHandedBack(EPlayerState::PickSuggestion);
}

// [SECTION] The deck on every device

class ViriDeck : public ::testing::Test {
protected:
  void SetUp() override {
    store = ActionTesting::Content();
    ASSERT_NE(store, nullptr);
    RegisterViriCardActionTypes();
    all = store->GetMetadataCollectionArray<ViriCard>(DataStore::EVeskoDataType::ViriCard);
    // The first test draws two cards more than the deck holds. With more than two cards, the
    // rebuilt deck is not emptied a second time.
    ASSERT_GT(all.size(), 2u);
    // Both matches are set up by hand with a single seat and no deal. They get separate decks
    // built from the same cards, so a draw on one leaves the other alone.
    for (auto* g : {&origin, &mirror}) {
      g->ACTION_SetPlayers({StateTesting::Human("host")});
      g->ACTION_SetViriCardDeck(std::make_shared<GameData::ViriCardDeck>(all));
    }
  }
  static std::vector<std::string> Ids(const GameData& g) {
    std::vector<std::string> ids;
    for (const auto& c : g.ViriCardDeckPile()->GetItems()) ids.push_back(c->UniqueId);
    // The ids are sorted so that two decks count as equal when they hold the same cards, whatever
    // their order.
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  std::shared_ptr<DataStore::VeskoDataStore> store;
  std::vector<std::shared_ptr<ViriCard>> all;
  GameData origin;
  GameData mirror;
};

TEST_F(ViriDeck, EveryDeviceRemovesTheDrawnCardAndRebuildsAnEmptyDeckFirst) {
  // A whole deck and then some: no card comes twice before the rebuild, and
  // both devices hold the same cards after every draw.
  std::vector<std::string> drawn;
  // Take a deck of five: draws 0 to 4 leave 4, 3, 2, 1 and 0 cards, draw 5 rebuilds the deck and
  // leaves 4, and draw 6 leaves 3.
  for (std::size_t i = 0; i < all.size() + 2; ++i) {
    auto draw = std::make_shared<ActionDrawViriCard>("host");
    ActionTesting::RunOnBoth(origin, mirror, *store, draw);
    ASSERT_FALSE(draw->DrawnViriCardId().empty());
    if (i < all.size()) {
      // The check applies just to the first pass through the deck; after the rebuild a card may
      // come again.
      EXPECT_EQ(std::count(drawn.begin(), drawn.end(), draw->DrawnViriCardId()), 0) << "drawn twice";
      EXPECT_EQ(origin.ViriCardDeckPile()->Size(), static_cast<int>(all.size() - i - 1));
    } else {
      EXPECT_EQ(origin.ViriCardDeckPile()->Size(), static_cast<int>(all.size() - (i - all.size()) - 1));
    }
    drawn.push_back(draw->DrawnViriCardId());
    // The decks are compared after each draw, so a difference is reported at the draw that caused
    // it and not at the end.
    EXPECT_EQ(Ids(mirror), Ids(origin));
    ASSERT_NE(mirror.LatestViriCard(), nullptr);
    EXPECT_EQ(mirror.LatestViriCard()->UniqueId, draw->DrawnViriCardId());
  }
}

TEST_F(ViriDeck, AnIdMissingFromTheLocalDeckIsIgnoredAndAnUnknownIdDrawsNothing) {
  auto draw = std::make_shared<ActionDrawViriCard>("host");
  ActionTesting::RunOnBoth(origin, mirror, *store, draw);
  // This is taken after the first draw, so the drawn card is already missing from the mirror's
  // deck.
  const auto before = Ids(mirror);
  // The same draw arriving again (a repeated message) leaves the deck alone.
  ActionTesting::RunAction(mirror, *store, ActionTesting::ThroughJson(draw), false);
  EXPECT_EQ(Ids(mirror), before);
  // An id no record has: the flow has no card.
  auto text = Data::WriteState(BaseAction::Ptr(draw));
  const auto at = text.find(draw->DrawnViriCardId());
  // The id is swapped inside the written action, so the mirror reads a valid draw whose card it
  // cannot find. The draw must leave it without a latest card and with its deck unchanged.
  text.replace(at, draw->DrawnViriCardId().size(), "NoSuchCard");
  BaseAction::Ptr unknown;
  ASSERT_TRUE(Data::TryReadState(text, unknown));
  ActionTesting::RunAction(mirror, *store, unknown, false);
  EXPECT_EQ(mirror.LatestViriCard(), nullptr);
  EXPECT_EQ(Ids(mirror), before);
}

TEST_F(ViriDeck, CardsOutsideTheFlowTableStartTheNearestFlow) {
  // Content may pair types and targets the rules do not name.
  struct Case {
    EViriCardType type;
    EViriCardTarget target;
    std::vector<std::string> consequences;
  };
  // These names lack the ", Vesko" ending of the JSON type name because ConsequenceTypes returns
  // them without it.
  const std::string pickPlayer = "Vesko.Action.ActionSetPlayerState_ViriCardPickPlayer";
  const std::string pickCard = "Vesko.Action.ActionSetPlayerState_ViriCardPickCard";
  const std::string pickLocation = "Vesko.Action.ActionSetPlayerState_ViriCardPickLocation";
  for (const Case& c : {Case{EViriCardType::RevealChoice, EViriCardTarget::Player, {pickPlayer}},
                        Case{EViriCardType::RevealChoice, EViriCardTarget::AllPlayers, {pickCard}},
                        Case{EViriCardType::LocationChoice, EViriCardTarget::Suspect, {pickLocation}}}) {
    // The card exists only in this deck and not in the store, so the draw is run on the origin
    // alone and not repeated on a mirror that looks cards up by id.
    auto card = std::make_shared<ViriCard>();
    card->UniqueId = "Test_Card";
    card->Type = c.type;
    card->Target = c.target;
    origin.ACTION_SetViriCardDeck(std::make_shared<GameData::ViriCardDeck>(std::vector{card}));
    auto draw = std::make_shared<ActionDrawViriCard>("host");
    // The last argument is true for the match where the action originates; the tests that replay a
    // draw on the mirror pass false.
    ActionTesting::RunAction(origin, *store, draw, true);
    EXPECT_EQ(ActionTesting::ConsequenceTypes(*draw), c.consequences) << draw->ToString();
  }
}

TEST_F(ViriDeck, TheRandomCardOfACategoryFollowsTheSharedGenerator) {
  const auto suspects = store->GetSuspectIdsForTheme("Harrowmere");
  // The match was not dealt, so it needs a card deck before a card of the Weapon category can be
  // picked.
  origin.ACTION_SetCardDeck(Data::GameCardDeck::Create(*store, "Harrowmere", suspects));
  const auto card = std::find_if(all.begin(), all.end(), [](const auto& c) {
    return c->Type == EViriCardType::RevealSingle && c->Target == EViriCardTarget::Weapon;
  });
  ASSERT_NE(card, all.end());
  const auto pickWithSeed = [&](std::int32_t seed) {
    // The generator is shared, so it is seeded again right before each draw; otherwise the result
    // would depend on what earlier draws used up.
    Engine::Random::InitState(seed);
    // Drawing takes the card out, so the deck is filled again with the same single card for each
    // call.
    origin.ACTION_SetViriCardDeck(std::make_shared<GameData::ViriCardDeck>(std::vector{*card}));
    auto draw = std::make_shared<ActionDrawViriCard>("host");
    ActionTesting::RunAction(origin, *store, draw, true);
    return dynamic_cast<const ActionViriCardPickedSingleCardToBeRevealed&>(*draw->Consequences().at(0)).PickedCard();
  };
  std::set<std::int64_t> seen;
  for (std::int32_t seed = 1; seed <= 12; ++seed) {
    const std::int64_t first = pickWithSeed(seed);
    // Each seed is used twice in a row and must give the same card. The set then guards against a
    // pick that ignores the seed: twelve seeds must produce at least two different cards.
    EXPECT_EQ(pickWithSeed(seed), first) << "a seeded match draws the same card again";
    EXPECT_TRUE(origin.CardDeck()->GetCategory(DataStore::ECardCategory::Weapon)->CardSet.Contains(Data::GameCardId(first)));
    seen.insert(first);
  }
  EXPECT_GT(seen.size(), 1u) << "the pick still varies with the seed";
}

TEST(ViriCardCategories, CategoriesConvertToTargetsAndOthersAreLoggedAsSuspect) {
  EXPECT_EQ(ActionDrawViriCard::CategoryToTarget(0, "Suspect"), EViriCardTarget::Suspect);
  EXPECT_EQ(ActionDrawViriCard::CategoryToTarget(1, "Weapon"), EViriCardTarget::Weapon);
  EXPECT_EQ(ActionDrawViriCard::CategoryToTarget(2, "Room"), EViriCardTarget::Location);
  // Category 3 matches none of the three targets, so the conversion falls back to Suspect instead
  // of failing.
  EXPECT_EQ(ActionDrawViriCard::CategoryToTarget(3, "Count"), EViriCardTarget::Suspect);
}

}  // namespace
