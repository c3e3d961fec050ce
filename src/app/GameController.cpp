#include "app/GameController.h"

#include "core/logging/M.h"

namespace Vesko {

namespace {
bool s_IsSceneLoading = false;
}

bool GameController::IsSceneLoading() { return s_IsSceneLoading; }
void GameController::SetSceneLoading(bool loading) { s_IsSceneLoading = loading; }

void GameController::JoinGame(const std::string& roomId) {
  QztLogger::M::LogError("GameController", "JoinGame(" + roomId + "): this build's game controller joins no rooms");
}

}  // namespace Vesko
