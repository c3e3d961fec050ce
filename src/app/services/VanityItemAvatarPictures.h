#pragma once
// The picture of a cosmetic-item avatar: the item's shop picture, with the
// default avatar item's as fallback.

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko {

class VanityItemAvatarPictures {
public:
  static constexpr const char* kLogChannel = "VanityItemAvatarProvider";

  // From the application's content database; null (logged) without one.
  static std::shared_ptr<Engine::Sprite> Load(const std::string& id, const std::string& contextTag);
  static std::shared_ptr<Engine::Sprite> Load(const DataStore::VeskoDataStore& dataStore, std::string id,
                                              const std::string& contextTag);
};

}  // namespace Vesko
