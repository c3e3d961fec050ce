/*
 * Registers two boot callbacks for the application root; skipTutorials is captured by value
 * because the callback can run after InstallPromptBoot has returned, and Init runs before the
 * steps are marked.
 */
#include "frontend/PromptBoot.h"

#include "app/DefaultAppServices.h"
#include "frontend/RTA.h"
#include "frontend/tutorials/FTUEController.h"

namespace Vesko {

void InstallPromptBoot(bool skipTutorials) {
  DefaultAppServices::SetPromptBoot({[skipTutorials] {
                                       FTUEController::Init();
                                       if (skipTutorials) FTUEController::MarkAllStepsSeen();
                                     },
                                     [] { RTA::Init(); }});
}

}  // namespace Vesko
