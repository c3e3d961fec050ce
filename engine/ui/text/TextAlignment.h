#pragma once
// How text sits in its rectangle and what happens to text that does not fit.

#include <cstdint>

namespace Engine::UI {

enum class HorizontalAlignment : std::uint8_t {
  Left,
  Center,
  Right,
  Justified,  // wrapped lines stretched to the width (not a paragraph's last line)
  Flush,      // every line stretched, the last ones too
};

enum class VerticalAlignment : std::uint8_t {
  Top,
  Middle,
  Bottom,
  Baseline,  // the first line's baseline on the rectangle's vertical centre
};

enum class TextOverflowMode : std::uint8_t {
  Overflow,  // drawn past the rectangle
  Ellipsis,  // cut at the last line (or, unwrapped, the width) that fits, ending in "…"
  Truncate,  // lines (or, unwrapped, characters) that do not fit are hidden
};

}  // namespace Engine::UI
