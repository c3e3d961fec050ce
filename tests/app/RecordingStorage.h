#pragma once
// Persistent storage over the engine's prefs that remembers what was
// written and how often it was flushed.

#include <string>
#include <vector>

#include "core/storage/PlayerPrefsPersistentStorage.h"

namespace AppTesting {

class RecordingStorage : public Qzt::Storage::PlayerPrefsPersistentStorage {
public:
  std::vector<std::string> writtenKeys;
  int flushes = 0;

  void WriteFloat(const std::string& key, float value) override {
    writtenKeys.push_back(key);
    PlayerPrefsPersistentStorage::WriteFloat(key, value);
  }
  void WriteInt(const std::string& key, int value) override {
    writtenKeys.push_back(key);
    PlayerPrefsPersistentStorage::WriteInt(key, value);
  }
  void WriteString(const std::string& key, const std::string& value) override {
    writtenKeys.push_back(key);
    PlayerPrefsPersistentStorage::WriteString(key, value);
  }
  void WriteToStorage() override {
    ++flushes;
    PlayerPrefsPersistentStorage::WriteToStorage();
  }
};

}  // namespace AppTesting
