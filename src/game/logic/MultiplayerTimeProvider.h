#pragma once
// The clock of room matches: the room service's synchronised server time,
// so that every device of the room stamps actions on one time line. The
// frame length stays the engine's.

#include <memory>

#include "game/logic/ITimeProvider.h"

namespace Qzt::Network {
class IMultiplayerController;
}

namespace Vesko::Logic {

class MultiplayerTimeProvider : public ITimeProvider {
public:
  explicit MultiplayerTimeProvider(std::shared_ptr<Qzt::Network::IMultiplayerController> multiplayerController);

  double GetTime() const override;
  float GetDeltaTime() const override;

private:
  std::shared_ptr<Qzt::Network::IMultiplayerController> m_MultiplayerController;
};

}  // namespace Vesko::Logic
