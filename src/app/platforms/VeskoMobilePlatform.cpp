/*
 * Runs the base start-up, then installs the match saves and cloud saves, then calls the social SDK
 * hook. The cloud-save cache and the hook are virtual, so a derived binding can replace either one
 * without repeating _Init.
 */
#include "app/platforms/VeskoMobilePlatform.h"

#include "app/platforms/PlatformStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Application.h"

namespace Vesko {

void VeskoMobilePlatform::_Init() {
  MobilePlatform::_Init();
  // Storage comes before the hook, so an override of _InitSocialSdk finds it installed.
  _InitSaveStorage();
  _InitSocialSdk();
}

std::shared_ptr<Qzt::Storage::PersistentStorage> VeskoMobilePlatform::_CreatePersistentStorageHandler() {
  return std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>();
}

void VeskoMobilePlatform::_InitSaveStorage() { PlatformStorage::InstallSaveGamesAndCloudSaves(_CreateCloudSaveCache()); }

std::shared_ptr<Qzt::Storage::CloudSave::CloudSaveStorage::Cache> VeskoMobilePlatform::_CreateCloudSaveCache() {
  return Qzt::Storage::CloudSave::CloudSaveStorage::CreateCacheStorage(Engine::RuntimePlatform::Android);
}

void VeskoMobilePlatform::_InitSocialSdk() {}

}  // namespace Vesko
