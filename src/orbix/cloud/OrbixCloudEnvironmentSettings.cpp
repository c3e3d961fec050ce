/*
 * Turns an environment and a run-time address into the base URL and catalogue root that the
 * settings object hands out. Both are worked out once, in the constructor, where run-time values
 * win over the build's macros; the getters only read the result. The provider first replaces an
 * unknown environment, then builds the one settings object it owns.
 */
#include "orbix/cloud/OrbixCloudEnvironmentSettings.h"

#include "engine/core/Log.h"

#ifndef VESKO_ORBIX_FUNCTION_HOSTS
// DEV, Live, QA, NAS, ELA: https hosts of the function apps, "" for none.
#define VESKO_ORBIX_FUNCTION_HOSTS "", "", "", "", ""
#endif
#ifndef VESKO_ORBIX_CATALOGUE_ROOTS
// The development and the live asset bucket roots.
#define VESKO_ORBIX_CATALOGUE_ROOTS "", ""
#endif

namespace Qzt::Hub {

namespace {

// The limits follow the enum's values 0 to 4, which also index the host table, so a new
// environment needs this range and the macro's list extended together.
bool Known(OrbixCloudEnvironment e) {
  const int v = static_cast<int>(e);
  return v >= 0 && v <= 4;
}

}  // namespace

std::string OrbixCloudEnvironmentSettings::BuildFunctionHost(OrbixCloudEnvironment environment) {
  static const char* const hosts[] = {VESKO_ORBIX_FUNCTION_HOSTS};
  return Known(environment) ? hosts[static_cast<int>(environment)] : "";
}

std::string OrbixCloudEnvironmentSettings::BuildCatalogueRoot(OrbixCloudEnvironment environment) {
  static const char* const roots[] = {VESKO_ORBIX_CATALOGUE_ROOTS};
  // Only Live takes the second root; QA, NAS and ELA share the first one with DEV.
  return roots[environment == OrbixCloudEnvironment::Live ? 1 : 0];
}

OrbixCloudEnvironmentSettings::OrbixCloudEnvironmentSettings(OrbixCloudEnvironment environment,
                                                             const PlatformServiceAddress& runTime)
    : m_Environment(environment) {
  if (!runTime.Service.empty()) {
    m_BaseUrl = runTime.FunctionBaseUrl();
  } else if (std::string host = BuildFunctionHost(environment); !host.empty()) {
    // With neither a service nor a build host, m_BaseUrl stays empty rather than becoming a bare
    // "/api/".
    m_BaseUrl = host + "/api/";
  }
  // Chosen apart from the base URL, so a run-time catalogue root can go with the build's own
  // function host.
  m_CatalogueRoot = !runTime.CatalogueRoot.empty() ? runTime.CatalogueRoot : BuildCatalogueRoot(environment);
}

std::string OrbixCloudEnvironmentSettings::RellixChatAppId() const {
  switch (m_Environment) {
    case OrbixCloudEnvironment::DEV: return "e52b7c91-3d4a-4f06-a8e2-6b9d0c47f813";
    case OrbixCloudEnvironment::Live: return "3c8e9f15-72ad-4b60-9e1c-d4f7a02b5e69";
    case OrbixCloudEnvironment::QA: return "91d4e6a7-0b28-4c35-b7f9-2e8a61c03d54";
    case OrbixCloudEnvironment::NAS:
    case OrbixCloudEnvironment::ELA: return "5a07b3e2-c96f-4d18-8a4b-e7103f6c92d5";
  }
  // Reached only by a value outside the enum, as each named environment returns above.
  return {};
}

OrbixCloudEnvironmentSettingsProvider::OrbixCloudEnvironmentSettingsProvider(OrbixCloudEnvironment environment,
                                                                             const PlatformServiceAddress& runTime) {
  if (!Known(environment)) {
    Engine::Log::Warning("OrbixCloudEnvironmentSettingsProvider: No OrbixCloudEnvironment mapping found for [" +
                         Engine::Json::EnumToString(environment) + "]. Defaulting to [DEV]");
    // Replaced before the settings are built, which would otherwise carry a value that has no host
    // and no chat app id.
    environment = OrbixCloudEnvironment::DEV;
  }
  Engine::Log::Info("Orbix Cloud Environment:    [" + Engine::Json::EnumToString(environment) + "]");
  Engine::Log::Info("TolleranHub Client Version: [0]");
  m_Settings = std::make_unique<Qzt::Hub::OrbixCloudEnvironmentSettings>(environment, runTime);
}

}  // namespace Qzt::Hub
