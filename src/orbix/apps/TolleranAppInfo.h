#pragma once
// The maker's apps, one fixed row each: which game of the platform it is,
// its title, scheme, store ids and sign-in ids. This build is the desktop
// app: it finds its own row by product name ("Vesko"), so its current row is
// the rest-of-the-world one in every region.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orbix/TolleranHubGame.h"

namespace Qzt::Hub {

class TolleranAppInfo {
public:
  using TolleranHubGame = Orbix::Cloud::Shared::Domain::Values::TolleranHubGame;

  TolleranAppInfo(TolleranHubGame game, std::string appName, const std::string& webStorePath,
                  std::optional<std::string> rawAppScheme, std::string androidIdentifier, std::string appleIdentifier,
                  std::string standaloneIdentifier, std::string iosStoreId, std::optional<std::string> googleWebClientId,
                  std::string facebookAppId);

  TolleranHubGame Game;
  std::string AppName;
  std::string WebStoreUrl;
  std::optional<std::string> AppScheme;
  std::optional<std::string> RawAppScheme;
  std::string AndroidIdentifier;
  std::string AppleIdentifier;
  std::string StandaloneIdentifier;
  std::string IOSStoreId;
  std::optional<std::string> GoogleWebClientId;
  std::string FacebookAppId;

  const std::string& Identifier() const { return AndroidIdentifier; }
  const std::string& AndroidStoreId() const { return AndroidIdentifier; }
  std::string AndroidAppStoreURL() const;
  std::string AndroidWebStoreURL() const;
  std::string IOSAppStoreURL() const;
  std::string IOSWebStoreUrl() const;
  std::string GenericWebStoreURL() const;
  // The store's web page: what a desktop opens, in a browser.
  std::string GetAppStoreUrl() const { return AndroidWebStoreURL(); }

  bool IsCurrentApp() const;
  // AppScheme alone without an argument; else AppScheme + Base64 of the
  // argument's compact JSON text.
  std::string GenerateAppSchemePayload(const std::optional<std::string>& argumentJson) const;
  const std::string& ToString() const { return AppName; }

  static std::vector<TolleranAppInfo> AllApps();
  // Null (with four error lines) when no row is this app.
  static std::shared_ptr<const TolleranAppInfo> CurrentApp();
  // region: two letters; by default the current culture's.
  static std::shared_ptr<const TolleranAppInfo> GetForGame(TolleranHubGame game);
  static std::shared_ptr<const TolleranAppInfo> GetForGame(TolleranHubGame game, const std::string& region);

  // Rows 1 to 16.
  static TolleranAppInfo Pindle();
  static TolleranAppInfo Quenby();
  static TolleranAppInfo Ferrow();
  static TolleranAppInfo QuenbySudoku();
  static TolleranAppInfo Yarlo2();
  static TolleranAppInfo Vesko();
  static TolleranAppInfo Murkle();
  static TolleranAppInfo Flotsy();
  static TolleranAppInfo Yarlo();
  static TolleranAppInfo YarloVacations();
  static TolleranAppInfo Zambro();
  static TolleranAppInfo OrbixApp();
  static TolleranAppInfo Snickle();
  static const TolleranAppInfo& Murkle2_NA();
  static const TolleranAppInfo& Vesko2_ROTW();
  static const TolleranAppInfo& Trevane();
};

}  // namespace Qzt::Hub
