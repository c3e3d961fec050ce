/*
 * Running the action stores the seat id in the local record at once, while the idle state is only
 * asked for through a consequence, which the notes system runs after Do returns.
 */
#include "game/local/LocalActionInitializeLocalSystem.h"

#include <stdexcept>

#include "game/local/ELocalState.h"
#include "game/local/LocalActionSetPlayerState.h"
#include "game/state/LocalGameData.h"

namespace Vesko {

void LocalActionInitializeLocalSystem::Do(const DataStore::VeskoDataStore* /*dataStore*/,
                                          LocalGameData& localGameData, const Data::GameData& /*readonlyGameData*/) {
  localGameData.ACTION_SetLocalPlayerId(m_LocalPlayerId);
  // Added rather than run here: _DoAction picks it up once Do is done, and _CreateFeedback asks it
  // for a presentation step of its own.
  _AddConsequence(std::make_shared<LocalActionSetPlayerState>(ELocalState::Idle));
}

void LocalActionInitializeLocalSystem::Undo(const DataStore::VeskoDataStore* /*dataStore*/,
                                            LocalGameData& /*localGameData*/) {
  throw std::logic_error("LocalActionInitializeLocalSystem::Undo is not implemented");
}

std::string LocalActionInitializeLocalSystem::ToString() const {
  return "LocalActionInitializeLocalSystem: " + m_LocalPlayerId;
}

}  // namespace Vesko
