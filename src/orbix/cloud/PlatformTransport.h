#pragma once
// Sets the cloud-function transport up for a run: the platform service's
// address and CA file from the command line or the environment
// (PlatformServiceAddress), the environment's settings, and the session
// token's provider and store (either may be null: signed-in calls then fail
// with NotLoggedIntoOrbix).

#include <memory>
#include <string>

#include "orbix/cloud/OrbixCloudEnvironmentSettings.h"

namespace Qzt::Hub {

class IOrbixCloudTokenProvider;
class IOrbixCloudTokenStore;

// The environment this build selects when nothing else says.
inline constexpr OrbixCloudEnvironment kBuildEnvironment = OrbixCloudEnvironment::DEV;

// Returns the address in use. A CA file that cannot be read is logged as an
// error and left out (https to the service then fails as offline).
PlatformServiceAddress StartPlatformTransport(std::shared_ptr<IOrbixCloudTokenProvider> tokenProvider,
                                              std::shared_ptr<IOrbixCloudTokenStore> tokenStore);
// The same with the session kept in the desktop's credential store, or a
// private file below dataFolder, found at the session's first use.
PlatformServiceAddress StartPlatformTransport(const std::string& dataFolder);

}  // namespace Qzt::Hub
