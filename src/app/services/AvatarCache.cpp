/*
 * Keeps one process-wide map from avatar id to picture, which the public methods reach through
 * _Sprites.
 */
#include "app/services/AvatarCache.h"

#include "engine/assets/Sprite.h"

namespace Qzt::Avatar {

std::map<std::string, std::shared_ptr<Engine::Sprite>>& AvatarCache::_Sprites() {
  // Built on first use, so a caller running during static initialisation still finds a constructed
  // map.
  static std::map<std::string, std::shared_ptr<Engine::Sprite>> s_CachedSprites;
  return s_CachedSprites;
}

void AvatarCache::Store(const std::string& id, std::shared_ptr<Engine::Sprite> picture) {
  // Null is never stored, so an id that Contains reports has a picture for Get to return.
  if (!picture) return;
  _Sprites().try_emplace(id, std::move(picture));
}

std::shared_ptr<Engine::Sprite> AvatarCache::Get(const std::string& id) {
  auto it = _Sprites().find(id);
  return it == _Sprites().end() ? nullptr : it->second;
}

bool AvatarCache::Contains(const std::string& id) { return _Sprites().contains(id); }

void AvatarCache::Clear() { _Sprites().clear(); }

}  // namespace Qzt::Avatar
