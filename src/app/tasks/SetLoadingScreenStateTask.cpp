/*
 * Forwards the stored flag to the front-end controller, or logs an error when the pointer given at
 * construction is null.
 */
#include "app/tasks/SetLoadingScreenStateTask.h"

#include "app/FrontendController.h"
#include "core/logging/M.h"

namespace Vesko {

void SetLoadingScreenStateTask::OnStart() {
  if (m_FrontendController)
    m_FrontendController->SetLoadingScreenViewState(m_State);
  else
    QztLogger::M::LogError("SetLoadingScreenStateTask", "No front-end controller to set the loading screen with");
}

}  // namespace Vesko
