#pragma once
// Where the devices of a scenario meet: a room service and one controller
// per device. The scenarios run the same way over the in-process service
// and over the real room server.

#include <memory>
#include <string>

#include "game/host/room/IMultiplayerController.h"

namespace E2E {

class IRoomWorld {
public:
  virtual ~IRoomWorld() = default;
  // A new device's controller, not connected yet.
  virtual std::shared_ptr<Qzt::Network::IMultiplayerController> NewController(const std::string& userId) = 0;
  // Once a frame: delivers what the service sent (events on the main thread).
  virtual void Service() = 0;
  // The device's connection is lost without a word (no leave).
  virtual void Drop(Qzt::Network::IMultiplayerController& controller) = 0;
};

}  // namespace E2E
