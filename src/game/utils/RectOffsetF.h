/*
 * Holds a set of margins as a small value type whose arithmetic yields new objects and leaves the
 * operands alone. The accessors only read; margins change through assignment of a whole object or
 * through Reflect, which hands the fields to the archive.
 */
#pragma once
// Four float margins (left, top, right, bottom) that layouts add, subtract
// and scale component-wise. Division by a zero margin follows float rules.

#include "engine/json/Archive.h"

namespace Vesko::Utils {

class RectOffsetF {
public:
  constexpr RectOffsetF() = default;
  // The order runs left, top, right, bottom, and swapped floats would compile unnoticed. It must
  // stay non-explicit, because the operators return braced lists that convert through it.
  constexpr RectOffsetF(float left, float top, float right, float bottom)
      : m_Left(left), m_Top(top), m_Right(right), m_Bottom(bottom) {}

  constexpr float left() const { return m_Left; }
  constexpr float top() const { return m_Top; }
  constexpr float right() const { return m_Right; }
  constexpr float bottom() const { return m_Bottom; }

  friend constexpr RectOffsetF operator-(const RectOffsetF& a) {
    return {-a.m_Left, -a.m_Top, -a.m_Right, -a.m_Bottom};
  }
  friend constexpr RectOffsetF operator+(const RectOffsetF& a, const RectOffsetF& b) {
    return {a.m_Left + b.m_Left, a.m_Top + b.m_Top, a.m_Right + b.m_Right, a.m_Bottom + b.m_Bottom};
  }
  friend constexpr RectOffsetF operator-(const RectOffsetF& a, const RectOffsetF& b) {
    return {a.m_Left - b.m_Left, a.m_Top - b.m_Top, a.m_Right - b.m_Right, a.m_Bottom - b.m_Bottom};
  }
  // Pairs each margin with its counterpart, with no mixing of sides: (1, 2, 3, 4) * (2, 2, 0, 1)
  // gives (2, 4, 0, 4).
  friend constexpr RectOffsetF operator*(const RectOffsetF& a, const RectOffsetF& b) {
    return {a.m_Left * b.m_Left, a.m_Top * b.m_Top, a.m_Right * b.m_Right, a.m_Bottom * b.m_Bottom};
  }
  // At run time 4 / 0 gives infinity and 0 / 0 NaN, for that side only; in a constant expression a
  // zero divisor is not allowed.
  friend constexpr RectOffsetF operator/(const RectOffsetF& a, const RectOffsetF& b) {
    return {a.m_Left / b.m_Left, a.m_Top / b.m_Top, a.m_Right / b.m_Right, a.m_Bottom / b.m_Bottom};
  }
  friend constexpr RectOffsetF operator*(const RectOffsetF& a, float f) {
    return {a.m_Left * f, a.m_Top * f, a.m_Right * f, a.m_Bottom * f};
  }
  friend constexpr RectOffsetF operator*(float f, const RectOffsetF& a) {
    return {f * a.m_Left, f * a.m_Top, f * a.m_Right, f * a.m_Bottom};
  }
  friend constexpr RectOffsetF operator/(const RectOffsetF& a, float f) {
    return {a.m_Left / f, a.m_Top / f, a.m_Right / f, a.m_Bottom / f};
  }
  // The float on the left is the dividend.
  friend constexpr RectOffsetF operator/(float f, const RectOffsetF& a) {
    return {f / a.m_Left, f / a.m_Top, f / a.m_Right, f / a.m_Bottom};
  }
  // Exact float comparison without tolerance, so margins that differ by a rounding step are
  // unequal, and a NaN margin makes an object unequal even to itself.
  friend constexpr bool operator==(const RectOffsetF&, const RectOffsetF&) = default;

  // Layout assets set the margins under their field names.
  ENGINE_JSON_VALUE_TYPE("Vesko.Utils.RectOffsetF, Vesko")
  void Reflect(Engine::Json::Archive& a) {
    // The quoted string is the stored key, so renaming a field must leave it unchanged for
    // existing assets to match.
    a("m_Left", m_Left);
    a("m_Top", m_Top);
    a("m_Right", m_Right);
    a("m_Bottom", m_Bottom);
  }

private:
  float m_Left = 0.0f;
  float m_Top = 0.0f;
  float m_Right = 0.0f;
  float m_Bottom = 0.0f;
};

}  // namespace Vesko::Utils
