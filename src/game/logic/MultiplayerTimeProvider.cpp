/*
 * Takes absolute time from the shared room controller but the frame length from the local engine.
 */
#include "game/logic/MultiplayerTimeProvider.h"

#include "engine/runtime/Time.h"
#include "game/host/room/IMultiplayerController.h"

namespace Vesko::Logic {

MultiplayerTimeProvider::MultiplayerTimeProvider(
    std::shared_ptr<Qzt::Network::IMultiplayerController> multiplayerController)
    : m_MultiplayerController(std::move(multiplayerController)) {}

double MultiplayerTimeProvider::GetTime() const {
  // Without a controller the clock stands at 0.0.
  return m_MultiplayerController ? m_MultiplayerController->GetSyncedTime() : 0.0;
}

float MultiplayerTimeProvider::GetDeltaTime() const { return Engine::Time::deltaTime(); }

}  // namespace Vesko::Logic
