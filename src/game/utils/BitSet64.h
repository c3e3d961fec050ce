#pragma once
// The 64-bit twin of BitSet32, with a smaller surface and explicit
// conversions in both directions.

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/Archive.h"

namespace Vesko::Utils {

class SeededRandom;

class BitSet64 {
public:
  constexpr BitSet64() = default;
  constexpr explicit BitSet64(std::uint64_t value) : m_Value(value) {}

  constexpr explicit operator std::uint64_t() const { return m_Value; }

  constexpr BitSet64 Add(BitSet64 other) const { return BitSet64(m_Value | other.m_Value); }
  constexpr BitSet64 Union(BitSet64 other) const { return BitSet64(m_Value | other.m_Value); }
  constexpr BitSet64 Subtract(BitSet64 other) const { return BitSet64(m_Value & ~other.m_Value); }
  constexpr BitSet64 Intersection(BitSet64 other) const { return BitSet64(m_Value & other.m_Value); }
  // The symmetric difference, not a minus b (that is Subtract).
  constexpr BitSet64 Difference(BitSet64 other) const { return BitSet64(m_Value ^ other.m_Value); }
  constexpr BitSet64 Inverse() const { return BitSet64(~m_Value); }
  constexpr bool Empty() const { return m_Value == 0; }
  constexpr int GetCount() const { return _NumBits(m_Value); }

  // One member as a single-bit value, chosen with one draw from the caller's
  // generator; 0 without a draw when the set is empty.
  std::uint64_t PickRandom(SeededRandom& rng) const;
  // The members as single-bit values, lowest first.
  std::vector<std::uint64_t> Unpack() const;
  // Appends the member indices, lowest first; the list is not cleared.
  void UnpackIndicesInto(std::vector<std::int32_t>& list) const;

  template <class T>
  bool Equals(const T& other) const {
    if constexpr (std::is_same_v<T, BitSet64>) {
      return m_Value == other.m_Value;
    } else {
      return false;
    }
  }
  constexpr std::int32_t GetHashCode() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(m_Value) ^ static_cast<std::uint32_t>(m_Value >> 32));
  }
  // "empty", or the bit positions counted from 1 joined by ",".
  std::string ToString() const;

  static constexpr int BitIndex(std::uint64_t v) { return v == 0 ? -1 : std::countr_zero(v); }
  // The signed form: 0 and negative values give 0, values above 2^30 wrap to
  // the lowest signed value.
  static constexpr std::int32_t NextPowerOfTwo(std::int32_t v) {
    std::int32_t w = static_cast<std::int32_t>(static_cast<std::uint32_t>(v) - 1u);
    w |= w >> 1;
    w |= w >> 2;
    w |= w >> 4;
    w |= w >> 8;
    w |= w >> 16;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(w) + 1u);
  }

  friend constexpr BitSet64 operator+(BitSet64 a, BitSet64 b) { return BitSet64(a.m_Value | b.m_Value); }
  friend constexpr BitSet64 operator|(BitSet64 a, BitSet64 b) { return BitSet64(a.m_Value | b.m_Value); }
  friend constexpr BitSet64 operator-(BitSet64 a, BitSet64 b) { return BitSet64(a.m_Value & ~b.m_Value); }
  friend constexpr BitSet64 operator&(BitSet64 a, BitSet64 b) { return BitSet64(a.m_Value & b.m_Value); }
  friend constexpr BitSet64 operator~(BitSet64 a) { return BitSet64(~a.m_Value); }
  friend constexpr bool operator==(BitSet64 a, BitSet64 b) { return a.m_Value == b.m_Value; }

  ENGINE_JSON_VALUE_TYPE("Vesko.Utils.BitSet64, Vesko")
  void Reflect(Engine::Json::Archive& a) { a("m_Value", m_Value); }

private:
  static constexpr int _NumBits(std::uint64_t v) { return std::popcount(v); }
  // Tests reach the private helpers through BitSet64TestSeam, which only
  // they define.
  friend struct BitSet64TestSeam;
  std::uint64_t m_Value = 0;
};

}  // namespace Vesko::Utils

template <>
struct std::hash<Vesko::Utils::BitSet64> {
  std::size_t operator()(Vesko::Utils::BitSet64 s) const noexcept {
    return std::hash<std::uint64_t>()(static_cast<std::uint64_t>(s));
  }
};
