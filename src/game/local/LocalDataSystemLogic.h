#pragma once
// The per-device notes system of a match: it owns the notes dispatchers of
// this device and runs the local actions. This is the seam the notes system
// fills (its states, presentation queues and the local actions); here it
// runs each registered local action at once and keeps it, which is all an
// offline match or a test needs.

#include <memory>
#include <vector>

#include "game/events/LocalEventDispatchers.h"

namespace Vesko {
class LocalAction;
class LocalGameData;
}  // namespace Vesko
namespace Vesko::Data {
class GameData;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::Events {
class EventDispatcherRegistry;
}

namespace Vesko {

class LocalDataSystemLogic {
public:
  // The registry may be null (headless matches).
  LocalDataSystemLogic(std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
                       Events::EventDispatcherRegistry* eventDispatcherRegistry);
  virtual ~LocalDataSystemLogic();
  LocalDataSystemLogic(const LocalDataSystemLogic&) = delete;
  LocalDataSystemLogic& operator=(const LocalDataSystemLogic&) = delete;

  Events::LocalEventDispatchers& EventDispatchersRegistry() { return m_EventDispatchers; }

  // Records the local action and runs it; a null action is refused (logged).
  virtual void RegisterLocalAction(LocalGameData& localGameData, std::shared_ptr<LocalAction> action,
                                   const Data::GameData& readonlyGameData);
  // The per-frame step of the notes system.
  virtual void Update(LocalGameData& localGameData, const Data::GameData& readonlyGameData);

  const std::vector<std::shared_ptr<LocalAction>>& LocalActions() const { return m_LocalActions; }

private:
  std::shared_ptr<const DataStore::VeskoDataStore> m_DataStore;
  Events::EventDispatcherRegistry* m_EventDispatcherRegistry;
  Events::LocalEventDispatchers m_EventDispatchers;
  std::vector<std::shared_ptr<LocalAction>> m_LocalActions;
};

}  // namespace Vesko
