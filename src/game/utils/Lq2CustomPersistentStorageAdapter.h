#pragma once
// Keeps the localisation package's own settings (the chosen language among
// them) in the game's persistent storage, so they are saved, moved aside
// when corrupt and synchronised exactly like every other setting.

#include <string>

#include "engine/localization/CustomStorage.h"

namespace Vesko {

class Lq2CustomPersistentStorageAdapter final : public Engine::Localization::CustomStorage {
public:
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  bool HasKey(const std::string& key) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void Save() override;
};

}  // namespace Vesko
