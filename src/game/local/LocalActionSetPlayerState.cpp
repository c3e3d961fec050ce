/*
 * Writes the wanted state's number into the local record; no state object is touched here, since
 * LocalDataSystemLogic::Update later reads the index and makes the switch.
 */
#include "game/local/LocalActionSetPlayerState.h"

#include <string>

#include "game/state/LocalGameData.h"

namespace Vesko {

void LocalActionSetPlayerState::Do(const DataStore::VeskoDataStore* /*dataStore*/, LocalGameData& localGameData,
                                   const Data::GameData& /*readonlyGameData*/) {
  localGameData.SetLocalStateIndex(static_cast<int>(m_NewState));
}

std::string LocalActionSetPlayerState::ToString() const {
  return "LocalActionSetPlayerState: " + std::to_string(static_cast<int>(m_NewState));
}

}  // namespace Vesko
