// The two cross-play refusal popups over a lobby: the settings button waits
// for the platform's answer and opens the settings whatever it is; the main
// menu button leaves only the main menu; the dismiss button closes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/async/Routine.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "ui/menus/PlaceholderMenuFactory.h"
#include "ui/menus/PlaceholderMenuManager.h"
#include "ui/popups/CrossplayNotAllowedPopup.h"
#include "ui/popups/CrossplayRequiredPopup.h"

namespace {

using namespace Vesko::UI::MenuSystem;

struct NamedMenu : Menu {
  explicit NamedMenu(std::string n) : name(std::move(n)) {}
  std::string name;
};

// The platform answers a frame after it is asked.
Engine::Routine AnswerNextFrame(bool enabled, int* asked, std::function<void(bool)> onResult) {
  ++*asked;
  co_await Engine::NextFrame();
  onResult(enabled);
}

class CrossplayPopupsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    manager = std::make_unique<PlaceholderMenuManager>();
    MenuManager::Instance() = manager.get();
    MenuFactory::Instance() = &factory;
    for (const char* name : {"MainMenu", "SettingsMenu"})
      factory.Register(name, [name] { return std::make_shared<NamedMenu>(name); });
    factory.Register<CrossplayRequiredPopup>();
    factory.Register<CrossplayNotAllowedPopup>();
    lobby = std::make_shared<NamedMenu>("LobbyMenu");
    manager->Show(lobby);
  }
  void TearDown() override {
    MenuManager::Instance() = nullptr;
    MenuFactory::Instance() = nullptr;
    manager.reset();
    Engine::FrameLoop::ResetForTests();
  }
  std::string Top() const {
    auto* named = dynamic_cast<NamedMenu*>(manager->ActiveMenu().get());
    return named ? named->name : manager->ActiveMenu() ? "popup" : "none";
  }

  PlaceholderMenuFactory factory;
  std::unique_ptr<PlaceholderMenuManager> manager;
  std::shared_ptr<NamedMenu> lobby;
};

TEST_F(CrossplayPopupsTest, SettingsOpenAfterThePlatformAnswersWhateverItSays) {
  for (const bool enabled : {false, true}) {
    auto popup = MenuFactory::CreateInstance<CrossplayRequiredPopup>("frontend");
    ASSERT_NE(popup, nullptr);
    int asked = 0;
    popup->SetTryEnableCrossPlay(
        [enabled, &asked](std::function<void(bool)> onResult) { return AnswerNextFrame(enabled, &asked, onResult); });
    manager->Show(popup, Menu::EMenuType::Overlay);
    popup->OpenSettings();
    popup->OpenSettings();  // pressed again while the platform answers
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(popup->IsOpen()) << "waiting for the platform";
    Engine::FrameLoop::Step(1.0f / 60);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Top(), "SettingsMenu") << "enabled: " << enabled;
    manager->Close(manager->ActiveMenu());
  }
}

TEST_F(CrossplayPopupsTest, TheMainMenuButtonLeavesOnlyTheMainMenu) {
  auto popup = MenuFactory::CreateInstance<CrossplayRequiredPopup>("frontend");
  manager->Show(popup, Menu::EMenuType::Overlay);
  popup->OpenMainMenu();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(lobby->IsOpen());
  ASSERT_EQ(manager->MenuStack().size(), 1u);
  EXPECT_EQ(Top(), "MainMenu");
}

TEST_F(CrossplayPopupsTest, TheNotAllowedPopupOnlyCloses) {
  auto popup = MenuFactory::CreateInstance<CrossplayNotAllowedPopup>("frontend");
  manager->Show(popup, Menu::EMenuType::Overlay);
  popup->OkPressed();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(Top(), "LobbyMenu");
}

}  // namespace
