#pragma once
// A cosmetic item: its kind, its pack, how it is unlocked, and how likely a
// computer seat is to use it.

#include <string>
#include <vector>

#include "game/content/ECaseFilePage.h"
#include "game/content/EVanityItemType.h"
#include "game/content/GameAsset.h"

namespace Vesko::Data {

class VanityItem : public DataStore::GameAsset {
public:
  ENGINE_JSON_TYPE("Vesko.Data.VanityItem, Vesko")

  static constexpr const char* kUnlockedByCaseFileOpened = "CaseFileOpened";
  static constexpr const char* kUnlockedByCaseFilePageComplete = "CaseFilePageComplete";
  static constexpr const char* kUnlockedByCaseFileComplete = "CaseFileComplete";
  // A reward of the platform; computer seats never get such an avatar.
  static constexpr const char* kUnlockedByOrbix = "Orbix";

  std::string VanityPackId;
  std::string UnlockedBy;
  std::vector<std::string> UnlockedByParameters;
  DataStore::EVanityItemType Type = DataStore::EVanityItemType::Avatar;
  float AIPickWeight = 1.0f;

  bool IsRewardForOpeningCaseFile() const { return UnlockedBy == kUnlockedByCaseFileOpened; }
  bool IsRewardForCompletingCaseFilePage() const { return UnlockedBy == kUnlockedByCaseFilePageComplete; }
  bool IsRewardForCompletingFullCaseFile() const { return UnlockedBy == kUnlockedByCaseFileComplete; }
  bool IsACaseFileReward() const {
    return IsRewardForOpeningCaseFile() || IsRewardForCompletingCaseFilePage() || IsRewardForCompletingFullCaseFile();
  }
  // The first parameter of a case-file reward; empty otherwise.
  std::string GetCaseFileId() const;
  // Exactly two parameters, the second a page's name (with case) or number.
  bool TryGetCaseFilePage(DataStore::ECaseFilePage& page) const;
  // The equipped-item storage key of the item's kind.
  std::string GetStorageKey() const;

  void Reflect(Engine::Json::Archive& a) override {
    GameAsset::Reflect(a);
    a("VanityPackId", VanityPackId);
    a("UnlockedBy", UnlockedBy);
    a("UnlockedByParameters", UnlockedByParameters);
    a("Type", Type);
    a("AIPickWeight", AIPickWeight);
  }
};

}  // namespace Vesko::Data
