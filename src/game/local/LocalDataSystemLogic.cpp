#include "game/local/LocalDataSystemLogic.h"

#include "core/logging/M.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/local/LocalAction.h"

namespace Vesko {

LocalDataSystemLogic::LocalDataSystemLogic(std::shared_ptr<const DataStore::VeskoDataStore> dataStore,
                                           Events::EventDispatcherRegistry* eventDispatcherRegistry)
    : m_DataStore(std::move(dataStore)),
      m_EventDispatcherRegistry(eventDispatcherRegistry),
      m_AsyncFeedbackController(std::make_shared<Feedback::ParallelFeedback>()) {}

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

void LocalDataSystemLogic::Update(LocalGameData& /*localGameData*/, const Data::GameData& /*readonlyGameData*/) {
  m_AsyncFeedbackController->OnUpdate();
}

void LocalDataSystemLogic::AddAsyncFeedback(Feedback::FeedbackPtr feedback) {
  if (!feedback) {
    QztLogger::M::LogError("LocalDataSystemLogic", "AddAsyncFeedback: no step given");
    return;
  }
  m_AsyncFeedbackController->Add(std::move(feedback));
}

bool LocalDataSystemLogic::IsAsyncFeedbackRunning() const { return !m_AsyncFeedbackController->IsFinished(); }

}  // namespace Vesko
