#pragma once
// Where the platform service is, read as the room server's address is: a
// command-line option first, else an environment variable, else nothing.
//
//   -platformService https://host:port     VESKO_PLATFORM_SERVICE
//       the service; its cloud functions are POSTs to <address>/api/<name>
//   -platformCatalogueRoot https://...     VESKO_PLATFORM_CATALOGUE_ROOT
//       root of the game, avatar and icon catalogues (default:
//       <service>/catalogue)
//   -platformCa FILE                       VESKO_PLATFORM_CA
//       a PEM certificate trusted beside the system's store
//
// With no service every cloud call fails as offline and nothing is sent.

#include <string>

namespace Qzt::Hub {

inline constexpr const char* kPlatformServiceFlag = "-platformService";
inline constexpr const char* kPlatformServiceEnvironment = "VESKO_PLATFORM_SERVICE";
inline constexpr const char* kPlatformCatalogueRootFlag = "-platformCatalogueRoot";
inline constexpr const char* kPlatformCatalogueRootEnvironment = "VESKO_PLATFORM_CATALOGUE_ROOT";
inline constexpr const char* kPlatformCaFlag = "-platformCa";
inline constexpr const char* kPlatformCaEnvironment = "VESKO_PLATFORM_CA";

struct PlatformServiceAddress {
  // "" when none is configured.
  std::string Service;
  std::string CatalogueRoot;
  std::string CaFile;

  // From the command line and the environment. A service address is kept
  // only when it is https (an error is logged otherwise); trailing slashes
  // are dropped.
  static PlatformServiceAddress FromRunTime();
  // The cloud functions' base, ending in "/api/"; "" without a service.
  std::string FunctionBaseUrl() const;
};

}  // namespace Qzt::Hub
