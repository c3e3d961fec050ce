// Several copies of the program around one room server on one screen: each
// comes up on its own data folder and window, answers its QA commands and
// menus dump, is told apart by input and pictures, and a copy killed and
// started again is the same player (the user id its sessions present).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Texture2D.h"
#include "support/GameCopies.h"
#include "support/GameWindow.h"

namespace {

using Testing::GameCopies;
using Testing::GameWindow;

constexpr double kShowSeconds = 90.0;

// The user id a copy's data folder keeps for its sessions; empty when none.
std::string StoredUserId(const std::string& dataFolder) {
  std::ifstream file(std::filesystem::path(dataFolder) / "room_return.json");
  const auto json = nlohmann::json::parse(file, nullptr, false);
  if (!json.is_object() || !json.contains("userId") || !json["userId"].is_string()) return {};
  return json["userId"].get<std::string>();
}

TEST(GameCopiesHarness, ReadsTheVariableLineItIsGiven) {
  const std::string line = R"(12:00:01 [VQA] ==VQASetVariable== {"VariableName":"RoomCode7","VariableValue":"48213"})";
  EXPECT_EQ(GameCopies::ReadVariable(line, "RoomCode7"), "48213");
  EXPECT_FALSE(GameCopies::ReadVariable(line, "RoomCode8")) << "another name's value is not taken";
  EXPECT_FALSE(GameCopies::ReadVariable("==VQASetVariable== {\"VariableName\":", "RoomCode7")) << "torn JSON";
  EXPECT_FALSE(GameCopies::ReadVariable("a line of its own", "RoomCode7"));
}

TEST(VeskoRoomCopies, TwoCopiesRunSideBySideAndAKilledOneComesBackAsTheSamePlayer) {
  GameCopies copies(VESKO_EXECUTABLE, "VeskoRoomCopies/SideBySide", 2,
                    {.arguments = {"-skipTitleWait", "-skipPrivacyFlow"}});
  VESKO_START_GAME_COPIES(copies);
  for (int i = 0; i < 2; ++i) {
    VESKO_LAUNCH_COPY(game, copies, i);
    const auto prompt = game.WaitForPrompt(kShowSeconds);
    ASSERT_TRUE(prompt) << "copy " << i;
    EXPECT_EQ(prompt->name, "MainMenu");
  }
  EXPECT_NE(copies.Copy(0).Pid(), copies.Copy(1).Pid());
  const std::string first = StoredUserId(copies.DataFolder(0));
  const std::string second = StoredUserId(copies.DataFolder(1));
  EXPECT_EQ(first.size(), 24u);
  EXPECT_EQ(second.size(), 24u);
  EXPECT_NE(first, second) << "two devices, two players";

  // Each answers for itself: its menus, and no room yet.
  for (int i = 0; i < 2; ++i) {
    const auto menus = copies.ActiveMenus(i);
    ASSERT_TRUE(menus) << "copy " << i;
    EXPECT_FALSE(GameWindow::TextsInMenus(*menus).empty());
    EXPECT_EQ(copies.RoomCode(i), "") << "in no room, the published code is empty";
  }
  // The keyboard reaches the copy it is sent to: Escape asks the second to
  // quit, the first stays on its menu.
  copies.Copy(1).TapKey("Escape");
  const auto asked = copies.Copy(1).WaitForPrompt(kShowSeconds);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->name, "QuitPopup");
  EXPECT_EQ(copies.Copy(0).CountLines("[VQA: PROMPT QuitPopup]"), 0) << "the first copy saw no key";
  // Each window's picture is its own.
  const auto left = copies.Copy(0).Picture("main-menu");
  const auto right = copies.Copy(1).Picture("quit-popup");
  ASSERT_TRUE(left && right);
  EXPECT_GT(GameWindow::ChangedShare(*left, *right, {0, 0, left->width(), left->height()}), 0.02);

  // Killed as a crash kills, and started again on the same folder.
  EXPECT_EQ(copies.Kill(1), 128 + 9);
  EXPECT_FALSE(copies.Copy(1).Running());
  VESKO_LAUNCH_COPY(again, copies, 1);
  const auto back = again.WaitForPrompt(kShowSeconds);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "MainMenu");
  EXPECT_EQ(StoredUserId(copies.DataFolder(1)), second) << "the restarted copy presents the same user id";
  EXPECT_TRUE(copies.Copy(0).Running());
}

}  // namespace
