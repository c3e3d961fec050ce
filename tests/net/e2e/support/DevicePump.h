#pragma once
// Runs the frames of several devices together, as each would run its own
// frame loop: the engine's frame time, then whatever services the room
// connections, then every device's match.

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/runtime/Time.h"
#include "net/e2e/support/HeadlessDevice.h"

namespace E2E {

class DevicePump {
public:
  // Called once per frame before the devices (the room connections' tick).
  std::function<void()> service;

  // Frames until done() holds or the limit passes; false on the limit.
  bool Until(const std::vector<HeadlessDevice*>& devices, const std::function<bool()>& done,
             std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    auto last = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < until) {
      const auto now = std::chrono::steady_clock::now();
      Engine::Time::BeginFrame(std::chrono::duration<float>(now - last).count());
      last = now;
      if (service) service();
      for (HeadlessDevice* device : devices)
        if (device) device->Frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
};

}  // namespace E2E
