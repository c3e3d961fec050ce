/*
 * Finds the sprite for an avatar item id. The overload without a data store takes the one held by
 * the running AppController and hands over to the other, which looks the item up and loads its
 * shop sprite. Two separate fallbacks lead to the default avatar item: one for an unknown id, one
 * for an item whose sprite does not load.
 */
#include "app/services/VanityItemAvatarPictures.h"

#include "app/AppController.h"
#include "app/ResourceManager.h"
#include "core/logging/M.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"

namespace Vesko {

namespace {
constexpr const char* kShopSuffix = "_shop";
const std::vector<std::string> kVariations = {"PickerOption"};

std::shared_ptr<Engine::Sprite> LoadShopSprite(const Data::VanityItem& item, const std::string& contextTag) {
  // The shop picture sits in a bundle of its own, named after the item's: an AssetBundle of "hat"
  // is looked up as "hat_shop".
  return ResourceManager::LoadGameAssetResource<Engine::Sprite>(item, item.AssetBundle + kShopSuffix, contextTag,
                                                                kVariations);
}
}  // namespace

std::shared_ptr<Engine::Sprite> VanityItemAvatarPictures::Load(const std::string& id, const std::string& contextTag) {
  AppController* app = AppController::Instance();
  if (!app || !app->m_DataStore) {
    QztLogger::M::LogErrorF(kLogChannel, "no content database to load the Avatar vanity item '{0}' from", id);
    return nullptr;
  }
  return Load(*app->m_DataStore, id, contextTag);
}

std::shared_ptr<Engine::Sprite> VanityItemAvatarPictures::Load(const DataStore::VeskoDataStore& dataStore,
                                                               std::string id, const std::string& contextTag) {
  auto item = dataStore.GetVanityItem(id);
  if (!item) {
    QztLogger::M::LogWarning(kLogChannel, "unable to find Avatar vanity item with id '" + id +
                                              "', falling back to default Avatar");
    // id is replaced along with the item, so the warning about a missing sprite further down names
    // the item really tried.
    id = dataStore.DefaultAvatarVanityItemId();
    item = dataStore.GetVanityItem(id);
    if (!item) {
      QztLogger::M::LogError(kLogChannel, "the default Avatar vanity item '" + id + "' is missing");
      return nullptr;
    }
  }
  if (auto sprite = LoadShopSprite(*item, contextTag)) return sprite;
  QztLogger::M::LogWarning(kLogChannel, "unable to find Sprite for Avatar vanity item with id '" + id +
                                            "', falling back to default Avatar");
  // If the unknown-id fallback was taken, this asks for the default's sprite a second time. Its
  // result is returned unchecked, so callers must expect null.
  auto fallback = dataStore.GetVanityItem(dataStore.DefaultAvatarVanityItemId());
  if (!fallback) return nullptr;
  return LoadShopSprite(*fallback, contextTag);
}

}  // namespace Vesko
