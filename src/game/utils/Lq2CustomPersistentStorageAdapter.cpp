#include "game/utils/Lq2CustomPersistentStorageAdapter.h"

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"

namespace Vesko {

using Qzt::Storage::PersistentStorage;

namespace {

// The package may ask before the platform layer has installed the storage
// handler (a start-up ordering slip); it then gets its defaults rather than
// an exception out of a text lookup.
bool StorageReady(const char* request) {
  if (PersistentStorage::Handler() != nullptr) return true;
  QztLogger::M::LogErrorF("Lq2CustomPersistentStorageAdapter",
                          "{0}: no persistent storage is installed; the localisation setting is not stored", request);
  return false;
}

}  // namespace

std::string Lq2CustomPersistentStorageAdapter::GetString(const std::string& key, const std::string& defaultValue) {
  if (!StorageReady("GetString")) return defaultValue;
  return PersistentStorage::GetString(key, defaultValue);
}

bool Lq2CustomPersistentStorageAdapter::HasKey(const std::string& key) {
  if (!StorageReady("HasKey")) return false;
  return PersistentStorage::HasKey(key);
}

void Lq2CustomPersistentStorageAdapter::SetString(const std::string& key, const std::string& value) {
  if (!StorageReady("SetString")) return;
  PersistentStorage::SetString(key, value);
}

void Lq2CustomPersistentStorageAdapter::DeleteKey(const std::string& key) {
  if (!StorageReady("DeleteKey")) return;
  PersistentStorage::DeleteKey(key);
}

void Lq2CustomPersistentStorageAdapter::Save() {
  if (!StorageReady("Save")) return;
  PersistentStorage::Save();
}

}  // namespace Vesko
