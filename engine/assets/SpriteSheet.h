#pragma once
// SpriteSheet: the sprites of one packed texture, by name (a sprite atlas).
// In content it is a ".sheet.json" file beside its texture:
//
//   { "texture": "cards.png", "pixelsPerUnit": 100,
//     "sprites": [ { "name": "Card_Back", "rect": [0, 0, 64, 96],
//                    "pivot": [0.5, 0.5], "border": [4, 4, 4, 4] } ] }
//
// "texture" is relative to the sheet's folder; "pivot", "border",
// "padding" and "pixelsPerUnit" (per sprite or for the sheet) are optional.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"

namespace Engine {

class SpriteSheet : public Asset {
public:
  SpriteSheet() = default;
  SpriteSheet(std::string name, std::shared_ptr<Texture2D> texture, std::vector<std::shared_ptr<Sprite>> sprites);
  const char* kindName() const override { return "SpriteSheet"; }

  const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }
  int spriteCount() const { return static_cast<int>(m_Sprites.size()); }
  const std::vector<std::shared_ptr<Sprite>>& sprites() const { return m_Sprites; }
  // Exact name; null when the sheet has none of that name.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

protected:
  void OnDestroy() override;

private:
  std::shared_ptr<Texture2D> m_Texture;
  std::vector<std::shared_ptr<Sprite>> m_Sprites;
};

}  // namespace Engine
