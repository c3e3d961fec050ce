#pragma once
// The stores the progression keeps its values in, opened in a folder as the
// game's start-up opens them: the local key-value store and the cloud-save
// cache. Opening the same folder again reads what was saved there.

#include <filesystem>
#include <memory>

#include "core/filesystem/Application.h"
#include "core/storage/FilePersistentStorage.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/SaveData.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "core/logging/M.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "game/actions/ActionTypes.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/FolderContentSource.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/avatar/AvatarTypes.h"

namespace ProgressionTesting {

// The built content's database, loaded as the game loads it; null when it does not load.
inline std::shared_ptr<Vesko::DataStore::VeskoDataStore> LoadBuiltContent() {
  QztLogger::M::Init();
  Vesko::Action::RegisterActionTypes();
  Vesko::RegisterAvatarTypes();
  Vesko::AI::AIStrategyManager::ResetForTests();
  auto store = std::make_shared<Vesko::DataStore::VeskoDataStore>(std::make_shared<Vesko::DataStore::FolderContentSource>(
      Engine::Application::StreamingAssetsPath() + "/pc/datastore"));
  return store->TryLoad() ? store : nullptr;
}

inline void OpenStores(const std::filesystem::path& folder) {
  Qzt::FileSystem::Application::SetPersistentDataPath(folder.string());
  Engine::Prefs::SetFilePath((folder / "prefs.json").string());
  Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::FilePersistentStorage<Qzt::Storage::SaveData>>(
      (folder / "store.json").string(),
      std::make_shared<Qzt::Storage::Serializers::JsonSerializer<Qzt::Storage::SaveData>>()));
  using Qzt::Storage::CloudSave::CloudSaveStorage;
  CloudSaveStorage::Init(CloudSaveStorage::CreateCacheStorage(Engine::RuntimePlatform::LinuxPlayer), nullptr);
}

}  // namespace ProgressionTesting
