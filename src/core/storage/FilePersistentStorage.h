#pragma once
// A custom storage kept as one file (the desktop key-value store, the
// desktop cloud-save cache).

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/filesystem/Directory.h"
#include "core/filesystem/File.h"
#include "core/storage/CustomPersistentStorage.h"
#include "core/storage/StorageRecovery.h"

namespace Qzt::Storage {

template <class T>
class FilePersistentStorage : public CustomPersistentStorage<T> {
public:
  FilePersistentStorage(std::string targetLocation, std::shared_ptr<Serializers::Serializer<T>> serializer)
      : CustomPersistentStorage<T>(std::move(serializer)), m_TargetLocation(std::move(targetLocation)) {}

  // A missing file is an empty record. A file that cannot be read is moved
  // aside to the backup path and the record starts empty; when it cannot be
  // moved, it is kept and nothing is ever written over it. Temporary files
  // of this store's writes that a kill cut short are removed first.
  void Initialize() override {
    this->m_SaveData = std::make_shared<T>();
    m_KeptDamagedFile = false;
    _RemoveUnfinishedWrites();
    if (!FileSystem::File::Exists(m_TargetLocation)) {
      StorageRecovery::CheckNotAFile(m_TargetLocation);
      return;
    }
    try {
      Engine::Bytes bytes = FileSystem::File::ReadAllBytes(m_TargetLocation);
      std::shared_ptr<T> record = this->m_Serializer->Deserialize(bytes);
      if (!record) {
        // Nothing to lose, so nothing to back up; the next save writes a whole record.
        StorageRecovery::WarnNoRecord("FilePersistentStorage", m_TargetLocation);
        return;
      }
      this->m_SaveData = std::move(record);
    } catch (const std::exception& e) {
      m_KeptDamagedFile = !StorageRecovery::BackUpCorruptFile(m_TargetLocation, e.what());
    }
  }

  // Through a temporary file and a rename, so a kill mid-save leaves the
  // previous contents rather than a torn file; a failure is thrown and
  // leaves the file as it was.
  void WriteToStorage() override {
    if (m_KeptDamagedFile)
      throw std::runtime_error("the unreadable store at " + m_TargetLocation +
                               " could not be set aside, so it is kept and not written over");
    Engine::Bytes bytes = this->m_Serializer->Serialize(*this->m_SaveData);
    std::string folder = ParentFolder();
    if (!folder.empty() && !FileSystem::Directory::Exists(folder)) FileSystem::Directory::CreateDirectory(folder);
    FileSystem::File::WriteAllBytesAtomic(m_TargetLocation, bytes);
  }

  const std::string& TargetLocation() const { return m_TargetLocation; }

private:
  // The writes go beside the file a link names, so that is where they are left.
  void _RemoveUnfinishedWrites() const {
    std::filesystem::path written;
    try {
      written = FileSystem::File::ResolveLinks(m_TargetLocation);
    } catch (const std::exception&) {
      return;  // a link loop: no write ever got through it (each one fails and says why)
    }
    const std::string name = written.filename().string();
    const std::filesystem::path folder = written.parent_path();
    StorageRecovery::RemoveUnfinishedWrites(
        folder.empty() ? std::string(".") : folder.string(), [&name](std::string_view file) { return file == name; },
        "FilePersistentStorage");
  }

  std::string ParentFolder() const {
    std::size_t slash = m_TargetLocation.find_last_of('/');
    return slash == std::string::npos || slash == 0 ? std::string() : m_TargetLocation.substr(0, slash);
  }

  std::string m_TargetLocation;
  bool m_KeptDamagedFile = false;
};

}  // namespace Qzt::Storage
