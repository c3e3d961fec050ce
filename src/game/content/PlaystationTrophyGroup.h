/*
 * Holds one trophy group's number, localisation keys and icon path, which Reflect exposes to the
 * archive by name.
 */
#pragma once
// A console trophy group.

#include <string>

#include "core/datastore/Metadata.h"

namespace Vesko::DataStore {

class PlaystationTrophyGroup : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.PlaystationTrophyGroup, Vesko")

  int GroupId = 0;
  std::string LocalizationKey;
  std::string DescriptionLocalizationKey;
  std::string GroupIconPath;

  // The string getters return references into this record, so they must not outlive it.
  const std::string& GetIconPath() const { return GroupIconPath; }
  int GetGroupId() const { return GroupId; }
  const std::string& GetLocalizationKey() const { return LocalizationKey; }
  const std::string& GetDescriptionLocalizationKey() const { return DescriptionLocalizationKey; }

  void Reflect(Engine::Json::Archive& a) override {
    // Without this call the fields that Metadata reflects would be left out.
    Metadata::Reflect(a);
    a("GroupId", GroupId);
    a("LocalizationKey", LocalizationKey);
    a("DescriptionLocalizationKey", DescriptionLocalizationKey);
    a("GroupIconPath", GroupIconPath);
  }
};

}  // namespace Vesko::DataStore
