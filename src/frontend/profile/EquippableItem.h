#pragma once
// Something the profile screen can equip: a cosmetic item or the player's
// picture on the platform.

#include <memory>
#include <string>

#include "game/content/EVanityItemType.h"

namespace Engine {
class Sprite;
}

namespace Vesko::Profile {

class EquippableItem {
public:
  virtual ~EquippableItem() = default;
  virtual DataStore::EVanityItemType GetItemType() const = 0;
  // Makes the item the equipped one of its kind.
  virtual void Equip() = 0;
  virtual bool IsEquipped() const = 0;
  // The item's picture; null when it has none.
  virtual std::shared_ptr<Engine::Sprite> GetSprite(const std::string& assetBundleContextTag) const = 0;
};

}  // namespace Vesko::Profile
