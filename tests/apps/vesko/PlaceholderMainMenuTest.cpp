// The placeholder main menu as a player uses it, made by the menu system
// from the built content's registry and shown by the menu manager: its
// marker once it has been shown, its Quit entry, clicked, asking for the
// orderly quit with code 0, and the menu following the window's size.

#include <gtest/gtest.h>

#include <memory>

#include "PlaceholderMainMenu.h"
#include "core/logging/M.h"
#include "core/resources/AssetBundleResourceLoadHandler.h"
#include "core/resources/ResourceSystem.h"
#include "core/resources/ResourceSystemSettings.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/localization/Localizer.h"
#include "engine/localization/PseudoLanguage.h"
#include "engine/ui/text/TextLabel.h"
#include "support/TestSupport.h"
#include "support/UnlocalisedLabels.h"
#include "tests/engine/localization/LocalizationTestSupport.h"
#include "tests/engine/ui/events/EventTestSupport.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace {

using Vesko::App::PlaceholderMainMenu;
using Vesko::UI::MenuSystem::MenuFactory;
using Vesko::UI::MenuSystem::MenuManager;

class PlaceholderMainMenuTest : public UITesting::EventTest {
protected:
  void SetUp() override {
    UITesting::EventTest::SetUp();
    QztLogger::M::Init();
    auto settings = Qzt::ResourceSystem::ResourceSystemSettings::LoadFromResources();
    ASSERT_NE(settings, nullptr);
    Qzt::ResourceSystem::ResourceSystem::Init(settings->GetDefaultAssetBundleResourceLoadHandler());
    factory = std::make_unique<MenuFactory>(MenuFactory::EMenuType::Steam);
    manager = std::make_unique<MenuManager>();
    manager->Init(factory.get());
    PlaceholderMainMenu::RegisterMenus();
  }
  void TearDown() override {
    manager.reset();
    factory.reset();
    Qzt::ResourceSystem::ResourceSystem::ResetForTests();
    Engine::Application::ResetQuitForTests();
    UITesting::EventTest::TearDown();
  }
  // The first menu as the boot's last task shows it, once its transition played.
  std::shared_ptr<PlaceholderMainMenu> ShowMenu() {
    auto menu = std::dynamic_pointer_cast<PlaceholderMainMenu>(
        MenuFactory::CreateInstanceByName(PlaceholderMainMenu::kMenuName, "frontend"));
    EXPECT_NE(menu, nullptr);
    if (!menu) return nullptr;
    manager->Show(menu);
    for (int i = 0; i < 4; ++i) Frame();
    return menu;
  }
  static Engine::Vector2 Centre(const PlaceholderMainMenu& menu) {
    const Engine::Vector3 p = menu.quitButton()->transform()->position();
    return {p.x, p.y};
  }

  std::unique_ptr<MenuFactory> factory;
  std::unique_ptr<MenuManager> manager;
};

TEST_F(PlaceholderMainMenuTest, QuitAsksForTheOrderlyQuitWithCodeZero) {
  Testing::LogCapture log;
  auto menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(log.Contains(PlaceholderMainMenu::kMarker));
  EXPECT_TRUE(PlaceholderMainMenu::Reached());
  // A click beside the entry does nothing.
  Click(Centre(*menu) + Engine::Vector2(0.0f, 60.0f));
  EXPECT_FALSE(Engine::Application::IsQuitting());
  Click(Centre(*menu));
  EXPECT_TRUE(Engine::Application::IsQuitting());
  EXPECT_EQ(Engine::Application::ExitCode(), 0);
  manager->CloseMenu(menu, false);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FALSE(PlaceholderMainMenu::Reached());
}

// A menu system torn down with the menu still up (a fresh boot, as the boot
// benchmark makes one per pass) starts again with no main menu reached, and
// its own showing logs the marker again.
TEST_F(PlaceholderMainMenuTest, AFreshBootReachesTheMenuAgain) {
  ASSERT_NE(ShowMenu(), nullptr);
  ASSERT_TRUE(PlaceholderMainMenu::Reached());
  manager.reset();
  factory.reset();
  factory = std::make_unique<MenuFactory>(MenuFactory::EMenuType::Steam);
  manager = std::make_unique<MenuManager>();
  manager->Init(factory.get());
  PlaceholderMainMenu::RegisterMenus();
  EXPECT_FALSE(PlaceholderMainMenu::Reached());
  Testing::LogCapture log;
  ASSERT_NE(ShowMenu(), nullptr);
  EXPECT_TRUE(PlaceholderMainMenu::Reached());
  EXPECT_TRUE(log.Contains(PlaceholderMainMenu::kMarker));
}

