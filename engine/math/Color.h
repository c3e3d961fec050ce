/*
 * Defines a float colour for arithmetic and a byte colour for compact storage, each convertible to
 * the other. Float channels are not clamped by the constructors or operators, so intermediate
 * results may leave 0..1; the range is enforced only on conversion to bytes or hex text.
 */
#pragma once
// Colours as four floats (usually 0..1) and as four bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Color declares a function returning Color32 before that type is defined, and a forward
// declaration is enough for that. Color32 must follow Color, since its inline ToColor builds a
// complete Color.
struct Color32;

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  // A slightly warm yellow, not (1, 1, 0), so it does not equal the parsed name "yellow".
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  // Transparent black: blending from it towards an opaque colour also darkens the colour channels
  // on the way.
  static constexpr Color clear() { return {0, 0, 0, 0}; }

  // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits of either case) or a
  // colour name such as "red". Nothing on anything else.
  static std::optional<Color> ParseHtml(std::string_view text);
  static bool TryParseHtml(std::string_view text, Color& out);
  // Upper-case hex without '#': "RRGGBB" and "RRGGBBAA".
  std::string ToHtmlRGB() const;
  std::string ToHtmlRGBA() const;

  static Color Lerp(const Color& a, const Color& b, float t);  // t clamped to [0, 1]
  static Color LerpUnclamped(const Color& a, const Color& b, float t);
  Color WithAlpha(float alpha) const { return Color(r, g, b, alpha); }
  // The weights add up to 1, so a grey keeps its own value, while pure green gives 0.587 and pure
  // blue 0.114. Alpha is ignored.
  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float maxColorComponent() const;

  Color32 ToColor32() const;

  // The arithmetic operators treat alpha like the other channels: the sum of two opaque colours
  // has alpha 2, and scaling by 0.5 also halves the opacity. Use WithAlpha to put back a wanted
  // alpha.
  friend constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
  friend constexpr Color operator*(float s, const Color& x) { return x * s; }
  friend constexpr Color operator/(const Color& x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
  // Exact comparison without tolerance, so colours reached by different arithmetic may differ, and
  // a NaN channel makes a colour unequal even to itself.
  friend constexpr bool operator==(const Color& x, const Color& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
  friend constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }
};

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
  // Dividing by 255 rather than 256 makes 255 map to exactly 1.
  constexpr Color ToColor() const { return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }

  friend constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
  friend constexpr bool operator!=(const Color32& x, const Color32& y) { return !(x == y); }
};

}  // namespace Engine
