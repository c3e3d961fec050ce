#pragma once
// The storage layout the bindings share, under the data folder (the file
// system's persistent data path as it stands when they are initialised):
// match saves one file each in "SaveGames", as typed JSON with the ".vz2"
// extension; the progress record in the cloud-save storage over the
// binding's cache, settled by the game's resolver; on the desktop and in
// the editor, the key-value store as one JSON file.

#include <memory>
#include <string>

#include "core/storage/cloud/CloudSaveStorage.h"

namespace Qzt::Storage {
class PersistentStorage;
}

namespace Vesko::PlatformStorage {

inline constexpr const char* kSaveGamesFolder = "SaveGames";
inline constexpr const char* kSaveFileExtension = ".vz2";
inline constexpr const char* kSaveDataFile = "SaveData.vz2";
inline constexpr const char* kEditorSaveDataFile = "EditorSaveData.vz2";

// A key-value store kept in that file of the data folder.
std::shared_ptr<Qzt::Storage::PersistentStorage> CreateFileStorage(const std::string& fileName);

// Installs the match saves' file system.
void InstallSaveGames();

// Installs the match saves' file system, then the cloud-save storage over
// the cache with a new resolver.
void InstallSaveGamesAndCloudSaves(std::shared_ptr<Qzt::Storage::CloudSave::CloudSaveStorage::Cache> cloudSaveCache);

}  // namespace Vesko::PlatformStorage
