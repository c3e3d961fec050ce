/*
 * Gathers what the profile screen reads into one struct of shared pointers and callbacks, and
 * works out which avatar counts as equipped. The callbacks look things up when called, so a
 * platform, hub or picture is fetched afresh on each use, while the data store, the vanity
 * controller and the case files are taken once. The two avatar functions are static and read
 * stored text, so they work without a filled struct.
 */
#include "frontend/profile/ProfileServices.h"

#include <algorithm>

#include "app/AppController.h"
#include "app/Platform.h"
#include "app/ResourceManager.h"
#include "app/host/AppLocalProfile.h"
#include "app/platforms/VeskoOrbixEditorPlatformResolver.h"
#include "app/services/AvatarPictures.h"
#include "app/services/PlatformAvatarPictures.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Application.h"
#include "frontend/rooms/UPlayersRooms.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/avatar/AvatarProvider.h"
#include "game/state/avatar/EquippedAvatar.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"
#include "game/utils/UTexts.h"
#include "progression/User.h"

namespace Vesko::Profile {

namespace {
// Cosmetic pictures live in the item's bundle's shop companion.
constexpr const char* kShopSuffix = "_shop";
constexpr const char* kContextTag = "frontend";
}  // namespace

ProfileServices ProfileServices::FromApplication() {
  ProfileServices services;
  services.platformName = U::GetPlatformName(Engine::Application::Platform());
  services.platform = [] { return Qzt::Platforms::Platform::Get(); };
  services.hubManager = [] { return VeskoOrbixEditorPlatformResolver::GetHubManager(); };
  services.platformAvatarPicture = [](const std::string& id) { return PlatformAvatarPictures::Load(id); };
  services.avatarPicture = [](const Qzt::Avatar::AvatarProvider& provider) {
    return AvatarPictures::GetSprite(provider, kContextTag);
  };
  services.vanityPicture = [](const Data::VanityItem& item, const std::vector<std::string>& variations) {
    // The shop's pictures are in the bundle's shop companion.
    const bool shop = std::any_of(variations.begin(), variations.end(),
                                  [](const std::string& v) { return v == "PickerOption" || v == "Preview"; });
    // With {"PickerOption"} and a bundle "cards" the picture comes from "cards_shop"; with no
    // variations it comes from "cards" itself.
    const std::string bundle = shop ? item.AssetBundle + kShopSuffix : item.AssetBundle;
    if (item.Type != DataStore::EVanityItemType::CardBack)
      return ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(item, bundle, kContextTag, variations);
    // A card back is drawn with the game's title; the content has the
    // regular title's, which stands in for the other.
    std::shared_ptr<Engine::Sprite> picture;
    // The current title is tried first and the first picture found wins. Each round copies the
    // caller's variations before adding its title, so the second lookup asks for one title and not
    // both. When neither has a picture the result is null.
    for (const std::string& title : {U::GetCurrentAppTitle(), std::string(U::kRegularAppTitle)}) {
      std::vector<std::string> titled = variations;
      titled.push_back(title);
      picture = ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(item, bundle, kContextTag, titled);
      if (picture) break;
    }
    return picture;
  };
  AppController* app = AppController::Instance();
  // Without a running application the struct goes back with the platform and picture callbacks
  // set, but with null controllers and empty displayName and localCustomisation, so callers must
  // test those before use.
  if (!app) return services;
  services.dataStore = app->m_DataStore;
  services.vanity = app->m_VanityController;
  services.caseFiles = app->m_CaseFiles;
  services.companionApp = app->AppType() == Host::EAppType::CompanionApp;
  // The lambdas keep the bare controller pointer, so they must not be called once the controller
  // is gone. The data store is tested at each call, and the name is empty while there is none.
  services.displayName = [app] {
    return app->m_DataStore ? AppLocalProfile(*app).DisplayName(*app->m_DataStore) : std::string();
  };
  services.localCustomisation = [app] { return AppLocalProfile(*app).LocalCustomisation(); };
  return services;
}

std::shared_ptr<Qzt::Avatar::AvatarProvider> ProfileServices::StoredAvatarProvider() {
  const std::string text = Data::StoredEquippedAvatarText();
  // Nothing stored is an ordinary state and gives null without a warning; only text that fails to
  // read is logged.
  if (text.empty()) return nullptr;
  auto provider = Qzt::Avatar::AvatarProvider::Deserialize(text);
  if (!provider)
    QztLogger::M::LogWarningF(kLogChannel, "The equipped avatar under '{0}' cannot be read; {1} is shown instead",
                              std::string(User::kEquippedAvatarProviderKey),
                              std::string(Data::PlayerCustomisationData::kBaseAvatar));
  return provider;
}

std::shared_ptr<Qzt::Avatar::AvatarProvider> ProfileServices::EquippedAvatarProvider() {
  if (auto provider = StoredAvatarProvider()) return provider;
  // The result is never null. VanityEquipabbleItem::IsEquipped takes its fallback from the vanity
  // controller and not from this constant, so the two agree only while both name the same avatar.
  return std::make_shared<VanityItemAvatarProvider>(Data::PlayerCustomisationData::kBaseAvatar);
}

}  // namespace Vesko::Profile
