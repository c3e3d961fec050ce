// The settings screen in its front-end layout, drawn offscreen with the
// shipped English texts: each tab, and the display tab with its frame-rate
// list open.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Prefs.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/ui/text/FontRegistry.h"
#include "frontend/settings/SettingsMenus.h"
#include "frontend/settings/SettingsScreen.h"
#include "frontend/settings/VeskoSettingsMenu.h"
#include "game/content/ViriSheetAssistantMode.h"
#include "tests/engine/ui/golden/UIGoldenTest.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "tests/views/support/ShippedTexts.h"

namespace {

using Qzt::Storage::PersistentStorage;
using Vesko::VeskoSettingsMenu;
using Vesko::UI::MenuSystem::Menu;
using Vesko::UI::MenuSystem::MenuFactory;

constexpr int kWidth = 960, kHeight = 540;

// The front-end settings screen is built over fixed inputs, so that the pictures depend on the
// screen alone: cleared preferences, shipped English texts, three given window sizes and a named
// font. SetUp registers the menu, Show creates and settles one, and Compare draws a frame and
// checks it.
class SettingsMenuGoldenTest : public Testing::UIGoldenTest {
protected:
  void SetUp() override {
    UIGoldenTest::SetUp();
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    ASSERT_TRUE(Testing::UseShippedEnglish({"Settings", "GeneralFrontend", "Buttons", "Legal"}));
    // The sizes are given here because a list read from the machine's display would change the
    // resolution entry in the display tab's picture.
    Vesko::SettingsScreen::SetResolutionSource(
        [] { return std::vector<Engine::Resolution>{{1920, 1080, 60}, {1600, 900, 60}, {1280, 720, 60}}; });
    menus.emplace();
    menus->AddContent(Vesko::UI::MenuSystem::SettingsMenu::kMenuName);
    Vesko::RegisterSettingsMenu(menus->factory);
    BuildStage(kWidth, kHeight);
    auto sans = Testing::DejaVu("DejaVuSans");
    ASSERT_TRUE(sans);
    Engine::UI::FontRegistry::Register("DejaVuSans", sans);
  }
  // The menus go first, while the resolution source and the storage they were opened over are
  // still set. An early stop in SetUp can leave the optional empty, and reset does nothing then.
  void TearDown() override {
    menus.reset();
    Vesko::SettingsScreen::SetResolutionSource(nullptr);
    PersistentStorage::Init(nullptr);
    UIGoldenTest::TearDown();
  }

  // Returns null when the factory gives no menu or one of another type, so the caller has to
  // check. The assist modes and the layout are set before the manager shows the menu.
  std::shared_ptr<VeskoSettingsMenu> Show() {
    auto menu = std::dynamic_pointer_cast<VeskoSettingsMenu>(
        MenuFactory::CreateInstanceByName(Vesko::UI::MenuSystem::SettingsMenu::kMenuName, "frontend"));
    if (!menu) return nullptr;
    auto mode = std::make_shared<Vesko::DataStore::ViriSheetAssistantMode>();
    mode->Name = "Assisted";
    mode->LocKey = "GeneralFrontend/Text/AssistModeAssisted";
    mode->Init("Assisted");
    menu->SetAssistModes({mode});
    menu->SetupFrontEndMenu();
    menu->SetStandaloneOverlay(Menu::LAYER_PRIO_1);
    menus->manager.Show(menu);
    menus->Settle();
    Settle();
    return menu;
  }
  // Twenty steps of 0.05 s move the frame loop on by one second, so that movement started by a
  // click can end before the picture is taken.
  static void Settle() {
    for (int i = 0; i < 20; ++i) Engine::FrameLoop::Step(0.05f);
  }
  // The frame is drawn before the capture, which reads what was rendered. A failed ASSERT in this
  // helper leaves the helper, not the test that called it.
  void Compare(const char* name) {
    Frame();
    if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
    const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    ExpectGolden(*shot, __FILE__, name);
  }

  // Optional because the fixture's members are constructed before SetUp runs, while the menu
  // system must wait until the storage and the texts are in place.
  std::optional<MenuTesting::MenuTestSystem> menus;
};

// One screen goes through all four pictures, so every step builds on the one before it. The
// frame-rate list opens last, on the display tab that tab index 2 has just shown.
TEST_F(SettingsMenuGoldenTest, TheFrontEndLayoutOnEachTab) {
  auto menu = Show();
  ASSERT_NE(menu, nullptr);
  ASSERT_FALSE(menu->IsInGameLayout());
  Compare("front_end_general.png");
  menu->OnClickTab(1);
  Settle();
  Compare("front_end_play_aids.png");
  menu->OnClickTab(2);
  Settle();
  Compare("front_end_display.png");
  menu->FramerateDropdown()->Show();
  Settle();
  // Checked before the picture, so that a list that did not open is reported as such and not as a
  // difference in pixels.
  ASSERT_TRUE(menu->FramerateDropdown()->IsExpanded());
  Compare("front_end_frame_rate_list.png");
}

}  // namespace
