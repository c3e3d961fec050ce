#pragma once
// The per-device notes system of a match: it owns the notes dispatchers of
// this device, runs the local actions and plays its own steps. This is the
// seam the notes system fills (its states, presentation and the local
// actions); here it runs each registered local action at once and keeps it,
// which is all an offline match or a test needs.
//
// Its step container plays steps of this device beside the match's
// presentation queue (the hand opened for browsing, the sheet's own
// animations): a parallel container ticked by Update, running while any
// step added to it has not finished.

#include <memory>
#include <vector>

#include "game/events/LocalEventDispatchers.h"
#include "game/feedback/IFeedback.h"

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
namespace Vesko::Feedback {
class ParallelFeedback;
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
  // The per-frame step of the notes system: ticks its step container.
  virtual void Update(LocalGameData& localGameData, const Data::GameData& readonlyGameData);

  // Queues a step on the notes system's own container; it starts on the
  // next Update. A null step is refused (logged).
  void AddAsyncFeedback(Feedback::FeedbackPtr feedback);
  // Whether a step added to the container has not finished yet.
  bool IsAsyncFeedbackRunning() const;

  const std::vector<std::shared_ptr<LocalAction>>& LocalActions() const { return m_LocalActions; }

private:
  std::shared_ptr<const DataStore::VeskoDataStore> m_DataStore;
  Events::EventDispatcherRegistry* m_EventDispatcherRegistry;
  Events::LocalEventDispatchers m_EventDispatchers;
  std::vector<std::shared_ptr<LocalAction>> m_LocalActions;
  std::shared_ptr<Feedback::ParallelFeedback> m_AsyncFeedbackController;
};

}  // namespace Vesko
