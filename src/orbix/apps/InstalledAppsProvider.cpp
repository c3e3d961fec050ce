#include "orbix/apps/InstalledAppsProvider.h"

#include <utility>

namespace Qzt::Hub {

NullInstalledAppProviderBridge::NullInstalledAppProviderBridge(UrlOpener openUrl) : m_OpenUrl(std::move(openUrl)) {}

bool NullInstalledAppProviderBridge::TryOpenApp(const TolleranAppInfo& app) {
  if (m_OpenUrl) m_OpenUrl(app.GenericWebStoreURL());
  return true;
}

InstalledAppsProvider::InstalledAppsProvider(std::shared_ptr<IInstalledAppProviderBridge> bridge)
    : m_NativeBridge(std::move(bridge)) {}

bool InstalledAppsProvider::IsAppInstalled(const TolleranAppInfo* app) {
  return app && m_NativeBridge && m_NativeBridge->IsAppInstalled(*app);
}

bool InstalledAppsProvider::TryOpenApp(const TolleranAppInfo* app) {
  return app && m_NativeBridge && m_NativeBridge->TryOpenApp(*app);
}

}  // namespace Qzt::Hub
