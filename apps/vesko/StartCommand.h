#pragma once
// "--start <game type> [<mode> <theme> <seats>]": once the main menu is up,
// a development build starts a match of that game type (SinglePlayer,
// PlayWithFriends, Online or LocalPlay) as the play menu would, through
// AppController::StartGame. Without the three words after it the mode is
// Classic, the theme the one last played (else the content's default) and
// the seats 6; the difficulty is the last one chosen (else Normal).

#include <optional>
#include <string>
#include <vector>

#include "game/state/EGameMode.h"
#include "game/state/EGameType.h"

namespace Vesko {
class AppController;
}

namespace Vesko::App {

struct StartCommand {
  static constexpr const char* kFlag = "--start";
  static constexpr int kDefaultSeats = 6;

  Data::EGameType GameType = Data::EGameType::SinglePlayer;
  Data::EGameMode Mode = Data::EGameMode::Classic;
  std::optional<std::string> ThemeId;
  int Seats = kDefaultSeats;

  // The words after the flag, up to the next that starts with '-'; null
  // without the flag.
  static std::optional<std::vector<std::string>> Words(const std::vector<std::string>& args);
  // Null, with the reason in error, for an unknown game type or mode, a
  // seat count outside 3 to 6, or a word count other than one or four.
  static std::optional<StartCommand> Parse(const std::vector<std::string>& words, std::string& error);

  // Starts the match; an unknown theme is logged and the default one used.
  void Run(AppController& app) const;
};

}  // namespace Vesko::App
