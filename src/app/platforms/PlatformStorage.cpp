/*
 * Builds the file storage and the save-game system on paths under the persistent data folder, and
 * installs cloud saves beside them. The folder is read when each function runs, so a binding that
 * moves it must do so first; a later change does not reach paths already built.
 */
#include "app/platforms/PlatformStorage.h"

#include "app/platforms/VeskoCloudSaveResolver.h"
#include "core/filesystem/Application.h"
#include "core/storage/FilePersistentStorage.h"
#include "core/storage/SaveData.h"
#include "core/storage/savegame/FileSaveGameSystem.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "game/state/LoadGameData.h"
#include "game/state/StateJson.h"

namespace Vesko::PlatformStorage {

using Qzt::FileSystem::Application;

std::shared_ptr<Qzt::Storage::PersistentStorage> CreateFileStorage(const std::string& fileName) {
  using Qzt::Storage::SaveData;
  // A data folder /data and the name SaveData.vz2 give /data/SaveData.vz2.
  return std::make_shared<Qzt::Storage::FilePersistentStorage<SaveData>>(
      Application::persistentDataPath() + "/" + fileName,
      std::make_shared<Qzt::Storage::Serializers::JsonSerializer<SaveData>>());
}

void InstallSaveGames() {
  using Data::LoadGameData;
  namespace Saves = Qzt::Storage::SaveGameSystem;
  // Saves hold polymorphic actions and records: every object names its type.
  auto serializer = std::make_shared<Qzt::Storage::Serializers::JsonSerializer<LoadGameData>>(Data::StateJsonOptions());
  Saves::SaveGameSystem<LoadGameData>::Init(std::make_shared<Saves::FileSaveGameSystem<LoadGameData>>(
      serializer, Application::persistentDataPath() + "/" + kSaveGamesFolder, kSaveFileExtension));
}

void InstallSaveGamesAndCloudSaves(std::shared_ptr<Qzt::Storage::CloudSave::CloudSaveStorage::Cache> cloudSaveCache) {
  InstallSaveGames();
  // The cache is the calling binding's choice; the conflict resolver is the same for every caller.
  Qzt::Storage::CloudSave::CloudSaveStorage::Init(std::move(cloudSaveCache),
                                                  std::make_shared<VeskoCloudSaveResolver>());
}

}  // namespace Vesko::PlatformStorage
