#pragma once
// The platform's avatars: the catalogue of avatar pictures and their
// download. Downloads complete on the main thread; one that fails calls
// its error callback, or nothing when none was given.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Qzt::Hub {

class IAvatarManager {
public:
  struct CatalogueEntry {
    std::string Id;
    std::string Url;
  };
  using SpriteCallback = std::function<void(const std::string& avatarId, std::shared_ptr<Engine::Sprite> picture)>;
  using ErrorCallback = std::function<void(const std::string& error)>;

  virtual ~IAvatarManager() = default;

  virtual void RequestAvatarSprite(const std::string& avatarId, SpriteCallback onDownloaded, ErrorCallback onError) = 0;
  virtual std::vector<CatalogueEntry> GetCatalogue() const = 0;
};

}  // namespace Qzt::Hub
