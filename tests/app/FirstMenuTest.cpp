#include "app/FirstMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/AppController.h"
#include "app/DefaultAppServices.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko {
namespace {

TEST(UPlayersFirstMenuTest, TheFirstMenuDependsOnTheApplication) {
  using UI::MenuSystem::MenuFactory;
  EXPECT_EQ(U::GetFirstMenuNameForApplication(), "MainMenu");  // no controller: the main application
  EXPECT_EQ(U::GetFirstMenuForApplication(), nullptr);        // no factory
  MenuTesting::MenuTestSystem menus;
  for (const char* name : {"MainMenu", "CompanionAppJoinGameMenu"})
    menus.Register(name, [] { return std::make_shared<UI::MenuSystem::Menu>(); });
  AppController app;
  AppController::SetInstance(&app);
  EXPECT_NE(U::GetFirstMenuForApplication(), nullptr);
  app.m_AppType = AppController::EAppType::CompanionApp;
  EXPECT_EQ(U::GetFirstMenuNameForApplication(), "CompanionAppJoinGameMenu");
  EXPECT_NE(U::GetFirstMenuForApplication(), nullptr);
  EXPECT_EQ(menus.Made(), (std::vector<std::string>{"MainMenu frontend", "CompanionAppJoinGameMenu frontend"}));
  AppController::SetInstance(nullptr);
}

// The menu variant follows the application: the companion mode plays the
// phone's part and takes the touch variant, the game's window the desktop one.
TEST(UPlayersFirstMenuTest, TheMenuVariantFollowsTheApplication) {
  using EMenuType = UI::MenuSystem::MenuFactory::EMenuType;
  EXPECT_EQ(DefaultAppServices::MenuVariantFor(Host::EAppType::MainBinary), EMenuType::Steam);
  EXPECT_EQ(DefaultAppServices::MenuVariantFor(Host::EAppType::CompanionApp), EMenuType::Mobile);
}

}  // namespace
}  // namespace Vesko
