/*
 * Passes each request of a match on to a static function of a front-end controller and keeps no
 * state of its own, so every instance gives the same answers.
 */
#include "frontend/host/FrontEndServices.h"

#include "app/FrontendController.h"
#include "frontend/RTA.h"
#include "frontend/tutorials/FTUEController.h"
#include "game/feedback/ParallelFeedback.h"

namespace Vesko {

std::int64_t FrontEndServices::MultiplayerGameType() const {
  // Read from the controller at each call, so a changed setting shows in the next answer; the cast
  // gives the plain integer the interface asks for.
  return static_cast<std::int64_t>(FrontendController::GameSettings().MultiplayerGameType);
}

// A win is not a reason to force the prompt; the flow's own triggers decide.
void FrontEndServices::CheckReviewPrompt() { RTA::CheckNextRTATrigger(false); }

std::shared_ptr<Feedback::IFeedback> FrontEndServices::HideTutorialHints() { return FTUEController::HideAllFTUE(); }

void FrontEndServices::SetTutorialHintsEnabled(bool enabled) { FTUEController::SetFTUEEnabled(enabled); }

void FrontEndServices::SubscribeFtueEvents(Logic::GameContext& gameContext) {
  FTUEController::SubscribeFtueEvents(gameContext);
}

void FrontEndServices::UnSubscribeFtueEvents(Logic::GameContext& gameContext) {
  FTUEController::UnSubscribeFtueEvents(gameContext);
}

}  // namespace Vesko
