// The computer viri-card states: each acts in its first update when
// thinking times are 0, and each choice is one the seat may make.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "AIStateTestSupport.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionShowCardForViriCard.h"
#include "game/actions/ActionViriCardPickedSingleCardToBeRevealed.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriCard.h"
#include "game/players/StateSets.h"
#include "game/players/ai/AViewViriCardsConsequencesState.h"
#include "game/players/ai/AViriCardPickCardState.h"
#include "game/players/ai/AViriCardPickLocationState.h"
#include "game/players/ai/AViriCardPickPlayerState.h"
#include "game/players/ai/AViriCardRespond.h"
#include "game/state/GameCardDeck.h"

namespace {

using namespace AIStateTesting;
using Vesko::DataStore::EViriCardTarget;
using Vesko::DataStore::EViriCardType;
using Vesko::Players::EPlayerState;

// The seat these tests play, whatever state the match has it in: the states are built for it
// directly and not picked by PlayUntil.
constexpr const char* kSeat = "player_1";

// A match under way with the given viri card drawn last.
struct ViriRig : Rig {
  // Plays on until a computer seat is about to roll, so hands are dealt and the match is running.
  // A constructor cannot use the fatal ASSERT macros, which return from the function, so a failure
  // here is recorded and the test goes on.
  ViriRig() : Rig(4, Vesko::Data::EGameMode::ViriCards) { EXPECT_FALSE(PlayUntil(EPlayerState::RollDice).empty()); }
  // Sets just the type and target, the two values these tests vary. The card is placed in the
  // origin's match alone, so the tests read the registered actions and do not run them on both
  // devices.
  void Draw(EViriCardType type, EViriCardTarget target) {
    auto card = std::make_shared<Vesko::DataStore::ViriCard>();
    card->Type = type;
    card->Target = target;
    Game().ACTION_SetLatestViriCard(card);
  }
  Vesko::Data::GameCardSet Hand() const { return Game().GetPlayerById(kSeat)->CardHand(); }
  // Hands over the one registered action and empties the list for the next case. The result is
  // null when nothing was registered or the action is of another class, so callers check it before
  // use.
  template <class A>
  std::shared_ptr<A> Only() {
    EXPECT_EQ(logic.registered.size(), 1u);
    auto action = logic.registered.empty() ? nullptr : std::dynamic_pointer_cast<A>(logic.registered.back());
    logic.registered.clear();
    return action;
  }
};

TEST(ComputerViriCardStates, PickCardFollowsTheCardsTargetThenItsType) {
  struct Case {
    EViriCardType type;
    EViriCardTarget target;
    std::string expected;
  };
  // The first and third rows share a type but not a target and end in different actions, so the
  // target decides there. In the last row the target settles nothing and the type leads to showing
  // a card.
  const std::vector<Case> cases = {
      {EViriCardType::RevealChoice, EViriCardTarget::AllPlayers,
       Vesko::Action::ActionCardPickedToRevealForViriCard::kJsonTypeName},
      {EViriCardType::RevealSingle, EViriCardTarget::AllPlayersToLeftPlayer,
       Vesko::Action::ActionCardPickedToRevealForViriCard::kJsonTypeName},
      {EViriCardType::RevealChoice, EViriCardTarget::Weapon,
       Vesko::Action::ActionViriCardPickedSingleCardToBeRevealed::kJsonTypeName},
      {EViriCardType::RevealSingle, EViriCardTarget::Player, Vesko::Action::ActionShowCardForViriCard::kJsonTypeName},
  };
  ViriRig rig;
  const auto weapons = rig.Game().CardDeck()->GetCategory(Vesko::DataStore::ECardCategory::Weapon)->CardSet;
  for (const Case& c : cases) {
    rig.Draw(c.type, c.target);
    Vesko::Logic::AViriCardPickCardState state(kSeat);
    ASSERT_TRUE(rig.EnterAndUpdate(state));
    ASSERT_EQ(rig.logic.registered.size(), 1u);
    auto action = rig.logic.registered[0];
    EXPECT_EQ(action->JsonTypeName(), c.expected);
    // What counts as a right card depends on the action: a named card has to come from the weapon
    // category and need not be in the hand, while a shown or picked card must be one the seat
    // holds.
    if (auto named = std::dynamic_pointer_cast<Vesko::Action::ActionViriCardPickedSingleCardToBeRevealed>(action)) {
      EXPECT_TRUE(weapons.Contains(named->PickedCard())) << "a card of the card's category";
    } else if (auto shown = std::dynamic_pointer_cast<Vesko::Action::ActionShowCardForViriCard>(action)) {
      EXPECT_TRUE(rig.Hand().Contains(shown->CardId()));
      EXPECT_EQ(shown->HolderId(), kSeat);
      EXPECT_EQ(shown->TargetPlayer(), "");
    } else if (auto picked = std::dynamic_pointer_cast<Vesko::Action::ActionCardPickedToRevealForViriCard>(action)) {
      EXPECT_TRUE(rig.Hand().Contains(picked->CardId()));
    }
    rig.logic.registered.clear();
  }
}

TEST(ComputerViriCardStates, PickPlayerAsksAnotherSeatForAnyCard) {
  ViriRig rig;
  rig.Draw(EViriCardType::RevealSingle, EViriCardTarget::Player);
  Vesko::Logic::AViriCardPickPlayerState state(kSeat);
  ASSERT_TRUE(rig.EnterAndUpdate(state));
  auto request = rig.Only<Vesko::Action::ActionSetPlayerState_ViriCardRespond>();
  ASSERT_NE(request, nullptr);
  // The request carries the id of the seat that has to respond. An empty or unknown id would pass
  // this check, so the next one looks the player up in the match.
  EXPECT_NE(request->PlayerId(), kSeat);
  EXPECT_NE(rig.Game().GetPlayerById(request->PlayerId()), nullptr);
  EXPECT_EQ(request->CardToReveal(), Vesko::Action::ActionSetPlayerState_ViriCardRespond::kAnyCard);
}

TEST(ComputerViriCardStates, PickedLocationIsNamedByItsRoom) {
  ViriRig rig;
  rig.Draw(EViriCardType::LocationChoice, EViriCardTarget::Player);
  Vesko::Logic::AViriCardPickLocationState state(kSeat);
  ASSERT_TRUE(rig.EnterAndUpdate(state));
  auto pick = rig.Only<Vesko::Action::ActionPickLocationToMoveForViriCard>();
  ASSERT_NE(pick, nullptr);
  // The action carries the name of a room and no coordinate, so the board of this match has to
  // know that name.
  const auto board = rig.context.GetDataStore()->GetGameBoardById(*rig.Game().BoardId());
  EXPECT_NE(board->GetBoardLocationByName(pick->LocationToMoveTo()), nullptr) << pick->LocationToMoveTo();
}

TEST(ComputerViriCardStates, ViewingTheConsequencesOnlyWaits) {
  ViriRig rig;
  Vesko::Logic::AViewViriCardsConsequencesState state(kSeat);
  ASSERT_TRUE(rig.EnterAndUpdate(state));
  auto wait = rig.Only<Vesko::Action::ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences>();
  ASSERT_NE(wait, nullptr);
  EXPECT_EQ(wait->PlayerId(), kSeat);
}

TEST(ComputerViriCardStates, RespondShowsTheCardTheFlowFixedOrElseOneOfItsOwn) {
  ViriRig rig;
  const auto hand = rig.Hand().Unpack();
  // The cases request the second card of the hand. A state that simply showed its first card would
  // then fail.
  ASSERT_GE(hand.size(), 2u);
  using Request = Vesko::Action::ActionSetPlayerState_ViriCardRespond;
  // Another seat's request, newer than this seat's, names a card this seat does not hold.
  const auto other = rig.Game().GetPlayerById("player_2")->CardHand().Unpack().at(0);
  struct Case {
    EViriCardType type;
    EViriCardTarget target;
    std::int64_t requested;
    std::int64_t expected;  // 0: any card of the hand
  };
  // A named card is binding in the first two rows. For a single reveal aimed at one player, and
  // for a request for any card, the seat may show whatever it holds.
  const std::vector<Case> cases = {
      {EViriCardType::RevealChoice, EViriCardTarget::Suspect, hand[1], hand[1]},
      {EViriCardType::RevealSingle, EViriCardTarget::AllPlayers, hand[1], hand[1]},
      {EViriCardType::RevealSingle, EViriCardTarget::Player, hand[1], 0},
      {EViriCardType::RevealSingle, EViriCardTarget::AllPlayers, Request::kAnyCard, 0},
  };
  for (const Case& c : cases) {
    rig.Draw(c.type, c.target);
    // The order counts: the other seat's request is registered last, so a state that took the
    // newest request without looking at the seat would try to show a card it does not hold. The
    // history also grows from case to case, so the seat's own latest request must win over its
    // older ones.
    rig.Game().GameHistory().RegisterAction(std::make_shared<Request>(kSeat, c.requested));
    rig.Game().GameHistory().RegisterAction(std::make_shared<Request>("player_2", other));
    Vesko::Logic::AViriCardRespond state(kSeat);
    ASSERT_TRUE(rig.EnterAndUpdate(state));
    // A second update after the state is done must report done again and register nothing more.
    // The count of one in the next step would catch a second show.
    EXPECT_TRUE(state.Update(rig.context)) << "stays done";
    auto shown = rig.Only<Vesko::Action::ActionShowCardForViriCard>();
    ASSERT_NE(shown, nullptr) << "exactly one show";
    if (c.expected != 0)
      EXPECT_EQ(shown->CardId(), c.expected);
    else
      EXPECT_TRUE(rig.Hand().Contains(shown->CardId()));
    EXPECT_EQ(shown->PlayerId(), kSeat) << "the seat itself is the active player";
    EXPECT_EQ(shown->HolderId(), kSeat);
    state.Exit(rig.context);
    // Exit sets the elapsed time back, so waiting time from this visit does not count towards the
    // next.
    EXPECT_EQ(state.Elapsed(), 0.0f);
  }
}

TEST(ComputerViriCardStates, EveryPickDrawsItsGeneratorSeedFromTheEngine) {
  ViriRig rig;
  using Request = Vesko::Action::ActionSetPlayerState_ViriCardRespond;
  struct Case {
    const char* name;
    EViriCardType type;
    EViriCardTarget target;
    std::function<std::unique_ptr<Vesko::Logic::PlayerState>()> make;
  };
  // The card picking state appears twice because it chooses from two sources, the hand or a whole
  // category, and both paths have to draw their seed from the engine.
  const std::vector<Case> cases = {
      {"player", EViriCardType::RevealSingle, EViriCardTarget::Player,
       [] { return std::make_unique<Vesko::Logic::AViriCardPickPlayerState>(kSeat); }},
      {"hand card", EViriCardType::RevealSingle, EViriCardTarget::AllPlayers,
       [] { return std::make_unique<Vesko::Logic::AViriCardPickCardState>(kSeat); }},
      {"category card", EViriCardType::RevealChoice, EViriCardTarget::Weapon,
       [] { return std::make_unique<Vesko::Logic::AViriCardPickCardState>(kSeat); }},
      {"location", EViriCardType::LocationChoice, EViriCardTarget::AllPlayers,
       [] { return std::make_unique<Vesko::Logic::AViriCardPickLocationState>(kSeat); }},
      {"response", EViriCardType::RevealSingle, EViriCardTarget::Player,
       [] { return std::make_unique<Vesko::Logic::AViriCardRespond>(kSeat); }},
  };
  // Serves the response row, which looks for a request to this seat in the history. As it names no
  // particular card, the seat has to choose one, and so needs a generator.
  rig.Game().GameHistory().RegisterAction(std::make_shared<Request>(kSeat, Request::kAnyCard));
  for (const Case& c : cases) {
    rig.Draw(c.type, c.target);
    auto state = c.make();
    // The helper seeds the engine's generator anew for each row, so draws made by an earlier row
    // do not affect the comparison.
    EXPECT_TRUE(DrawsOneEngineSeed([&] { ASSERT_TRUE(rig.EnterAndUpdate(*state)); })) << c.name;
    EXPECT_EQ(rig.logic.registered.size(), 1u) << c.name;
    rig.logic.registered.clear();
    state->Exit(rig.context);
  }
}

TEST(ComputerViriCardStates, TheGroupFillsTheViriCardSlots) {
  Vesko::Logic::StateList states;
  Vesko::Logic::AddComputerViriCardStates(states, kSeat);
  std::vector<int> indices;
  for (const auto& state : states) indices.push_back(state->GetStateIndex());
  // Compares the order as well as the values. The indices 17 and 18 are not supplied by this
  // group, so the jump from 16 to 19 is expected.
  EXPECT_EQ(indices, (std::vector<int>{15, 16, 19, 20, 21}));
}

}  // namespace
