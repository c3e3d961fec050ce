// The development flag --start: the words it takes and the errors it gives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartCommand.h"

namespace {

using Vesko::App::StartCommand;
using Vesko::Data::EGameMode;
using Vesko::Data::EGameType;

// Hands word lists straight to StartCommand, without starting the game. Words picks what follows
// --start out of a whole command line; Parse turns such words into a game type, mode, theme and
// seat count, or gives nothing and fills the error text.
TEST(StartCommand, TakesAGameTypeAloneOrWithModeThemeAndSeats) {
  std::string error;
  const auto alone = StartCommand::Parse({"PlayWithFriends"}, error);
  ASSERT_TRUE(alone) << error;
  EXPECT_EQ(alone->GameType, EGameType::PlayWithFriends);
  EXPECT_EQ(alone->Mode, EGameMode::Classic);
  EXPECT_FALSE(alone->ThemeId);
  EXPECT_EQ(alone->Seats, StartCommand::kDefaultSeats);

  const auto full = StartCommand::Parse({"SinglePlayer", "Variant", "Saltmarsh", "3"}, error);
  ASSERT_TRUE(full) << error;
  EXPECT_EQ(full->GameType, EGameType::SinglePlayer);
  EXPECT_EQ(full->Mode, EGameMode::Variant);
  // value_or makes a missing theme a failed comparison instead of a read of an empty optional.
  EXPECT_EQ(full->ThemeId.value_or(""), "Saltmarsh");
  EXPECT_EQ(full->Seats, 3);

  // The words end at the next option.
  EXPECT_EQ(StartCommand::Words({"vesko", "-skipSplash", "--start", "Online", "-qaPort", "0"}),
            (std::vector<std::string>{"Online"}));
  // Without --start there is no list at all, which is not the same as --start with no words after
  // it.
  EXPECT_FALSE(StartCommand::Words({"vesko", "-skipSplash"}));
}

TEST(StartCommand, RefusesWhatItCannotStart) {
  struct Case {
    std::vector<std::string> words;
    const char* says;
  } cases[] = {
      {{}, "0 words"},
      {{"SinglePlayer", "Classic"}, "2 words"},
      {{"Simulation"}, "not a game type"},
      {{"singleplayer"}, "not a game type"},
      {{"SinglePlayer", "Chess", "Harrowmere", "4"}, "not a mode"},
      {{"SinglePlayer", "Classic", "Harrowmere", "four"}, "not a seat count"},
      {{"SinglePlayer", "Classic", "Harrowmere", "4x"}, "not a seat count"},
      {{"SinglePlayer", "Classic", "Harrowmere", "2"}, "3 to 6"},
      {{"SinglePlayer", "Classic", "Harrowmere", "7"}, "3 to 6"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so an earlier case's message cannot satisfy the search below.
    // 2 and 7 seats lie just outside the range.
    std::string error;
    EXPECT_FALSE(StartCommand::Parse(c.words, error)) << c.says;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
