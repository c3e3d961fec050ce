#pragma once
// The four kinds of seat controller. Each constructor takes the feedback
// type and fixes the logic type. Human and computer controllers build their
// state objects in Init (their columns of the state catalogue); a remote
// seat, played on another device, and a seat being replayed from a save run
// no state at all.

#include "game/players/PlayerLogic.h"

namespace Vesko::Logic {

// The human who plays on this device.
class HumanPlayerLogic : public PlayerLogic {
public:
  explicit HumanPlayerLogic(EPlayerLogicType feedbackType = EPlayerLogicType::None)
      : PlayerLogic(EPlayerLogicType::Human, feedbackType) {}
  int GetNumStates() const override;
  void Init(Data::GameData* game, const std::string& playerId) override;
};

// A computer seat this device runs.
class AIPlayerLogic : public PlayerLogic {
public:
  explicit AIPlayerLogic(EPlayerLogicType feedbackType = EPlayerLogicType::None)
      : PlayerLogic(EPlayerLogicType::AI, feedbackType) {}
  int GetNumStates() const override;
  void Init(Data::GameData* game, const std::string& playerId) override;
};

// A seat played on another device of the room.
class RemotePlayerLogic : public PlayerLogic {
public:
  explicit RemotePlayerLogic(EPlayerLogicType feedbackType = EPlayerLogicType::None)
      : PlayerLogic(EPlayerLogicType::Remote, feedbackType) {}
  int GetNumStates() const override;
};

// A seat while a saved game is replayed.
class LoadPlayerLogic : public PlayerLogic {
public:
  explicit LoadPlayerLogic(EPlayerLogicType feedbackType = EPlayerLogicType::None)
      : PlayerLogic(EPlayerLogicType::Load, feedbackType) {}
  int GetNumStates() const override;
};

}  // namespace Vesko::Logic
