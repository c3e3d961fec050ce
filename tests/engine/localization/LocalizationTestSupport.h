#pragma once
// For tests that choose languages: a storage for the localisation
// package's settings that keeps nothing, so the choice stays in the test
// and never reaches the player's preferences.

#include <string>

#include "engine/localization/CustomStorage.h"

namespace Testing {

class NoLanguageStorage : public Engine::Localization::CustomStorage {
public:
  std::string GetString(const std::string&, const std::string& defaultValue) override { return defaultValue; }
  void SetString(const std::string&, const std::string&) override {}
  bool HasKey(const std::string&) override { return false; }
  void DeleteKey(const std::string&) override {}
  void Save() override {}
};

}  // namespace Testing
