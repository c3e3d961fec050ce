#include "app/FrontendController.h"

#include "core/logging/M.h"

namespace Vesko {

namespace {
constexpr const char* kChannel = "FrontendController";
}

FrontendController::Settings& FrontendController::GameSettings() {
  static Settings settings;
  return settings;
}

void FrontendController::SetBackgroundCanvasState(bool enabled) {
  QztLogger::M::Log(kChannel, std::string("SetBackgroundCanvasState(") + (enabled ? "true" : "false") +
                                  "): no background canvas is set");
}

void FrontendController::ShowMainThemeBackground(const std::string& themeId) {
  QztLogger::M::Log(kChannel, "ShowMainThemeBackground(" + themeId + "): no background canvas is set");
}

void FrontendController::SetLoadingScreenViewState(bool active) {
  QztLogger::M::Log(kChannel, std::string("SetLoadingScreenViewState(") + (active ? "true" : "false") +
                                  "): no loading screen view is set");
}

void FrontendController::ChangeBackgroundCameraForCompanionApp(bool ingame) {
  QztLogger::M::Log(kChannel, std::string("ChangeBackgroundCameraForCompanionApp(") + (ingame ? "true" : "false") +
                                  "): no background canvas is set");
}

}  // namespace Vesko
