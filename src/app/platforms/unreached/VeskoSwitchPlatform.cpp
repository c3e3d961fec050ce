/*
 * Adds the game's save set-up to the console base: _Init installs the match saves, and the storage
 * factory redirects the data folder before it returns a store.
 */
#include "app/platforms/unreached/VeskoSwitchPlatform.h"

#include "app/platforms/PlatformStorage.h"
#include "core/filesystem/Application.h"
#include "core/logging/M.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"

namespace Vesko {

void VeskoSwitchPlatform::_InitializeSystems(Engine::SceneObject* /*parent*/) {}

void VeskoSwitchPlatform::_Init() {
  SwitchPlatform::_Init();
  PlatformStorage::InstallSaveGames();
}

std::shared_ptr<Qzt::Storage::PersistentStorage> VeskoSwitchPlatform::_CreatePersistentStorageHandler() {
  // Asking for a handler changes the data path as a side effect, and does so before the store is
  // constructed.
  Qzt::FileSystem::Application::SetPersistentDataPath(kMountRoot);
  QztLogger::M::LogError(kLogChannel,
                         "The console save-data storage is not configured in this build: using "
                         "PlayerPrefsPersistentStorage instead");
  return std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>();
}

}  // namespace Vesko
