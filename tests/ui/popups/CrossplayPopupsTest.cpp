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
#include "tests/ui/menus/MenuTestSupport.h"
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
  CrossplayPopupsTest() {
    for (const char* name : {"MainMenu", "SettingsMenu", "LobbyMenu"})
      menus.Register(name, [name] { return std::make_shared<NamedMenu>(name); });
    menus.AddContent(CrossplayRequiredPopup::kMenuName);
    menus.AddContent(CrossplayNotAllowedPopup::kMenuName);
    lobby = std::dynamic_pointer_cast<NamedMenu>(MenuFactory::CreateInstanceByName("LobbyMenu", "frontend"));
    manager().Show(lobby);
    MenuTesting::MenuTestSystem::Frames(3);
  }
  MenuManager& manager() { return menus.manager; }
  // The menu that has the input once the transitions asked for have played.
  std::string Top() {
    MenuTesting::MenuTestSystem::Frames(6);
    auto* named = dynamic_cast<NamedMenu*>(manager().GetActiveMenu().get());
    return named ? named->name : manager().GetActiveMenu() ? "popup" : "none";
  }

  MenuTesting::MenuTestSystem menus;
  std::shared_ptr<NamedMenu> lobby;
};

TEST_F(CrossplayPopupsTest, SettingsOpenAfterThePlatformAnswersWhateverItSays) {
  for (const bool enabled : {false, true}) {
    auto popup = MenuFactory::CreateInstance<CrossplayRequiredPopup>("frontend");
    ASSERT_NE(popup, nullptr);
    int asked = 0;
    popup->SetTryEnableCrossPlay(
        [enabled, &asked](std::function<void(bool)> onResult) { return AnswerNextFrame(enabled, &asked, onResult); });
    manager().Show(popup, MenuOptions::Overlay(lobby));
    popup->OpenSettings();
    popup->OpenSettings();  // pressed again while the platform answers
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(popup->IsOpen()) << "waiting for the platform";
    MenuTesting::MenuTestSystem::Frames(1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Top(), "SettingsMenu") << "enabled: " << enabled;
    manager().CloseMenu(manager().GetActiveMenu(), false);
    EXPECT_EQ(Top(), "LobbyMenu");
  }
}

TEST_F(CrossplayPopupsTest, TheMainMenuButtonLeavesOnlyTheMainMenu) {
  auto popup = MenuFactory::CreateInstance<CrossplayRequiredPopup>("frontend");
  manager().Show(popup, MenuOptions::Overlay(lobby));
  popup->OpenMainMenu();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(lobby->IsOpen());
  EXPECT_EQ(menus.Shown(), "NamedMenu");
  EXPECT_EQ(Top(), "MainMenu");
}

TEST_F(CrossplayPopupsTest, TheNotAllowedPopupOnlyCloses) {
  auto popup = MenuFactory::CreateInstance<CrossplayNotAllowedPopup>("frontend");
  manager().Show(popup, MenuOptions::Overlay(lobby));
  popup->OkPressed();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(Top(), "LobbyMenu");
}

}  // namespace
