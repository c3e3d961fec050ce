#pragma once
// A set of the integers 0..31 as the bits of one word: the note flags of the
// viri sheet, free seats, hand indices. A plain value; every operation returns
// a new set.

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/Archive.h"

namespace Vesko::Utils {

class SeededRandom;

class BitSet32 {
public:
  constexpr BitSet32() = default;
  // Implicit so that raw masks mix freely with sets in expressions.
  constexpr BitSet32(std::uint32_t value) : m_Value(value) {}

  constexpr std::uint32_t RawValue() const { return m_Value; }
  constexpr explicit operator std::uint32_t() const { return m_Value; }

  constexpr BitSet32 Add(BitSet32 other) const { return m_Value | other.m_Value; }
  constexpr BitSet32 Union(BitSet32 other) const { return m_Value | other.m_Value; }
  constexpr BitSet32 Subtract(BitSet32 other) const { return m_Value & ~other.m_Value; }
  constexpr BitSet32 Intersection(BitSet32 other) const { return m_Value & other.m_Value; }
  // The symmetric difference, not a minus b (that is Subtract).
  constexpr BitSet32 Difference(BitSet32 other) const { return m_Value ^ other.m_Value; }
  constexpr BitSet32 Inverse() const { return ~m_Value; }
  constexpr bool Empty() const { return m_Value == 0; }
  constexpr int GetCount() const { return _NumBits(m_Value); }
  constexpr bool HasBitSignalled(std::uint32_t mask) const { return (m_Value & mask) != 0; }

  // One member as a single-bit value, chosen with one draw from the caller's
  // generator; 0 without a draw when the set is empty.
  std::uint32_t PickRandom(SeededRandom& rng) const;
  // The members as single-bit values, lowest first.
  std::vector<std::uint32_t> Unpack() const;
  // Appends the member indices, lowest first; the list is not cleared.
  void UnpackIndicesInto(std::vector<std::int32_t>& list) const;

  // Only another BitSet32 with the same word is equal: a BitSet64 or a plain
  // number never is.
  template <class T>
  bool Equals(const T& other) const {
    if constexpr (std::is_same_v<T, BitSet32>) {
      return m_Value == other.m_Value;
    } else {
      return false;
    }
  }
  constexpr std::int32_t GetHashCode() const { return static_cast<std::int32_t>(m_Value); }
  // "empty", or the member indices joined by ",".
  std::string ToString() const;

  // The set {0 .. numBits-1}; numBits of 32 or more gives every bit, 0 or less none.
  static constexpr BitSet32 CreateFullSet(int numBits) {
    if (numBits <= 0) return BitSet32();
    if (numBits >= 32) return BitSet32(~0u);
    return ~(~0u << numBits);
  }
  static constexpr int BitIndex(std::uint32_t v) { return v == 0 ? -1 : std::countr_zero(v); }
  // True for 0 as well: "at most one bit".
  static constexpr bool HasSingleBit(std::uint32_t v) { return (v & (v - 1)) == 0; }
  // 0 stays 0, and values above 2^31 wrap to 0.
  static constexpr std::uint32_t NextPowerOfTwo(std::uint32_t v) {
    v -= 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return v + 1;
  }

  friend constexpr BitSet32 operator+(BitSet32 a, BitSet32 b) { return a.m_Value | b.m_Value; }
  friend constexpr BitSet32 operator|(BitSet32 a, BitSet32 b) { return a.m_Value | b.m_Value; }
  friend constexpr BitSet32 operator-(BitSet32 a, BitSet32 b) { return a.m_Value & ~b.m_Value; }
  friend constexpr BitSet32 operator&(BitSet32 a, BitSet32 b) { return a.m_Value & b.m_Value; }
  friend constexpr BitSet32 operator^(BitSet32 a, BitSet32 b) { return a.m_Value ^ b.m_Value; }
  friend constexpr BitSet32 operator~(BitSet32 a) { return ~a.m_Value; }
  friend constexpr BitSet32 operator>>(BitSet32 a, int shift) {
    return a.m_Value >> (static_cast<unsigned>(shift) & 31u);
  }
  friend constexpr bool operator==(BitSet32 a, BitSet32 b) { return a.m_Value == b.m_Value; }

  ENGINE_JSON_VALUE_TYPE("Vesko.Utils.BitSet32, Vesko")
  void Reflect(Engine::Json::Archive& a) { a("m_Value", m_Value); }

private:
  static constexpr int _NumBits(std::uint32_t v) { return std::popcount(v); }
  // Tests reach the private helpers through BitSet32TestSeam, which only
  // they define.
  friend struct BitSet32TestSeam;
  std::uint32_t m_Value = 0;
};

}  // namespace Vesko::Utils

template <>
struct std::hash<Vesko::Utils::BitSet32> {
  std::size_t operator()(Vesko::Utils::BitSet32 s) const noexcept { return std::hash<std::uint32_t>()(s.RawValue()); }
};
