#pragma once
// SpriteAtlas: sprites by name, from one or more sprite sheets (packed
// textures). SpriteAtlasManager keeps atlases by name for code that asks
// for "the atlas called X" and raises atlasRegistered when one arrives.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/runtime/Event.h"

namespace Engine {
class Sprite;
class SpriteSheet;
}  // namespace Engine

namespace Engine::UI {

class SpriteAtlas : public Engine::Asset {
public:
  SpriteAtlas() = default;
  explicit SpriteAtlas(std::string name);
  const char* kindName() const override { return "SpriteAtlas"; }

  // Later sprites of a name already present are refused with a warning.
  void Add(std::shared_ptr<Sprite> sprite);
  void AddSheet(const SpriteSheet& sheet);

  int spriteCount() const { return static_cast<int>(m_Sprites.size()); }
  // Exact name, then the name without a "(Clone)" suffix; null when absent.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  // Every sprite (returned count), in the order added.
  int GetSprites(std::vector<std::shared_ptr<Sprite>>& out) const;
  // The sprites of that name (one at most here).
  int GetSprites(std::vector<std::shared_ptr<Sprite>>& out, std::string_view name) const;
  bool CanBindTo(const Sprite* sprite) const;

protected:
  void OnDestroy() override { m_Sprites.clear(); }

private:
  std::vector<std::shared_ptr<Sprite>> m_Sprites;
};

class SpriteAtlasManager {
public:
  // Replaces an atlas of the same name.
  static void Register(std::shared_ptr<SpriteAtlas> atlas);
  static bool Unregister(std::string_view name);
  static std::shared_ptr<SpriteAtlas> GetAtlas(std::string_view name);
  // The sprite from the atlas of that name; null when either is missing.
  static std::shared_ptr<Sprite> GetSprite(std::string_view atlasName, std::string_view spriteName);
  static Event<SpriteAtlas*>& atlasRegistered();
  static void ResetForTests();
};

}  // namespace Engine::UI
