#pragma once
// An achievement as content describes it for the platform achievement
// services and the consoles' trophy lists.

#include <string>
#include <vector>

#include "core/achievements/Achievement.h"
#include "core/achievements/ETrophyGrade.h"
#include "core/datastore/Metadata.h"
#include "engine/core/Application.h"

namespace Vesko::DataStore {

class Achievement : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.Achievement, Vesko")

  std::string ID;
  std::string DisplayName;
  std::string Description;
  // The statistic that drives a progressive achievement.
  std::string Stat;
  int MaxValue = 0;
  int MilestoneStep = 0;
  // Decimal trophy number; empty when none.
  std::string PlaystationId;
  Qzt::PS4::ETrophyGrade PlaystationGrade = Qzt::PS4::ETrophyGrade::B;
  std::string PlaystationTrophyIconPath;
  int PlaystationTrophyGroupId = 0;
  // Decimal achievement number; empty when none.
  std::string XboxId;
  std::string Localizationkey;
  std::string DescriptionLocalizationkey;
  std::vector<Engine::RuntimePlatform> Platforms;
  std::string SteamNameKey;
  std::string SteamDescriptionKey;

  Qzt::Achievements::Achievement ToAchievement() const;

  // The console trophy description.
  Qzt::PS4::ETrophyGrade GetTrophyGrade() const { return PlaystationGrade; }
  int GetTrophyId() const { return ParsePlatformNumber(PlaystationId); }
  const std::string& GetIconPath() const { return PlaystationTrophyIconPath; }
  const std::string& GetName() const { return DisplayName; }
  const std::string& GetDescription() const { return Description; }
  int GetGroupId() const { return PlaystationTrophyGroupId; }
  const std::string& GetLocalizationKey() const { return Localizationkey; }
  const std::string& GetDescriptionLocalizationKey() const { return DescriptionLocalizationkey; }
  const std::vector<Engine::RuntimePlatform>& GetPlatforms() const { return Platforms; }

  std::vector<std::string> GetSteamKeys() const { return {SteamNameKey, SteamDescriptionKey}; }
  std::vector<std::string> GetSteamContentLocKeys() const { return {Localizationkey, DescriptionLocalizationkey}; }

  // A decimal platform number; -1 when empty (or not a number, which is
  // logged).
  static int ParsePlatformNumber(const std::string& text);

  void Reflect(Engine::Json::Archive& a) override;
};

}  // namespace Vesko::DataStore
