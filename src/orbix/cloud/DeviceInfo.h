#pragma once
// The device this build runs on, as the platform's wire names it.

#include <optional>

#include "orbix/WireEnums.h"

namespace Qzt::Hub {

class DeviceInfo {
public:
  using DevicePlatform = Orbix::Cloud::Shared::Domain::Values::DevicePlatform;

  // Linux_Standalone on this desktop build.
  static DevicePlatform GetDevicePlatform();
  // Tests take the set-top paths with SkyTV; nullopt restores the build's.
  static void SetDevicePlatformForTests(std::optional<DevicePlatform> platform);
};

}  // namespace Qzt::Hub
