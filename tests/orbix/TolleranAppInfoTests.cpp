/*
 * Checks the table of app rows, the lookups into it and the links made from a row, then the
 * provider that opens an app's page. The relations between rows are tested rather than most of
 * their values, since several rows share identifiers on purpose and others must differ. Lookups
 * depend on the game, the region and the current platform; the platform is shared state that one
 * test overrides and puts back. A log capture tells apart lookups that end in null with and
 * without a message.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/codec/Base64.h"
#include "engine/core/Application.h"
#include "orbix/apps/InstalledAppsProvider.h"
#include "orbix/apps/TolleranAppInfo.h"
#include "orbix/cloud/DeviceInfo.h"
#include "support/TestSupport.h"

using namespace Qzt::Hub;
using Game = TolleranAppInfo::TolleranHubGame;
using Platform = DeviceInfo::DevicePlatform;

namespace {

TEST(TolleranAppInfo, TheSixteenRowsKeepTheirRelations) {
  const auto apps = TolleranAppInfo::AllApps();
  ASSERT_EQ(apps.size(), 16u);
  std::set<std::string> facebook;
  for (std::size_t i = 0; i < apps.size(); ++i) {
    const TolleranAppInfo& a = apps[i];
    SCOPED_TRACE(a.AppName);
    facebook.insert(a.FacebookAppId);
    // Rows 13 and 14 are left out of this check because the Apple and Android identifiers need not
    // agree there. Inserting or moving a row shifts these indexes and the ones used below.
    if (i != 13 && i != 14) EXPECT_EQ(a.AppleIdentifier, a.AndroidIdentifier);
    EXPECT_EQ(a.StandaloneIdentifier.empty(), i != 15);
    EXPECT_EQ(a.IOSStoreId.empty(), i == 15);
    EXPECT_EQ(a.GetAppStoreUrl().rfind("https://", 0), 0u);
    // On this platform the general store link is the Android web link for each row, including
    // those that have an iOS store id.
    EXPECT_EQ(a.GetAppStoreUrl(), a.AndroidWebStoreURL());
  }
  EXPECT_EQ(facebook.size(), 16u);
  const auto& na = TolleranAppInfo::Murkle2_NA();
  const auto& rotw = TolleranAppInfo::Vesko2_ROTW();
  EXPECT_EQ(na.AndroidIdentifier, rotw.AndroidIdentifier);
  EXPECT_EQ(na.GoogleWebClientId, rotw.GoogleWebClientId);
  EXPECT_NE(na.AppleIdentifier, rotw.AppleIdentifier);
  EXPECT_NE(na.IOSStoreId, rotw.IOSStoreId);
  // Rows 5 and 6 have the same scheme and the same Android identifier, so neither value can tell
  // them apart; the iOS store id can.
  EXPECT_EQ(apps[5].RawAppScheme, apps[6].RawAppScheme);
  EXPECT_EQ(apps[5].AndroidIdentifier, apps[6].AndroidIdentifier);
  EXPECT_NE(apps[5].IOSStoreId, apps[6].IOSStoreId);
  EXPECT_EQ(TolleranAppInfo::Trevane().StandaloneIdentifier, TolleranAppInfo::Trevane().AndroidIdentifier);
}

TEST(TolleranAppInfo, LookupsByGameRegionAndPlatform) {
  struct Case {
    Game game;
    std::string region;
    std::optional<std::string> appName;
  };
  // Vesko2 is the game whose row changes with the region here: US gives "Murkle", while GB and CA
  // give "Vesko". Unknown and Brackwen2 both give null, but only Unknown logs the message.
  const Case cases[] = {
      {Game::Vesko2, "US", "Murkle"},    {Game::Vesko2, "GB", "Vesko"},  {Game::Vesko2, "CA", "Vesko"},
      {Game::Pindle, "US", "Pindle"},    {Game::Unknown, "US", std::nullopt},
      {Game::Brackwen2, "GB", std::nullopt}, {Game::Yarlo2, "GB", "Yarlo 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.game));
    Testing::LogCapture log;
    const auto row = TolleranAppInfo::GetForGame(c.game, c.region);
    // This must stop the test on a mismatch, because the name comparison below reads the expected
    // value whenever a row was found.
    ASSERT_EQ(row != nullptr, c.appName.has_value());
    if (row) EXPECT_EQ(row->AppName, *c.appName);
    EXPECT_EQ(log.Contains("TolleranAppInfo: GetForGame: Requesting unknown game, returning null"),
              c.game == Game::Unknown);
  }
  // Linux takes the desktop rule, the product name: the rest-of-the-world row in every region.
  ASSERT_EQ(Engine::Application::ProductName(), "Vesko");
  ASSERT_EQ(DeviceInfo::GetDevicePlatform(), Platform::Linux_Standalone);
  const auto current = TolleranAppInfo::CurrentApp();
  ASSERT_TRUE(current);
  EXPECT_EQ(current->AppName, "Vesko");
  EXPECT_EQ(current->Game, Game::Vesko2);
  // The set-top box goes by package id, which the test program has not: no row, four lines.
  DeviceInfo::SetDevicePlatformForTests(Platform::SkyTV);
  Testing::LogCapture log;
  EXPECT_EQ(TolleranAppInfo::CurrentApp(), nullptr);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 4);
  // Clears the override so that later tests see the real platform again. The checks above are
  // EXPECTs, so a failed one still lets this line run.
  DeviceInfo::SetDevicePlatformForTests(std::nullopt);
}

TEST(TolleranAppInfo, DerivedColumnsAndLinks) {
  const TolleranAppInfo built(Game::Unknown, "Quenby Sudoku", "", std::nullopt, "p", "p", "", "id1", std::nullopt,
                              "f");
  // The name passed in has a space, and the derived web name is the same text without it.
  EXPECT_EQ(built.WebStoreUrl, "QuenbySudoku");
  EXPECT_FALSE(built.AppScheme);
  // Without a payload the link is the bare scheme; with one, the Base64 of the text follows it
  // directly.
  EXPECT_EQ(TolleranAppInfo::Murkle2_NA().GenerateAppSchemePayload(std::nullopt), "qzt-vesko2://");
  EXPECT_EQ(TolleranAppInfo::Murkle2_NA().GenerateAppSchemePayload(R"({"a":1})"),
            "qzt-vesko2://" + Engine::Base64::EncodeText(R"({"a":1})"));
  const std::string generic = TolleranAppInfo::Yarlo2().GenericWebStoreURL();
  EXPECT_TRUE(generic.ends_with("/Yarlo2")) << generic;
  EXPECT_EQ(generic.rfind("https://", 0), 0u);
}

TEST(InstalledAppsProvider, TheDesktopBridgeHasNoAppsAndOpensTheirPageInTheBrowser) {
  std::vector<std::string> opened;
  // Records each address in place of opening a browser. Returning true is what lets TryOpenApp
  // report success further down.
  InstalledAppsProvider provider(std::make_shared<NullInstalledAppProviderBridge>([&](const std::string& url) {
    opened.push_back(url);
    return true;
  }));
  const TolleranAppInfo quenby = TolleranAppInfo::Quenby();
  EXPECT_FALSE(provider.IsAppInstalled(&quenby));
  EXPECT_FALSE(provider.IsAppInstalled(nullptr));
  EXPECT_FALSE(provider.TryOpenApp(nullptr));
  // Neither the installed checks nor the null app may have reached the opener, so the single entry
  // expected at the end comes from the one real request.
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(provider.TryOpenApp(&quenby));
  EXPECT_EQ(opened, std::vector<std::string>{quenby.GenericWebStoreURL()});
}

}  // namespace
