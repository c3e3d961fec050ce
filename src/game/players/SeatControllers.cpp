#include "game/players/SeatControllers.h"

#include <memory>

#include "game/players/EPlayerState.h"
#include "game/players/StateSets.h"
#include "game/players/TransitionStates.h"

namespace Vesko::Logic {

namespace {

constexpr int kNumStates = static_cast<int>(Players::EPlayerState::NumStates);

}  // namespace

int HumanPlayerLogic::GetNumStates() const { return kNumStates; }
int AIPlayerLogic::GetNumStates() const { return kNumStates; }
int RemotePlayerLogic::GetNumStates() const { return kNumStates; }
int LoadPlayerLogic::GetNumStates() const { return kNumStates; }

// Each column's lobby, turn, viri-card, waiting and post-game states come
// from their groups (StateSets.h); a seat whose index names a slot still
// empty runs nothing there.
void HumanPlayerLogic::Init(Data::GameData* game, const std::string& playerId) {
  PlayerLogic::Init(game, playerId);
  StateList states;
  states.push_back(std::make_unique<EnterBoardFromLobbyState>(playerId));
  states.push_back(std::make_unique<EnterPostGameAnalysisFromBoardState>(playerId));
  AddHumanLobbyStates(states, playerId);
  AddHumanTurnStates(states, playerId);
  AddHumanViriCardStates(states, playerId);
  AddHumanWaitingStates(states, playerId);
  for (auto& state : states) _AddState(std::move(state));
}

void AIPlayerLogic::Init(Data::GameData* game, const std::string& playerId) {
  PlayerLogic::Init(game, playerId);
  StateList states;
  states.push_back(std::make_unique<EnterBoardFromLobbyState>(playerId));
  states.push_back(std::make_unique<EnterPostGameAnalysisFromBoardState>(playerId));
  AddComputerLobbyStates(states, playerId);
  AddComputerTurnStates(states, playerId);
  AddComputerViriCardStates(states, playerId);
  AddComputerWaitingStates(states, playerId);
  for (auto& state : states) _AddState(std::move(state));
}

}  // namespace Vesko::Logic
