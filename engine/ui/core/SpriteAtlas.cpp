/*
 * Holds sprites in a list searched by name, and keeps the atlases themselves in one process-wide
 * registry. Sprites enter through Add, which refuses null and repeated names, so the lookups can
 * read each entry's name without a check. The manager shares ownership of its atlases: a caller
 * holding one keeps it alive after it is replaced or unregistered.
 */
#include "engine/ui/core/SpriteAtlas.h"

#include <map>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteSheet.h"
#include "engine/core/Log.h"

namespace Engine::UI {

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

struct AtlasRegistry {
  // The transparent comparator lets find take a string_view without building a string for each
  // lookup.
  std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> atlases;
  Event<SpriteAtlas*> registered;
};

// Built on the first call, so it is ready even for code that registers an atlas during static
// initialisation.
AtlasRegistry& A() {
  static AtlasRegistry registry;
  return registry;
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name) : Asset(std::move(name)) {}

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
  if (!sprite) return;
  for (const auto& s : m_Sprites) {
    if (s->name() == sprite->name()) {
      Log::Warning("Sprite atlas '" + name() + "' already has a sprite '" + sprite->name() + "'; the second is left out");
      return;
    }
  }
  m_Sprites.push_back(std::move(sprite));
}

void SpriteAtlas::AddSheet(const SpriteSheet& sheet) {
  for (const auto& s : sheet.sprites()) Add(s);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  for (const auto& s : m_Sprites)
    if (s->name() == name) return s;
  // "Coin (Clone)" loses the suffix and then the space, and is looked up as "Coin". Only one
  // suffix is taken off, and a name that is nothing but the suffix is not shortened to an empty
  // one.
  if (name.size() > kCloneSuffix.size() && name.ends_with(kCloneSuffix)) {
    std::string_view bare = name.substr(0, name.size() - kCloneSuffix.size());
    while (!bare.empty() && bare.back() == ' ') bare.remove_suffix(1);
    for (const auto& s : m_Sprites)
      if (s->name() == bare) return s;
  }
  return nullptr;
}

int SpriteAtlas::GetSprites(std::vector<std::shared_ptr<Sprite>>& out) const {
  out = m_Sprites;
  return static_cast<int>(out.size());
}

// Matches the exact name only, without the clone fallback of GetSprite.
int SpriteAtlas::GetSprites(std::vector<std::shared_ptr<Sprite>>& out, std::string_view name) const {
  out.clear();
  for (const auto& s : m_Sprites)
    if (s->name() == name) out.push_back(s);
  return static_cast<int>(out.size());
}

// Compares addresses, so a different sprite that shares a name with one in the atlas does not
// count.
bool SpriteAtlas::CanBindTo(const Sprite* sprite) const {
  if (sprite == nullptr) return false;
  for (const auto& s : m_Sprites)
    if (s.get() == sprite) return true;
  return false;
}

void SpriteAtlasManager::Register(std::shared_ptr<SpriteAtlas> atlas) {
  if (!atlas) return;
  // Taken before the move, which leaves atlas empty by the time the event is raised. Listeners run
  // after the map is updated, so they can already find the atlas by name.
  SpriteAtlas* raw = atlas.get();
  A().atlases[atlas->name()] = std::move(atlas);
  A().registered.Invoke(raw);
}

bool SpriteAtlasManager::Unregister(std::string_view name) {
  auto& atlases = A().atlases;
  auto it = atlases.find(name);
  if (it == atlases.end()) return false;
  atlases.erase(it);
  return true;
}

std::shared_ptr<SpriteAtlas> SpriteAtlasManager::GetAtlas(std::string_view name) {
  auto& atlases = A().atlases;
  auto it = atlases.find(name);
  return it == atlases.end() ? nullptr : it->second;
}

std::shared_ptr<Sprite> SpriteAtlasManager::GetSprite(std::string_view atlasName, std::string_view spriteName) {
  auto atlas = GetAtlas(atlasName);
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

Event<SpriteAtlas*>& SpriteAtlasManager::atlasRegistered() { return A().registered; }

void SpriteAtlasManager::ResetForTests() {
  A().atlases.clear();
  A().registered.RemoveAll();
}

}  // namespace Engine::UI
