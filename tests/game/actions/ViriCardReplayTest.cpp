// The viri-card deck and draw across devices and runs: a device that
// replays a saved match (every root from its JSON, as not originated) ends
// with the origin's deck and positions; a reveal of a card its holder does not
// hold is refused alike everywhere; every action logs its own text; and the
// action registry that devices read messages with knows every action a peer
// may send.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "MatchDriver.h"
#include "ReplayHarness.h"
#include "engine/core/Random.h"
#include "engine/json/TypeRegistry.h"
#include "game/actions/ActionDrawViriCard.h"
#include "game/actions/ActionMovePlayersToLocationPickedForViriCard.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSenderRules.h"
#include "game/actions/ActionSetPlayerStates.h"
#include "game/actions/ActionShowCardForViriCard.h"
#include "game/actions/ActionShowCardsForViriCard.h"
#include "game/actions/ActionStartGame.h"
#include "game/actions/ActionTypes.h"
#include "game/actions/ActionViriCardPickedSingleCardToBeRevealed.h"
#include "game/actions/ViriCardChoiceActions.h"
#include "game/ai/AIViriSheet.h"
#include "game/board/GameBoard.h"
#include "game/content/Card.h"
#include "game/content/EVeskoDataType.h"
#include "game/content/ViriCard.h"
#include "game/players/EPlayerState.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"
#include "game/state/ViriSheetNotes.h"
#include "game/utils/Deck.h"
#include "support/TestSupport.h"

namespace {

using namespace Vesko;
using namespace Vesko::Action;
using Data::GameData;
using DataStore::EViriCardTarget;
using DataStore::EViriCardType;
using DataStore::ViriCard;
using Players::EPlayerState;

std::vector<std::string> DeckIds(const GameData& g) {
  std::vector<std::string> ids;
  if (!g.ViriCardDeckPile()) return ids;
  for (const auto& card : g.ViriCardDeckPile()->GetItems()) ids.push_back(card->UniqueId);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The draw nested in a roll of a 1.
const ActionDrawViriCard* DrawOf(const BaseAction& roll) {
  if (roll.Consequences().empty()) return nullptr;
  return dynamic_cast<const ActionDrawViriCard*>(roll.Consequences().front().get());
}

// [SECTION] A saved match replayed

TEST(ViriCardReplay, AReplayedMatchDrawsNoCardTwiceAndEndsWithTheOriginsDeck) {
  Engine::Random::InitState(8101);
  const auto store = ReplayTesting::Content();
  const auto all = store->GetMetadataCollectionArray<ViriCard>(DataStore::EVeskoDataType::ViriCard);
  ASSERT_GT(all.size(), 2u);
  auto initial = ReplayTesting::NewMatch(3, Data::EGameMode::ViriCards);
  const std::string before = Data::WriteState(*initial);
  ReplayTesting::ReplayHarness harness(initial);
  ReplayTesting::MatchDriver driver(harness, 11);
  driver.accuseRightAfterTurns = 1000;

  // More draws than the deck holds, so every device rebuilds it once. The
  // reveal flows are cut short by the exit action (they are played out
  // elsewhere): only their draws matter to the deck.
  const std::size_t draws = all.size() + 3;
  std::vector<std::string> drawn;
  int roomCards = 0;
  const auto board = store->GetGameBoardById(*harness.Origin().BoardId());
  const auto& rooms = board->Locations();
  for (int step = 0; step < 4000 && drawn.size() < draws; ++step) {
    const auto current = harness.Origin().GetCurrentPlayer();
    if (current && static_cast<EPlayerState>(current->LogicStateIndex()) == EPlayerState::RollDice) {
      const std::string id = current->PlayerId();
      auto roll = std::make_shared<ActionRollDice>(id, std::vector<std::int32_t>{1, 5}, nullptr);
      ASSERT_TRUE(harness.Run(roll));
      const auto* draw = DrawOf(*roll);
      ASSERT_NE(draw, nullptr);
      const std::string card = draw->DrawnViriCardId();
      if (drawn.size() < all.size())
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), card), 0) << card << " came up twice in one deck";
      drawn.push_back(card);
      EXPECT_EQ(DeckIds(harness.Mirror()), DeckIds(harness.Origin())) << "after draw " << drawn.size();
      // A room card is played out: its move reads the turn's picks back from
      // the history, which the loaded device rebuilds for itself.
      if (draw->DrawnViriCard()->Type == EViriCardType::LocationChoice) {
        ++roomCards;
        const auto seats = harness.Origin().Players();
        for (std::size_t i = 0; i < seats.size(); ++i)
          ASSERT_TRUE(harness.Run(std::make_shared<ActionPickLocationToMoveForViriCard>(
              seats[i]->PlayerId(), rooms[(i + drawn.size()) % rooms.size()]->Name)));
        ASSERT_TRUE(harness.Run(std::make_shared<ActionMovePlayersToLocationPickedForViriCard>()));
        for (std::size_t i = 0; i < seats.size(); ++i) {
          EXPECT_EQ(board->GetBoardLocation(seats[i]->BoardPosition()), rooms[(i + drawn.size()) % rooms.size()]);
          ASSERT_TRUE(harness.Run(
              std::make_shared<ActionSetPlayerState_WaitForAllPlayersToViewViriCardConsequences>(seats[i]->PlayerId())));
        }
      }
      ASSERT_TRUE(harness.Run(std::make_shared<ActionExitViriCardFlow>(id)));
      continue;
    }
    auto next = driver.Next();
    ASSERT_NE(next, nullptr) << "the match is stuck";
    ASSERT_TRUE(harness.Run(next));
  }
  ASSERT_EQ(drawn.size(), draws);
  EXPECT_GE(roomCards, 2);
  // The rebuilt deck lost only what was drawn after the rebuild.
  EXPECT_EQ(harness.Origin().ViriCardDeckPile()->Size(), static_cast<int>(all.size() * 2 - draws));

  // A load runs the saved roots from their JSON on a device that starts
  // from the match as it was before the start.
  auto loadedData = std::make_shared<GameData>();
  ASSERT_TRUE(Data::TryReadState(before, *loadedData));
  ReplayTesting::Device loaded(loadedData, std::nullopt);
  for (const std::string& text : harness.SentRoots()) {
    BaseAction::Ptr root;
    ASSERT_TRUE(Data::TryReadState(text, root)) << text;
    loaded.phase->RegisterAction(loaded.context, root, false);
  }
  EXPECT_EQ(DeckIds(loaded.Data()), DeckIds(harness.Origin()));
  EXPECT_EQ(ReplayTesting::ComparableJson(loaded.Data()), ReplayTesting::ComparableJson(harness.Origin()));
  EXPECT_EQ(ReplayTesting::DerivedState(loaded.Data()), ReplayTesting::DerivedState(harness.Origin()));
}

