#include "orbix/cloud/DeviceInfo.h"

#include <atomic>

namespace Qzt::Hub {

namespace {
std::atomic<int> g_Override{-1};
}

DeviceInfo::DevicePlatform DeviceInfo::GetDevicePlatform() {
  const int v = g_Override.load();
  return v >= 0 ? static_cast<DevicePlatform>(v) : DevicePlatform::Linux_Standalone;
}

void DeviceInfo::SetDevicePlatformForTests(std::optional<DevicePlatform> platform) {
  g_Override.store(platform ? static_cast<int>(*platform) : -1);
}

}  // namespace Qzt::Hub
