#pragma once
// Where the devices of a scenario meet: a room service that gives each
// device's facade its connection and can cut one without a word.

#include <string>

namespace Vesko {
class VeskoMultiplayer;
}

namespace E2E {

class IRoomWorld {
public:
  virtual ~IRoomWorld() = default;
  // Gives a new device's facade its controller (not connected yet); the
  // user id names the device's seat.
  virtual void Install(Vesko::VeskoMultiplayer& facade, const std::string& userId) = 0;
  // Once a frame, before the devices' own ticks.
  virtual void Service() {}
  // The device's connection is lost without a word (no leave).
  virtual void Drop(Vesko::VeskoMultiplayer& facade) = 0;
};

}  // namespace E2E
