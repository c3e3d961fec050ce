#pragma once
// One file per save: <directory>/<name><extension>, holding exactly the
// serializer's bytes.

#include <string>
#include <utility>

#include "core/filesystem/Directory.h"
#include "core/filesystem/File.h"
#include "core/logging/M.h"
#include "core/storage/StorageRecovery.h"
#include "core/storage/savegame/SaveGameSystem.h"

namespace Qzt::Storage::SaveGameSystem {

template <class T>
class FileSaveGameSystem : public SaveGameSystem<T> {
public:
  FileSaveGameSystem(std::shared_ptr<Serializers::Serializer<T>> serializer, std::string saveGamesDirectory,
                     std::string saveFileExtension)
      : SaveGameSystem<T>(std::move(serializer)),
        m_SaveGamesDirectory(std::move(saveGamesDirectory)),
        m_SaveFileExtension(std::move(saveFileExtension)) {}

  std::string SavePath(const std::string& name) const { return m_SaveGamesDirectory + "/" + name + m_SaveFileExtension; }

protected:
  // Also clears temporary files of saves whose process died mid-write.
  void _Init() override {
    if (!FileSystem::Directory::Exists(m_SaveGamesDirectory)) {
      // A folder that cannot be made (a file in the way, no permission) is
      // not fatal here: each save then fails on its own and says why.
      try {
        FileSystem::Directory::CreateDirectory(m_SaveGamesDirectory);
      } catch (const std::exception& e) {
        QztLogger::M::LogError("FileSaveGameSystem",
                               "The save folder " + m_SaveGamesDirectory + " cannot be made: " + e.what());
      }
      return;
    }
    // Only what our own atomic writes leave of "<name><extension>" and of the
    // copies kept beside them: other files that happen to look like
    // temporaries are not ours to remove.
    const std::string extension = m_SaveFileExtension;
    StorageRecovery::RemoveUnfinishedWrites(
        m_SaveGamesDirectory,
        [&extension](std::string_view fileName) {
          for (const std::string& suffix : {extension, extension + kKeptCopySuffix}) {
            if (fileName.size() > suffix.size() && fileName.substr(fileName.size() - suffix.size()) == suffix) return true;
          }
          return false;
        },
        "FileSaveGameSystem");
  }
  // Serialised before the file is touched, and written through a rename: a
  // failure or a kill leaves the previous save of that name whole.
  void _SaveGame(const T& gameData, const std::string& name) override {
    if (!FileSystem::Directory::Exists(m_SaveGamesDirectory)) FileSystem::Directory::CreateDirectory(m_SaveGamesDirectory);
    std::string path = SavePath(this->NameOrDefault(name));
    Engine::Bytes bytes = this->m_Serializer->Serialize(gameData);
    FileSystem::File::WriteAllBytesAtomic(path, bytes);
  }
  std::shared_ptr<T> _LoadGame(const std::string& name) override {
    return this->m_Serializer->Deserialize(FileSystem::File::ReadAllBytes(SavePath(name)));
  }
  void _DeleteGame(const std::string& name) override {
    std::string path = SavePath(name);
    if (FileSystem::File::Exists(path)) FileSystem::File::Delete(path);
  }
  bool _SaveExists(const std::string& name) override { return FileSystem::File::Exists(SavePath(name)); }
  // Full paths of every file in the folder, whatever the extension; a folder
  // removed behind our back lists nothing.
  std::vector<std::string> _GetSaveNames() override {
    std::vector<std::string> names;
    if (!FileSystem::Directory::Exists(m_SaveGamesDirectory)) return names;
    for (std::string& path : FileSystem::Directory::GetFiles(m_SaveGamesDirectory)) {
      if (!FileSystem::File::IsAtomicWriteTemporary(path)) names.push_back(std::move(path));
    }
    return names;
  }

  std::string _KeepCopy(const std::string& name) override {
    const std::string path = SavePath(name);
    if (!FileSystem::File::Exists(path)) return {};
    const std::string kept = path + kKeptCopySuffix;
    FileSystem::File::WriteAllBytesAtomic(kept, FileSystem::File::ReadAllBytes(path));
    return kept;
  }

private:
  static constexpr const char* kKeptCopySuffix = "backup";

  std::string m_SaveGamesDirectory;
  std::string m_SaveFileExtension;
};

}  // namespace Qzt::Storage::SaveGameSystem
