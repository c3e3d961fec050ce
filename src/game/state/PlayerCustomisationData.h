#pragma once
// A seat's cosmetics: viri-sheet style, card back, dice and avatar.

#include <memory>
#include <string>

#include "engine/json/JsonType.h"

namespace Qzt::Avatar {
class AvatarProvider;
}
namespace Vesko::Host {
class IVanityRules;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Data {

class GameData;

class PlayerCustomisationData {
public:
  ENGINE_JSON_VALUE_TYPE("Vesko.Data.PlayerCustomisationData, Vesko")

  static constexpr const char* kBaseViriSheet = "BaseViriSheet";
  static constexpr const char* kBaseCardBack = "BaseCardBack";
  static constexpr const char* kBaseDice = "BaseDice";
  static constexpr const char* kBaseAvatar = "BaseAvatar";

  PlayerCustomisationData();
  PlayerCustomisationData(std::string viriSheetId, std::string cardBackId, std::string diceId,
                          std::shared_ptr<Qzt::Avatar::AvatarProvider> avatarProvider);
  ~PlayerCustomisationData();
  PlayerCustomisationData(const PlayerCustomisationData&);
  PlayerCustomisationData& operator=(const PlayerCustomisationData&);

  const std::string& ViriSheetId() const { return m_ViriSheetId; }
  const std::string& CardBackId() const { return m_CardBackId; }
  const std::string& DiceId() const { return m_DiceId; }
  const std::shared_ptr<Qzt::Avatar::AvatarProvider>& AvatarProvider() const { return m_AvatarProvider; }

  // The local player's cosmetics (Host::ILocalProfile::LocalCustomisation):
  // those items with the avatar this device stored as equipped.
  static std::shared_ptr<PlayerCustomisationData> WithStoredAvatar(std::string viriSheetId, std::string cardBackId,
                                                                   std::string diceId);
  // Weighted random cosmetics for a computer seat (engine random). With
  // rules only what they let be equipped (everything with allowAll);
  // platform-reward avatars never.
  static std::shared_ptr<PlayerCustomisationData> GetRandomCustomisationDataForBot(
      const GameData& gameData, const DataStore::VeskoDataStore& dataStore, const Host::IVanityRules* vanityRules,
      bool allowAll);

  void Reflect(Engine::Json::Archive& a);

private:
  std::string m_ViriSheetId = kBaseViriSheet;
  std::string m_CardBackId = kBaseCardBack;
  std::string m_DiceId = kBaseDice;
  std::shared_ptr<Qzt::Avatar::AvatarProvider> m_AvatarProvider;
};

}  // namespace Vesko::Data
