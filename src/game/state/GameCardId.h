#pragma once
// One card of a match: a single bit of the deck (bit i is deck card i).
// Card ids never travel; only card sets do.

#include <bit>
#include <cstdint>
#include <string>  // std::hash of an integer, without all of <functional>

namespace Vesko::Data {

class GameCardSet;

class GameCardId {
public:
  static constexpr std::int64_t NONE = 0;

  constexpr GameCardId() = default;
  // Implicit, as card values come out of set arithmetic as plain integers.
  constexpr GameCardId(std::int64_t value) : m_Value(value) {}  // NOLINT(google-explicit-constructor)

  constexpr std::int64_t Value() const { return m_Value; }
  // Index of the lowest set bit; -1 for NONE.
  constexpr int GetCardIndex() const {
    return m_Value == 0 ? -1 : std::countr_zero(static_cast<std::uint64_t>(m_Value));
  }

  explicit operator GameCardSet() const;
  // Every other bit of the 64.
  GameCardSet operator~() const;

  constexpr bool Equals(const GameCardId& other) const { return m_Value == other.m_Value; }
  friend constexpr bool operator==(const GameCardId& a, const GameCardId& b) { return a.m_Value == b.m_Value; }
  friend constexpr bool operator!=(const GameCardId& a, const GameCardId& b) { return a.m_Value != b.m_Value; }
  std::size_t GetHashCode() const { return std::hash<std::int64_t>()(m_Value); }

private:
  std::int64_t m_Value = 0;
};

}  // namespace Vesko::Data

template <>
struct std::hash<Vesko::Data::GameCardId> {
  std::size_t operator()(const Vesko::Data::GameCardId& id) const noexcept { return id.GetHashCode(); }
};
