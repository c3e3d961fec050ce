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
#include "engine/core/Prefs.h"

namespace ProgressionTesting {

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
