/*
 * Loads the game content on the first call, after Init, and hands later callers the same pointer.
 */
#include "support/FuzzSupport.h"

#include "game/simulation/Simulation.h"

namespace Fuzz {

const std::shared_ptr<const Vesko::DataStore::VeskoDataStore>& Content() {
  Init();
  static const std::shared_ptr<const Vesko::DataStore::VeskoDataStore> store =
      Vesko::Simulation::Simulation::LoadContent();
  return store;
}

}  // namespace Fuzz
