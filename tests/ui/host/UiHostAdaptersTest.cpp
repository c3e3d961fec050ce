#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/logic/GameContext.h"
#include "ui/host/UiInputActivity.h"
#include "ui/host/UiMenus.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/menus/InactivityOverlays.h"
#include "ui/menus/LobbyMenus.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"

namespace {

using namespace Vesko;
using UI::MenuSystem::Menu;

struct FakeWarning : UI::MenuSystem::InactivityWarningOverlay {
  void SetCountdownValue(int seconds) override { values.push_back(seconds); }
  std::vector<int> values;
};
struct FakeReplaced : UI::MenuSystem::InactivityReplacedOverlay {};
struct FakeSuspectSelection : UI::MenuSystem::SuspectSelectionMenu {
  void Init(Logic::GameContext* gameContext, const std::string& playerId) override {
    context = gameContext;
    player = playerId;
  }
  Logic::GameContext* context = nullptr;
  std::string player;
};
struct FakeProfile : UI::MenuSystem::ProfileMenu {
  void SetGameContext(Logic::GameContext* gameContext) override { context = gameContext; }
  Logic::GameContext* context = nullptr;
};

// Makes the overlays, and the lobby menus once it has them; shows and closes what it made.
struct FakeMenuSystem : UI::MenuSystem::MenuFactory, UI::MenuSystem::MenuManager {
  void Show(const std::shared_ptr<Menu>& menu) override {
    menu->SetOpen(true);
    shown.push_back(menu);
  }
  void Close(const std::shared_ptr<Menu>& menu) override {
    menu->SetOpen(false);
    closed.push_back(menu);
  }
  std::shared_ptr<Menu> _Create(const std::string& name, const std::string& context) override {
    contexts.push_back(context);
    if (name == FakeWarning::kMenuName) return warnings.emplace_back(std::make_shared<FakeWarning>());
    if (name == FakeReplaced::kMenuName) return replaced.emplace_back(std::make_shared<FakeReplaced>());
    if (!lobbyMenus) return nullptr;
    if (name == FakeSuspectSelection::kMenuName) return suspects = std::make_shared<FakeSuspectSelection>();
    if (name == FakeProfile::kMenuName) return profile = std::make_shared<FakeProfile>();
    return nullptr;
  }
  std::vector<std::shared_ptr<Menu>> shown, closed;
  std::vector<std::shared_ptr<FakeWarning>> warnings;
  std::vector<std::shared_ptr<FakeReplaced>> replaced;
  std::vector<std::string> contexts;
  bool lobbyMenus = false;
  std::shared_ptr<FakeSuspectSelection> suspects;
  std::shared_ptr<FakeProfile> profile;
};

class UiMenusTest : public ::testing::Test {
protected:
  void SetUp() override {
    UI::MenuSystem::MenuFactory::Instance() = &system;
    UI::MenuSystem::MenuManager::Instance() = &system;
  }
  void TearDown() override {
    UI::MenuSystem::MenuFactory::Instance() = nullptr;
    UI::MenuSystem::MenuManager::Instance() = nullptr;
  }
  FakeMenuSystem system;
  UI::UiMenus menus;
};

TEST_F(UiMenusTest, TheWarningIsMadeOnceCountsDownAndGivesWayToTheTakeover) {
  menus.ShowInactivityWarning(11);
  menus.SetInactivityCountdown(10);
  menus.ShowInactivityWarning(9);  // already up: only the countdown
  ASSERT_EQ(system.warnings.size(), 1u);
  EXPECT_EQ(system.warnings[0]->values, (std::vector<int>{11, 10, 9}));
  EXPECT_TRUE(system.warnings[0]->IsOpen());

  menus.DismissInactivityOverlays();
  menus.ShowInactivityTakeover();
  menus.ShowInactivityTakeover();
  ASSERT_EQ(system.replaced.size(), 1u);
  EXPECT_TRUE(system.replaced[0]->IsOpen());
  EXPECT_FALSE(system.warnings[0]->IsOpen());
  EXPECT_EQ(system.contexts, (std::vector<std::string>{"ingame", "ingame"}));

  menus.DismissInactivityOverlays();
  menus.DismissInactivityOverlays();  // nothing left open: nothing closed twice
  EXPECT_FALSE(system.replaced[0]->IsOpen());
  EXPECT_EQ(system.closed.size(), 2u);
  // Dismissed, a countdown has no warning to go to.
  menus.SetInactivityCountdown(3);
  EXPECT_EQ(system.warnings[0]->values.size(), 3u);
}

TEST_F(UiMenusTest, TheLobbyMenusOpenOnTheMatchAndOnlyWhenTheFactoryHasThem) {
  Logic::GameContext context;
  EXPECT_FALSE(menus.OpenSuspectSelection(context, "me"));
  EXPECT_FALSE(menus.OpenProfile(context));
  EXPECT_TRUE(system.shown.empty());

  system.lobbyMenus = true;
  ASSERT_TRUE(menus.OpenSuspectSelection(context, "me"));
  ASSERT_TRUE(menus.OpenProfile(context));
  EXPECT_EQ(system.suspects->context, &context);
  EXPECT_EQ(system.suspects->player, "me");
  EXPECT_EQ(system.profile->context, &context);
  EXPECT_TRUE(system.suspects->IsOpen());
  EXPECT_TRUE(system.profile->IsOpen());
  EXPECT_EQ(system.contexts, (std::vector<std::string>(4, "frontend")));

  // No factory: nothing is made, shown or opened.
  UI::MenuSystem::MenuFactory::Instance() = nullptr;
  EXPECT_FALSE(menus.OpenProfile(context));
  menus.ShowInactivityWarning(11);
  menus.ShowInactivityTakeover();
  menus.DismissInactivityOverlays();
  EXPECT_EQ(system.shown.size(), 2u);
}

struct FakeInputManager : UI::Input::VeskoInputManager {
  void EnableActionMap(UI::Input::EInputActionMap map) override { calls.push_back({map, true}); }
  void DisableActionMap(UI::Input::EInputActionMap map) override { calls.push_back({map, false}); }
  std::vector<std::pair<UI::Input::EInputActionMap, bool>> calls;
};

class UiInputActivityTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Input::ResetForTests();
    UI::Input::VeskoInputManager::Instance() = &manager;
  }
  void TearDown() override {
    UI::Input::VeskoInputManager::Instance() = nullptr;
    Engine::Input::ResetForTests();
  }
  FakeInputManager manager;
  UI::UiInputActivity input;
};

