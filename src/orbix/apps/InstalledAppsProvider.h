#pragma once
// Whether another of the maker's apps is on this device, and opening it. A
// desktop has no way to ask: its bridge says no app is installed and opens
// the app's page on the landing site in a browser instead.

#include <functional>
#include <memory>
#include <string>

#include "orbix/apps/TolleranAppInfo.h"

namespace Qzt::Hub {

class IInstalledAppProviderBridge {
public:
  virtual ~IInstalledAppProviderBridge() = default;
  virtual bool IsAppInstalled(const TolleranAppInfo& app) = 0;
  virtual bool TryOpenApp(const TolleranAppInfo& app) = 0;
};

class NullInstalledAppProviderBridge : public IInstalledAppProviderBridge {
public:
  // Opens an address in the desktop's browser; true when it went.
  using UrlOpener = std::function<bool(const std::string& url)>;
  explicit NullInstalledAppProviderBridge(UrlOpener openUrl);

  bool IsAppInstalled(const TolleranAppInfo&) override { return false; }
  bool TryOpenApp(const TolleranAppInfo& app) override;

private:
  UrlOpener m_OpenUrl;
};

class InstalledAppsProvider {
public:
  explicit InstalledAppsProvider(std::shared_ptr<IInstalledAppProviderBridge> bridge);
  // False for no row, without asking the bridge.
  bool IsAppInstalled(const TolleranAppInfo* app);
  bool TryOpenApp(const TolleranAppInfo* app);

private:
  std::shared_ptr<IInstalledAppProviderBridge> m_NativeBridge;
};

}  // namespace Qzt::Hub
