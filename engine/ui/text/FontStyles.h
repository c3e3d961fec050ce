#pragma once
// Style flags of text runs, and the synthetic styles a glyph is rendered with.

#include <cstdint>

namespace Engine::UI {

enum class FontStyles : std::uint8_t {
  Normal = 0,
  Bold = 1 << 0,
  Italic = 1 << 1,
  Underline = 1 << 2,
  Strikethrough = 1 << 3,
  Highlight = 1 << 4,
  Outline = 1 << 5,
};

constexpr FontStyles operator|(FontStyles a, FontStyles b) {
  return static_cast<FontStyles>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr FontStyles operator&(FontStyles a, FontStyles b) {
  return static_cast<FontStyles>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr FontStyles operator~(FontStyles a) { return static_cast<FontStyles>(~static_cast<std::uint8_t>(a)); }
constexpr FontStyles& operator|=(FontStyles& a, FontStyles b) { return a = a | b; }
constexpr FontStyles& operator&=(FontStyles& a, FontStyles b) { return a = a & b; }
constexpr bool HasStyle(FontStyles styles, FontStyles flag) { return (styles & flag) != FontStyles::Normal; }

// Made from the regular outlines when a font has no face for the style.
enum class SyntheticStyle : std::uint8_t { None = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

}  // namespace Engine::UI