// [SECTION] Damaged reveals

// Every seat's notes and knowledge as text.
std::string Sheets(const GameData& g) {
  std::string text;
  for (const auto& seat : g.Players())
    text += Data::WriteState(*seat->AssistedViriSheetNotes()) + Data::WriteState(*seat->AIViriSheet()) + "\n";
  return text;
}

TEST(ViriCardReplay, ARevealOfACardItsHolderDoesNotHoldIsRefusedOnEveryDevice) {
  Engine::Random::InitState(8103);
  const auto store = ReplayTesting::Content();
  auto match = ReplayTesting::NewMatch(3, Data::EGameMode::ViriCards);
  ActionTesting::RunAction(*match, *store, std::make_shared<ActionStartGame>(), true);
  const auto& seats = match->Players();
  const std::string a = seats[0]->PlayerId();
  const std::string b = seats[1]->PlayerId();
  const std::int64_t cardA = seats[0]->CardHand().Unpack().front();
  const std::int64_t cardB = seats[1]->CardHand().Unpack().front();
  const std::int64_t envelope = match->Solution().Unpack().front();
  using Pairs = std::vector<ActionShowCardsForViriCard::CardToReveal>;

  struct Case {
    const char* name;
    BaseAction::Ptr reveal;
    bool refused;
  };
  const std::vector<Case> cases{
      {"another seat's card", std::make_shared<ActionShowCardForViriCard>(a, cardB, a, std::string()), true},
      {"a hand's card as the envelope's", std::make_shared<ActionShowCardForViriCard>(a, cardA, std::string(), std::string()), true},
      {"an envelope card from a hand", std::make_shared<ActionShowCardForViriCard>(b, envelope, a, b), true},
      {"pairs of others' cards", std::make_shared<ActionShowCardsForViriCard>(Pairs{{a, cardB}, {b, envelope}, {"", envelope}}), true},
      {"the envelope's card", std::make_shared<ActionShowCardForViriCard>(a, envelope, std::string(), std::string()), false},
      {"a card to the left", std::make_shared<ActionShowCardForViriCard>(b, cardA, a, b), false},
      {"every seat's own card", std::make_shared<ActionShowCardsForViriCard>(Pairs{{a, cardA}, {b, cardB}}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Sheets(*match);
    Testing::LogCapture log;
    // As a received message: the same on every device.
    ActionTesting::RunAction(*match, *store, ActionTesting::ThroughJson(c.reveal), false);
    EXPECT_EQ(Sheets(*match) == before, c.refused);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error) > 0, c.refused);
  }
}

// [SECTION] Log texts

