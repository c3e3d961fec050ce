/*
 * Tests an action's seats, cards, dice and phase against the current match and words the first
 * thing that does not fit. The larger checks are built from smaller ones: Reply goes through
 * SeatExists, InsideDeck, DeckCard and CardInHand. Earlier steps make sure of what later ones
 * read, such as a seat or a deck that must not be null, so the order of the calls is part of the
 * logic. Nothing here changes the match or keeps state between calls.
 */
#include "game/actions/ActionCheckSupport.h"

#include <algorithm>
#include <optional>

#include "engine/json/EnumInfo.h"
#include "game/actions/ActionCheck.h"
#include "game/content/DiceConfig.h"
#include "game/content/DieFace.h"
#include "game/content/EVeskoDataType.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko::Action::Checks {

using Data::GameCardSet;
using Data::GameData;
using Players::EPlayerState;

namespace {

std::string Quoted(const std::string& id) { return "'" + id + "'"; }

// A mode not listed here gives nullopt, which ModeDiceConfig turns into null and DiceFaces into a
// refusal.
std::optional<DataStore::EDiceConfig> DiceConfigOf(Data::EGameMode mode) {
  switch (mode) {
    case Data::EGameMode::Classic: return DataStore::EDiceConfig::Classic;
    case Data::EGameMode::ViriCards: return DataStore::EDiceConfig::ClassicViri;
    case Data::EGameMode::Variant: return DataStore::EDiceConfig::Variant;
    default: return std::nullopt;
  }
}

}  // namespace

// [SECTION] Where the action comes from

std::string MadeByAnotherAction(const CheckScope& scope) {
  return scope.Parent ? std::string() : "only another action makes it, never a seat or the match flow";
}

bool FieldsRecorded(const CheckScope& scope) { return scope.Run != EActionRun::Originated; }

std::string MadeHere(const CheckScope& scope) {
  return FieldsRecorded(scope) ? "its fields never travel: a copy from elsewhere carries nothing" : std::string();
}

// [SECTION] The match

std::string InPhase(const GameData& gameData, Data::EPhase phase) {
  if (gameData.CurrentPhase() == phase) return {};
  return "the match is in the " + Engine::Json::EnumToString(gameData.CurrentPhase()) + " phase, not the " +
         Engine::Json::EnumToString(phase) + " phase";
}

std::string InViriCardFlow(const GameData& gameData) {
  if (gameData.GameMode() != Data::EGameMode::ViriCards) return "viri cards are not played in this mode";
  return gameData.LatestViriCard() ? std::string() : "no viri card is being played";
}

// [SECTION] Seats

std::string SeatExists(const GameData& gameData, const std::string& playerId, const char* what) {
  if (gameData.GetPlayerById(playerId)) return {};
  return std::string(what) + " " + Quoted(playerId) + " names no seat";
}

std::string SeatInState(const GameData& gameData, const std::string& playerId,
                        std::initializer_list<EPlayerState> states) {
  const auto seat = gameData.GetPlayerById(playerId);
  // SeatExists is called only for its wording: the seat is known to be missing, so the answer is
  // not empty.
  if (!seat) return SeatExists(gameData, playerId);
  for (const EPlayerState state : states)
    if (seat->LogicStateIndex() == static_cast<int>(state)) return {};
  std::string wanted;
  for (const EPlayerState state : states) wanted += (wanted.empty() ? "" : " or ") + Engine::Json::EnumToString(state);
  // The logic state is a plain number and may be no seat state, so IsSeatState decides between the
  // name and the bare number.
  const auto current = static_cast<EPlayerState>(seat->LogicStateIndex());
  return Quoted(playerId) + " is at " +
         (Players::IsSeatState(current) ? Engine::Json::EnumToString(current)
                                        : "state " + std::to_string(seat->LogicStateIndex())) +
         ", not at " + wanted;
}

std::string IsTurnSeat(const GameData& gameData, const std::string& playerId) {
  // Without this, an id that names no seat would be reported as merely out of turn.
  if (auto problem = SeatExists(gameData, playerId); !problem.empty()) return problem;
  const auto turn = gameData.GetCurrentPlayer();
  if (turn && turn->PlayerId() == playerId) return {};
  return "it is " + (turn ? Quoted(turn->PlayerId()) + "'s turn" : std::string("nobody's turn")) + ", not " +
         Quoted(playerId) + "'s";
}

std::string LobbyIndex(const GameData& gameData, int index, bool noneAllowed) {
  if (noneAllowed && index == -1) return {};
  // The range covers vacant entries too: with 6 entries, 0 to 5 pass and 6 is refused.
  if (index >= 0 && index < static_cast<int>(gameData.Players().size())) return {};
  return "lobby index " + std::to_string(index) + " is outside the seats";
}

// [SECTION] Cards

std::string InsideDeck(const GameData& gameData, GameCardSet cards, const char* what) {
  const auto& deck = gameData.CardDeck();
  if (!deck) return std::string(what) + " before any deck was dealt";
  // Subtracting the deck leaves the foreign cards: {A, B} less a deck of {A, C} leaves {B} and is
  // refused. The empty set leaves nothing as well, so it needs its own test.
  if (cards.Empty() || !cards.Subtract(deck->CardSet()).Empty())
    return std::string(what) + " " + cards.ToString() + " is not a set of deck cards";
  return {};
}

std::string DeckCard(const GameData& gameData, GameCardSet card, const char* what) {
  if (auto problem = InsideDeck(gameData, card, what); !problem.empty()) return problem;
  if (!card.IsSingleCard()) return std::string(what) + " " + card.ToString() + " is not a single card";
  return {};
}

