/*
 * Registers GameData with the JSON type registry's single shared instance.
 */
#include "game/state/StateTypes.h"

#include "engine/json/TypeRegistry.h"
#include "game/state/GameData.h"

namespace Vesko::Data {

void RegisterStateTypes() { Engine::Json::TypeRegistry::Instance().Register<GameData>(); }

}  // namespace Vesko::Data
