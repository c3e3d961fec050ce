#pragma once
// The handler that keeps every value in the engine's player preferences;
// WriteToStorage is the store's flush.

#include "core/storage/PersistentStorage.h"

namespace Qzt::Storage {

class PlayerPrefsPersistentStorage : public PersistentStorage {
public:
  void Initialize() override {}
  float ReadFloat(const std::string& key, float defaultValue) override;
  void WriteFloat(const std::string& key, float value) override;
  int ReadInt(const std::string& key, int defaultValue) override;
  void WriteInt(const std::string& key, int value) override;
  std::string ReadString(const std::string& key, const std::string& defaultValue) override;
  void WriteString(const std::string& key, const std::string& value) override;
  void WriteToStorage() override;

protected:
  bool _HasKey(const std::string& key) override;
  void _DeleteAll() override;
  void _DeleteKey(const std::string& key) override;
};

}  // namespace Qzt::Storage