TEST_F(PlaceholderMainMenuTest, FollowsTheWindowSize) {
  Engine::Screen::SetHeadlessSize(640, 360);
  auto menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  const Engine::Vector2 small = Centre(*menu);
  EXPECT_FLOAT_EQ(small.x, 320.0f);
  Engine::Screen::SetHeadlessSize(1600, 900);
  Frame();
  const Engine::Vector2 large = Centre(*menu);
  EXPECT_FLOAT_EQ(large.x, 800.0f);
  // Laid out for 1920 x 1080: below the middle by the same share of the height.
  EXPECT_NEAR((180.0f - small.y) / 360.0f, 140.0f / 1080.0f, 1e-3f);
  EXPECT_NEAR((450.0f - large.y) / 900.0f, 140.0f / 1080.0f, 1e-3f);
  Click(large);
  EXPECT_TRUE(Engine::Application::IsQuitting());
}

// Shown in the pseudo-language, every word on the menu comes from the term
// tables but the game's name; choosing another language rewrites the entry
// at once, without a frame.
TEST_F(PlaceholderMainMenuTest, ItsWordsComeFromTheTermTablesAndFollowTheLanguage) {
  using Engine::Localization::Localizer;
  using Engine::Localization::PseudoLanguage;
  Localizer::Reset();
  Localizer::SetSystemLanguageCode(std::string());
  Localizer::SetStorage(std::make_shared<Testing::NoLanguageStorage>());
  Localizer::Initialize();
  if (!Localizer::TermExists(PlaceholderMainMenu::kQuitTerm)) GTEST_SKIP() << "no built texts here";
  ASSERT_TRUE(PseudoLanguage::AddTo(Localizer::Store(), "en-GB"));
  ASSERT_TRUE(Localizer::SetCurrentLanguageCode(PseudoLanguage::kCode));
  auto menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  Engine::SceneObject* root = menu->quitButton()->sceneObject();
  while (root->parent()) root = root->parent();
  EXPECT_EQ(Testing::UnlocalisedLabels(*root, {"Vesko"}), std::vector<std::string>{});
  EXPECT_GT(Testing::PseudoLabelCount(*root), 0);
  auto* word = menu->quitButton()->sceneObject()->GetComponentInChildren<Engine::UI::TextLabel>();
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->text(), "[Ǫûîţ]");
  ASSERT_TRUE(Localizer::SetCurrentLanguageCode("de"));
  EXPECT_EQ(word->text(), "Beenden");
  ASSERT_TRUE(Localizer::SetCurrentLanguageCode("pt-BR"));
  EXPECT_EQ(word->text(), "Sair");
  Localizer::Reset();
}

// The menu's plates are pictures of the match's kit. Leaving the menus for a
// match unloads the front end's collections; the kit the match goes on
// drawing with stays loaded, its pictures whole.
TEST_F(PlaceholderMainMenuTest, LeavingTheMenusForAMatchKeepsTheMatchsPictureKit) {
  using Qzt::ResourceSystem::ResourceSystem;
  ASSERT_NE(ShowMenu(), nullptr);
  if (!ResourceSystem::IsCollectionLoaded("ui_hud")) GTEST_SKIP() << "no built picture kit here";
  const auto edge = ResourceSystem::Load<Engine::Sprite>("UI/Hud/VignetteEdge", "ui_hud", "ingame");
  ASSERT_TRUE(edge && edge->texture());
  ResourceSystem::UnloadAllWithTag("frontend");
  EXPECT_TRUE(ResourceSystem::IsCollectionLoaded("ui_hud"));
  ASSERT_TRUE(edge->texture());
  EXPECT_FALSE(edge->texture()->IsDestroyed()) << "the match's top and bottom edges would draw as flat slabs";
}

}  // namespace
