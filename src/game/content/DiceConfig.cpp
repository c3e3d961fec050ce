/*
 * Looks up a record's configuration name in the enum's name table when first asked and keeps the
 * value.
 */
#include "game/content/DiceConfig.h"

#include "core/logging/M.h"

namespace Vesko::DataStore {

EDiceConfig DiceConfig::ConfigType() {
  // Count also means "not parsed yet", so a name that fails is looked up and logged again on each
  // call.
  if (m_ConfigType == EDiceConfig::Count) {
    const Engine::Json::EnumTable* table = Engine::Json::EnumTableOf<EDiceConfig>();
    if (auto value = table->ValueOf(Type)) {
      m_ConfigType = static_cast<EDiceConfig>(*value);
    } else {
      QztLogger::M::LogError("DiceConfig", "DiceConfig " + UniqueId + ": '" + Type + "' is not a dice configuration");
    }
  }
  return m_ConfigType;
}

}  // namespace Vesko::DataStore
