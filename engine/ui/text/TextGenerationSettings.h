#pragma once
// Everything text layout reads besides the text itself. A label fills one
// from its properties; measuring code can fill its own.

#include <limits>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/ui/text/TextAlignment.h"

namespace Engine::UI {

class Font;
class TextSpriteAsset;

struct TextGenerationSettings {
  const Font* font = nullptr;  // null: the registry's default font
  float fontSize = 36.0f;      // the em size, in layout units
  // Picks the largest size in [fontSizeMin, fontSizeMax] at which the text
  // fits the rectangle (less margins) without breaking a word; fontSize is
  // then ignored.
  bool autoSize = false;
  float fontSizeMin = 18.0f;
  float fontSizeMax = 72.0f;
  Color color = Color::white();
  Rect rect{0.0f, 0.0f, 200.0f, 50.0f};
  Vector4 margins{0.0f};  // left, top, right, bottom (positive: inwards)
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
  VerticalAlignment verticalAlignment = VerticalAlignment::Top;
  bool wordWrapping = true;
  TextOverflowMode overflowMode = TextOverflowMode::Overflow;
  // Extra room in hundredths of an em of fontSize: between lines, after
  // each character, after a paragraph's last line.
  float lineSpacing = 0.0f;
  float characterSpacing = 0.0f;
  float paragraphSpacing = 0.0f;
  // Glyphs inside <outline> tags get a halo this wide, in hundredths of an
  // em of their size; with outlineColor opaque at all, every glyph gets one
  // in that colour (a tag's colour still wins). Sprites never do.
  float outlineWidth = 8.0f;
  Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
  bool richText = true;
  const TextSpriteAsset* spriteAsset = nullptr;  // null: the registry's default sprite asset only
  // Glyph pixels per layout unit (a canvas's scale factor): glyphs are
  // rasterised at fontSize times this, so scaled-up text stays sharp.
  float pixelsPerUnit = 1.0f;
  // Off: the layout alone (characters, lines, words, links), no mesh.
  bool buildMesh = true;

  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();
};

}  // namespace Engine::UI
