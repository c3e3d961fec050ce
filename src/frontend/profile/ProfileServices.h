#pragma once
// What the profile screen reads and changes, gathered once when it is made:
// the content, the cosmetics controller, the case files, the platform's hub
// and pictures. The application's are the usual ones; tests hand in their
// own.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}
namespace Qzt::Avatar {
class AvatarProvider;
}
namespace Qzt::Hub {
class HubManager;
}
namespace Qzt::Platforms {
class Platform;
}
namespace Vesko::Data {
class PlayerCustomisationData;
class VanityItem;
}  // namespace Vesko::Data
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko {
class CaseFiles;
class VanityController;
}  // namespace Vesko

namespace Vesko::Profile {

struct ProfileServices {
  static constexpr const char* kLogChannel = "ProfileMenu";

  std::shared_ptr<const DataStore::VeskoDataStore> dataStore;
  std::shared_ptr<VanityController> vanity;
  std::shared_ptr<CaseFiles> caseFiles;
  // The phone's companion application: locked items are not interactable
  // and the header shows the seat's name.
  bool companionApp = false;
  // The running platform's name ("Steam" on the desktop); none when it has none.
  std::optional<std::string> platformName;
  // Null without a hub.
  std::function<std::shared_ptr<Qzt::Hub::HubManager>()> hubManager;
  // The platform's picture of an avatar id; null while it has none.
  std::function<std::shared_ptr<Engine::Sprite>(const std::string& avatarId)> platformAvatarPicture;
  // The picture of an equipped avatar provider.
  std::function<std::shared_ptr<Engine::Sprite>(const Qzt::Avatar::AvatarProvider&)> avatarPicture;
  // A cosmetic item's picture with those variations (none for the plain one).
  std::function<std::shared_ptr<Engine::Sprite>(const Data::VanityItem&, const std::vector<std::string>&)> vanityPicture;
  std::function<std::string()> displayName;
  // The running platform binding, whose display-name and avatar events the
  // header follows; null without one.
  std::function<Qzt::Platforms::Platform*()> platform;
  // The local player's cosmetics as a lobby seat shows them.
  std::function<std::shared_ptr<Data::PlayerCustomisationData>()> localCustomisation;

  // The running application's; the parts it lacks stay empty.
  static ProfileServices FromApplication();

  std::shared_ptr<Qzt::Hub::HubManager> Hub() const { return hubManager ? hubManager() : nullptr; }

  // The provider stored as the equipped avatar; null when none is stored, and
  // null (with a warning) when the stored text does not read as one.
  static std::shared_ptr<Qzt::Avatar::AvatarProvider> StoredAvatarProvider();
  // The stored provider, else the vanity-item provider of "BaseAvatar".
  static std::shared_ptr<Qzt::Avatar::AvatarProvider> EquippedAvatarProvider();
};

}  // namespace Vesko::Profile
