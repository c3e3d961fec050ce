// The services the application hands its matches: each member answers from
// the application's own controllers (the front end's is given), and the ones
// not built yet stay headless.

#include "app/host/AppMatchServices.h"

#include <gtest/gtest.h>

#include "../AppTestSupport.h"
#include "app/AppController.h"
#include "app/VeskoAnalytics.h"
#include "app/host/AppConnectionPopups.h"
#include "app/host/AppMatchShell.h"
#include "app/host/AppPlatformServices.h"
#include "app/settings/SettingsController.h"
#include "core/analytics/AnalyticsEvent.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/FolderContentSource.h"
#include "game/content/VanityItem.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/IAnalyticsSink.h"
#include "game/host/IFrontEnd.h"
#include "game/host/ILocalProfile.h"
#include "game/host/IVanityRules.h"
#include "game/state/GameData.h"
#include "progression/VanityController.h"
#include "ui/host/UiInputActivity.h"
#include "ui/host/UiMenus.h"

namespace {

using Qzt::Platforms::Platform;
using Qzt::Storage::PersistentStorage;
using Vesko::AppController;
using Vesko::AppMatchServices;
using Vesko::DataStore::EVanityItemType;

// This device has equipped one card back and nothing else.
class EquippedCardBack : public Vesko::VanityController {
public:
  // Answers null for the other types, which the profile is expected to turn into std::nullopt for
  // dice. An item is built afresh on each call, so a caller can compare ids but not pointers.
  std::shared_ptr<Vesko::Data::VanityItem> GetEquippedItemOfType(EVanityItemType type) const override {
    if (type != EVanityItemType::CardBack) return nullptr;
    auto item = std::make_shared<Vesko::Data::VanityItem>();
    item->Type = type;
    item->UniqueId = "Harrowmere_CardBack";
    return item;
  }
};

// The preferences, the storage and the platform binding are process-wide, so the fixture sets or
// clears them around each test. The controllers of app start out unset, and a test that needs one
// assigns it itself.
class AppMatchServicesTest : public ::testing::Test {
protected:
  // The preferences are wiped before the storage is put over them. Otherwise an assist mode stored
  // by an earlier run could answer where a test expects the default.
  void SetUp() override {
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
  }
  // Drops the scripted platform and the storage even after a failed assertion, so the next test
  // does not meet them.
  void TearDown() override {
    Platform::ResetForTests();
    PersistentStorage::Init(nullptr);
  }

  // The order of these two members matters: services is built from app, and members are
  // constructed from top to bottom and destroyed in reverse, so app outlives the adapters.
  AppController app;
  AppMatchServices services{app, Vesko::Host::HeadlessFrontEnd()};
};

// A dynamic_cast of a null pointer gives null, so each cast check covers both a missing member and
// one of the wrong class. Profile and Analytics are only compared by address with the headless
// ones; the tests below show what they answer.
TEST_F(AppMatchServicesTest, EachMemberIsTheApplicationsAdapterAndPresentationStaysHeadless) {
  const Vesko::Host::MatchServices& s = services.Services();
  const Vesko::Host::MatchServices& headless = Vesko::Host::HeadlessServices();
  EXPECT_EQ(s.Presentation, headless.Presentation);
  EXPECT_NE(dynamic_cast<Vesko::UI::UiMenus*>(s.Menus), nullptr);
  EXPECT_NE(dynamic_cast<Vesko::UI::UiInputActivity*>(s.Input), nullptr);
  EXPECT_NE(dynamic_cast<Vesko::AppMatchShell*>(s.Shell), nullptr);
  EXPECT_NE(dynamic_cast<Vesko::AppPlatformServices*>(s.Platform), nullptr);
  EXPECT_NE(dynamic_cast<Vesko::AppConnectionPopups*>(s.ConnectionPopups), nullptr);
  EXPECT_NE(s.Profile, headless.Profile);
  EXPECT_NE(s.Analytics, headless.Analytics);
  EXPECT_EQ(s.FrontEnd, &Vesko::Host::HeadlessFrontEnd()) << "the one it was given";
}

// The event is created without a game id, so the "GameId" found on the recorded one must have been
// added on the way from the game's data.
TEST_F(AppMatchServicesTest, AnalyticsGoToTheApplicationsHandlersWithTheMatchsId) {
  struct Recorder : Vesko::Analytics::IAnalyticsHandler {
    std::vector<Vesko::Analytics::AnalyticsEvent> events;
    void Init(const Vesko::Analytics::AnalyticsOptions&) override {}
    void LogEvent(const Vesko::Analytics::AnalyticsEvent& e) override { events.push_back(e); }
  };
  auto recorder = std::make_shared<Recorder>();
  Vesko::VeskoAnalytics::ResetForTests();
  Vesko::VeskoAnalytics::Init({{recorder, {}}});
  Vesko::Data::GameData game;
  game.ACTION_SetGameId(std::string("match-9"));
  services.Services().Analytics->LogGameEvent(Vesko::Analytics::AnalyticsEvent("TurnEnded"), game);
  // Reset before the assertions, because a failing ASSERT returns from the test at once and would
  // leave the recorder installed. The events stay readable, since the test holds its own shared
  // pointer to the recorder.
  Vesko::VeskoAnalytics::ResetForTests();
  const auto& events = recorder->events;
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Name(), "TurnEnded");
  EXPECT_EQ(std::get<std::string>(*events[0].Find("GameId")), "match-9");
}

