/*
 * Carries a statistic's id and display name from content data to the achievement system. Reflect
 * fills the record, and the conversion then builds the core object from it.
 */
#pragma once
// A statistic that drives progressive achievements.

#include <string>

#include "core/achievements/AchievementStat.h"
#include "core/datastore/Metadata.h"

namespace Vesko::DataStore {

class AchievementStat : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.AchievementStat, Vesko")

  std::string Id;
  std::string DisplayName;

  // The core class has the same short name as this one, so it is written with its full namespace.
  Qzt::Achievements::AchievementStat ToAchievementStat() const {
    Qzt::Achievements::AchievementStat stat(Id);
    stat.SetDisplayName(DisplayName);
    return stat;
  }

  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("Id", Id);
    a("DisplayName", DisplayName);
  }
};

}  // namespace Vesko::DataStore
