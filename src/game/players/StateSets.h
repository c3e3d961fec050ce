#pragma once
// Where each column of the state catalogue gets its state objects: one
// function per group of states, defined beside those states. A seat
// controller's Init gathers them in order; a group not built yet adds
// nothing, and a seat whose state index names an empty slot runs nothing.

#include <memory>
#include <string>
#include <vector>

#include "game/players/PlayerState.h"

namespace Vesko::Logic {

using StateList = std::vector<std::unique_ptr<PlayerState>>;

// human/HumanLobbyStates.cpp
void AddHumanLobbyStates(StateList& states, const std::string& playerId);
// human/HumanTurnStates.cpp
void AddHumanTurnStates(StateList& states, const std::string& playerId);
// human/HumanViriCardStates.cpp
void AddHumanViriCardStates(StateList& states, const std::string& playerId);
// common/WaitingStates.cpp: the waiting and post-game states of a human seat.
void AddHumanWaitingStates(StateList& states, const std::string& playerId);

// ai/AILobbyStates.cpp
void AddComputerLobbyStates(StateList& states, const std::string& playerId);
// ai/AITurnStates.cpp
void AddComputerTurnStates(StateList& states, const std::string& playerId);
// ai/AIViriCardStates.cpp
void AddComputerViriCardStates(StateList& states, const std::string& playerId);
// common/WaitingStates.cpp: the waiting and post-game states of a computer seat.
void AddComputerWaitingStates(StateList& states, const std::string& playerId);

}  // namespace Vesko::Logic