std::string SuggestionSet(const GameData& gameData, GameCardSet cards, const char* what) {
  if (auto problem = InsideDeck(gameData, cards, what); !problem.empty()) return problem;
  // The deck can be dereferenced because InsideDeck has refused a match without one.
  const auto& deck = *gameData.CardDeck();
  if (!deck.IsValidSuggestionSet(cards))
    return std::string(what) + " " + cards.ToString() + " misses a category of cards";
  for (const auto& category : deck.Categories()) {
    // Counts per category, since a total can hide a double: with three categories, two cards of
    // one and one of another also make three.
    if (category.CardSet.Intersection(cards).GetNumCards() > 1)
      return std::string(what) + " " + cards.ToString() + " names more than one " + category.Name;
  }
  // With no category doubled, a total above the number of categories means a card outside them
  // all.
  if (cards.GetNumCards() != static_cast<int>(deck.Categories().size()))
    return std::string(what) + " " + cards.ToString() + " is not one card of each category";
  return {};
}

std::string CardInHand(const GameData& gameData, const std::string& playerId, GameCardSet card, const char* what) {
  // Single and from the deck first: the overlap test below asks only whether some card is shared,
  // which a set of several cards would pass with one of them in hand.
  if (auto problem = DeckCard(gameData, card, what); !problem.empty()) return problem;
  const auto seat = gameData.GetPlayerById(playerId);
  if (!seat) return SeatExists(gameData, playerId);
  if (seat->CardHand().Intersection(card).Empty())
    return std::string(what) + " " + card.ToString() + " is not in the hand of " + Quoted(playerId);
  return {};
}

// [SECTION] Moves and dice

std::shared_ptr<DataStore::DiceConfig> ModeDiceConfig(const GameData& gameData,
                                                      const DataStore::VeskoDataStore& dataStore) {
  const auto wanted = DiceConfigOf(gameData.GameMode());
  std::shared_ptr<DataStore::DiceConfig> config;
  // The loop runs to the end, so of several configurations for one mode the last wins. A mode
  // without a type matches nothing and leaves null.
  for (const auto& candidate :
       dataStore.GetMetadataCollectionArray<DataStore::DiceConfig>(DataStore::EVeskoDataType::DiceConfig))
    if (candidate && wanted && candidate->ConfigType() == *wanted) config = candidate;
  return config;
}

std::string DiceFaces(const GameData& gameData, const DataStore::VeskoDataStore& dataStore,
                      const std::vector<std::int32_t>& values) {
  const auto config = ModeDiceConfig(gameData, dataStore);
  if (!config) return "no dice configured for this game mode";
  // The counts must agree before the loops below index DiceNames by position.
  if (values.size() != config->DiceNames.size())
    return std::to_string(values.size()) + " dice rolled where the mode has " +
           std::to_string(config->DiceNames.size());
  const auto faces = dataStore.GetMetadataCollectionArray<DataStore::DieFace>(DataStore::EVeskoDataType::DieFace);
  auto hasFace = [&](const std::string& die, int value) {
    return std::any_of(faces.begin(), faces.end(),
                       [&](const auto& face) { return face && face->DieName == die && face->Value == value; });
  };
  std::vector<std::size_t> dice(values.size());
  // next_permutation visits every order only when it starts from the sorted one, hence 0, 1, 2 and
  // so on.
  for (std::size_t i = 0; i < dice.size(); ++i) dice[i] = i;
  // The values come without their dice, so each assignment is tried. Say die X has faces 1 to 6,
  // die Y only 7, and the values are 7 and 3: the order X, Y fails on 7, then Y, X fits both.
  // Three dice mean at most 6 orders.
  do {
    bool fits = true;
    for (std::size_t i = 0; i < values.size() && fits; ++i) fits = hasFace(config->DiceNames[dice[i]], values[i]);
    if (fits) return {};
  } while (std::next_permutation(dice.begin(), dice.end()));
  return "the values rolled are no faces of the mode's dice";
}

// [SECTION] Deduction

std::string Reply(const GameData& gameData, const std::string& refuterId, const std::string& suggesterId,
                  GameCardSet suggestion, GameCardSet response) {
  if (auto problem = SeatExists(gameData, suggesterId, "suggesting player"); !problem.empty()) return problem;
  if (auto problem = SeatExists(gameData, refuterId, "refuting player"); !problem.empty()) return problem;
  if (suggesterId == refuterId) return "a seat cannot answer its own suggestion";
  // Only membership in the deck is asked of the suggestion here, not one card of each category.
  if (auto problem = InsideDeck(gameData, suggestion, "suggestion"); !problem.empty()) return problem;
  if (auto problem = DeckCard(gameData, response, "reply"); !problem.empty()) return problem;
  if (response.Intersection(suggestion).Empty())
    return "reply " + response.ToString() + " is not a card of the suggestion";
  return CardInHand(gameData, refuterId, response, "reply");
}

std::string KeyQuestionSeats(const GameData& gameData, const std::string& askerId, const std::string& targetId) {
  if (auto problem = SeatExists(gameData, askerId, "asking player"); !problem.empty()) return problem;
  if (auto problem = SeatExists(gameData, targetId, "target"); !problem.empty()) return problem;
  if (askerId == targetId) return "a seat cannot ask itself a key question";
  // Reading the asker without a null test rests on the SeatExists call at the top.
  if (gameData.GetPlayerById(askerId)->NumCoins() < 1) return Quoted(askerId) + " has no coin for a key question";
  return {};
}

}  // namespace Vesko::Action::Checks
