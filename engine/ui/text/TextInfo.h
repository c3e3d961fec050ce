#pragma once
// What a label's layout produced: every character with its place, the
// lines, words and links, and the mesh (quads grouped by texture).
// Positions are in the label's local space (its RectTransform's rect;
// +Y up). Character indices count the elements left after markup: the
// characters, inline sprites and line breaks of the text.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/ui/text/FontStyles.h"
#include "engine/ui/text/TextAlignment.h"

namespace Engine {
class Texture2D;
}

namespace Engine::UI {

class Font;
class TextSpriteAsset;

enum class TextElementType : std::uint8_t { Character, Sprite };

struct TextCharacterInfo {
  char32_t character = 0;
  int index = 0;         // byte offset in the label's text of what made it
  int stringLength = 0;  // bytes of source it stands for
  TextElementType elementType = TextElementType::Character;
  bool isLineBreak = false;
  // Drawn: not white space, and not hidden by truncation.
  bool isVisible = false;
  int lineNumber = 0;
  float pointSize = 0.0f;  // the font size it was laid out at
  FontStyles style = FontStyles::Normal;
  Color32 color{255, 255, 255, 255};
  const Font* font = nullptr;  // the face that drew it (a fallback or a variant)
  const TextSpriteAsset* spriteAsset = nullptr;
  int spriteIndex = -1;
  int linkIndex = -1;

  float origin = 0.0f;    // pen position before it
  float xAdvance = 0.0f;  // pen position after it
  float baseLine = 0.0f;
  float ascender = 0.0f;   // top of its line box at its size
  float descender = 0.0f;  // bottom of its line box at its size
  // The drawn quad (for characters that draw nothing, their line box).
  Vector3 bottomLeft{0.0f};
  Vector3 topLeft{0.0f};
  Vector3 topRight{0.0f};
  Vector3 bottomRight{0.0f};

  // From origin to xAdvance, descender to ascender: where a pointer "hits" it.
  Rect box() const { return Rect::MinMaxRect(std::min(origin, xAdvance), descender, std::max(origin, xAdvance), ascender); }
};

struct TextLineInfo {
  int firstCharacterIndex = 0;
  int lastCharacterIndex = -1;
  int characterCount = 0;
  int visibleCharacterCount = 0;
  int firstVisibleCharacterIndex = -1;
  int lastVisibleCharacterIndex = -1;
  int wordCount = 0;
  float ascender = 0.0f;   // absolute y of the line's top
  float baseline = 0.0f;   // absolute y
  float descender = 0.0f;  // absolute y of the line's bottom
  float lineHeight = 0.0f;
  float width = 0.0f;      // of its text, trailing white space left out
  float x = 0.0f;          // left edge of its text after alignment
  HorizontalAlignment alignment = HorizontalAlignment::Left;
  bool endsParagraph = false;  // followed by a line break or the end of the text
};

struct TextWordInfo {
  int firstCharacterIndex = 0;
  int lastCharacterIndex = 0;
  int characterCount = 0;
};

struct TextLinkInfo {
  std::string id;
  std::string text;  // what it shows (markup left out)
  int firstCharacterIndex = 0;
  int characterCount = 0;
  // One box per line it covers (line box height), in local space.
  std::vector<Rect> boxes;
};

struct TextVertex {
  Vector3 position{0.0f};
  Color32 color{255, 255, 255, 255};
  Vector2 uv{0.0f};
};

// Quads (four vertices each: bottom-left, top-left, top-right,
// bottom-right) that draw with one texture.
struct TextQuadBatch {
  std::shared_ptr<Texture2D> texture;
  std::vector<TextVertex> vertices;
  int quadCount() const { return static_cast<int>(vertices.size() / 4); }
};

struct TextInfo {
  std::vector<TextCharacterInfo> characters;
  std::vector<TextLineInfo> lines;
  std::vector<TextWordInfo> words;
  std::vector<TextLinkInfo> links;
  std::vector<TextQuadBatch> meshes;

  int characterCount() const { return static_cast<int>(characters.size()); }
  int lineCount() const { return static_cast<int>(lines.size()); }
  int wordCount() const { return static_cast<int>(words.size()); }
  int linkCount() const { return static_cast<int>(links.size()); }
  int spriteCount = 0;
  int visibleCharacterCount = 0;

  float fontSize = 0.0f;  // the size used (autosize's choice when on)
  // Some text did not fit and was cut (Ellipsis or Truncate), or, with
  // Overflow, reaches past the rectangle.
  bool isTruncated = false;
  bool overflows = false;
  // A word had to be broken inside itself to fit the width.
  bool brokeWord = false;
  // Extent of the laid-out text (all lines, alignment applied).
  Rect textBounds;
  // Extent of what is drawn.
  Rect renderedBounds;

  // The text of a word (markup left out).
  std::string GetWord(int wordIndex) const;
  void Clear() { *this = TextInfo{}; }
};

}  // namespace Engine::UI
