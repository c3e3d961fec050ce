#pragma once
// What the progression needs from the application above it: pictures from
// the resource manager, the platform's picture of the signed-in player and
// the application's title. The application shell installs its own; without
// one (headless runs, tools, tests) there are no pictures.

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}
namespace Vesko::Data {
class VanityItem;
}

namespace Vesko {

class IProgressionHost {
public:
  virtual ~IProgressionHost() = default;
  // The item's picture from that bundle; null when it is missing.
  virtual std::shared_ptr<Engine::Sprite> LoadVanityPicture(const Data::VanityItem& /*item*/,
                                                            const std::string& /*bundle*/,
                                                            const std::string& /*contextTag*/,
                                                            const std::vector<std::string>& /*variations*/) const {
    return nullptr;
  }
  // The platform avatar of the signed-in player's public profile.
  virtual std::shared_ptr<Engine::Sprite> PlatformAvatarPicture() const { return nullptr; }
  // The application's title in the current language.
  virtual std::string AppTitle() const { return {}; }
};

// The installed host, else the headless one; null uninstalls.
IProgressionHost& ProgressionHost();
void SetProgressionHost(std::shared_ptr<IProgressionHost> host);

}  // namespace Vesko
