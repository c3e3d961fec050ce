#include "frontend/FrontendController.h"

namespace Vesko {

FrontendController::Settings& FrontendController::GameSettings() {
  static Settings settings;
  return settings;
}

}  // namespace Vesko
