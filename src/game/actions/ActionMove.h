#pragma once
// A seat's move to a square, or for a room to a token spot inside it. The
// path, the target space, whether the seat stayed in its room and whether
// it used a secret passage are derived again on every device.

#include <string>
#include <vector>

#include "game/actions/PlayerAction.h"
#include "game/utils/Coord.h"

namespace Vesko {
class GameBoard;
}

namespace Vesko::Action {

class ActionMove : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionMove, Vesko")

  ActionMove() = default;
  ActionMove(std::string playerId, Utils::Coord positionChosen)
      : PlayerAction(std::move(playerId)), m_PositionChosen(positionChosen) {}

  const Utils::Coord& PositionChosen() const { return m_PositionChosen; }
  const std::vector<Utils::Coord>& Path() const { return m_Path; }
  const Utils::Coord& PreviousPosition() const { return m_PreviousPosition; }
  // The room of the target square; empty for a corridor square.
  const std::string& TargetRoomName() const { return m_TargetRoomName; }
  bool TargetIsRoom() const { return !m_TargetRoomName.empty(); }
  bool StayingInSameRoom() const { return m_StayingInSameRoom; }
  bool UsedSecretPassage() const { return m_UsedSecretPassage; }

  // "player '{0}': moved from {1} to {2}, location:{3}"
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // The turn seat at its move step, to a square it may reach this move.
  std::string CheckSelf(const CheckScope& scope) const override;
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

  void Reflect(Engine::Json::Archive& a) override {
    PlayerAction::Reflect(a);
    a("m_PositionChosen", m_PositionChosen);
  }

private:
  Utils::Coord m_PositionChosen = Utils::Coord::UNINITIALISED;
  std::vector<Utils::Coord> m_Path;
  // The board space is kept by its room's name: board models are shared
  // content, and the name is what the presentation needs.
  std::string m_TargetRoomName;
  Utils::Coord m_PreviousPosition = Utils::Coord::UNINITIALISED;
  bool m_StayingInSameRoom = false;
  bool m_UsedSecretPassage = false;
};

}  // namespace Vesko::Action
