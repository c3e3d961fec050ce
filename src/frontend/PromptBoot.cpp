#include "frontend/PromptBoot.h"

#include "app/DefaultAppServices.h"
#include "frontend/RTA.h"
#include "frontend/tutorials/FTUEController.h"

namespace Vesko {

void InstallPromptBoot() {
  DefaultAppServices::SetPromptBoot({[] { FTUEController::Init(); }, [] { RTA::Init(); }});
}

}  // namespace Vesko
