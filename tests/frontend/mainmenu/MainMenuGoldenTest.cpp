// The main menu drawn offscreen as the front end builds it, its carousel at
// rest on the first of three advertised apps (their pictures are not in this
// test's content, so each shows its plate alone), the banner slot empty and
// no hub, and compared with its stored picture. Rebuild the picture after a deliberate change with
// VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Prefs.h"
#include "engine/localization/Localizer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/FontRegistry.h"
#include "frontend/crosspromo/CrossPromoCarousel.h"
#include "frontend/mainmenu/MainMenu.h"
#include "game/content/CrossPromo.h"
#include "tests/engine/ui/golden/UIGoldenTest.h"
#include "tests/engine/ui/text/TextTestSupport.h"
#include "tests/ui/menus/MenuTestSupport.h"

namespace {

using Engine::Localization::Localizer;
using Qzt::Storage::PersistentStorage;
using namespace Vesko::UI::MenuSystem;

constexpr int kWidth = 960, kHeight = 540;

class MainMenuGoldenTest : public Testing::UIGoldenTest {
protected:
  void SetUp() override {
    UIGoldenTest::SetUp();
    Engine::Prefs::DeleteAll();
    PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    // First: the menu system resets the frame loop.
    menus.emplace();
    menus->AddContent(Vesko::MainMenu::kMenuName);
    Vesko::MainMenu::Register(menus->factory);
    BuildStage(kWidth, kHeight);
    auto sans = Testing::DejaVu("DejaVuSans");
    ASSERT_TRUE(sans);
    Engine::UI::FontRegistry::Register("DejaVuSans", sans);
    Localizer::Reset();
    ASSERT_TRUE(Localizer::AddLanguagesText(R"j([{"name": "English", "code": "en-GB"}])j"));
    ASSERT_TRUE(Localizer::AddTermsText("en-GB", R"j({"Buttons/Button/Play": "Play", "Buttons/Button/Quit": "Quit",
        "MainMenu/CaseFiles": "Case Files", "MainMenu/Settings": "Settings", "MainMenu/HubSignIn": "Sign In",
        "MainMenu/HubProfile": "Account", "MainMenu/EventPromo": "Join the Event"})j"));
    ASSERT_TRUE(Localizer::SetCurrentLanguageCode("en-GB"));
  }
  void TearDown() override {
    menus.reset();
    Localizer::Reset();
    PersistentStorage::Init(nullptr);
    UIGoldenTest::TearDown();
  }

  std::optional<MenuTesting::MenuTestSystem> menus;
};

TEST_F(MainMenuGoldenTest, TheMenuWithItsCarouselAtRest) {
  auto menu = std::dynamic_pointer_cast<Vesko::MainMenu>(
      MenuFactory::CreateInstanceByName(Vesko::MainMenu::kMenuName, Vesko::MainMenu::kContextTag));
  ASSERT_NE(menu, nullptr);
  menu->SetHubSource(nullptr);
  menu->SetStandaloneOverlay(Menu::LAYER_PRIO_1);
  menus->manager.Show(menu);
  menus->Settle();
  for (int i = 0; i < 20; ++i) Engine::FrameLoop::Step(0.05f);  // the fade-in done
  ASSERT_NE(menu->Carousel(), nullptr);
  std::vector<std::shared_ptr<Vesko::DataStore::CrossPromo>> records;
  for (const char* name : {"Tidewright", "Mothkey", "Cindergate"}) {
    records.push_back(std::make_shared<Vesko::DataStore::CrossPromo>());
    records.back()->AssetName = name;
  }
  menu->Carousel()->Init(records);
  Engine::FrameLoop::Step(0.05f);
  EXPECT_EQ(menu->Carousel()->CurrentIndex(), 0);
  EXPECT_EQ(menu->Carousel()->ActiveCrumb(), 0);
  Frame();
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  ExpectGolden(*shot, __FILE__, "main_menu.png");
}

}  // namespace
