#include "game/local/LocalDataSystemLogic.h"

#include "core/logging/M.h"
#include "game/local/LocalAction.h"

namespace Vesko {

LocalDataSystemLogic::LocalDataSystemLogic(std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
                                           Events::EventDispatcherRegistry* eventDispatcherRegistry)
    : m_DataStore(std::move(dataStore)), m_EventDispatcherRegistry(eventDispatcherRegistry) {}

LocalDataSystemLogic::~LocalDataSystemLogic() = default;

void LocalDataSystemLogic::RegisterLocalAction(LocalGameData& localGameData, std::shared_ptr<LocalAction> action,
                                               const Data::GameData& readonlyGameData) {
  if (!action) {
    QztLogger::M::LogError("LocalDataSystemLogic", "RegisterLocalAction: no action given");
    return;
  }
  m_LocalActions.push_back(action);
  action->Do(localGameData, readonlyGameData);
}

void LocalDataSystemLogic::Update(LocalGameData& /*localGameData*/, const Data::GameData& /*readonlyGameData*/) {}

}  // namespace Vesko
