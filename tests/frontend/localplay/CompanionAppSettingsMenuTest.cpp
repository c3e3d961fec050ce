// The companion's settings: the vibration switch reads an absent key as off
// and stores each change at once, and the quit confirmation is an overlay
// of the settings screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/core/Prefs.h"
#include "engine/localization/Localizer.h"
#include "engine/runtime/FrameLoop.h"
#include "frontend/localplay/CompanionAppSettingsMenu.h"
#include "frontend/localplay/LocalPlayMenus.h"
#include "frontend/popups/FrontEndPopups.h"
#include "frontend/settings/SettingsMenus.h"
#include "game/content/ViriSheetAssistantMode.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "ui/menus/MenuFactory.h"
#include "ui/popups/QuitOptionPopup.h"
#include "ui/widgets/VeskoToggle.h"

namespace {

using Qzt::Storage::PersistentStorage;
using Vesko::LocalPlay::CompanionAppSettingsMenu;
using Vesko::UI::MenuSystem::MenuFactory;

// Opens the companion's settings through the real factory and manager, over storage backed by the
// engine's preferences. SetUp empties the preferences and TearDown resets the shared engine state,
// so no stored switch leaks from one test to the next. Open prepares the menu fully before showing
// it, and the tests then compare the switch with the stored key.
class CompanionSettings : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    menus = std::make_unique<MenuTesting::MenuTestSystem>(MenuFactory::EMenuType::Mobile);
    for (const char* name : {CompanionAppSettingsMenu::kMenuName, Vesko::UI::MenuSystem::QuitOptionPopup::kMenuName})
      menus->AddContent(name);
    Vesko::RegisterSettingsMenu(menus->factory);
    Vesko::RegisterFrontEndPopups(menus->factory);
    Vesko::RegisterLocalPlayMenus(menus->factory);
  }
  void TearDown() override {
    // The menus go first, while the scheduler, frame loop and storage they may still use are in
    // place.
    menus.reset();
    Engine::RoutineScheduler::ResetForTests();
    Engine::FrameLoop::ResetForTests();
    Engine::Localization::Localizer::Reset();
    PersistentStorage::Init(nullptr);
  }
  std::shared_ptr<CompanionAppSettingsMenu> Open() {
    auto menu = MenuFactory::TryCreateInstance<CompanionAppSettingsMenu>("frontend");
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded here
    // and null goes back for the caller's own ASSERT_NE to stop the test.
    EXPECT_NE(menu, nullptr);
    if (!menu) return nullptr;
    // One mode made by hand spares the fixture a content store.
    auto mode = std::make_shared<Vesko::DataStore::ViriSheetAssistantMode>();
    mode->Name = "Assisted";
    mode->Init("Assisted");
    mode->LocKey = "GeneralFrontend/Text/AssistModeAssisted";
    menu->SetAssistModes({mode});
    menu->SetupFrontEndMenu();
    menus->manager.Show(menu);
    EXPECT_TRUE(menus->Settle());
    return menu;
  }
  std::unique_ptr<MenuTesting::MenuTestSystem> menus;
};

TEST_F(CompanionSettings, TheVibrationSwitchShowsTheStoredStateAndStoresEachChangeAtOnce) {
  // Without this precondition, a switch that is off could also come from a stored 0.
  ASSERT_FALSE(PersistentStorage::HasKey(CompanionAppSettingsMenu::kVibrationKey));
  auto menu = Open();
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->VibrationToggle(), nullptr);
  EXPECT_FALSE(menu->VibrationToggle()->isOn()) << "an absent key reads as off";
  EXPECT_FALSE(PersistentStorage::HasKey(CompanionAppSettingsMenu::kVibrationKey)) << "loading stores nothing";
  // The switch starts off, so each of the three values is a real change. The last is on, the
  // opposite of what an absent key gives, so the reopened screen cannot pass by its default.
  for (const bool on : {true, false, true}) {
    menu->VibrationToggle()->SetIsOn(on);
    // The default of -1 tells a missing key from a stored 0, and reading without Settle proves the
    // value is written at once.
    EXPECT_EQ(PersistentStorage::GetInt(CompanionAppSettingsMenu::kVibrationKey, -1), on ? 1 : 0);
  }
  // Left by its back button: the change stays; opened again, it shows.
  menu->OnBackPressed();
  menus->Settle();
  EXPECT_EQ(PersistentStorage::GetInt(CompanionAppSettingsMenu::kVibrationKey, -1), 1);
  auto again = Open();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->VibrationToggle()->isOn());
}

TEST_F(CompanionSettings, TheQuitConfirmationIsAnOverlayOfTheSettings) {
  auto menu = Open();
  ASSERT_NE(menu, nullptr);
  menu->OnClickQuit();
  menus->Settle();
  EXPECT_EQ(menus->Shown(), "CompanionAppSettingsMenu[QuitOptionPopup]");
}

}  // namespace
