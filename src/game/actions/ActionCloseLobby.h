#pragma once
// Ends the lobby: the occupied seats, compacted in seat order, become the
// match's seats, the theme's board is chosen and the match enters the
// board phase with every seat waiting to enter it.

#include <memory>
#include <string>
#include <vector>

#include "game/actions/BaseAction.h"

namespace Vesko::Data {
class PlayerData;
}

namespace Vesko::Action {

class ActionCloseLobby : public BaseAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionCloseLobby, Vesko")

  ActionCloseLobby();
  ~ActionCloseLobby() override;

  std::string ToString() const override { return "Lobby closed!"; }
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // In the lobby, with a theme and enough seated players.
  std::string CheckSelf(const CheckScope& scope) const override;
  // On the main application it first marks the game controller as loading
  // the board scene; then the debug step and the game view's lobby close.
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

  void Reflect(Engine::Json::Archive& a) override;

private:
  // Both stay empty; they keep their place in the JSON.
  std::vector<std::string> m_PlayerDeckBuildingConfigs;
  std::vector<std::shared_ptr<Data::PlayerData>> m_GeneratedPlayerData;
};

}  // namespace Vesko::Action
