/*
 * Holds a texture with its sprites and, when destroyed, destroys those sprites as well, even if
 * callers still hold them.
 */
#include "engine/assets/SpriteSheet.h"

namespace Engine {

SpriteSheet::SpriteSheet(std::string name, std::shared_ptr<Texture2D> texture,
                         std::vector<std::shared_ptr<Sprite>> sprites)
    : Asset(std::move(name)), m_Texture(std::move(texture)), m_Sprites(std::move(sprites)) {}

std::shared_ptr<Sprite> SpriteSheet::GetSprite(std::string_view name) const {
  // Names may repeat; the first in list order wins.
  for (const auto& s : m_Sprites) {
    if (s && s->name() == name) return s;
  }
  return nullptr;
}

void SpriteSheet::OnDestroy() {
  for (const auto& s : m_Sprites) {
    if (s) s->Destroy();
  }
  m_Sprites.clear();
  m_Texture.reset();
}

}  // namespace Engine
