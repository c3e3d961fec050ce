#pragma once
// One square of a board grid: x the column, y the row. Squares are equal,
// hashed and ordered by one 32-bit key, so they sort row by row.

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/json/Archive.h"

namespace Vesko::Utils {

enum class Rotation : std::int32_t { R0 = 0, R90 = 1, R180 = 2, R270 = 3, NUM = 4 };

class Coord {
public:
  // Offset that makes components non-negative inside the key; also the bound
  // of coordinates printed as a square name.
  static constexpr std::int32_t LIMIT = 8096;
  // Stands for "no square".
  static const Coord UNINITIALISED;
  // Grid steps in the order neighbour scans visit them.
  static const std::array<Coord, 4> DIRECTIONS;

  std::int32_t x = 0;
  std::int32_t y = 0;

  constexpr Coord() = default;
  constexpr Coord(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

  constexpr std::int32_t col() const { return x; }
  constexpr std::int32_t& col() { return x; }
  constexpr std::int32_t row() const { return y; }
  constexpr std::int32_t& row() { return y; }

  // 0 is x, 1 is y; anything else throws std::out_of_range.
  std::int32_t operator[](int index) const;

  // ((y + LIMIT) << 16) | (x + LIMIT), wrapping as 32-bit arithmetic. Unique
  // for components in -LIMIT..LIMIT-1.
  constexpr std::uint32_t Key() const {
    return ((static_cast<std::uint32_t>(y) + static_cast<std::uint32_t>(LIMIT)) << 16) |
           (static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(LIMIT));
  }
  constexpr std::int32_t GetHashCode() const { return static_cast<std::int32_t>(Key()); }
  // -1, 0 or 1 by the key taken as a signed integer.
  constexpr int CompareTo(const Coord& other) const {
    const std::int32_t a = GetHashCode(), b = other.GetHashCode();
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  template <class T>
  bool Equals(const T& other) const {
    if constexpr (std::is_same_v<T, Coord>) {
      return Key() == other.Key();
    } else {
      return false;
    }
  }

  constexpr std::int32_t MagnitudeSquared() const { return Wrap(Mul(x, x) + Mul(y, y)); }

  // "C5" for column 2, row 4 on the board; "(x,y+1)" outside 0..LIMIT-1.
  std::string ToString() const;

  friend constexpr bool operator==(const Coord& a, const Coord& b) { return a.Key() == b.Key(); }
  friend constexpr std::strong_ordering operator<=>(const Coord& a, const Coord& b) {
    return a.GetHashCode() <=> b.GetHashCode();
  }

  friend constexpr Coord operator+(const Coord& a, const Coord& b) {
    return {Wrap(static_cast<std::uint32_t>(a.x) + static_cast<std::uint32_t>(b.x)),
            Wrap(static_cast<std::uint32_t>(a.y) + static_cast<std::uint32_t>(b.y))};
  }
  friend constexpr Coord operator-(const Coord& a, const Coord& b) {
    return {Wrap(static_cast<std::uint32_t>(a.x) - static_cast<std::uint32_t>(b.x)),
            Wrap(static_cast<std::uint32_t>(a.y) - static_cast<std::uint32_t>(b.y))};
  }
  friend constexpr Coord operator-(const Coord& a) { return Coord() - a; }
  friend constexpr Coord operator*(const Coord& c, std::int32_t n) { return {Wrap(Mul(c.x, n)), Wrap(Mul(c.y, n))}; }
  // Components as floats divided by d, truncated toward zero. A quotient
  // beyond the integer range (division by zero included) saturates, and
  // not-a-number gives 0, so the result is the same on every machine.
  friend Coord operator/(const Coord& c, float d);
  friend constexpr Coord operator*(const Coord& c, Rotation r) {
    switch (r) {
      case Rotation::R90: return {Wrap(0u - static_cast<std::uint32_t>(c.y)), c.x};
      case Rotation::R180: return -c;
      case Rotation::R270: return {c.y, Wrap(0u - static_cast<std::uint32_t>(c.x))};
      default: return c;
    }
  }
  friend constexpr Coord operator*(Rotation r, const Coord& c) { return c * r; }

  ENGINE_JSON_VALUE_TYPE("Vesko.Utils.Coord, Vesko")
  void Reflect(Engine::Json::Archive& a) {
    a("x", x);
    a("y", y);
  }

private:
  // Integer overflow wraps, as the key does, instead of being undefined.
  static constexpr std::uint32_t Mul(std::int32_t a, std::int32_t b) {
    return static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b);
  }
  static constexpr std::int32_t Wrap(std::uint32_t v) { return static_cast<std::int32_t>(v); }
};

inline constexpr Coord Coord::UNINITIALISED{Coord::LIMIT, Coord::LIMIT};
inline constexpr std::array<Coord, 4> Coord::DIRECTIONS{Coord(1, 0), Coord(0, 1), Coord(-1, 0), Coord(0, -1)};

}  // namespace Vesko::Utils

template <>
struct std::hash<Vesko::Utils::Coord> {
  std::size_t operator()(const Vesko::Utils::Coord& c) const noexcept { return std::hash<std::uint32_t>()(c.Key()); }
};
