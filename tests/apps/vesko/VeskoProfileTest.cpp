// The profile on the real window, reached from the main menu's profile
// button as a person reaches it: a card back equipped by a click and a dice
// set by the virtual pad, both still equipped after a restart on the same
// data folder, where the pad and the mouse swap roles and put the standard
// ones back. A picture of the profile is kept under the build folder.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "KeptPicture.h"
#include "support/GameWindow.h"

namespace {

using Testing::GameWindow;

constexpr double kShowSeconds = 120.0;
constexpr double kAnswerSeconds = 20.0;
// The main menu's button that opens the profile.
constexpr const char* kProfileButton = "ProfileButton";
constexpr const char* kProfilePrompt = "[VQA: PROMPT ProfileMenu]";

// From a fresh start through the launch screens to the profile.
::testing::AssertionResult OpenProfile(GameWindow& game) {
  if (!game.WaitForLine("[VQA: PROMPT MainMenu]", kShowSeconds))
    return ::testing::AssertionFailure() << "no main menu";
  const auto menus = game.Menus();
  const auto button = menus ? GameWindow::FindInMenus(*menus, kProfileButton) : std::nullopt;
  if (!button) return ::testing::AssertionFailure() << "no " << kProfileButton << " in " << menus.value_or("<none>");
  game.Click(button->x + button->width / 2, button->y + button->height / 2);
  if (!game.WaitForLine(kProfilePrompt, kShowSeconds)) return ::testing::AssertionFailure() << "no profile";
  return ::testing::AssertionSuccess();
}

// Clicks the item button of that item.
::testing::AssertionResult ClickItem(GameWindow& game, const std::string& itemId) {
  const auto menus = game.Menus();
  const auto button = menus ? GameWindow::FindInMenus(*menus, "Item_" + itemId) : std::nullopt;
  if (!button) return ::testing::AssertionFailure() << "no button of " << itemId;
  game.Click(button->x + button->width / 2, button->y + button->height / 2);
  return ::testing::AssertionSuccess();
}

// With the pad: the first press selects the equipped avatar (the standard
// set's first button), then right that many times and south.
void PadToAndPress(GameWindow& game, int rightSteps) {
  game.PadTap("dpright");
  for (int i = 0; i < rightSteps; ++i) game.PadTap("dpright");
  game.PadTap("a");
}

Testing::GameWindowOptions Options(const std::string& name) {
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = "VeskoProfile/" + name;
  options.arguments = {"-skipPrivacyFlow", "-skipTitleWait"};
  return options;
}

// The standard set in the shipped content: BaseAvatar, BaseCardBack,
// BaseViriSheet, BaseDice, four avatars, IndigoCardBack, OxbloodDice.
constexpr int kToBaseCardBack = 1;
constexpr int kToOxbloodDice = 9;

TEST(VeskoProfile, ACardBackByClickAndDiceByThePadStayEquippedAfterARestart) {
  std::string dataFolder;
  {
    auto options = Options("FirstVisit");
    VESKO_START_GAME_WINDOW(game, options);
    dataFolder = game.RunFolder() + "/data";
    ASSERT_TRUE(OpenProfile(game));
    ASSERT_TRUE(game.LogText().find("[ProfileMenu] Equipped now: avatar BaseAvatar, card back BaseCardBack, viri "
                                    "sheet BaseViriSheet, dice BaseDice") != std::string::npos);
    ASSERT_TRUE(ClickItem(game, "IndigoCardBack"));
    ASSERT_TRUE(game.WaitForLine("[ProfileMenu] Equipped IndigoCardBack", kAnswerSeconds));
    PadToAndPress(game, kToOxbloodDice);
    ASSERT_TRUE(game.WaitForLine("[ProfileMenu] Equipped OxbloodDice", kAnswerSeconds));
    // The frame that shows it.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    Testing::KeepPicture(game, "profile");
    // Back to the main menu; the program then ends with the window.
    game.TapKey("Escape");
    ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT MainMenu]", kShowSeconds));
  }
  {
    auto options = Options("SecondVisit");
    options.arguments.insert(options.arguments.end(), {"-persistentPathOverride", dataFolder});
    VESKO_START_GAME_WINDOW(game, options);
    ASSERT_TRUE(OpenProfile(game));
    EXPECT_NE(game.LogText().find("[ProfileMenu] Equipped now: avatar BaseAvatar, card back IndigoCardBack, viri "
                                  "sheet BaseViriSheet, dice OxbloodDice"),
              std::string::npos);
    // The other way round: the pad puts the standard card back on, a click the standard dice.
    PadToAndPress(game, kToBaseCardBack);
    ASSERT_TRUE(game.WaitForLine("[ProfileMenu] Equipped BaseCardBack", kAnswerSeconds));
    ASSERT_TRUE(ClickItem(game, "BaseDice"));
    ASSERT_TRUE(game.WaitForLine("[ProfileMenu] Equipped BaseDice", kAnswerSeconds));
  }
}

}  // namespace
