#pragma once
// TextSpriteAsset: the inline sprites rich text can show (<sprite name="X">,
// <sprite index=N>, <sprite=N>) and the emoji it draws for code points no
// font has. A character table (name, glyph index, code point) points into a
// glyph table (a rectangle of a texture with its metrics); several
// characters may share a glyph.
//
// Metrics are in texture pixels; pointSize is the font size they are drawn
// at one to one, so a sprite pointSize pixels high is one em high.
// Glyphs without metrics of their own sit 80% above the baseline and
// advance by their width.
//
// As content it is JSON (see FromJson) beside its texture:
//   { "texture": "icons.png", "pointSize": 64,
//     "glyphs": [ { "rect": [0, 0, 64, 64], "bearingX": 0, "bearingY": 52, "advance": 66 } ],
//     "characters": [ { "name": "Coin", "glyph": 0, "unicode": "1F4B0" } ] }
// "unicode" is hex text or a number; every field but "rect", "name" and
// "glyph" is optional.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Rect.h"

namespace Engine {
class Sprite;
class SpriteSheet;
class Texture2D;
}  // namespace Engine

namespace Engine::UI {

struct TextSpriteGlyph {
  Rect rect;                 // texture pixels from the bottom-left corner
  float bearingX = 0.0f;     // from the pen to the left edge
  float bearingY = -1.0f;    // from the baseline up to the top edge; < 0: 80% of the height
  float advance = -1.0f;     // < 0: bearingX + width
  float scale = 1.0f;
  std::shared_ptr<Texture2D> texture;  // null: the asset's texture
};

struct TextSpriteCharacter {
  std::string name;
  int glyphIndex = 0;
  char32_t unicode = 0;  // 0: reached by name or index only
  float scale = 1.0f;
};

// A sprite found for a tag or code point: the asset that has it and its character index.
struct TextSpriteMatch {
  const class TextSpriteAsset* asset = nullptr;
  int characterIndex = -1;
  explicit operator bool() const { return asset != nullptr && characterIndex >= 0; }
};

class TextSpriteAsset : public Asset {
public:
  TextSpriteAsset() = default;
  TextSpriteAsset(std::string name, std::shared_ptr<Texture2D> texture);
  const char* kindName() const override { return "TextSpriteAsset"; }

  // One character per sprite, named after it, in sheet order.
  static std::shared_ptr<TextSpriteAsset> FromSpriteSheet(const SpriteSheet& sheet);
  // One character per sprite; the sprites may lie on different textures.
  static std::shared_ptr<TextSpriteAsset> FromSprites(std::string name, const std::vector<std::shared_ptr<Sprite>>& sprites);
  // Null, with the reason in error, for text that is not such JSON or
  // characters pointing at glyphs that do not exist. The texture is the
  // one "texture" names, loaded by the caller.
  static std::shared_ptr<TextSpriteAsset> FromJson(std::string_view json, std::shared_ptr<Texture2D> texture,
                                                   std::string& error);

  const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }
  void SetTexture(std::shared_ptr<Texture2D> texture) { m_Texture = std::move(texture); }
  float pointSize() const { return m_PointSize; }
  void SetPointSize(float size) { m_PointSize = size > 0.0f ? size : 0.0f; }
  // The size metrics are drawn one to one at: pointSize, or the tallest glyph when unset.
  float effectivePointSize() const;

  const std::vector<TextSpriteCharacter>& characterTable() const { return m_Characters; }
  const std::vector<TextSpriteGlyph>& glyphTable() const { return m_Glyphs; }
  int characterCount() const { return static_cast<int>(m_Characters.size()); }
  // Returns the new glyph's index.
  int AddGlyph(TextSpriteGlyph glyph);
  // Returns the new character's index; -1 (with an error) for a glyph
  // index out of range.
  int AddCharacter(TextSpriteCharacter character);

  // A glyph of the rectangle and a character for it; returns the character's index.
  int AddSprite(std::string name, const Rect& rect, char32_t unicode = 0, std::shared_ptr<Texture2D> texture = nullptr);

  // Index in the character table, or -1. Names compare exactly.
  int FindCharacterIndexByName(std::string_view name) const;
  int FindCharacterIndexByUnicode(char32_t unicode) const;
  // Null for an index out of range.
  const TextSpriteCharacter* GetCharacter(int characterIndex) const;
  const TextSpriteGlyph* GetGlyphOfCharacter(int characterIndex) const;
  // The texture a character draws from.
  std::shared_ptr<Texture2D> GetTextureOfCharacter(int characterIndex) const;

  // Searched, in order and each once, when this asset lacks a name or code point.
  const std::vector<std::shared_ptr<TextSpriteAsset>>& fallbackAssets() const { return m_Fallbacks; }
  void AddFallbackAsset(std::shared_ptr<TextSpriteAsset> asset);
  TextSpriteMatch SearchByName(std::string_view name) const;
  TextSpriteMatch SearchByUnicode(char32_t unicode) const;

protected:
  void OnDestroy() override;

private:
  template <class Pred>
  TextSpriteMatch Search(Pred&& find) const;

  std::shared_ptr<Texture2D> m_Texture;
  float m_PointSize = 0.0f;  // 0: the tallest glyph
  std::vector<TextSpriteCharacter> m_Characters;
  std::vector<TextSpriteGlyph> m_Glyphs;
  std::unordered_map<std::string, int> m_ByName;
  std::unordered_map<char32_t, int> m_ByUnicode;
  std::vector<std::shared_ptr<TextSpriteAsset>> m_Fallbacks;
};

}  // namespace Engine::UI
