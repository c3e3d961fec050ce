#include "orbix/apps/TolleranAppInfo.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/codec/Base64.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/EnumInfo.h"
#include "engine/localization/Culture.h"
#include "engine/localization/Localizer.h"
#include "orbix/cloud/DeviceInfo.h"

// The stores' and the landing-page site's hosts are settings of the build.
#ifndef VESKO_ANDROID_WEB_STORE_HOST
#define VESKO_ANDROID_WEB_STORE_HOST "android-store.invalid"
#endif
#ifndef VESKO_IOS_STORE_HOST
#define VESKO_IOS_STORE_HOST "ios-store.invalid"
#endif
#ifndef VESKO_LANDING_PAGE_HOST
#define VESKO_LANDING_PAGE_HOST "apps.qzt.invalid"
#endif

namespace Qzt::Hub {

namespace {

using Game = TolleranAppInfo::TolleranHubGame;
using Platform = DeviceInfo::DevicePlatform;

constexpr const char* AndroidAppStoreUrlBase = "market://details?id=";
const std::string AndroidWebStoreUrlBase =
    std::string("https://") + VESKO_ANDROID_WEB_STORE_HOST + "/store/apps/details?id=";
const std::string IOSAppStoreUrlBase = std::string("itms-apps://") + VESKO_IOS_STORE_HOST + "/app/";
const std::string IosWebStoreUrlBase = std::string("https://") + VESKO_IOS_STORE_HOST + "/us/app/";
const std::string GenericWebStoreUrlBase = std::string("https://") + VESKO_LANDING_PAGE_HOST + "/";

std::string WithoutSpaces(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// The ids below are this build's own registrations (invented), kept within
// the table's relations: the two markets of this game share the Android id
// and the Google client, the older app's two titles share scheme, Android and
// Apple ids, Apple ids equal Android ids elsewhere, only Trevane has a
// standalone id and no App Store id, and every Facebook id is its own.
TolleranAppInfo Row(Game game, const char* name, const char* store, const char* scheme, const char* package,
                    const char* storeId, bool google, const char* facebook) {
  return TolleranAppInfo(game, name, store, std::string(scheme), package, package, "", storeId,
                         google ? std::optional<std::string>(std::string("web-client-") + package) : std::nullopt,
                         facebook);
}

}  // namespace

TolleranAppInfo::TolleranAppInfo(TolleranHubGame game, std::string appName, const std::string& webStorePath,
                                 std::optional<std::string> rawAppScheme, std::string androidIdentifier,
                                 std::string appleIdentifier, std::string standaloneIdentifier, std::string iosStoreId,
                                 std::optional<std::string> googleWebClientId, std::string facebookAppId)
    : Game(game),
      AppName(std::move(appName)),
      WebStoreUrl(WithoutSpaces(webStorePath.empty() ? AppName : webStorePath)),
      AppScheme(rawAppScheme ? std::optional<std::string>(*rawAppScheme + "://") : std::nullopt),
      RawAppScheme(std::move(rawAppScheme)),
      AndroidIdentifier(std::move(androidIdentifier)),
      AppleIdentifier(std::move(appleIdentifier)),
      StandaloneIdentifier(std::move(standaloneIdentifier)),
      IOSStoreId(std::move(iosStoreId)),
      GoogleWebClientId(std::move(googleWebClientId)),
      FacebookAppId(std::move(facebookAppId)) {}

std::string TolleranAppInfo::AndroidAppStoreURL() const { return AndroidAppStoreUrlBase + AndroidIdentifier; }
std::string TolleranAppInfo::AndroidWebStoreURL() const { return AndroidWebStoreUrlBase + AndroidIdentifier; }
std::string TolleranAppInfo::IOSAppStoreURL() const { return IOSAppStoreUrlBase + IOSStoreId; }
std::string TolleranAppInfo::IOSWebStoreUrl() const { return IosWebStoreUrlBase + IOSStoreId; }
std::string TolleranAppInfo::GenericWebStoreURL() const { return GenericWebStoreUrlBase + WebStoreUrl; }

bool TolleranAppInfo::IsCurrentApp() const {
  const Platform platform = DeviceInfo::GetDevicePlatform();
  switch (platform) {
    case Platform::Editor:
      Engine::Log::Error(
          "TolleranAppInfo.Apps: IsCurrentApp: Somehow the editor is set as the platform when not in the editor. "
          "Returing false");
      return false;
    case Platform::Android:
    case Platform::SkyTV:
      return EqualsIgnoringCase(Engine::Application::Identifier(), AndroidIdentifier);
    case Platform::iOS:
    case Platform::MacOS_Standalone:
      return EqualsIgnoringCase(Engine::Application::Identifier(), AppleIdentifier);
    // The desktops take the product-name rule: a desktop build has no package id of a store.
    case Platform::Windows_Standalone:
    case Platform::Linux_Standalone:
      return EqualsIgnoringCase(Engine::Application::ProductName(), WithoutSpaces(AppName));
    default:
      Engine::Log::Info("TolleranAppInfo.Apps: IsCurrentApp: No mapping defined for [" +
                        Engine::Json::EnumToString(platform) + "]. Returning false");
      return false;
  }
}

std::string TolleranAppInfo::GenerateAppSchemePayload(const std::optional<std::string>& argumentJson) const {
  const std::string scheme = AppScheme.value_or("");
  if (!argumentJson) return scheme;
  return scheme + Engine::Base64::EncodeText(*argumentJson);
}

TolleranAppInfo TolleranAppInfo::Pindle() {
  return Row(Game::Pindle, "Pindle", "", "qzt-pindle", "com.qzt.pindle", "id6100000001", true, "710000000000001");
}
TolleranAppInfo TolleranAppInfo::Quenby() {
  return Row(Game::Quenby, "Quenby", "", "qzt-quenby", "com.qzt.quenby", "id6100000002", true, "710000000000002");
}
TolleranAppInfo TolleranAppInfo::Ferrow() {
  return Row(Game::Ferrow, "Ferrow", "", "qzt-ferrow", "com.qzt.ferrow", "id6100000003", true, "710000000000003");
}
TolleranAppInfo TolleranAppInfo::QuenbySudoku() {
  return Row(Game::Unknown, "Quenby Sudoku", "", "qzt-quenbysudoku", "com.qzt.quenbysudoku", "id6100000004", false,
             "710000000000004");
}
TolleranAppInfo TolleranAppInfo::Yarlo2() {
  return Row(Game::Yarlo2, "Yarlo 2", "", "qzt-yqz2", "com.qzt.yarlo2", "id6100000005", true, "710000000000005");
}
TolleranAppInfo TolleranAppInfo::Vesko() {
  return Row(Game::Unknown, "Vesko Classic Edition", "VeskoClassic", "qzt-veskogame", "com.qzt.veskoclassic",
             "id6100000006", false, "710000000000006");
}
TolleranAppInfo TolleranAppInfo::Murkle() {
  return Row(Game::Unknown, "Murkle", "MurkleClassic", "qzt-veskogame", "com.qzt.veskoclassic", "id6100000007", false,
             "710000000000007");
}
TolleranAppInfo TolleranAppInfo::Flotsy() {
  return Row(Game::Unknown, "Flotsy", "", "qzt-flotsy", "com.qzt.flotsy", "id6100000008", false, "710000000000008");
}
TolleranAppInfo TolleranAppInfo::Yarlo() {
  return Row(Game::Unknown, "Yarlo", "", "qzt-yqzmobile", "com.qzt.yarlo", "id6100000009", false, "710000000000009");
}
TolleranAppInfo TolleranAppInfo::YarloVacations() {
  return Row(Game::Unknown, "Yarlo Road Trip", "", "qzt-yqzv", "com.qzt.yarloroadtrip", "id6100000010", false,
             "710000000000010");
}
TolleranAppInfo TolleranAppInfo::Zambro() {
  return Row(Game::Unknown, "Zambro", "", "qzt-zambro", "com.qzt.zambro", "id6100000011", false, "710000000000011");
}
TolleranAppInfo TolleranAppInfo::OrbixApp() {
  return Row(Game::OrbixApp, "Orbix", "OrbixApp", "qzt-orbixapp", "com.qzt.orbix", "id6100000012", true,
             "710000000000012");
}
TolleranAppInfo TolleranAppInfo::Snickle() {
  return Row(Game::Snickle, "Snickle", "", "qzt-snickle", "com.qzt.snickle", "id6100000013", true, "710000000000013");
}

const TolleranAppInfo& TolleranAppInfo::Murkle2_NA() {
  static const TolleranAppInfo row(Game::Vesko2, "Murkle", "", std::string("qzt-vesko2"), "com.qzt.vesko2",
                                   "com.qzt.murkle2", "", "id6100000014", std::string("web-client-com.qzt.vesko2"),
                                   "710000000000014");
  return row;
}
const TolleranAppInfo& TolleranAppInfo::Vesko2_ROTW() {
  static const TolleranAppInfo row(Game::Vesko2, "Vesko", "", std::string("qzt-vesko2"), "com.qzt.vesko2",
                                   "com.qzt.vesko2.rotw", "", "id6100000015", std::string("web-client-com.qzt.vesko2"),
                                   "710000000000015");
  return row;
}
const TolleranAppInfo& TolleranAppInfo::Trevane() {
  static const TolleranAppInfo row(Game::Trevane, "Trevane", "", std::string("qzt-trevane"), "com.qzt.trevane",
                                   "com.qzt.trevane", "com.qzt.trevane", "", std::nullopt, "710000000000016");
  return row;
}

std::vector<TolleranAppInfo> TolleranAppInfo::AllApps() {
  return {Pindle(), Quenby(),         Ferrow(), QuenbySudoku(), Yarlo2(),  Vesko(),      Murkle(),      Flotsy(),
          Yarlo(),  YarloVacations(), Zambro(), OrbixApp(),     Snickle(), Murkle2_NA(), Vesko2_ROTW(), Trevane()};
}

std::shared_ptr<const TolleranAppInfo> TolleranAppInfo::CurrentApp() {
  const auto apps = AllApps();
  for (const TolleranAppInfo& app : apps)
    if (app.IsCurrentApp()) return std::make_shared<const TolleranAppInfo>(app);
  Engine::Log::Error("TolleranAppInfo: CurrentApp is null");
  Engine::Log::Error("TolleranAppInfo: Application.identifier:  [" + Engine::Application::Identifier() + "]");
  Engine::Log::Error("TolleranAppInfo: Application.productName: [" + Engine::Application::ProductName() + "]");
  Engine::Log::Error("TolleranAppInfo: AllApps.Length:          [" + std::to_string(apps.size()) + "]");
  return nullptr;
}

std::shared_ptr<const TolleranAppInfo> TolleranAppInfo::GetForGame(TolleranHubGame game) {
  return GetForGame(game, Engine::Localization::Localizer::CurrentCulture().TwoLetterISORegionName());
}

std::shared_ptr<const TolleranAppInfo> TolleranAppInfo::GetForGame(TolleranHubGame game, const std::string& region) {
  if (game == Game::Vesko2)
    return std::make_shared<const TolleranAppInfo>(region == "US" ? Murkle2_NA() : Vesko2_ROTW());
  if (game == Game::Unknown) {
    Engine::Log::Info("TolleranAppInfo: GetForGame: Requesting unknown game, returning null");
    return nullptr;
  }
  for (const TolleranAppInfo& app : AllApps())
    if (app.Game == game) return std::make_shared<const TolleranAppInfo>(app);
  return nullptr;
}

}  // namespace Qzt::Hub
