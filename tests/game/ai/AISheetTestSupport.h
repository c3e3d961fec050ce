#pragma once
// Small content-free matches for the knowledge-sheet tests: seats p0.. over
// a deck of named ids (6 suspects, 6 weapons, 9 rooms unless told), sheets
// made as the game start makes them, and strategies registered through the
// manager the way content registers them.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/ai/AIStrategy.h"
#include "game/ai/AIStrategyManager.h"
#include "game/ai/AIViriSheet.h"
#include "game/content/AIConfig.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/SeededRandom.h"

namespace AISheetTesting {

using Vesko::AI::AIStrategy;
using Vesko::AI::AIStrategyManager;
using Vesko::AI::AIViriSheet;
using Vesko::Data::GameCardDeck;
using Vesko::Data::GameCardId;
using Vesko::Data::GameCardSet;
using Vesko::Data::GameData;
using Vesko::Data::PlayerData;
using Vesko::DataStore::EAIDeductionStrategy;
using Vesko::DataStore::EAIStrategy;

inline std::shared_ptr<const GameCardDeck> Deck(int suspects = 6, int weapons = 6, int rooms = 9) {
  std::vector<std::string> s, w, r;
  for (int i = 0; i < suspects; ++i) s.push_back("S" + std::to_string(i));
  for (int i = 0; i < weapons; ++i) w.push_back("W" + std::to_string(i));
  for (int i = 0; i < rooms; ++i) r.push_back("R" + std::to_string(i));
  return GameCardDeck::CreateFromIds(s, w, r);
}

inline GameCardId Card(int index) { return GameCardId(std::int64_t{1} << index); }

inline GameCardSet Cards(std::initializer_list<int> indices) {
  GameCardSet set;
  for (int index : indices) set = set.Add(Card(index));
  return set;
}

// Bits first..last (inclusive).
inline GameCardSet Range(int first, int last) {
  GameCardSet set;
  for (int i = first; i <= last; ++i) set = set.Add(Card(i));
  return set;
}

inline std::shared_ptr<GameData> Match(const std::vector<GameCardSet>& hands,
                                       std::shared_ptr<const GameCardDeck> deck = Deck(),
                                       GameCardSet nonDistributed = GameCardSet()) {
  auto game = std::make_shared<GameData>();
  std::vector<GameData::PlayerPtr> seats;
  std::vector<std::int32_t> order;
  for (std::size_t i = 0; i < hands.size(); ++i) {
    const std::string id = "p" + std::to_string(i);
    auto seat = std::make_shared<PlayerData>(id, Vesko::Data::EPlayerType::AI, id, id, std::nullopt, std::nullopt);
    seat->ACTION_SetCardHand(hands[i]);
    seats.push_back(seat);
    order.push_back(static_cast<std::int32_t>(i));
  }
  game->ACTION_SetPlayers(seats);
  game->ACTION_SetPlayOrder(order);
  game->ACTION_SetCardDeck(std::move(deck));
  game->ACTION_SetNonDistributedCards(nonDistributed);
  return game;
}

// A seeded deal for 3 to 6 seats over 6 suspects, 6 weapons and 6 to 9
// rooms: one envelope card per category, the rest shuffled and dealt round
// robin. The cards left over after equal hands lie face up, unless
// mayDealEveryCard and a draw deal them too.
struct RandomDeal {
  std::shared_ptr<const GameCardDeck> deck;
  int seats = 0;
  GameCardSet envelope, faceUp;
  std::vector<GameCardSet> hands;

  RandomDeal(Vesko::Utils::SeededRandom& rng, bool mayDealEveryCard) {
    deck = Deck(6, 6, 6 + rng.Next(4));
    seats = 3 + rng.Next(4);
    for (const auto& category : deck->Categories()) envelope = envelope.Add(Card(category.Offset + rng.Next(category.Count)));
    std::vector<int> rest;
    for (int i = 0; i < deck->NumCards(); ++i) {
      if (!envelope.Contains(Card(i))) rest.push_back(i);
    }
    for (int i = static_cast<int>(rest.size()) - 1; i > 0; --i) std::swap(rest[i], rest[rng.Next(i + 1)]);
    const bool evenHands = !mayDealEveryCard || rng.Next(2) == 0;
    const int dealt = evenHands ? static_cast<int>(rest.size()) / seats * seats : static_cast<int>(rest.size());
    hands.assign(static_cast<std::size_t>(seats), GameCardSet());
    for (int i = 0; i < static_cast<int>(rest.size()); ++i) {
      auto& hand = hands[static_cast<std::size_t>(i % seats)];
      if (i < dealt) {
        hand = hand.Add(Card(rest[i]));
      } else {
        faceUp = faceUp.Add(Card(rest[i]));
      }
    }
  }
};

inline std::vector<int> Counts(const GameData& game) {
  std::vector<int> counts;
  for (const auto& seat : game.Players()) counts.push_back(seat->CardHand().GetNumCards());
  return counts;
}

inline std::shared_ptr<AIViriSheet> SheetOf(const GameData& game, int seat) {
  const auto& player = game.Players()[static_cast<std::size_t>(seat)];
  return AIViriSheet::Create(game, player->PlayerId(), player->CardHand(), Counts(game));
}

// A sheet that knows only the deck and the seat counts (the owner's own
// hand stays unknown), for rule tables that set their knowledge by hand.
inline std::shared_ptr<AIViriSheet> BlankSheet(const GameData& game) {
  return AIViriSheet::Create(game, "observer", GameCardSet(), Counts(game));
}

inline std::shared_ptr<Vesko::DataStore::AIConfig> Config(const std::string& name,
                                                          std::vector<EAIDeductionStrategy> rules) {
  auto config = std::make_shared<Vesko::DataStore::AIConfig>();
  config->UniqueId = name;
  config->Name = name;
  config->DeductionStrategies = std::move(rules);
  return config;
}

// Default with every rule in enum order, as the reference set has them.
inline void LoadReferenceStrategy() {
  AIStrategyManager::ResetForTests();
  AIStrategyManager::LoadStrategies({Config("Default", AIViriSheet::ReferenceDeductionStrategies())}, {}, {});
}

// Every rule, in several orders and subsets under the four strategies, so
// that no rule's soundness leans on another having run first.
inline void LoadRuleVariantStrategies() {
  using R = EAIDeductionStrategy;
  AIStrategyManager::ResetForTests();
  std::vector<R> reversed = AIViriSheet::ReferenceDeductionStrategies();
  std::reverse(reversed.begin(), reversed.end());
  AIStrategyManager::LoadStrategies(
      {Config("Default", AIViriSheet::ReferenceDeductionStrategies()),
       Config("Example_Easy", {R::CardInOneHandIsNotInAnotherHand, R::CardInLastPossibleHand,
                               R::PlayerLacksNotRespondedToCards}),
       Config("Example_Medium", {R::PlayerOverlappingResponsesWithOtherPlayers,
                                 R::PlayerHasOnlyCardNotLackingFromResponse, R::EnvelopeMustHaveOneCardInCategory,
                                 R::CardInOneHandIsNotInAnotherHand}),
       Config("Example_Hard", reversed)},
      {}, {});
}

}  // namespace AISheetTesting
