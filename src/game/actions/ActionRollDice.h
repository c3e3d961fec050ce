#pragma once
// A seat's roll: the values of the faces that came up and, in room games,
// the recorded throw the other devices replay. The move allowance and the
// reachable squares follow from the values on every device.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/actions/PlayerAction.h"

namespace Vesko::View {
class DiceRollReplayData;
}

namespace Vesko::Action {

class ActionRollDice : public PlayerAction {
public:
  ENGINE_JSON_TYPE("Vesko.Action.ActionRollDice, Vesko")

  ActionRollDice();
  ActionRollDice(std::string playerId, std::vector<std::int32_t> numbersRolled,
                 std::shared_ptr<View::DiceRollReplayData> rollReplayData);
  ~ActionRollDice() override;

  const std::vector<std::int32_t>& NumbersRolled() const { return m_NumbersRolled; }
  const std::shared_ptr<View::DiceRollReplayData>& DiceRollReplayData() const { return m_DiceRollReplayData; }
  int Total() const;

  // "player '" + id + ": rolled dice (" + values joined by "," + ")"
  std::string ToString() const override;
  void Do(Data::GameData& gameData, const DataStore::VeskoDataStore& dataStore, bool triggerConsequences) override;
  // The turn seat's roll, at its roll step; each value a face of a distinct
  // die of the mode's dice. (The faces are the device's own physics roll: a
  // peer may report any faces the dice have.) A recording, when there is
  // one, must be readable, marked valid, hold one finite pose list per die
  // of the mode and fit its layout; a saved roll whose recording fails keeps
  // the roll, logs the fault and goes without the recording.
  std::string CheckSelf(const CheckScope& scope) const override;
  // Why the recording read with the action was dropped; empty when it was not.
  const std::string& RecordingReadError() const { return m_RecordingReadError; }
  std::shared_ptr<Feedback::IFeedback> CreateFeedback(Logic::GameContext& gameContext) override;

  void Reflect(Engine::Json::Archive& a) override;

private:
  std::vector<std::int32_t> m_NumbersRolled;
  std::shared_ptr<View::DiceRollReplayData> m_DiceRollReplayData;
  std::string m_RecordingReadError;
};

}  // namespace Vesko::Action
