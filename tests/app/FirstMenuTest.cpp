#include "app/FirstMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/AppController.h"
#include "ui/menus/MenuFactory.h"

namespace Vesko {
namespace {

class RecordingMenuFactory : public UI::MenuSystem::MenuFactory {
public:
  std::vector<std::pair<std::string, std::string>> made;

protected:
  std::shared_ptr<UI::MenuSystem::Menu> _Create(const std::string& menuName, const std::string& contextTag) override {
    made.emplace_back(menuName, contextTag);
    return std::make_shared<UI::MenuSystem::Menu>();
  }
};

TEST(UPlayersFirstMenuTest, TheFirstMenuDependsOnTheApplication) {
  using UI::MenuSystem::MenuFactory;
  EXPECT_EQ(U::GetFirstMenuNameForApplication(), "MainMenu");  // no controller: the main application
  EXPECT_EQ(U::GetFirstMenuForApplication(), nullptr);        // no factory
  RecordingMenuFactory factory;
  MenuFactory::Instance() = &factory;
  AppController app;
  AppController::SetInstance(&app);
  EXPECT_NE(U::GetFirstMenuForApplication(), nullptr);
  app.m_AppType = AppController::EAppType::CompanionApp;
  EXPECT_EQ(U::GetFirstMenuNameForApplication(), "CompanionAppJoinGameMenu");
  EXPECT_NE(U::GetFirstMenuForApplication(), nullptr);
  EXPECT_EQ(factory.made, (std::vector<std::pair<std::string, std::string>>{{"MainMenu", "frontend"},
                                                                            {"CompanionAppJoinGameMenu", "frontend"}}));
  AppController::SetInstance(nullptr);
  MenuFactory::Instance() = nullptr;
}

}  // namespace
}  // namespace Vesko
