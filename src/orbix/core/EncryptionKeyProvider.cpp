/*
 * Supplies one key from the first source that has it: memory, the key file, or fresh random bytes.
 * File reading and writing are borrowed from LocalDataStore, so the key file gets the same checks
 * and atomic replacement as the entries.
 */
#include "orbix/core/EncryptionKeyProvider.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "orbix/core/AesEncryption.h"
#include "orbix/core/LocalDataStore.h"

namespace Orbix::Crypto {

EncryptionKeyProvider::EncryptionKeyProvider(std::string root) {
  if (root.empty()) root = Engine::Application::PersistentDataPath();
  m_Path = (std::filesystem::path(root) / LocalDataStore::m_DataDirectory / *LocalDataStore::FileNameOf(kKeyName))
               .string();
}

Engine::Bytes EncryptionKeyProvider::Get() {
  if (m_Cache) return *m_Cache;
  std::optional<Engine::Bytes> stored;
  try {
    // An exception leaves stored empty, just as an absent file does, so both go on to make a new
    // key.
    stored = LocalDataStore::ReadRegularFile(m_Path);
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("EncryptionKeyProvider: Get: The key file cannot be read, making a new key: ") +
                         e.what());
  }
  if (stored && stored->size() == kKeySize) {
    m_Cache = std::move(*stored);
    return *m_Cache;
  }
  if (stored) Engine::Log::Warning("EncryptionKeyProvider: Get: The key file has the wrong size, making a new key");
  Engine::Bytes key = AesEncryption::GenerateRandomBytes(kKeySize);
  const std::filesystem::path folder = std::filesystem::path(m_Path).parent_path();
  std::error_code error;
  std::filesystem::create_directories(folder.parent_path(), error);
  // Mode 0700 keeps the folder to its owner; a folder that already exists is no error.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    throw std::runtime_error("EncryptionKeyProvider: cannot create " + folder.string());
  // Written before it is cached: if the write throws, m_Cache stays empty and the next Get starts
  // over.
  LocalDataStore::WriteFileAtomically(m_Path, key);
  m_Cache = key;
  return key;
}

}  // namespace Orbix::Crypto
