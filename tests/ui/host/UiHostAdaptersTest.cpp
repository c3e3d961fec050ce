/*
 * Checks UiMenus, which opens and dismisses menus, and UiInputActivity, which tells whether the
 * player acted and switches the in-game controls. UiMenus runs on a real menu system whose menus
 * are small fakes that record what they are given. UiInputActivity runs on a recording input
 * manager and on keys injected into Engine::Input. The menu factory and the input manager are
 * reached through one shared instance each, so the tests set these to null to see that the
 * adapters do without them.
 */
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
#include "support/TestSupport.h"
#include "tests/ui/menus/MenuTestSupport.h"

namespace {

using namespace Vesko;
using UI::MenuSystem::Menu;

// Keeps the countdown values in order, so a test can tell how often the overlay was written to and
// with what.
struct FakeWarning : UI::MenuSystem::InactivityWarningOverlay {
  void SetCountdownValue(int seconds) override { values.push_back(seconds); }
  std::vector<int> values;
};
struct FakeReplaced : UI::MenuSystem::InactivityReplacedOverlay {};
// Keeps the address of the context, so the test can check that it got the very object and no copy.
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

// The real menu system with the two overlays; the lobby menus come later.
class UiMenusTest : public ::testing::Test {
protected:
  UiMenusTest() {
    // emplace_back returns the new element, so one pointer stays in the fixture and another goes
    // to the menu system. The vector's size is thus the number of times the menu was made.
    system.Register(FakeWarning::kMenuName, [this] { return warnings.emplace_back(std::make_shared<FakeWarning>()); });
    system.Register(FakeReplaced::kMenuName, [this] { return replaced.emplace_back(std::make_shared<FakeReplaced>()); });
  }
  // The menus made, as "<class> <context>".
  std::vector<std::string> Made() const { return system.Made(); }

  // Declared before menus, so it is built first and destroyed last, and the menu system is there
  // for as long as the adapter is.
  MenuTesting::MenuTestSystem system;
  std::vector<std::shared_ptr<FakeWarning>> warnings;
  std::vector<std::shared_ptr<FakeReplaced>> replaced;
  UI::UiMenus menus;
};

TEST_F(UiMenusTest, TheWarningIsMadeOnceCountsDownAndGivesWayToTheTakeover) {
  menus.ShowInactivityWarning(11);
  menus.SetInactivityCountdown(10);
  menus.ShowInactivityWarning(9);  // already up: only the countdown
  ASSERT_EQ(warnings.size(), 1u);
  // The first call both makes the overlay and gives it its 11; the later two reach the same one.
  EXPECT_EQ(warnings[0]->values, (std::vector<int>{11, 10, 9}));
  EXPECT_TRUE(warnings[0]->IsOpen());
  EXPECT_EQ(system.manager.GetCurrentMenu(), warnings[0]) << "shown with its own options";

  menus.DismissInactivityOverlays();
  menus.ShowInactivityTakeover();
  // Asked for twice, as a caller that repeats the call on every update would; the second must not
  // make another.
  menus.ShowInactivityTakeover();
  ASSERT_EQ(replaced.size(), 1u);
  EXPECT_TRUE(replaced[0]->IsOpen());
  EXPECT_FALSE(warnings[0]->IsOpen());
  EXPECT_EQ(Made(), (std::vector<std::string>{"InactivityWarningOverlay ingame", "InactivityReplacedOverlay ingame"}));

  menus.DismissInactivityOverlays();
  // Captures from here on, so the count is that of the second dismissal alone.
  Testing::LogCapture log;
  menus.DismissInactivityOverlays();  // nothing left open: nothing closed twice
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  EXPECT_FALSE(replaced[0]->IsOpen());
  // Dismissed, a countdown has no warning to go to.
  menus.SetInactivityCountdown(3);
  // Still the 11, 10 and 9 from before: the 3 has gone nowhere.
  EXPECT_EQ(warnings[0]->values.size(), 3u);
}

TEST_F(UiMenusTest, TheLobbyMenusOpenOnlyWhenTheFactoryMakesThemAndAMissingMenuNeverThrows) {
  Logic::GameContext context;
  {
    Testing::LogCapture log;
    EXPECT_FALSE(menus.OpenSuspectSelection(context, "me"));
    EXPECT_FALSE(menus.OpenProfile(context));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "[MenuFactory] Couldn't find menu in registry: ProfileMenu, preferred type: Steam"));
  }
  // In the registry, but this build has no class for them.
  system.AddContent(FakeSuspectSelection::kMenuName);
  system.AddContent(FakeProfile::kMenuName);
  EXPECT_FALSE(menus.OpenSuspectSelection(context, "me"));
  EXPECT_FALSE(menus.OpenProfile(context));
  EXPECT_EQ(system.manager.GetCurrentMenu(), nullptr);

  std::shared_ptr<FakeSuspectSelection> suspects;
  std::shared_ptr<FakeProfile> profile;
  // The assignment hands the factory the same pointer that the test keeps, so the checks below
  // look at the very menu that was opened.
  system.factory.Register(FakeSuspectSelection::kMenuName, [&] { return suspects = std::make_shared<FakeSuspectSelection>(); });
  system.factory.Register(FakeProfile::kMenuName, [&] { return profile = std::make_shared<FakeProfile>(); });
  ASSERT_TRUE(menus.OpenSuspectSelection(context, "me"));
  ASSERT_TRUE(menus.OpenProfile(context));
  EXPECT_EQ(suspects->context, &context);
  EXPECT_EQ(suspects->player, "me");
  EXPECT_EQ(profile->context, &context);
  // Opening the profile has not closed the menu opened before it.
  EXPECT_TRUE(suspects->IsOpen());
  EXPECT_TRUE(profile->IsOpen());
  EXPECT_EQ(Made(), (std::vector<std::string>{"SuspectSelectionMenu frontend", "ProfileMenu frontend"}));

  // No factory: nothing is made, shown or opened.
  UI::MenuSystem::MenuFactory::SetInstance(nullptr);
  EXPECT_FALSE(menus.OpenProfile(context));
  menus.ShowInactivityWarning(11);
  menus.ShowInactivityTakeover();
  menus.DismissInactivityOverlays();
  // The fixture's maker for the warning is still registered, so the empty list shows that it was
  // not even asked.
  EXPECT_TRUE(warnings.empty());
}

