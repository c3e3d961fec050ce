#pragma once
// Where the localisation package keeps its own settings (the chosen
// language). A game installs an implementation over its persistent storage
// with Localizer::SetStorage; until then the engine prefs are used.

#include <string>

namespace Engine::Localization {

class CustomStorage {
public:
  virtual ~CustomStorage() = default;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // Makes the values set so far durable.
  virtual void Save() = 0;
};

// The default: the engine's player preferences.
class PrefsStorage : public CustomStorage {
public:
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void Save() override;
};

}  // namespace Engine::Localization
