#pragma once
// The readable account of a headless match: one line per action that a
// person following the game would care about ("turn 4, player_2: suggests
// ..."), and the outcome at the end.

#include <functional>
#include <string>

#include "game/actions/BaseAction.h"
#include "game/state/GameCardSet.h"

namespace Vesko::Data {
class GameData;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Simulation {

class SimulationTurnLog {
public:
  using Sink = std::function<void(const std::string&)>;
  SimulationTurnLog(const DataStore::VeskoDataStore& dataStore, Sink sink) : m_DataStore(dataStore), m_Sink(std::move(sink)) {}

  // When the board phase begins: the seats and their suspects.
  void Started(const Data::GameData& gameData);
  // After the action ran: its line, when it is worth one.
  void Describe(const Data::GameData& gameData, const Action::BaseAction& action);
  void Summary(const Data::GameData& gameData);

  // The cards' ids joined by ", ".
  static std::string CardNames(const Data::GameData& gameData, Data::GameCardSet cards);

private:
  void _Line(const Data::GameData& gameData, const std::string& playerId, const std::string& what);

  const DataStore::VeskoDataStore& m_DataStore;
  Sink m_Sink;
};

}  // namespace Vesko::Simulation
