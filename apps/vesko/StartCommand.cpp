/*
 * Reads the words behind the start flag into a match description and starts that match through the
 * application controller. Words collects them, Parse checks what can be judged from the text
 * alone, and Run settles the rest against the stored preferences and the loaded content. A theme
 * is therefore only known to exist once Run has looked it up.
 */
#include "StartCommand.h"

#include "app/AppController.h"
#include "core/logging/M.h"
#include "engine/json/EnumInfo.h"
#include "core/storage/PersistentStorage.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"

namespace Vesko::App {

namespace {

constexpr const char* kChannel = "Vesko";

// The match is exact, case included. E is named at each call because it cannot be deduced from a
// braced list of pairs.
template <class E>
std::optional<E> ReadEnum(const std::string& word, std::initializer_list<std::pair<const char*, E>> names) {
  for (const auto& [name, value] : names)
    if (word == name) return value;
  return std::nullopt;
}

}  // namespace

// Collection also ends at an empty argument. A flag with nothing after it gives an empty list,
// which Parse refuses by its count.
std::optional<std::vector<std::string>> StartCommand::Words(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != kFlag) continue;
    std::vector<std::string> words;
    for (std::size_t k = i + 1; k < args.size() && !args[k].empty() && args[k][0] != '-'; ++k) words.push_back(args[k]);
    return words;
  }
  return std::nullopt;
}

std::optional<StartCommand> StartCommand::Parse(const std::vector<std::string>& words, std::string& error) {
  using Data::EGameMode;
  using Data::EGameType;
  if (words.size() != 1 && words.size() != 4) {
    error = "takes a game type, or a game type, a mode, a theme and a seat count (" + std::to_string(words.size()) +
            " words given)";
    return std::nullopt;
  }
  StartCommand command;
  const auto type = ReadEnum<EGameType>(words[0], {{"SinglePlayer", EGameType::SinglePlayer},
                                                   {"PlayWithFriends", EGameType::PlayWithFriends},
                                                   {"Online", EGameType::Online},
                                                   {"LocalPlay", EGameType::LocalPlay}});
  if (!type) {
    error = "'" + words[0] + "' is not a game type (SinglePlayer, PlayWithFriends, Online, LocalPlay)";
    return std::nullopt;
  }
  command.GameType = *type;
  // A game type alone leaves the mode, theme and seats at the struct's defaults.
  if (words.size() == 1) return command;
  const auto mode = ReadEnum<EGameMode>(
      words[1], {{"Classic", EGameMode::Classic}, {"Variant", EGameMode::Variant}, {"ViriCards", EGameMode::ViriCards}});
  if (!mode) {
    error = "'" + words[1] + "' is not a mode (Classic, Variant, ViriCards)";
    return std::nullopt;
  }
  command.Mode = *mode;
  command.ThemeId = words[2];
  try {
    std::size_t used = 0;
    command.Seats = std::stoi(words[3], &used);
    // stoi stops quietly at the first character that is no digit: "4x" gives 4 with used 1 against
    // a length of 2. The throw sends that case to the same handler as stoi's own failures, no
    // number at all or one out of range.
    if (used != words[3].size()) throw std::invalid_argument(words[3]);
  } catch (const std::exception&) {
    error = "'" + words[3] + "' is not a seat count";
    return std::nullopt;
  }
  if (command.Seats < 3 || command.Seats > 6) {
    error = "the seats are 3 to 6, not " + words[3];
    return std::nullopt;
  }
  return command;
}

void StartCommand::Run(AppController& app) const {
  using Qzt::Storage::PersistentStorage;
  std::string theme = ThemeId.value_or(PersistentStorage::GetString("last_played_theme", ""));
  // Without a data store the id goes on unchecked. A remembered theme that the content no longer
  // has is replaced silently; only one asked for on the command line is logged as an error.
  if (app.m_DataStore && (theme.empty() || !app.m_DataStore->GetThemeById(theme))) {
    if (ThemeId) QztLogger::M::LogError(kChannel, "--start: no theme '" + *ThemeId + "'; the default theme is played");
    theme = app.m_DataStore->DefaultThemeId();
  }
  const std::string difficulty = PersistentStorage::GetString("last_played_difficulty", "Normal");
  QztLogger::M::Log(kChannel, "--start: " + std::string(Engine::Json::EnumToString(GameType)) + " " +
                                  std::string(Engine::Json::EnumToString(Mode)) + " " + theme + " " + std::to_string(Seats) +
                                  " seats");
  app.StartGame(GameType, Mode, theme, Seats, difficulty);
}

}  // namespace Vesko::App
