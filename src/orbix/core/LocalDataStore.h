#pragma once
// The platform client's key-value store on disk: the folder "data" under
// the persistent data path (0700), one file per key named by the standard
// Base64 of the key's UTF-8 bytes (0600), holding the scrambled value text.
// A write goes to a temporary file in the same folder that is renamed over
// the old one, so a kill leaves the old value or the new one, never a torn
// file (the temporaries of cut writes go when the next store opens). A key
// whose Base64 form holds "/" cannot name a file and is refused.

#include <memory>
#include <optional>
#include <string>

#include "orbix/core/IEncryptionKeyProvider.h"
#include "orbix/core/ILocalDataStore.h"

namespace Orbix::Crypto {

class LocalDataStore : public ILocalDataStore {
public:
  static constexpr const char* m_DataDirectory = "data";
  static constexpr int kLoops = 4;

  // root: the folder that holds "data" (empty: the persistent data path).
  explicit LocalDataStore(std::shared_ptr<IEncryptionKeyProvider> encryptionKeyProvider = nullptr,
                          std::string root = "");

  void DeleteKey(const std::string& key) override;
  bool HasKey(const std::string& key) override;
  void DeleteAll() override;

  bool GetBool(const std::string& key, bool fallback) override;
  float GetFloat(const std::string& key, float fallback) override;
  int GetInt(const std::string& key, int fallback) override;
  std::string GetString(const std::string& key, const std::string& fallback) override;

  void SetBool(const std::string& key, bool value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;

  const std::string& DirectoryPath() const { return m_Path; }
  // The file of a key; nothing for a key that cannot name a file.
  std::optional<std::string> FilePathOf(const std::string& key) const;
  static std::optional<std::string> FileNameOf(const std::string& key);

  // The value texts, as stored and read (invariant: never the locale).
  static std::string FloatText(float value);
  static bool ParseBool(const std::string& text, bool& value);
  static bool ParseFloat(const std::string& text, float& value);
  static bool ParseInt(const std::string& text, int& value);

  // Writes bytes as the whole file at path, atomically and privately.
  // Throws std::system_error.
  static void WriteFileAtomically(const std::string& path, Engine::ByteView bytes);
  // The bytes of a regular file, never following a symbolic link. Nothing
  // when there is no file; throws std::runtime_error for anything else.
  static std::optional<Engine::Bytes> ReadRegularFile(const std::string& path);

protected:
  std::optional<std::string> ReadText(const std::string& key) override;
  void WriteText(const std::string& key, const std::string& text) override;

private:
  void EnsureDirectory() const;
  void RemoveStrayTemporaries() const;
  // Runs a read; any error logs line + fallback, deletes the file, gives nothing.
  template <class T, class Convert>
  T Read(const char* op, const std::string& key, const T& fallback, const std::string& fallbackText,
         Convert convert);

  std::shared_ptr<IEncryptionKeyProvider> m_EncryptionKeyProvider;
  std::string m_Path;
};

}  // namespace Orbix::Crypto
