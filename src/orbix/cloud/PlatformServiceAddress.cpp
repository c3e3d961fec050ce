/*
 * Collects the service address, catalogue root and CA file for a run, each from its option or else
 * its variable. The service is trimmed and checked first, because the default catalogue root is
 * derived from it.
 */
#include "orbix/cloud/PlatformServiceAddress.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Qzt::Hub {

namespace {

std::string Setting(const char* flag, const char* environment) {
  std::string value;
  // An option given with an empty value counts as absent, so the variable still applies.
  if (Engine::Application::TryGetArgument(flag, value) && !value.empty()) return value;
  const char* fromEnvironment = std::getenv(environment);
  // getenv returns null for an unset variable, and a std::string must not be built from null.
  return fromEnvironment ? std::string(fromEnvironment) : std::string();
}

std::string WithoutTrailingSlashes(std::string s) {
  while (!s.empty() && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

PlatformServiceAddress PlatformServiceAddress::FromRunTime() {
  PlatformServiceAddress a;
  a.Service = WithoutTrailingSlashes(Setting(kPlatformServiceFlag, kPlatformServiceEnvironment));
  if (!a.Service.empty() && !a.Service.starts_with("https://")) {
    Engine::Log::Error("The platform service address \"" + a.Service +
                       "\" is refused: it must be https. The platform stays offline.");
    a.Service.clear();
  }
  a.CatalogueRoot = WithoutTrailingSlashes(Setting(kPlatformCatalogueRootFlag, kPlatformCatalogueRootEnvironment));
  if (a.CatalogueRoot.empty() && !a.Service.empty()) a.CatalogueRoot = a.Service + "/catalogue";
  a.CaFile = Setting(kPlatformCaFlag, kPlatformCaEnvironment);
  return a;
}

std::string PlatformServiceAddress::FunctionBaseUrl() const { return Service.empty() ? std::string() : Service + "/api/"; }

}  // namespace Qzt::Hub
