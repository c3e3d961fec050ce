/*
 * Builds and searches a table of inline sprites for text. Characters point by index into a glyph
 * list, and glyphs hold the texture rectangle and metrics. The factories fill an asset through
 * AddGlyph and AddCharacter, so a glyph has to be added before the character that names it.
 * AddCharacter also feeds two maps, from name and from code point to character index, which the
 * Find methods read. Search runs one of those lookups on this asset and then on its fallbacks. The
 * tables only grow, so an index once handed out stays valid.
 */
#include "engine/ui/text/TextSpriteAsset.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_set>

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"

namespace Engine::UI {

TextSpriteAsset::TextSpriteAsset(std::string name, std::shared_ptr<Texture2D> texture) : m_Texture(std::move(texture)) {
  SetName(std::move(name));
}

// The first sprite that has a texture decides the asset's texture. Null sprites and sprites
// without a texture are skipped, so character indices can differ from list positions: [null, A, B]
// gives A index 0 and B index 1.
std::shared_ptr<TextSpriteAsset> TextSpriteAsset::FromSprites(std::string name,
                                                              const std::vector<std::shared_ptr<Sprite>>& sprites) {
  std::shared_ptr<Texture2D> shared;
  for (const auto& s : sprites) {
    if (s && s->texture()) {
      shared = s->texture();
      break;
    }
  }
  auto asset = std::make_shared<TextSpriteAsset>(std::move(name), shared);
  for (const auto& sprite : sprites) {
    if (!sprite || !sprite->texture()) continue;
    TextSpriteGlyph glyph;
    glyph.rect = sprite->textureRect();
    // Null stands for the asset's own texture, so these glyphs follow a later SetTexture while
    // glyphs on other textures keep theirs.
    glyph.texture = sprite->texture() == shared ? nullptr : sprite->texture();
    const int g = asset->AddGlyph(glyph);
    TextSpriteCharacter character;
    character.name = sprite->name();
    character.glyphIndex = g;
    asset->AddCharacter(character);
  }
  return asset;
}

std::shared_ptr<TextSpriteAsset> TextSpriteAsset::FromSpriteSheet(const SpriteSheet& sheet) {
  auto asset = FromSprites(sheet.name(), sheet.sprites());
  // The texture is still null here only when no sprite brought one; the sheet's own then fills in.
  if (!asset->texture()) asset->SetTexture(sheet.texture());
  return asset;
}

namespace {

// Writes out only on success. The error text carries no position; FromJson puts the character's
// number in front of it.
bool ReadUnicode(const nlohmann::json& value, char32_t& out, std::string& error) {
  // Reading into a signed 64-bit value keeps a negative number negative, so the range test rejects
  // it instead of letting it wrap into a code point.
  if (value.is_number_unsigned() || value.is_number_integer()) {
    const auto v = value.get<long long>();
    if (v < 0 || v > 0x10FFFF) {
      error = "unicode out of range";
      return false;
    }
    out = static_cast<char32_t>(v);
    return true;
  }
  if (value.is_string()) {
    std::string text = value.get<std::string>();
    // Text is read as hex with or without a prefix: "U+1F4B0" and "1F4B0" both give 0x1F4B0. So
    // the string "65" is U+0065, while the number 65 is U+0041.
    if (text.rfind("U+", 0) == 0 || text.rfind("u+", 0) == 0 || text.rfind("0x", 0) == 0) text = text.substr(2);
    // These tests keep std::stoul from throwing: there is at least one digit, nothing but digits,
    // and too few of them to overflow. Six digits still reach FFFFFF, hence the range test after
    // the conversion.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      error = "unicode '" + value.get<std::string>() + "' is not a hex code point";
      return false;
    }
    const unsigned long v = std::stoul(text, nullptr, 16);
    if (v > 0x10FFFF) {
      error = "unicode out of range";
      return false;
    }
    out = static_cast<char32_t>(v);
    return true;
  }
  error = "unicode must be hex text or a number";
  return false;
}

// A key that is missing or holds something other than a number gives the fallback, so a malformed
// optional field is not reported as an error.
float NumberOr(const nlohmann::json& object, const char* key, float fallback) {
  auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

}  // namespace

// Glyphs are read before characters because each character's index is checked against the finished
// glyph list. Any failure returns null and drops the partly built asset.
std::shared_ptr<TextSpriteAsset> TextSpriteAsset::FromJson(std::string_view json, std::shared_ptr<Texture2D> texture,
                                                           std::string& error) {
  error.clear();
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // test catches.
  const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return nullptr;
  }
  auto asset = std::make_shared<TextSpriteAsset>(std::string(), std::move(texture));
  asset->SetPointSize(NumberOr(root, "pointSize", 0.0f));
  auto glyphs = root.find("glyphs");
  auto characters = root.find("characters");
  if (glyphs == root.end() || !glyphs->is_array() || characters == root.end() || !characters->is_array()) {
    error = "\"glyphs\" and \"characters\" must be arrays";
    return nullptr;
  }
  for (std::size_t i = 0; i < glyphs->size(); ++i) {
    const auto& g = (*glyphs)[i];
    const std::string where = "glyph " + std::to_string(i) + ": ";
    // find runs only on an object. The condition below relies on its order too: rect is
    // dereferenced only after the tests for an object and for a found key have passed.
    auto rect = g.is_object() ? g.find("rect") : g.end();
    if (!g.is_object() || rect == g.end() || !rect->is_array() || rect->size() != 4 ||
        !std::all_of(rect->begin(), rect->end(), [](const nlohmann::json& v) { return v.is_number(); })) {
      error = where + "\"rect\" must be [x, y, width, height]";
      return nullptr;
    }
    TextSpriteGlyph glyph;
    glyph.rect = Rect((*rect)[0].get<float>(), (*rect)[1].get<float>(), (*rect)[2].get<float>(), (*rect)[3].get<float>());
    if (glyph.rect.width <= 0.0f || glyph.rect.height <= 0.0f) {
      error = where + "the rectangle is empty";
      return nullptr;
    }
    glyph.bearingX = NumberOr(g, "bearingX", 0.0f);
    // The -1 defaults here and for advance match those of TextSpriteGlyph and mean "not given"; 0
    // would count as a real metric.
    glyph.bearingY = NumberOr(g, "bearingY", -1.0f);
    glyph.advance = NumberOr(g, "advance", -1.0f);
    glyph.scale = NumberOr(g, "scale", 1.0f);
    asset->AddGlyph(glyph);
  }
  for (std::size_t i = 0; i < characters->size(); ++i) {
    const auto& c = (*characters)[i];
    const std::string where = "character " + std::to_string(i) + ": ";
    if (!c.is_object() || !c.contains("glyph") || !c["glyph"].is_number_integer()) {
      error = where + "needs an integer \"glyph\"";
      return nullptr;
    }
    TextSpriteCharacter character;
    character.glyphIndex = c["glyph"].get<int>();
    // AddCharacter would only log a bad index and skip the character. Testing here refuses the
    // whole text and tells the caller which entry is wrong.
    if (character.glyphIndex < 0 || character.glyphIndex >= static_cast<int>(asset->m_Glyphs.size())) {
      error = where + "glyph " + std::to_string(character.glyphIndex) + " does not exist";
      return nullptr;
    }
    if (auto n = c.find("name"); n != c.end() && n->is_string()) character.name = n->get<std::string>();
    if (auto u = c.find("unicode"); u != c.end() && !ReadUnicode(*u, character.unicode, error)) {
      error = where + error;
      return nullptr;
    }
    character.scale = NumberOr(c, "scale", 1.0f);
    asset->AddCharacter(character);
  }
  return asset;
}

