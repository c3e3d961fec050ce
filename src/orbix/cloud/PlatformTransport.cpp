/*
 * Brings the cloud transport up: it reads the run-time address, registers the CA file, then hands
 * the settings and the token objects to HubAPIManager. The folder overload only prepares a token
 * object and then takes the same path.
 */
#include "orbix/cloud/PlatformTransport.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "orbix/cloud/HubAPIManager.h"
#include "orbix/cloud/OrbixCloudTokenProvider.h"

namespace Qzt::Hub {

PlatformServiceAddress StartPlatformTransport(std::shared_ptr<IOrbixCloudTokenProvider> tokenProvider,
                                              std::shared_ptr<IOrbixCloudTokenStore> tokenStore) {
  PlatformServiceAddress address = PlatformServiceAddress::FromRunTime();
  // Done ahead of Initialise(), so the extra certificate is registered before the manager is set
  // up. A returned text means failure, which is logged without stopping the start.
  if (!address.CaFile.empty()) {
    if (const std::string why = Engine::Net::Http::SetExtraTrustedCaFile(address.CaFile); !why.empty())
      Engine::Log::Error("The platform's CA file is not trusted: " + why);
  }
  if (!address.Service.empty())
    Engine::Log::Info("The platform service is at " + address.Service +
                      (address.CaFile.empty() ? std::string() : " (trusting " + address.CaFile + ")"));
  HubAPIManager::Initialise(std::make_shared<OrbixCloudEnvironmentSettingsProvider>(kBuildEnvironment, address),
                            std::move(tokenProvider), std::move(tokenStore));
  return address;
}

PlatformServiceAddress StartPlatformTransport(const std::string& dataFolder) {
  const std::string folder = dataFolder + "/credentials";
  // The folder is captured by value because the lambda may run long after this function has
  // returned.
  auto tokens = std::make_shared<OrbixCloudTokenProvider>([folder] { return MakeDesktopCredentialStore(folder); });
  // One object fills both roles, so a token set through the store is the one the provider returns
  // next.
  return StartPlatformTransport(tokens, tokens);
}

}  // namespace Qzt::Hub