TEST_F(AppMatchServicesTest, TheProfileNamesThePlayerThroughThisDevicesPlatform) {
  auto scripted = std::make_unique<AppTesting::ScriptedPlatform>();
  // Ownership moves to Platform on the next line, so this raw pointer is how the test goes on
  // scripting the binding. It stays valid until TearDown resets the platform.
  AppTesting::ScriptedPlatform* platform = scripted.get();
  Platform::ResetForTests(std::move(scripted));
  // The strategy manager is reset on both sides of the load, so the load starts from a fresh state
  // and leaves none behind for other tests.
  Vesko::AI::AIStrategyManager::ResetForTests();
  Vesko::DataStore::VeskoDataStore store(std::make_shared<Vesko::DataStore::FolderContentSource>(
      Engine::Application::StreamingAssetsPath() + "/pc/datastore"));
  ASSERT_TRUE(store.TryLoad());
  Vesko::AI::AIStrategyManager::ResetForTests();
  Vesko::Host::ILocalProfile& profile = *services.Services().Profile;

  platform->displayName = "PlatformName";
  EXPECT_EQ(profile.DisplayName(store), "PlatformName");
  // With no display name from the platform, the profile has to generate one. Three filter calls
  // are expected for changedNames = 2: two names the filter alters, then one it leaves as it is.
  platform->displayName.clear();
  platform->changedNames = 2;
  const std::string generated = profile.DisplayName(store);
  EXPECT_FALSE(generated.empty());
  EXPECT_EQ(platform->profanityCalls, 3) << "the platform's filter checks the generated name";
}

TEST_F(AppMatchServicesTest, TheProfileReadsTheCosmeticsControllerAndTheSettings) {
  Vesko::Host::ILocalProfile& profile = *services.Services().Profile;
  EXPECT_EQ(profile.EquippedItemId(EVanityItemType::CardBack), std::nullopt) << "no cosmetics controller yet";
  EXPECT_EQ(profile.VanityRules(), nullptr);

  auto vanity = std::make_shared<EquippedCardBack>();
  // Assigned after the profile was obtained, and the answers below change with it. The profile
  // must therefore look the controller up on each call and not keep what it saw at construction.
  app.m_VanityController = vanity;
  EXPECT_EQ(profile.EquippedItemId(EVanityItemType::CardBack), "Harrowmere_CardBack");
  EXPECT_EQ(profile.EquippedItemId(EVanityItemType::Dice), std::nullopt);
  // The cast makes both sides pointers to the same base, so the comparison shows that the profile
  // hands out the controller itself as the rules.
  EXPECT_EQ(profile.VanityRules(), static_cast<const Vesko::Host::IVanityRules*>(vanity.get()));

  EXPECT_EQ(profile.AssistMode("Default"), "Default");
  PersistentStorage::SetString(Vesko::SettingsController::KEY_ASSIST_MODE, "Full");
  EXPECT_EQ(profile.AssistMode("Default"), "Full");
  // "Full" was stored just above, yet with the storage gone the caller's default must come back.
  PersistentStorage::Init(nullptr);
  EXPECT_EQ(profile.AssistMode("Default"), "Default") << "without stored settings";

  int saved = 0;
  const auto listener = profile.SettingsSaved().Add([&] { ++saved; });
  Vesko::SettingsController::SettingsSavedEvent().Invoke();
  // The listener captures the local counter by reference, so it has to leave the event before the
  // counter goes out of scope. The save is raised on the settings controller's own event, which
  // shows that the profile's event is fed by it.
  profile.SettingsSaved().Remove(listener);
  EXPECT_EQ(saved, 1);
}

}  // namespace
