#pragma once
// One seat state of a seat controller: the behaviour of a seat while its
// replicated logic-state index names this state. States never write that
// index; they register actions, whose execution moves the seats on.

#include <string>

namespace Vesko::Logic {

class GameContext;

class PlayerState {
public:
  explicit PlayerState(std::string playerId) : m_PlayerId(std::move(playerId)) {}
  virtual ~PlayerState() = default;

  // The EPlayerState value this state serves (its slot in the controller).
  virtual int GetStateIndex() const = 0;
  virtual void Enter(GameContext& /*gameContext*/) {}
  // Once per logic pass while current; true when the state is done.
  virtual bool Update(GameContext& /*gameContext*/) { return true; }
  // Also when the state is replaced before it is done.
  virtual void Exit(GameContext& /*gameContext*/) {}

  const std::string& PlayerId() const { return m_PlayerId; }

protected:
  std::string m_PlayerId;
};

}  // namespace Vesko::Logic
