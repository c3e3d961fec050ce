#include "game/players/SeatControllers.h"

#include <memory>

#include "game/players/EPlayerState.h"
#include "game/players/TransitionStates.h"

namespace Vesko::Logic {

namespace {

constexpr int kNumStates = static_cast<int>(Players::EPlayerState::NumStates);

}  // namespace

int HumanPlayerLogic::GetNumStates() const { return kNumStates; }
int AIPlayerLogic::GetNumStates() const { return kNumStates; }
int RemotePlayerLogic::GetNumStates() const { return kNumStates; }
int LoadPlayerLogic::GetNumStates() const { return kNumStates; }

// The lobby, turn, viri-card, waiting and post-game states of each column
// join these lists as they are built; a seat whose index names a slot still
// empty runs nothing there.
void HumanPlayerLogic::Init(Data::GameData* game, const std::string& playerId) {
  PlayerLogic::Init(game, playerId);
  _AddState(std::make_unique<EnterBoardFromLobbyState>(playerId));
  _AddState(std::make_unique<EnterPostGameAnalysisFromBoardState>(playerId));
}

void AIPlayerLogic::Init(Data::GameData* game, const std::string& playerId) {
  PlayerLogic::Init(game, playerId);
  _AddState(std::make_unique<EnterBoardFromLobbyState>(playerId));
  _AddState(std::make_unique<EnterPostGameAnalysisFromBoardState>(playerId));
}

}  // namespace Vesko::Logic
