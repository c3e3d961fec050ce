/*
 * Packs the content, state, logic, clock and offline network into the parts that Logic::Match is
 * built from. The order of the members in the header carries the construction: the network and the
 * clock must be initialised before the match, because _Parts already uses both.
 */
#include "game/simulation/SimulationMatch.h"

#include "game/content/VeskoDataStore.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"

namespace Vesko::Simulation {

SimulationMatch::SimulationMatch(std::shared_ptr<const DataStore::VeskoDataStore> store,
                                 std::unique_ptr<Logic::GameLogic> gameLogic, std::shared_ptr<Data::GameData> data,
                                 bool notesHearEvents, const Host::MatchServices* services)
    : clock(new Logic::SimulationTimeProvider()),
      match(_Parts(std::move(store), std::move(gameLogic), std::move(data), notesHearEvents, services)) {}

Logic::Match::Parts SimulationMatch::_Parts(std::shared_ptr<const DataStore::VeskoDataStore> store,
                                            std::unique_ptr<Logic::GameLogic> gameLogic,
                                            std::shared_ptr<Data::GameData> data, bool notesHearEvents,
                                            const Host::MatchServices* services) {
  Logic::Match::Parts parts;
  parts.Store = std::move(store);
  parts.Data = std::move(data);
  parts.Logic = std::move(gameLogic);
  // Taken by the match at once, before anything can throw past it.
  parts.Clock.reset(clock);
  // The match gets the address of a member of this object. Members are destroyed in reverse order,
  // so the network outlives the match only while it is declared before it.
  parts.Multiplayer = &multiplayer;
  parts.NotesHearEvents = notesHearEvents;
  parts.Services = services;
  return parts;
}

}  // namespace Vesko::Simulation
