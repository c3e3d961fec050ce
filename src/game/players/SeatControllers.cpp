#include "game/players/SeatControllers.h"

#include <initializer_list>
#include <memory>

#include "game/players/EPlayerState.h"
#include "game/players/StateSets.h"
#include "game/players/TransitionStates.h"

namespace Vesko::Logic {

namespace {

constexpr int kNumStates = static_cast<int>(Players::EPlayerState::NumStates);

using StateGroup = void (*)(StateList&, const std::string&);

// The phase transitions every column has, then the column's own groups.
StateList GatherStates(const std::string& playerId, std::initializer_list<StateGroup> groups) {
  StateList states;
  states.push_back(std::make_unique<EnterBoardFromLobbyState>(playerId));
  states.push_back(std::make_unique<EnterPostGameAnalysisFromBoardState>(playerId));
  for (StateGroup group : groups) group(states, playerId);
  return states;
}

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
  for (auto& state : GatherStates(playerId, {AddHumanLobbyStates, AddHumanTurnStates, AddHumanViriCardStates,
                                              AddHumanWaitingStates})) {
    _AddState(std::move(state));
  }
}

void AIPlayerLogic::Init(Data::GameData* game, const std::string& playerId) {
  PlayerLogic::Init(game, playerId);
  for (auto& state : GatherStates(playerId, {AddComputerLobbyStates, AddComputerTurnStates,
                                              AddComputerViriCardStates, AddComputerWaitingStates})) {
    _AddState(std::move(state));
  }
}

}  // namespace Vesko::Logic
