#pragma once
// The game's multiplayer facade. This is the seam the multiplayer subsystem
// fills (rooms, message queues, reconnection); here it hands out the active
// controller, the mock one until a real controller is set.

#include <memory>

#include "net/IMultiplayerController.h"

namespace Vesko {

class VeskoMultiplayer {
public:
  VeskoMultiplayer();
  virtual ~VeskoMultiplayer() = default;

  // Never null.
  Qzt::Network::IMultiplayerController& Controller() const { return *m_Controller; }
  // Null puts the mock controller back.
  void SetController(std::shared_ptr<Qzt::Network::IMultiplayerController> controller);

private:
  std::shared_ptr<Qzt::Network::IMultiplayerController> m_Controller;
};

}  // namespace Vesko
