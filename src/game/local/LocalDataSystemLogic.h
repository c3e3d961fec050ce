#pragma once
// The per-device notes system of a match: it owns this device's notes
// dispatchers, its states (idle, then viri sheet), its own step queue for
// the local actions' presentation and a parallel step container for local
// presentation that must not wait behind it (the hand opened for browsing,
// the sheet's own animations).
//
// Registering a local action records it in the record's history, runs it
// and its consequences (depth first) and queues one step per action and
// consequence, in the order they ran: the data is complete on return, the
// views learn of it when the steps play. The tick plays the queue, switches
// state only on a frame whose queue had finished before the tick, updates
// the active state (also right after it was entered) and then ticks the
// parallel container.

#include <array>
#include <string>
#include <memory>

#include "game/events/LocalEventDispatchers.h"
#include "game/feedback/IFeedback.h"
#include "game/local/ELocalState.h"

namespace Vesko {
class LocalAction;
class LocalGameData;
class LocalState;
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
class FeedbackController;
class ParallelFeedback;
}  // namespace Vesko::Feedback

namespace Vesko {

class LocalDataSystemLogic {
public:
  // The registry may be null (headless matches), the content database too
  // (content-free tests: note actions then log and change nothing).
  LocalDataSystemLogic(std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
                       Events::EventDispatcherRegistry* eventDispatcherRegistry);
  virtual ~LocalDataSystemLogic();
  LocalDataSystemLogic(const LocalDataSystemLogic&) = delete;
  LocalDataSystemLogic& operator=(const LocalDataSystemLogic&) = delete;

  Events::LocalEventDispatchers& EventDispatchersRegistry() { return m_EventDispatchers; }

  // Records, runs and queues the presentation of the action (above); a null
  // action is refused (logged).
  virtual void RegisterLocalAction(LocalGameData& localGameData, std::shared_ptr<LocalAction> action,
                                   const Data::GameData& readonlyGameData);
  // The per-frame tick (above).
  virtual void Update(LocalGameData& localGameData, const Data::GameData& readonlyGameData);

  // Queues a step on the parallel container; it starts on the next Update.
  // A null step is refused (logged).
  void AddAsyncFeedback(Feedback::FeedbackPtr feedback);
  // Whether a step added to the container has not finished yet.
  bool IsAsyncFeedbackRunning() const;

  // The active state, or null.
  LocalState* ActiveState() const { return m_LocalState; }
  LocalState* GetState(ELocalState state) const;
  Feedback::FeedbackController& FeedbackController() const { return *m_FeedbackController; }

private:
  void _AddState(std::unique_ptr<LocalState> state);
  void _DoAction(LocalAction& action, LocalGameData& localGameData, const Data::GameData& readonlyGameData);
  void _CreateFeedback(LocalAction& action);
  void _OnNoteChangeInput(const View::NewViriSheetNote& newNote);
  void _OnNoteErasureInput(const View::ViriSheetEraseManualNotes& toErase);
  void _ReportInputWithoutSheet(const std::string& what) const;

  std::shared_ptr<Feedback::ParallelFeedback> m_AsyncFeedbackController;
  // Before the states: the viri-sheet state unbinds from them when it goes.
  Events::LocalEventDispatchers m_EventDispatchers;
  std::array<std::unique_ptr<LocalState>, static_cast<std::size_t>(ELocalState::NumStates)> m_LocalStates;
  LocalState* m_LocalState = nullptr;
  std::unique_ptr<Feedback::FeedbackController> m_FeedbackController;
  std::shared_ptr<const DataStore::VeskoDataStore> m_VeskoDataStore;
  Events::EventDispatcherRegistry* m_ActionSystemEventDispatchers;
};

}  // namespace Vesko
