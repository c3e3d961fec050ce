#pragma once
// A case file beside the themes' own, possibly limited in time and platform.

#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/content/EPlatformType.h"
#include "game/content/GameAsset.h"

namespace Vesko::DataStore {

class ExtraCaseFile : public GameAsset {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.ExtraCaseFile, Vesko")

  // The console edition of this event stays open longer.
  static constexpr const char* kExtendedOnSwitchId = "Halloween_MobileConsole2024";
  static constexpr int kSwitchExtensionDays = 15;

  std::string CaseFileId;
  // The theme it is played on.
  std::string Theme;
  // A custom board scene; empty when the theme's scene is used.
  std::string Scene;
  std::string SceneAssetBundle;
  std::vector<EPlatformType> Platforms;
  // Empty for no start / no end.
  std::string StartDate;
  std::string EndDate;
  std::string Rewards;

  bool HasStartDate() const { return !StartDate.empty(); }
  bool HasEndDate() const { return !EndDate.empty(); }
  bool HasCustomScene() const { return !Scene.empty(); }

  // The dates as local date and time, parsed once. A text that is no date
  // is logged: a start that cannot be read never arrives and an end that
  // cannot be read has passed, so a broken event stays closed.
  Engine::DateTime StartDateTime();
  Engine::DateTime EndDateTime() { return EndDateTime(kApplicationPlatformType); }
  Engine::DateTime EndDateTime(EPlatformType applicationPlatform);

  bool IsAvailableForPlatform(EPlatformType platform) const;
  std::string GetLocalisationKey() const { return CaseFileId + "/Text/CaseFileName"; }
  std::string GetViriImagePath(const std::string& viriId) const {
    return "UI/" + CaseFileId + "/CaseFileViri/" + CaseFileId + "_Viri_" + viriId;
  }

  // ISO dates ("2024-10-31", "2024-10-31T23:59") or the current culture's
  // short date with an optional time ("31/10/2024 23:59").
  static std::optional<Engine::DateTime> ParseLocalDate(const std::string& text);

  void Reflect(Engine::Json::Archive& a) override {
    GameAsset::Reflect(a);
    a("CaseFileId", CaseFileId);
    a("Theme", Theme);
    a("Scene", Scene);
    a("SceneAssetBundle", SceneAssetBundle);
    a("Platforms", Platforms);
    a("StartDate", StartDate);
    a("EndDate", EndDate);
    a("Rewards", Rewards);
  }

private:
  bool m_StartDateWasSet = false;
  Engine::DateTime m_StartDateTime;
  bool m_EndDateWasSet = false;
  Engine::DateTime m_EndDateTime;
};

}  // namespace Vesko::DataStore