TEST(ViriCardReplay, EveryActionLogsItsOwnText) {
  Engine::Random::InitState(8102);
  const auto store = ReplayTesting::Content();
  ReplayTesting::Device device(ReplayTesting::NewMatch(3, Data::EGameMode::ViriCards), std::string(ReplayTesting::kHostId));
  device.phase->RegisterAction(device.context, std::make_shared<ActionStartGame>(), true);
  // The texts, not the flow: each runs out of the flow's order, which the
  // pipeline's checks would refuse, so each is recorded and run directly.
  auto run = [&](const BaseAction::Ptr& action) {
    device.Data().GameHistory().RegisterAction(action);
    ActionTesting::RunAction(device.Data(), *store, action, true);
    return action;
  };
  const GameData& g = device.Data();
  const auto& seats = g.Players();
  const std::string a = seats[0]->PlayerId();
  const std::string b = seats[1]->PlayerId();
  const std::int64_t cardA = seats[0]->CardHand().Unpack().front();
  const std::int64_t cardB = seats[1]->CardHand().Unpack().front();
  auto name = [&](std::int64_t card) { return g.CardDeck()->GetCardByGameCardId(*store, Data::GameCardId(card))->Name; };
  const auto board = store->GetGameBoardById(*g.BoardId());
  const std::string room = board->Locations().front()->Name;

  std::shared_ptr<ViriCard> card;
  for (const auto& c : store->GetMetadataCollectionArray<ViriCard>(DataStore::EVeskoDataType::ViriCard))
    if (c->Type == EViriCardType::RevealChoice && c->Target == EViriCardTarget::Weapon) card = c;
  ASSERT_NE(card, nullptr);
  device.Data().ACTION_SetViriCardDeck(std::make_shared<GameData::ViriCardDeck>(std::vector{card}));

  const auto pickLocation = run(std::make_shared<ActionPickLocationToMoveForViriCard>(a, room));
  const auto move = run(std::make_shared<ActionMovePlayersToLocationPickedForViriCard>());
  const auto& choice = static_cast<const ActionMovePlayersToLocationPickedForViriCard&>(*move).GetLocationChoices();
  ASSERT_EQ(choice.count(a), 1u);

  const std::vector<std::pair<BaseAction::Ptr, std::string>> cases{
      {run(std::make_shared<ActionDrawViriCard>(a)), a + " drew viri card with Weapon target and RevealChoice type"},
      {run(std::make_shared<ActionViriCardPickedSingleCardToBeRevealed>(a, cardB)),
       "Vesko.Action.ActionViriCardPickedSingleCardToBeRevealed"},
      {run(std::make_shared<ActionCardPickedToRevealForViriCard>(b, cardB)), b + " has selected " + name(cardB) + " to reveal"},
      {pickLocation, "Player " + a + " chose to move to " + room},
      {run(std::make_shared<ActionShowCardForViriCard>(a, cardA, a, std::string())),
       name(cardA) + " was revealed to everyone by " + a},
      {run(std::make_shared<ActionShowCardForViriCard>(b, cardA, a, b)), name(cardA) + " was revealed to " + b + " by " + a},
      {run(std::make_shared<ActionShowCardsForViriCard>(std::vector<ActionShowCardsForViriCard::CardToReveal>{
           {a, cardA}, {b, cardB}})),
       "Revealing cards: " + a + " -> " + name(cardA) + "; " + b + " -> " + name(cardB) + "; "},
      {move, "Moving characters to chosen locations " + a + " to " + choice.at(a)[1].ToString() + "; "},
      {run(std::make_shared<ActionExitViriCardFlow>(a)), "Exiting Viri Card flow"},
  };
  for (const auto& [action, text] : cases) EXPECT_EQ(action->ToString(), text);
}

// [SECTION] The registry devices read messages with

const std::vector<std::string>& ViriCardTypeNames() {
  static const std::vector<std::string> names{
      ActionDrawViriCard::kJsonTypeName,
      ActionViriCardPickedSingleCardToBeRevealed::kJsonTypeName,
      ActionCardPickedToRevealForViriCard::kJsonTypeName,
      ActionPickLocationToMoveForViriCard::kJsonTypeName,
      ActionShowCardForViriCard::kJsonTypeName,
      ActionShowCardsForViriCard::kJsonTypeName,
      ActionMovePlayersToLocationPickedForViriCard::kJsonTypeName,
      ActionExitViriCardFlow::kJsonTypeName,
  };
  return names;
}

// A fresh process in which only the game's own registration has run: every
// action a peer may send (the sender rules name them all) can be read.
VESKO_TEST_CHILD(ActionTypesAfterRegisterActionTypes) {
  RegisterActionTypes();
  std::vector<std::string> names = ViriCardTypeNames();
  for (const auto& rule : AllowedSenders()) names.emplace_back(rule.ActionType);
  int missing = 0;
  for (const auto& name : names) {
    if (Engine::Json::TypeRegistry::Instance().Contains(name)) continue;
    std::printf("missing %s\n", name.c_str());
    ++missing;
  }
  return missing;
}

TEST(ViriCardReplay, TheActionRegistryKnowsEveryActionAPeerMaySend) {
  const auto child = Testing::RunChild("ActionTypesAfterRegisterActionTypes");
  EXPECT_EQ(child.exitCode, 0) << child.output;
}

}  // namespace