TEST_F(UiMenusTest, AnOverlayThatCannotBeMadeIsAskedForOncePerEpisode) {
  // Takes the place of the maker from the fixture's constructor and gives back no menu.
  system.factory.Register(FakeWarning::kMenuName, [] { return std::shared_ptr<Menu>(); });
  Testing::LogCapture log;
  // Five updates counting 11 down to 7. The failure is remembered after the first, so there is one
  // error and not five.
  for (int update = 0; update < 5; ++update) menus.ShowInactivityWarning(11 - update);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1) << "not once a frame";
  menus.DismissInactivityOverlays();
  // The dismissal ended the episode and with it the memory of the failure, so this call tries
  // again and logs a second error.
  menus.ShowInactivityWarning(11);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
}

// Writes down the map and whether it was switched on or off, in the order of the calls, and does
// not call the base class.
struct FakeInputManager : UI::Input::VeskoInputManager {
  void EnableActionMap(UI::Input::EInputActionMap map) override { calls.push_back({map, true}); }
  void DisableActionMap(UI::Input::EInputActionMap map) override { calls.push_back({map, false}); }
  std::vector<std::pair<UI::Input::EInputActionMap, bool>> calls;
};

// The input state and the manager's instance outlive a single test, so both are put back before
// and after.
class UiInputActivityTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::Input::ResetForTests();
    // Instance() returns a reference to the shared pointer, which is why it can be assigned to.
    // The manager is a member of the fixture, so TearDown() must clear the pointer or it would
    // dangle.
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
  // Lowered by hand, since otherwise the flag alone would answer true in the key checks below.
  manager.m_PlayerInputActionPerformedThisFrame = false;

  // A BeginFrame() follows each injected change, so that the question is asked in a frame that has
  // taken it up.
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
  // The manager object still exists and would have recorded a call; it is just no longer the
  // instance.
  EXPECT_EQ(manager.calls.size(), 2u);
}

}  // namespace
