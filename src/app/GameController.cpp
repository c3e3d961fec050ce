#include "app/GameController.h"

namespace Vesko {

namespace {
bool s_IsSceneLoading = false;
}

bool GameController::IsSceneLoading() { return s_IsSceneLoading; }
void GameController::SetSceneLoading(bool loading) { s_IsSceneLoading = loading; }

}  // namespace Vesko