// Without a set size, glyphs 32 and 64 pixels high give 64. With no glyphs the result is 1, so it
// is above zero in every case.
float TextSpriteAsset::effectivePointSize() const {
  if (m_PointSize > 0.0f) return m_PointSize;
  float tallest = 0.0f;
  for (const auto& g : m_Glyphs) tallest = std::max(tallest, g.rect.height);
  return tallest > 0.0f ? tallest : 1.0f;
}

int TextSpriteAsset::AddGlyph(TextSpriteGlyph glyph) {
  m_Glyphs.push_back(std::move(glyph));
  return static_cast<int>(m_Glyphs.size()) - 1;
}

int TextSpriteAsset::AddCharacter(TextSpriteCharacter character) {
  if (character.glyphIndex < 0 || character.glyphIndex >= static_cast<int>(m_Glyphs.size())) {
    Log::Error("Sprite asset '" + name() + "': character '" + character.name + "' names glyph " +
               std::to_string(character.glyphIndex) + ", which does not exist");
    return -1;
  }
  // Taken before the push, this is the position the character will get. The maps store indices
  // rather than pointers, so growth of the vector does not upset them.
  const int index = static_cast<int>(m_Characters.size());
  if (!character.name.empty()) m_ByName.emplace(character.name, index);  // the first of a name wins
  // Code point 0 means none and is left out of the map. As with names, emplace keeps the first
  // entry; a later duplicate is still stored and can be reached by index.
  if (character.unicode != 0) m_ByUnicode.emplace(character.unicode, index);
  m_Characters.push_back(std::move(character));
  return index;
}

