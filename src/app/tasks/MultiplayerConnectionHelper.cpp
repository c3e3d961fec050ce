#include "app/tasks/MultiplayerConnectionHelper.h"

#include "app/AppController.h"
#include "core/logging/M.h"
#include "game/host/room/IMultiplayerController.h"
#include "net/VeskoMultiplayer.h"

namespace Vesko {

bool MultiplayerConnectionHelper::IsConnectedAndReady() {
  AppController* app = AppController::Instance();
  return app && app->m_Multiplayer && app->m_Multiplayer->Controller().IsConnectedAndReady();
}

void MultiplayerConnectionHelper::StartConnectProcess(std::shared_ptr<UI::MenuSystem::Menu> /*source*/,
                                                      std::function<void(bool)> onResult, bool waitForRellix,
                                                      bool /*isSilent*/, bool /*showLoadingPopup*/,
                                                      const std::string& /*multiplayerVersionSuffix*/) {
  bool result = true;
  if (!IsConnectedAndReady()) {
    QztLogger::M::LogWarning("MultiplayerConnectionHelper", "this build has no room-service client to connect with");
    result = !waitForRellix;
  }
  if (onResult) onResult(result);
}

}  // namespace Vesko
