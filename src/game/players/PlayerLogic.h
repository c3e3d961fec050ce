#pragma once
// A seat's controller on this device. It owns one state object per seat
// state it handles and runs the one the seat's replicated logic-state index
// names. The game logic drives every controller in three sweeps per pass
// (check, enter, update), so all exits of a pass come before any entry.

#include <memory>
#include <string>
#include <vector>

#include "game/logic/EPlayerLogicType.h"
#include "game/players/PlayerState.h"

namespace Vesko::Data {
class GameData;
}

namespace Vesko::Logic {

class PlayerLogic {
public:
  // A feedback type of None means the logic type.
  PlayerLogic(EPlayerLogicType logicType, EPlayerLogicType feedbackType);
  virtual ~PlayerLogic();
  PlayerLogic(const PlayerLogic&) = delete;
  PlayerLogic& operator=(const PlayerLogic&) = delete;

  // Which kind of controller drives the seat.
  EPlayerLogicType LogicType() const { return m_LogicType; }
  void SetLogicType(EPlayerLogicType type) { m_LogicType = type; }
  // Whose presentation the seat receives (Human: this device's player).
  EPlayerLogicType FeedbackType() const { return m_FeedbackType; }
  void SetFeedbackType(EPlayerLogicType type) { m_FeedbackType = type; }

  virtual int GetNumStates() const = 0;
  // Keeps the match and the seat's id and makes the empty state slots;
  // controllers with states add them here, once for their whole life.
  virtual void Init(Data::GameData* game, const std::string& playerId);
  // When the seat's changed flag was set (and is now cleared): exits the
  // current state and takes the slot of the replicated index (none for 0).
  virtual bool CheckStateChange(GameContext& gameContext);
  virtual void EnterNewState(GameContext& gameContext, bool enter);
  // True with no current state; a state that reports done is exited and
  // the seat runs nothing until its index changes again.
  virtual bool UpdateCurrentState(GameContext& gameContext);

  // Exits the current state, if any, and leaves the seat without one: the
  // game logic does this to a controller it replaces.
  void ExitCurrentState(GameContext& gameContext);

  PlayerState* GetState() const { return m_State; }
  // The state object of a slot, or null.
  PlayerState* GetStateObject(int index) const;
  const std::string& PlayerId() const { return m_PlayerId; }
  Data::GameData* Game() const { return m_Game; }

protected:
  // Into the state's own slot; a later state for the same slot replaces it.
  void _AddState(std::unique_ptr<PlayerState> state);

  EPlayerLogicType m_LogicType;
  EPlayerLogicType m_FeedbackType;
  Data::GameData* m_Game = nullptr;
  std::string m_PlayerId;
  std::vector<std::unique_ptr<PlayerState>> m_States;
  PlayerState* m_State = nullptr;
};

}  // namespace Vesko::Logic
