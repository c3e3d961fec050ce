/*
 * Implements the set operations that walk a card set bit by bit: random choice, unpacking and log
 * text. They work on a copy and take the lowest bit away until nothing is left, so cards come out
 * in deck order and the set itself is unchanged.
 */
#include "game/state/GameCardSet.h"

#include "engine/json/Archive.h"
#include "game/content/VeskoDataStore.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/utils/SeededRandom.h"

namespace Vesko::Data {

GameCardSet GameCardSet::PickRandom(Utils::SeededRandom& rng) const {
  const int n = GetNumCards();
  if (n == 0) return GameCardSet();
  GameCardSet rest = *this;
  // The draw says how many of the lowest cards to drop before taking the next. For value 22 (bits
  // 1, 2 and 4) a draw of 1 removes 2 and returns the card 4.
  for (int r = rng.Next(n); r > 0; --r) rest = rest.Subtract(GameCardSet(rest.Lowest()));
  return GameCardSet(rest.Lowest());
}

void GameCardSet::Reflect(Engine::Json::Archive& a) { a("m_Value", m_Value); }

std::vector<std::int64_t> GameCardSet::Unpack() const {
  std::vector<std::int64_t> cards;
  cards.reserve(static_cast<std::size_t>(GetNumCards()));
  for (GameCardSet rest = *this; !rest.Empty(); rest = rest.Subtract(GameCardSet(rest.Lowest())))
    cards.push_back(rest.Lowest().Value());
  return cards;
}

void GameCardSet::UnpackIndicesInto(std::vector<int>& indices) const {
  // bits & (bits - 1) clears the lowest set bit, so value 22 appends 1, 2, 4. Existing entries of
  // the vector are kept.
  for (std::uint64_t bits = static_cast<std::uint64_t>(m_Value); bits != 0; bits &= bits - 1) {
    indices.push_back(std::countr_zero(bits));
  }
}

std::string GameCardSet::ToString() const {
  if (Empty()) return "empty";
  std::string text;
  for (std::uint64_t bits = static_cast<std::uint64_t>(m_Value); bits != 0; bits &= bits - 1) {
    if (!text.empty()) text += ",";
    text += std::to_string(std::countr_zero(bits) + 1);
  }
  return text;
}

std::string GameCardSet::ToString(const GameCardDeck& deck, const DataStore::VeskoDataStore& dataStore) const {
  std::string text;
  for (std::int64_t card : Unpack()) {
    if (!text.empty()) text += ", ";
    // Log text: a card the deck lacks shows its bit rather than ending the log line with an error.
    const GameCardId id(card);
    std::string name = "#" + std::to_string(id.GetCardIndex() + 1);
    // GetCardIdByGameCardId throws for a card outside the deck, so the index is checked first. A
    // card without a content record also keeps its "#" number.
    if (id.GetCardIndex() < deck.NumCards()) {
      if (auto record = dataStore.GetCardById(deck.GetCardIdByGameCardId(id))) name = record->Name;
    }
    text += name;
  }
  return text;
}

std::string GameCardSet::ToString(const GameCardDeck& deck, const Logic::GameContext& gameContext) const {
  // Without a content database there are no names to show, so the text falls back to bit
  // positions.
  if (!gameContext.GetDataStore()) return ToString();
  return ToString(deck, *gameContext.GetDataStore());
}

}  // namespace Vesko::Data
