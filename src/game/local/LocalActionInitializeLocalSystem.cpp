#include "game/local/LocalActionInitializeLocalSystem.h"

#include "game/state/LocalGameData.h"

namespace Vesko {

void LocalActionInitializeLocalSystem::Do(LocalGameData& localGameData, const Data::GameData& /*readonlyGameData*/) {
  localGameData.SetLocalPlayerId(m_LocalPlayerId);
}

std::string LocalActionInitializeLocalSystem::ToString() const {
  return "LocalActionInitializeLocalSystem: " + m_LocalPlayerId;
}

}  // namespace Vesko