TEST_F(UiInputActivityTest, AnActionOrAHeldKeyIsActivityInEveryFrameItLasts) {
  EXPECT_FALSE(input.PlayerActedThisFrame());
  manager.m_PlayerInputActionPerformedThisFrame = true;
  EXPECT_TRUE(input.PlayerActedThisFrame());
  manager.m_PlayerInputActionPerformedThisFrame = false;

  Engine::Input::InjectKey(Engine::KeyCode::Space, true);
  Engine::Input::BeginFrame();
  EXPECT_TRUE(input.PlayerActedThisFrame());
  Engine::Input::BeginFrame();  // still held
  EXPECT_TRUE(input.PlayerActedThisFrame());
  Engine::Input::InjectKey(Engine::KeyCode::Space, false);
  Engine::Input::BeginFrame();
  EXPECT_FALSE(input.PlayerActedThisFrame());

  // Without an input manager a held key still counts.
  UI::Input::VeskoInputManager::Instance() = nullptr;
  Engine::Input::InjectKey(Engine::KeyCode::Space, true);
  Engine::Input::BeginFrame();
  EXPECT_TRUE(input.PlayerActedThisFrame());
}

TEST_F(UiInputActivityTest, TheInGameControlsAreTheCoreActionMap) {
  input.SetInGameControls(true);
  input.SetInGameControls(false);
  using UI::Input::EInputActionMap;
  EXPECT_EQ(manager.calls, (std::vector<std::pair<EInputActionMap, bool>>{{EInputActionMap::Ingame_Core, true},
                                                                          {EInputActionMap::Ingame_Core, false}}));
  UI::Input::VeskoInputManager::Instance() = nullptr;
  input.SetInGameControls(true);  // no manager: nothing to switch
  EXPECT_EQ(manager.calls.size(), 2u);
}

}  // namespace
