#pragma once
// Any set of cards of a match (a hand, the envelope, a suggestion, a
// deduction), as a 64-bit value. A set is a plain value: every operation
// returns a new set. In JSON a set is {"$type": ..., "m_Value": <int64>}.

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonType.h"
#include "game/state/GameCardId.h"

namespace Vesko::Utils {
class SeededRandom;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Data {

class GameCardDeck;

class GameCardSet {
public:
  ENGINE_JSON_VALUE_TYPE("Vesko.Data.GameCardSet, Vesko")

  constexpr GameCardSet() = default;
  constexpr explicit GameCardSet(std::int64_t value) : m_Value(value) {}
  constexpr explicit GameCardSet(GameCardId card) : m_Value(card.Value()) {}

  constexpr std::int64_t Value() const { return m_Value; }

  constexpr GameCardSet Add(GameCardId card) const { return GameCardSet(m_Value | card.Value()); }
  constexpr GameCardSet Add(GameCardSet other) const { return GameCardSet(m_Value | other.m_Value); }
  constexpr GameCardSet Union(GameCardSet other) const { return Add(other); }
  constexpr GameCardSet Subtract(GameCardSet other) const { return GameCardSet(m_Value & ~other.m_Value); }
  constexpr GameCardSet Intersection(GameCardSet other) const { return GameCardSet(m_Value & other.m_Value); }
  constexpr GameCardSet Inverse() const { return GameCardSet(~m_Value); }
  // Symmetric difference.
  constexpr GameCardSet Difference(GameCardSet other) const { return GameCardSet(m_Value ^ other.m_Value); }

  constexpr bool Contains(GameCardId card) const { return card.Value() != 0 && (m_Value & card.Value()) == card.Value(); }
  constexpr bool Empty() const { return m_Value == 0; }
  // Also true for the empty set; callers test Empty first.
  constexpr bool IsSingleCard() const { return (m_Value & (m_Value - 1)) == 0; }
  constexpr int GetNumCards() const { return std::popcount(static_cast<std::uint64_t>(m_Value)); }
  // The card of the lowest bit; NONE for the empty set. (Computed unsigned:
  // negating a signed value of bit 63 alone is undefined.)
  constexpr GameCardId Lowest() const {
    const auto bits = static_cast<std::uint64_t>(m_Value);
    return GameCardId(static_cast<std::int64_t>(bits & (~bits + 1)));
  }

  // One card drawn with exactly one draw from rng; the empty set draws nothing.
  GameCardSet PickRandom(Utils::SeededRandom& rng) const;
  // Single-card values, lowest bit first.
  std::vector<std::int64_t> Unpack() const;
  void UnpackIndicesInto(std::vector<int>& indices) const;
  // Index of the lowest set bit; -1 for 0.
  static constexpr int BitIndex(std::int64_t value) {
    return value == 0 ? -1 : std::countr_zero(static_cast<std::uint64_t>(value));
  }

  // "empty", or the 1-based bit positions joined by "," (log texts only).
  std::string ToString() const;
  // The content cards' names joined by ", ".
  std::string ToString(const GameCardDeck& deck, const DataStore::VeskoDataStore& dataStore) const;
  std::string ToString(const GameCardDeck& deck, const Logic::GameContext& gameContext) const;

  friend constexpr GameCardSet operator+(GameCardSet a, GameCardSet b) { return a.Union(b); }
  friend constexpr GameCardSet operator|(GameCardSet a, GameCardSet b) { return a.Union(b); }
  friend constexpr GameCardSet operator-(GameCardSet a, GameCardSet b) { return a.Subtract(b); }
  friend constexpr GameCardSet operator&(GameCardSet a, GameCardSet b) { return a.Intersection(b); }
  constexpr GameCardSet operator~() const { return Inverse(); }

  constexpr bool Equals(const GameCardSet& other) const { return m_Value == other.m_Value; }
  friend constexpr bool operator==(const GameCardSet& a, const GameCardSet& b) { return a.m_Value == b.m_Value; }
  friend constexpr bool operator!=(const GameCardSet& a, const GameCardSet& b) { return a.m_Value != b.m_Value; }
  std::size_t GetHashCode() const { return std::hash<std::int64_t>()(m_Value); }

  void Reflect(Engine::Json::Archive& a);

private:
  std::int64_t m_Value = 0;
};

inline GameCardId::operator GameCardSet() const { return GameCardSet(m_Value); }
inline GameCardSet GameCardId::operator~() const { return GameCardSet(~m_Value); }

}  // namespace Vesko::Data

template <>
struct std::hash<Vesko::Data::GameCardSet> {
  std::size_t operator()(const Vesko::Data::GameCardSet& set) const noexcept { return set.GetHashCode(); }
};
