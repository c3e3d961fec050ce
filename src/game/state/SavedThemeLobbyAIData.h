#pragma once
// The computer seats a single-player lobby of one theme last used, so the
// next lobby of that theme offers the same line-up. Written with the JSON
// defaults (no type names): {"ThemeId": ..., "SuspectData": [{"SuspectId":
// ..., "TokenId": ...} or null, ...]}.

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Archive.h"

namespace Vesko::Network {

class SavedAISuspectData {
public:
  ENGINE_JSON_VALUE_TYPE("Vesko.Network.SavedAISuspectData, Vesko")

  SavedAISuspectData() = default;
  SavedAISuspectData(std::string suspectId, std::string tokenId)
      : SuspectId(std::move(suspectId)), TokenId(std::move(tokenId)) {}

  std::string SuspectId;
  std::string TokenId;

  void Reflect(Engine::Json::Archive& a) {
    a("SuspectId", SuspectId);
    a("TokenId", TokenId);
  }
};

class SavedThemeLobbyAIData {
public:
  ENGINE_JSON_VALUE_TYPE("Vesko.Network.SavedThemeLobbyAIData, Vesko")

  SavedThemeLobbyAIData() = default;
  SavedThemeLobbyAIData(std::string themeId, std::vector<std::shared_ptr<SavedAISuspectData>> suspectData)
      : ThemeId(std::move(themeId)), SuspectData(std::move(suspectData)) {}

  std::string ThemeId;
  // Entry k is seat k + 1; null for a seat that was empty.
  std::vector<std::shared_ptr<SavedAISuspectData>> SuspectData;

  void Reflect(Engine::Json::Archive& a) {
    a("ThemeId", ThemeId);
    a("SuspectData", SuspectData);
  }
};

}  // namespace Vesko::Network
