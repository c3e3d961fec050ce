#include "frontend/tutorials/FTUEController.h"

#include "core/logging/M.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/logic/GameContext.h"

namespace Vesko {

namespace {
FTUEController::HideStepFactory& Factory() {
  static FTUEController::HideStepFactory factory;
  return factory;
}
}  // namespace

std::shared_ptr<Feedback::ParallelFeedback> FTUEController::HideAllFTUE() {
  auto step = std::make_shared<Feedback::ParallelFeedback>();
  if (Factory()) {
    if (auto hide = Factory()()) step->Add(std::move(hide));
  }
  return step;
}

void FTUEController::SetHideStepFactory(HideStepFactory factory) { Factory() = std::move(factory); }

namespace {
constexpr const char* kLogChannel = "FTUEController";
using Views = Events::Feedback::ViewFeedbackEventDispatchers;
using StepHandler = decltype(Views::FTUEInGameDispatcher)::Handler;
using HideHandler = decltype(Views::FTUEHideDispatcher)::Handler;
}  // namespace

void FTUEController::SubscribeFtueEvents(Logic::GameContext& gameContext) {
  QztLogger::M::Log(kLogChannel, "subscribe events");
  m_Context = &gameContext;
  Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher();
  if (registry == nullptr) return;
  auto& views = registry->ViewFeedbackDispatchers;
  views.FTUEHideDispatcher.Subscribe(HideHandler::Bind<&OnFTUEHide>());
  views.FTUEInGameDispatcher.Subscribe(StepHandler::Bind<&OnFTUEStep>());
}

void FTUEController::UnSubscribeFtueEvents(Logic::GameContext& gameContext) {
  QztLogger::M::Log(kLogChannel, "unsubscribe events");
  if (m_Context == &gameContext) m_Context = nullptr;
  Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher();
  if (registry == nullptr) return;
  auto& views = registry->ViewFeedbackDispatchers;
  views.FTUEHideDispatcher.Unsubscribe(HideHandler::Bind<&OnFTUEHide>());
  views.FTUEInGameDispatcher.Unsubscribe(StepHandler::Bind<&OnFTUEStep>());
}

void FTUEController::ShowFrontendFtue(EFTUEStep step, std::function<void()> onFinished) {
  QztLogger::M::Log("FTUEController",
                    "No front-end tutorial to show for step " + std::to_string(static_cast<int>(step)));
  if (onFinished) onFinished();
}

std::shared_ptr<Feedback::IFeedback> FTUEController::OnFTUEStep(const EFTUEStep& /*step*/) { return nullptr; }

std::shared_ptr<Feedback::IFeedback> FTUEController::OnFTUEHide(const EFTUEStep& /*step*/) { return nullptr; }

}  // namespace Vesko
