#pragma once
// The server environments and what each one carries: the cloud functions'
// base address, the chat service's app id and the three catalogue addresses.
// The hosts are settings of the build (empty unless configured); a run-time
// platform service address (PlatformServiceAddress) takes their place.

#include <memory>
#include <string>

#include "engine/json/EnumInfo.h"
#include "orbix/cloud/PlatformServiceAddress.h"

namespace Qzt::Hub {

enum class OrbixCloudEnvironment { DEV = 0, Live = 1, QA = 2, NAS = 3, ELA = 4 };
ENGINE_ENUM(OrbixCloudEnvironment, ByName, "Qzt.Hub.OrbixCloudEnvironment", DEV, Live, QA, NAS, ELA)

class IOrbixCloudEnvironmentSettings {
public:
  virtual ~IOrbixCloudEnvironmentSettings() = default;
  virtual OrbixCloudEnvironment Environment() const = 0;
  virtual std::string RellixChatAppId() const = 0;
  // Ends in "/api/"; "" when this build and run name no host.
  virtual std::string AzureBaseURL() const = 0;
  virtual std::string AllGamesMetadataURL() const = 0;
  virtual std::string AvatarJsonURL() const = 0;
  virtual std::string GameIconsJsonURL() const = 0;
};

// One environment's values: the build's hosts, replaced by the run-time
// address where one is given.
class OrbixCloudEnvironmentSettings : public IOrbixCloudEnvironmentSettings {
public:
  OrbixCloudEnvironmentSettings(OrbixCloudEnvironment environment, const PlatformServiceAddress& runTime);

  OrbixCloudEnvironment Environment() const override { return m_Environment; }
  std::string RellixChatAppId() const override;
  std::string AzureBaseURL() const override { return m_BaseUrl; }
  std::string AllGamesMetadataURL() const override { return Catalogue("/AllGames/AllGames.json"); }
  std::string AvatarJsonURL() const override { return Catalogue("/Avatars/Avatars.json"); }
  std::string GameIconsJsonURL() const override { return Catalogue("/GameIcons/GameIcons.json"); }

  // The build's own host of an environment's function app ("" by default).
  static std::string BuildFunctionHost(OrbixCloudEnvironment environment);
  static std::string BuildCatalogueRoot(OrbixCloudEnvironment environment);

private:
  std::string Catalogue(const char* path) const { return m_CatalogueRoot.empty() ? std::string() : m_CatalogueRoot + path; }

  OrbixCloudEnvironment m_Environment;
  std::string m_BaseUrl;
  std::string m_CatalogueRoot;
};

class IOrbixCloudEnvironmentSettingsProvider {
public:
  virtual ~IOrbixCloudEnvironmentSettingsProvider() = default;
  virtual const IOrbixCloudEnvironmentSettings& OrbixCloudEnvironmentSettings() const = 0;
};

// Holds the settings of one environment for the whole run; an unknown value
// falls back to DEV with a warning.
class OrbixCloudEnvironmentSettingsProvider : public IOrbixCloudEnvironmentSettingsProvider {
public:
  OrbixCloudEnvironmentSettingsProvider(OrbixCloudEnvironment environment, const PlatformServiceAddress& runTime);
  const IOrbixCloudEnvironmentSettings& OrbixCloudEnvironmentSettings() const override { return *m_Settings; }

private:
  std::unique_ptr<IOrbixCloudEnvironmentSettings> m_Settings;
};

}  // namespace Qzt::Hub