// The glyph goes in first, so the index given to the character exists and AddCharacter accepts it.
int TextSpriteAsset::AddSprite(std::string name, const Rect& rect, char32_t unicode, std::shared_ptr<Texture2D> texture) {
  TextSpriteGlyph glyph;
  glyph.rect = rect;
  glyph.texture = std::move(texture);
  TextSpriteCharacter character;
  character.name = std::move(name);
  character.glyphIndex = AddGlyph(std::move(glyph));
  character.unicode = unicode;
  return AddCharacter(std::move(character));
}

int TextSpriteAsset::FindCharacterIndexByName(std::string_view name) const {
  auto it = m_ByName.find(std::string(name));
  return it == m_ByName.end() ? -1 : it->second;
}

int TextSpriteAsset::FindCharacterIndexByUnicode(char32_t unicode) const {
  auto it = m_ByUnicode.find(unicode);
  return it == m_ByUnicode.end() ? -1 : it->second;
}

// The pointer leads into the vector, so a later AddCharacter may invalidate it; keep the index
// instead.
const TextSpriteCharacter* TextSpriteAsset::GetCharacter(int index) const {
  if (index < 0 || index >= static_cast<int>(m_Characters.size())) return nullptr;
  return &m_Characters[static_cast<std::size_t>(index)];
}

const TextSpriteGlyph* TextSpriteAsset::GetGlyphOfCharacter(int index) const {
  const TextSpriteCharacter* c = GetCharacter(index);
  if (!c) return nullptr;
  // No range check is needed: AddCharacter admits only existing glyph indices, and glyphs are not
  // removed.
  return &m_Glyphs[static_cast<std::size_t>(c->glyphIndex)];
}

std::shared_ptr<Texture2D> TextSpriteAsset::GetTextureOfCharacter(int index) const {
  const TextSpriteGlyph* g = GetGlyphOfCharacter(index);
  if (!g) return nullptr;
  return g->texture ? g->texture : m_Texture;
}

void TextSpriteAsset::AddFallbackAsset(std::shared_ptr<TextSpriteAsset> asset) {
  // Only the direct self-reference is refused. Longer loops, such as A to B to A, can be built and
  // are handled in Search.
  if (!asset || asset.get() == this) return;
  m_Fallbacks.push_back(std::move(asset));
}

// Depth-first walk with an explicit stack; find returns a character index or a negative number for
// a miss. If A has fallbacks B and C, and B has D, the order is A, B, D, C.
template <class Pred>
TextSpriteMatch TextSpriteAsset::Search(Pred&& find) const {
  std::unordered_set<const TextSpriteAsset*> visited;
  std::vector<const TextSpriteAsset*> pending{this};
  while (!pending.empty()) {
    const TextSpriteAsset* asset = pending.back();
    pending.pop_back();
    // The visited set ends loops and keeps an asset shared by several fallback lists from being
    // searched twice.
    if (!asset || !visited.insert(asset).second) continue;
    const int index = find(*asset);
    if (index >= 0) return TextSpriteMatch{asset, index};
    // Pushed in reverse so that the first fallback is on top of the stack and is searched next.
    for (auto it = asset->m_Fallbacks.rbegin(); it != asset->m_Fallbacks.rend(); ++it) pending.push_back(it->get());
  }
  return {};
}

TextSpriteMatch TextSpriteAsset::SearchByName(std::string_view name) const {
  return Search([&](const TextSpriteAsset& a) { return a.FindCharacterIndexByName(name); });
}

TextSpriteMatch TextSpriteAsset::SearchByUnicode(char32_t unicode) const {
  return Search([&](const TextSpriteAsset& a) { return a.FindCharacterIndexByUnicode(unicode); });
}

// Clearing the fallbacks also breaks ownership loops between assets that list each other, which
// shared_ptr alone would keep alive. The tables stay, so lookups still return indices, but
// GetTextureOfCharacter then gives null.
void TextSpriteAsset::OnDestroy() {
  m_Texture.reset();
  for (auto& g : m_Glyphs) g.texture.reset();
  m_Fallbacks.clear();
}

}  // namespace Engine::UI
