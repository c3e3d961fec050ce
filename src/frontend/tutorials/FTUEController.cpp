#include "frontend/tutorials/FTUEController.h"

#include "game/feedback/ParallelFeedback.h"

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

}  // namespace Vesko
