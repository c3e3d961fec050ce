#pragma once
// A rich-presence status: a simple text with "%"-delimited presence
// parameters and "{"/"}"-delimited references to other statuses, and the
// desktop store's status token with its text key.

#include <string>
#include <vector>

#include "core/datastore/Metadata.h"
#include "engine/json/EnumInfo.h"

namespace Vesko::DataStore {

enum class EStatus {
  InMainMenu = 0,
  InFriendLobby = 1,
  InGame = 2,
  InLobby = 3,
  RollingDice = 4,
  MakingSuggestion = 5,
  MakingAccusation = 6,
  MakingKeyQuestion = 7,
  Count = 8,
};
ENGINE_ENUM(EStatus, ByNumber, "Vesko.DataStore.EStatus, Vesko", InMainMenu, InFriendLobby, InGame, InLobby,
            RollingDice, MakingSuggestion, MakingAccusation, MakingKeyQuestion, Count)

class Status : public Qzt::DataStore::Metadata {
public:
  ENGINE_JSON_TYPE("Vesko.DataStore.Status, Vesko")

  // An EStatus member name.
  std::string Type;
  std::string SimpleStatus;
  std::string SteamKey;
  std::string SteamContentLocKey;

  std::vector<std::string> GetSteamKeys() const { return {SteamKey}; }
  std::vector<std::string> GetSteamContentLocKeys() const { return {SteamContentLocKey}; }

  void Reflect(Engine::Json::Archive& a) override {
    Metadata::Reflect(a);
    a("Type", Type);
    a("SimpleStatus", SimpleStatus);
    a("SteamKey", SteamKey);
    a("SteamContentLocKey", SteamContentLocKey);
  }
};

}  // namespace Vesko::DataStore
