#pragma once
// One device's match, headless and offline, as the developer tools build it
// (the simulation, its replay check and the game generator): the device is
// the master of a room of its own, so the master client's logic runs, and
// the seats' clock is the simulated one, advanced by the caller one frame
// per update.

#include <memory>

#include "game/host/OfflineMatchNetwork.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/logic/Match.h"
#include "game/logic/SimulationTimeProvider.h"

namespace Vesko {
class LocalGameData;
}
namespace Vesko::Data {
class GameData;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Host {
struct MatchServices;
}

namespace Vesko::Simulation {

struct SimulationMatch {
  // notesHearEvents: the notes system listens to the match's events, as on
  // a device with a player; the simulation's own matches run without.
  // services: the device's answers (null: a device without an application,
  // Host::HeadlessServices); they outlive the match.
  SimulationMatch(std::shared_ptr<const DataStore::VeskoDataStore> store, std::unique_ptr<Logic::GameLogic> gameLogic,
                  std::shared_ptr<Data::GameData> data, bool notesHearEvents = false,
                  const Host::MatchServices* services = nullptr);
  SimulationMatch(const SimulationMatch&) = delete;
  SimulationMatch& operator=(const SimulationMatch&) = delete;

  Data::GameData& Data() const { return match.Data(); }
  // The logic that runs the match now: a replay hands over to another.
  Logic::GameLogic& Logic() const { return *match.CurrentLogic(); }

  Host::OfflineMatchNetwork multiplayer;
  // Owned by the match.
  Logic::SimulationTimeProvider* clock;
  Logic::Match match;
  Logic::GameContext& context = match.Context();
  const std::shared_ptr<LocalGameData>& local = match.Context().GetLocalGameDataPtr();

private:
  Logic::Match::Parts _Parts(std::shared_ptr<const DataStore::VeskoDataStore> store,
                             std::unique_ptr<Logic::GameLogic> gameLogic, std::shared_ptr<Data::GameData> data,
                             bool notesHearEvents, const Host::MatchServices* services);
};

}  // namespace Vesko::Simulation
