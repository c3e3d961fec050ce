#pragma once
// What every kind of match shares: the three action histories, the room
// name, the game type, the end flag, the match id, the match times and the
// seats. Game-state JSON writes only the marked members (see Reflect), each
// object led by "$type".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonType.h"
#include "game/logic/ActionHistory.h"
#include "game/state/EGameType.h"

namespace Vesko::Data {

class PlayerData;

class BaseGameData : public Engine::Json::Polymorphic {
public:
  using PlayerPtr = std::shared_ptr<PlayerData>;

  BaseGameData();
  ~BaseGameData() override;
  BaseGameData(const BaseGameData&);
  BaseGameData& operator=(const BaseGameData&);
  BaseGameData(BaseGameData&&) noexcept;
  BaseGameData& operator=(BaseGameData&&) noexcept;

  ActionHistory& GameHistory() { return m_GameHistory; }
  const ActionHistory& GameHistory() const { return m_GameHistory; }
  ActionHistory& LobbyHistory() { return m_LobbyHistory; }
  const ActionHistory& LobbyHistory() const { return m_LobbyHistory; }
  ActionHistory& PostGameHistory() { return m_PostGameHistory; }
  const ActionHistory& PostGameHistory() const { return m_PostGameHistory; }

  const std::optional<std::string>& RoomName() const { return m_RoomName; }
  EGameType GameType() const { return m_GameType; }
  bool Ended() const { return m_Ended; }
  const std::optional<std::string>& GameId() const { return m_GameId; }
  double StartGameTime() const { return m_StartGameTime; }
  double EndGameTime() const { return m_EndGameTime; }
  double StartTurnTime() const { return m_StartTurnTime; }
  double EndTurnTime() const { return m_EndTurnTime; }
  // Seat order; an empty seat is a null entry.
  const std::vector<PlayerPtr>& Players() const { return m_Players; }

  // Every type that uses the room service.
  bool IsOnlineGame() const;
  bool IsSimulation() const { return m_GameType == EGameType::Simulation; }

  // Appends to the board-phase history.
  void RegisterAction(Action::BaseAction::Ptr action);
  void SetStartTime(double time) { m_StartGameTime = time; }
  void SetEndTime(double time) { m_EndGameTime = time; }
  void SetStartTurnTime(double time) { m_StartTurnTime = time; }
  void SetEndTurnTime(double time) { m_EndTurnTime = time; }

  void Reflect(Engine::Json::Archive& a) override;

protected:
  ActionHistory m_GameHistory;
  ActionHistory m_LobbyHistory;
  ActionHistory m_PostGameHistory;
  std::optional<std::string> m_RoomName;
  EGameType m_GameType = EGameType::SinglePlayer;
  bool m_Ended = false;
  std::optional<std::string> m_GameId;
  double m_StartGameTime = 0.0;
  double m_EndGameTime = 0.0;
  double m_StartTurnTime = 0.0;
  double m_EndTurnTime = 0.0;
  std::vector<PlayerPtr> m_Players;
};

}  // namespace Vesko::Data
