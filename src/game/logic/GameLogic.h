#pragma once
// The match's logic object: one seat controller per seat and the phase
// logic of the replicated phase. Each frame the match's creator calls
// Update; the phase logic does the frame's work and calls back here to run
// the seat states and to switch phases. Every action of the match enters
// through RegisterAction. The saved-game replay and the game generator
// derive from it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/actions/BaseAction.h"
#include "game/logic/EPlayerLogicType.h"
#include "game/players/PlayerLogic.h"
#include "game/state/EPhase.h"

namespace Vesko::Data {
class PlayerData;
}

namespace Vesko::Logic {

class GameContext;
class GamePhaseLogic;

class GameLogic {
public:
  static constexpr int kDefaultSeatCount = 6;

  explicit GameLogic(int seatCount = kDefaultSeatCount);
  virtual ~GameLogic();
  GameLogic(const GameLogic&) = delete;
  GameLogic& operator=(const GameLogic&) = delete;

  // Installs a controller of that logic type at the seat (None empties the
  // seat), exiting the old controller's state; the seat's changed flag is
  // raised so the new controller enters the seat's current state next pass.
  virtual void SetPlayerLogic(GameContext& context, int playerIndex, const std::string& playerId,
                              EPlayerLogicType newPlayerLogicType, EPlayerLogicType newPlayerFeedbackType);
  // Enter, then the first action (the lobby creation) as originated here.
  virtual void StartGame(GameContext& context, Action::BaseAction::Ptr startAction);
  // The seat's replicated state number; 0 for a player not in the match.
  virtual int GetPlayerLogicStateIndex(const GameContext& context, const std::string& playerId) const;
  // The seat index among the game data's seats; -1 when absent.
  virtual int GetPlayerIndexForId(const GameContext& context, const std::string& playerId) const;
  // replicate: the action originates here (stamped, given an id, makes its
  // decisions, sent to the room); false for received and replayed ones.
  virtual void RegisterAction(GameContext& context, Action::BaseAction::Ptr action, bool replicate);
  // Three sweeps in seat order: check every seat, enter every changed
  // seat, update every seat; all exits therefore precede all entries.
  virtual void UpdatePlayerStates(GameContext& context);
  virtual void Update(GameContext& context);
  virtual void Pause(GameContext& context, bool pause);

  // Makes and enters the phase logic of the game data's phase.
  void Enter(GameContext& context);
  void Exit(GameContext& context);
  // Switches the phase logic when an action changed the phase; true then.
  bool CheckPhaseLogicState(GameContext& context);
  Data::EPhase GetCurrentPhaseType() const;
  // The full class name shown by diagnostics.
  virtual std::string GetTypeName() const { return "Vesko.Logic.GameLogic"; }
  GamePhaseLogic* GetCurrentPhaseLogic() const { return m_PhaseLogic.get(); }
  template <class T>
  T* GetCurrentPhase() const {
    return dynamic_cast<T*>(m_PhaseLogic.get());
  }
  bool Paused() const { return m_Paused; }

  void ClearPlayerLogic(int playerIndex);
  PlayerLogic* GetPlayerLogic(int index) const;
  // The first controller of that player id, or null.
  virtual PlayerLogic* GetPlayerLogic(const std::string& playerId) const;
  int GetPlayerLogicCount() const { return static_cast<int>(m_PlayerLogic.size()); }
  bool IsHuman(const std::string& playerId) const;
  // The first seat, in seat order, presented as this device's player.
  virtual std::optional<std::string> GetFirstHumanFeedbackPlayerId(const GameContext& context) const;
  std::optional<std::string> GetFirstRemoteFeedbackPlayerId(const GameContext& context) const;
  std::optional<std::string> GetFirstHumanOrAIPlayerId(const GameContext& context) const;
  // Reads and clears the seat's changed flag; false for an absent player.
  bool CheckAndClearPlayerLogicStateChanged(GameContext& context, const std::string& playerId);

  // The seat rule: which controller drives the seat on this device and
  // whose presentation it gets. Always true.
  static bool DeducePlayerLogicTypeForPlayer(const GameContext& context, const Data::PlayerData& player,
                                             EPlayerLogicType& logicType, EPlayerLogicType& feedbackType);
  static bool DeducePlayerLogicTypeForPlayer(const GameContext& context, const std::string& playerId,
                                             EPlayerLogicType& logicType, EPlayerLogicType& feedbackType);
  // Moves controllers to their players' seats (dropping those of players
  // who are gone), then replaces every controller whose kind the seat rule
  // now gives differently. Controllers that only move keep their states.
  void ReaffirmAllPlayerLogicTypes(GameContext& context);

  // For tools and tests that present seats without running the seat rule:
  // sets the feedback type of the seat's controller, giving a seat without
  // one a remote controller.
  void SetPlayerLogicType(const std::string& playerId, EPlayerLogicType feedbackType);

protected:
  // The controller of a logic type, null for None; a seam for tools that
  // script seats.
  virtual std::shared_ptr<PlayerLogic> _CreatePlayerLogic(EPlayerLogicType logicType, EPlayerLogicType feedbackType);
  // The phase logic of a phase; null for None.
  virtual std::shared_ptr<GamePhaseLogic> _CreatePhaseLogic(Data::EPhase phase);

  std::vector<std::shared_ptr<PlayerLogic>> m_PlayerLogic;
  std::shared_ptr<GamePhaseLogic> m_PhaseLogic;
  bool m_Paused = false;

private:
  void _ReaffirmPlayerOrder(GameContext& context);
};

}  // namespace Vesko::Logic
