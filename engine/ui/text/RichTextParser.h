#pragma once
// RichTextParser: turns label text with markup into the elements layout
// works on (characters, inline sprites and line breaks, each with its
// style) and the links they form.
//
// Tags (names in any case; values bare or quoted):
//   <b> <i> <u> <s>                bold, italic, underline, strikethrough
//   <color=#RRGGBB[AA]> <color=red> <#RRGGBB>    </color> restores the last
//   <alpha=#AA>                    alpha of what follows (</alpha> resets)
//   <size=N> <size=N%> <size=+N> <size=-N> <size=Nem>   </size> restores
//   <mark> <mark=#RRGGBBAA>        highlight behind the text
//   <outline> <outline=#RRGGBB[AA]>  a halo round each glyph (black by default),
//                                  as wide as the label's outline width
//   <link="id"> <link=id> ... </link>
//   <sprite name="X"> <sprite index=N> <sprite=N>, optionally tint=1 and
//                                  color=#RRGGBB (sprites are white otherwise)
//   <br>  <nobr> ... </nobr>  <noparse> ... </noparse>
// Anything else that looks like a tag (an unknown name, a bad value, a
// sprite that is not there, a "<" without its ">") is shown as text. A
// closing tag with nothing open is dropped.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/text/FontStyles.h"

namespace Engine::UI {

class TextSpriteAsset;

enum class TextElementKind : std::uint8_t { Character, Sprite, LineBreak };

// A font size given by a tag, resolved against the label's size at layout.
struct TextSizeValue {
  enum class Mode : std::uint8_t { Base, Absolute, Percent, Relative, Em };
  Mode mode = Mode::Base;
  float value = 0.0f;
  float Resolve(float baseSize) const;
  friend bool operator==(const TextSizeValue&, const TextSizeValue&) = default;
};

struct TextElement {
  char32_t character = 0;          // sprites: their code point or 0
  int sourceIndex = 0;             // byte offset in the text of what made it
  int sourceLength = 0;            // bytes (the whole tag for a sprite or <br>)
  TextElementKind kind = TextElementKind::Character;
  FontStyles style = FontStyles::Normal;
  bool hasColor = false;           // a colour tag applies (else the label's colour)
  Color32 color{255, 255, 255, 255};
  std::int16_t alpha = -1;         // from <alpha>; -1 when none
  TextSizeValue size;
  int linkIndex = -1;
  bool noBreak = false;
  Color32 markColor{255, 255, 0, 64};
  Color32 outlineColor{0, 0, 0, 255};  // with the Outline style
  // Sprites
  const TextSpriteAsset* spriteAsset = nullptr;
  int spriteIndex = -1;            // in the sprite asset's character table
  bool spriteTinted = false;       // takes the text colour
};

struct ParsedLink {
  std::string id;
  int firstElement = 0;
  int elementCount = 0;
};

struct ParsedText {
  std::vector<TextElement> elements;
  std::vector<ParsedLink> links;
};

class RichTextParser {
public:
  struct Options {
    bool richText = true;
    // Looked in for sprite tags first, then the registry's default asset.
    const TextSpriteAsset* spriteAsset = nullptr;
    const TextSpriteAsset* defaultSpriteAsset = nullptr;
  };

  static ParsedText Parse(std::string_view text, const Options& options);
  // The text with every tag the parser would act on taken out (what the
  // reader sees, sprites left out).
  static std::string StripTags(std::string_view text);
};

}  // namespace Engine::UI
