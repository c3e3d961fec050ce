/*
 * Runs local actions against the device's record and paces their presentation. RegisterLocalAction
 * changes the data at once through _DoAction, then _CreateFeedback queues the steps; Update plays
 * that queue and swaps the active state when the queue is idle and the record's state index was
 * marked. Input reaches the viri-sheet state through the owned dispatchers, and that state
 * registers the resulting actions here from its own Update.
 */
#include "game/local/LocalDataSystemLogic.h"

#include <cassert>

#include "core/logging/M.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/local/IdleState.h"
#include "game/local/LocalAction.h"
#include "game/local/LocalState.h"
#include "game/local/ViriSheetState.h"
#include "game/state/LocalGameData.h"

namespace Vesko {

namespace {
constexpr const char* kChannel = "LocalDataSystemLogic";
}

LocalDataSystemLogic::LocalDataSystemLogic(std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
                                           Events::EventDispatcherRegistry* eventDispatcherRegistry)
    : m_AsyncFeedbackController(std::make_shared<Feedback::ParallelFeedback>()),
      m_FeedbackController(std::make_unique<Feedback::FeedbackController>()),
      m_VeskoDataStore(std::move(dataStore)),
      m_ActionSystemEventDispatchers(eventDispatcherRegistry) {
  _AddState(std::make_unique<ViriSheetState>());
  _AddState(std::make_unique<IdleState>());
  auto& input = m_EventDispatchers.LocalInputEventDispatchers;
  input.ViriSheetManualChangeRequestedDispatcher.Subscribe<&LocalDataSystemLogic::_OnNoteChangeInput>(this);
  input.ViriSheetManualNotesErasureRequestedDispatcher.Subscribe<&LocalDataSystemLogic::_OnNoteErasureInput>(this);
}

LocalDataSystemLogic::~LocalDataSystemLogic() {
  auto& input = m_EventDispatchers.LocalInputEventDispatchers;
  input.ViriSheetManualChangeRequestedDispatcher.Unsubscribe<&LocalDataSystemLogic::_OnNoteChangeInput>(this);
  input.ViriSheetManualNotesErasureRequestedDispatcher.Unsubscribe<&LocalDataSystemLogic::_OnNoteErasureInput>(this);
}

// While the viri-sheet state is active its own handler takes the request, so this one stays
// silent.
void LocalDataSystemLogic::_OnNoteChangeInput(const View::NewViriSheetNote& newNote) {
  if (m_LocalState != GetState(ELocalState::ViriSheet))
    _ReportInputWithoutSheet("a note change on " + newNote.PlayerId + " card " + std::to_string(newNote.CardIndex));
}

void LocalDataSystemLogic::_OnNoteErasureInput(const View::ViriSheetEraseManualNotes& toErase) {
  if (m_LocalState != GetState(ELocalState::ViriSheet))
    _ReportInputWithoutSheet("an erasure on " + toErase.PlayerToEraseNotesAbout + " card " +
                             std::to_string(toErase.CardIndex));
}

void LocalDataSystemLogic::_ReportInputWithoutSheet(const std::string& what) const {
  // Logged, never asserted: the input comes from views (and, on a phone, from the room), so a debug build must
  // not stop on it.
  QztLogger::M::LogError(kChannel, "Note input before the viri sheet takes notes is lost: " + what);
}

void LocalDataSystemLogic::_AddState(std::unique_ptr<LocalState> state) {
  const int index = state->GetStateIndex();
  m_LocalStates.at(static_cast<std::size_t>(index)) = std::move(state);
}

// Index 0 counts as no state, so it gives null like an index past the array; a slot that was never
// filled gives null too.
LocalState* LocalDataSystemLogic::GetState(ELocalState state) const {
  const int index = static_cast<int>(state);
  if (index <= 0 || index >= static_cast<int>(m_LocalStates.size())) return nullptr;
  return m_LocalStates[static_cast<std::size_t>(index)].get();
}

void LocalDataSystemLogic::RegisterLocalAction(LocalGameData& localGameData, std::shared_ptr<LocalAction> action,
                                               const Data::GameData& readonlyGameData) {
  if (!action) {
    QztLogger::M::LogError(kChannel, "RegisterLocalAction: no action given");
    return;
  }
  localGameData.RegisterLocalAction(action);
  _DoAction(*action, localGameData, readonlyGameData);
  _CreateFeedback(*action);
}

// Runs the whole tree, parents first: if A has consequences B and C, and B has D, the order is A,
// B, D, C.
void LocalDataSystemLogic::_DoAction(LocalAction& action, LocalGameData& localGameData,
                                     const Data::GameData& readonlyGameData) {
  action.Do(m_VeskoDataStore.get(), localGameData, readonlyGameData);
  // Read afresh at each step: Do may have appended.
  for (std::size_t i = 0; i < action.Consequences().size(); ++i) {
    // The pointer is copied so that the consequence stays alive and reachable even if the list
    // grows and moves its storage while it runs.
    const auto consequence = action.Consequences()[i];
    _DoAction(*consequence, localGameData, readonlyGameData);
  }
}

// Walks the tree in the same order as _DoAction, and only after all of it ran, so steps are
// created from final results such as ChangesDone. A missing step is logged and does not hold back
// the steps of the consequences.
void LocalDataSystemLogic::_CreateFeedback(LocalAction& action) {
  auto feedback = action.CreateFeedback(m_EventDispatchers.LocalActionFeedbackEventDispatchers);
  if (feedback) {
    m_FeedbackController->Add(std::move(feedback));
  } else {
    QztLogger::M::LogError(kChannel, "No presentation step from " + action.ToString());
  }
  for (const auto& consequence : action.Consequences()) _CreateFeedback(*consequence);
}

void LocalDataSystemLogic::Update(LocalGameData& localGameData, const Data::GameData& readonlyGameData) {
  // Sampled before OnUpdate: a queue that plays its last step in this tick still counts as busy,
  // and the switch waits for a later one.
  const bool busy = !m_FeedbackController->IsFinished();
  m_FeedbackController->OnUpdate();
  // While busy, the short circuit leaves the dirty mark unread, so the request is kept for a later
  // tick instead of being cleared.
  if (!busy && localGameData.CheckAndClearIsStateDirty()) {
    // The old state exits before the new one enters, also when both are the same state, so its
    // handlers are removed and bound again.
    if (m_LocalState) m_LocalState->Exit(m_EventDispatchers, m_ActionSystemEventDispatchers);
    const int index = localGameData.LocalStateIndex();
    m_LocalState = index > 0 && index < static_cast<int>(m_LocalStates.size())
                       ? m_LocalStates[static_cast<std::size_t>(index)].get()
                       : nullptr;
    if (index != 0 && !m_LocalState)
      QztLogger::M::LogError(kChannel, "No local state at index " + std::to_string(index));
    if (m_LocalState) m_LocalState->Enter(m_EventDispatchers, m_ActionSystemEventDispatchers);
  }
  if (m_LocalState) m_LocalState->Update(*this, localGameData, readonlyGameData);
  m_AsyncFeedbackController->OnUpdate();
}

void LocalDataSystemLogic::AddAsyncFeedback(Feedback::FeedbackPtr feedback) {
  if (!feedback) {
    QztLogger::M::LogError(kChannel, "AddAsyncFeedback: no step given");
    return;
  }
  m_AsyncFeedbackController->Add(std::move(feedback));
}

bool LocalDataSystemLogic::IsAsyncFeedbackRunning() const { return !m_AsyncFeedbackController->IsFinished(); }

}  // namespace Vesko
