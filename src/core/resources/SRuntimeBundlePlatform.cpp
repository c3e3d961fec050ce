/*
 * Carries one platform row to or from JSON, with one function serving both directions. Writing
 * asks the engine for the platform's name; reading finds the platform whose name matches exactly.
 */
#include "core/resources/SRuntimeBundlePlatform.h"

#include <array>

#include "engine/json/Archive.h"

namespace Qzt::ResourceSystem {

namespace {

using Engine::RuntimePlatform;

// Only platforms listed here can be read back by name; writing does not consult the list, so a new
// platform needs an entry.
constexpr std::array<RuntimePlatform, 15> kPlatforms = {
    RuntimePlatform::OSXEditor,   RuntimePlatform::OSXPlayer,          RuntimePlatform::WindowsPlayer,
    RuntimePlatform::WindowsEditor, RuntimePlatform::IPhonePlayer,     RuntimePlatform::Android,
    RuntimePlatform::LinuxPlayer, RuntimePlatform::LinuxEditor,        RuntimePlatform::WebGLPlayer,
    RuntimePlatform::PS4,         RuntimePlatform::XboxOne,            RuntimePlatform::Switch,
    RuntimePlatform::GameCoreXboxSeries, RuntimePlatform::GameCoreXboxOne, RuntimePlatform::PS5,
};

}  // namespace

void SRuntimeBundlePlatform::Reflect(Engine::Json::Archive& a) {
  std::string name = a.IsReading() ? std::string() : Engine::Application::PlatformName(Platform);
  a("Platform", name);
  // A name still empty after reading leaves Platform unchanged, which is WindowsPlayer on a
  // default-constructed row.
  if (a.IsReading() && !name.empty()) {
    bool found = false;
    for (RuntimePlatform p : kPlatforms) {
      if (Engine::Application::PlatformName(p) == name) {
        Platform = p;
        found = true;
        break;
      }
    }
    if (!found) a.Fail("'" + name + "' is not a platform");
  }
  a("AssetBundleCollectionName", AssetBundleCollectionName);
}

}  // namespace Qzt::ResourceSystem
