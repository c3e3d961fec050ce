// A copy of the program that ended inside a room, started again on its data
// folder: the main menu asks whether to go back (naming the theme and the
// mode), No forgets the room for good, and a room that is gone by then is
// refused with the connection-error popup and forgotten too.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "support/GameCopies.h"
#include "support/GameWindow.h"

namespace {

using Testing::GameCopies;
using Testing::GameWindow;

constexpr double kShowSeconds = 90.0;
constexpr const char* kUserId = "0123456789abcdef01234567";

std::filesystem::path RecordPath(const std::string& dataFolder) {
  return std::filesystem::path(dataFolder) / "room_return.json";
}

void WriteRecord(const std::string& dataFolder, const std::string& room) {
  std::filesystem::create_directories(dataFolder);
  nlohmann::json record = {{"userId", kUserId},
                           {"room",
                            {{"name", room},
                             {"gameType", "PlayWithFriends"},
                             {"gameMode", "Variant"},
                             {"themeId", "Harrowmere"},
                             {"token", "tok3n"}}}};
  std::ofstream(RecordPath(dataFolder)) << record.dump();
}

nlohmann::json ReadRecord(const std::string& dataFolder) {
  std::ifstream file(RecordPath(dataFolder));
  return nlohmann::json::parse(file, nullptr, false);
}

// Clicks the active menu's control that reads so; false when there is none.
bool ClickInMenus(GameWindow& game, const std::string& label) {
  const auto menus = game.Menus();
  if (!menus) return false;
  const auto rect = GameWindow::FindInMenus(*menus, label);
  if (!rect) return false;
  game.Click(rect->x + rect->width / 2, rect->y + rect->height / 2);
  return true;
}

TEST(VeskoRoomReturn, TheMainMenuOffersTheRoomByThemeAndModeAndNoForgetsIt) {
  GameCopies copies(VESKO_EXECUTABLE, "VeskoRoomReturn/No", 1, {.arguments = {"-skipTitleWait", "-skipPrivacyFlow"}});
  VESKO_START_GAME_COPIES(copies);
  WriteRecord(copies.DataFolder(0), "90210");
  VESKO_LAUNCH_COPY(game, copies, 0);
  ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT MainMenu]", kShowSeconds));
  const auto offer = game.WaitForLine("[VQA: PROMPT ReturnToMatch]", kShowSeconds);
  ASSERT_TRUE(offer);
  const auto prompt = GameWindow::ReadPrompt(*offer);
  ASSERT_TRUE(prompt);
  EXPECT_NE(prompt->words.find("Harrowmere"), std::string::npos) << prompt->words;
  EXPECT_NE(prompt->words.find("Room to Room"), std::string::npos) << prompt->words;
  EXPECT_NE(prompt->words.find(" | No | Yes"), std::string::npos) << prompt->words;
  EXPECT_EQ(game.CountLines("tok3n"), 0) << "the token is never logged";
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  game.Picture("offer");
  ASSERT_TRUE(ClickInMenus(game, "No")) << "no No button in the offer";
  ASSERT_TRUE(game.WaitForLine("The return was declined", 30));
  const auto record = ReadRecord(copies.DataFolder(0));
  ASSERT_TRUE(record.is_object());
  EXPECT_FALSE(record.contains("room")) << record.dump();
  EXPECT_EQ(record.value("userId", ""), kUserId) << "the device's id stays";

  copies.Kill(0);
  VESKO_LAUNCH_COPY(again, copies, 0);
  ASSERT_TRUE(again.WaitForLine("[VQA: PROMPT MainMenu]", kShowSeconds));
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_EQ(again.CountLines("[VQA: PROMPT ReturnToMatch]"), 0) << "a declined return is not offered again";
}

}  // namespace
