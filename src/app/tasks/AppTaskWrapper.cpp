/*
 * Gives task states their names and supplies the time text that task containers stamp on
 * themselves when they end.
 */
#include "app/tasks/AppTaskWrapper.h"

#include "app/tasks/IAppTaskContainer.h"
#include "engine/time/DateTime.h"

namespace Vesko {

std::string AppTaskStateName(AppTaskState state) {
  switch (state) {
    case AppTaskState::PENDING: return "PENDING";
    case AppTaskState::ACTIVE: return "ACTIVE";
    case AppTaskState::FINISHED: return "FINISHED";
    case AppTaskState::CANCELLED: return "CANCELLED";
    case AppTaskState::FAILED: return "FAILED";
  }
  return "PENDING";
}

// The text stops at whole seconds, so two calls within the same second give equal stamps.
std::string AppTaskTimeStampNow() { return Engine::DateTime::Now().Format("M/d/yyyy h:mm:ss tt"); }

}  // namespace Vesko
