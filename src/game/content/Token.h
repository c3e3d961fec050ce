#pragma once
// One of the token models a seat can use for its suspect.

#include <string>
#include <vector>

#include "game/content/ThemedAsset.h"

namespace Vesko::DataStore {

class Token : public ThemedAsset {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.Token, Vesko")

  static constexpr const char* kUnlockedByCaseFileSuspectComplete = "CaseFileSuspectComplete";
  static constexpr const char* kUnlockedByStorageKey = "StorageKey";

  std::string Name;
  std::string SuspectId;
  std::string DisplayName;
  // How the token is obtained.
  std::string UnlockedBy;
  std::vector<std::string> UnlockedByParameters;

  bool IsRewardForCompletingCaseFilePage() const { return UnlockedBy == kUnlockedByCaseFileSuspectComplete; }
  // The model variant to load: "TokenAlt", "TokenElite" or "Token".
  std::string GetTokenVariant() const;
  // The token a seat gets when its suspect changes: every "_" of the
  // suspect id replaced by "_Token_".
  static std::string GetDefaultTokenForSuspect(const std::string& suspectId);

  void Reflect(Engine::Json::Archive& a) override {
    ThemedAsset::Reflect(a);
    a("Name", Name);
    a("SuspectId", SuspectId);
    a("DisplayName", DisplayName);
    a("UnlockedBy", UnlockedBy);
    a("UnlockedByParameters", UnlockedByParameters);
  }
};

}  // namespace Vesko::DataStore
