/*
 * Turns the words behind the quick-game flag into checked settings, puts them on a new scene
 * component, and passes the game that comes back to the application. Words cuts the flag's words
 * out of the arguments, Parse validates them before anything is built, and Launch copies the
 * result onto the component. The host's LoadGame is the other end: it closes the menus and seeds
 * the dice before the application loads the match. Command and host share no state, so a dice seed
 * has to be set on the host separately, before the hand-over.
 */
#include "QuickGameCommand.h"

#include "BootMenus.h"

#include <charconv>

#include "app/AppController.h"
#include "app/settings/SettingsController.h"
#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "engine/json/EnumInfo.h"
#include "engine/scene/SceneObject.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameOptions.h"
#include "views/board/dice/DiceUtils.h"

namespace Vesko::App {

namespace {

constexpr const char* kLogChannel = "Vesko";

// The key must not be empty but the value may be: "load=" passes here and is refused later by
// Parse, while "=5" fails. A leading '-' marks the next option, even one that contains '='.
bool IsKeyValue(const std::string& word) {
  const auto equals = word.find('=');
  return equals != std::string::npos && equals > 0 && !word.starts_with("-");
}

// The whole text must be the number: "12x" stops from_chars before the end and gives null, as do
// an empty text, a leading '+' or space, and a value too large for int. A minus sign is accepted,
// so callers check their own range.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, problem] = std::from_chars(text.data(), end, value);
  if (problem != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

// The seats a generated match may have.
constexpr int kFewestPlayers = 3;
constexpr int kMostPlayers = 6;

// The variants a match is played in; None is no variant to play.
std::optional<Data::EGameMode> GeneratedMode(const std::string& name) {
  // Names match exactly, case included, against the enum's own text. A further variant has to be
  // added to this list and to the error text in Parse.
  for (const Data::EGameMode mode : {Data::EGameMode::Classic, Data::EGameMode::Variant, Data::EGameMode::ViriCards})
    if (Engine::Json::EnumToString(mode) == name) return mode;
  return std::nullopt;
}

std::string TriggerNames() {
  std::string names;
  for (const auto& named : Logic::GenerateGameTriggers::Named())
    names += (names.empty() ? "" : ", ") + std::string(named.name);
  return names;
}

}  // namespace

// The first occurrence of the flag decides. A flag with no words after it gives an empty list, not
// null, and Parse turns that into a command with the defaults.
std::optional<std::vector<std::string>> QuickGameCommand::Words(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != kFlag) continue;
    std::vector<std::string> words;
    for (std::size_t j = i + 1; j < args.size() && IsKeyValue(args[j]); ++j) words.push_back(args[j]);
    return words;
  }
  return std::nullopt;
}

// A repeated trigger key adds to the list; for the other keys the last value given wins. The first
// bad word ends the parse, so no partly filled command is returned.
std::optional<QuickGameCommand> QuickGameCommand::Parse(const std::vector<std::string>& words, std::string& error) {
  QuickGameCommand command;
  for (const std::string& word : words) {
    if (!IsKeyValue(word)) {
      error = "'" + word + "' is not key=value";
      return std::nullopt;
    }
    const std::string key = word.substr(0, word.find('='));
    // Split at the first '=', so a value may itself contain one: "load=a=b" names the save "a=b".
    const std::string value = word.substr(word.find('=') + 1);
    if (key == "trigger") {
      std::size_t from = 0;
      while (from <= value.size()) {
        // Without a further comma, find gives npos and min turns it into the value's length. For
        // "GameStart,FirstTurn" (19 characters) the names are cut at 0 to 9 and 10 to 19; from
        // then becomes 20 and the loop ends.
        const std::size_t comma = std::min(value.find(',', from), value.size());
        const std::string name = value.substr(from, comma - from);
        if (!QuickGame::_FindActionTriggerWithName(name)) {
          error = "no trigger is named '" + name + "' (the triggers: " + TriggerNames() + ")";
          return std::nullopt;
        }
        command.Triggers.push_back({name, true});
        from = comma + 1;
      }
    } else if (key == "seed" || key == "attempts") {
      const auto number = WholeNumber(value);
      if (!number || (key == "attempts" && *number < 1)) {
        error = key + " takes a whole number" + (key == "attempts" ? " of at least 1" : "") + ", not '" + value + "'";
        return std::nullopt;
      }
      (key == "seed" ? command.Seed : command.MaxAttempts) = *number;
    } else if (key == "players") {
      const auto number = WholeNumber(value);
      if (!number || *number < kFewestPlayers || *number > kMostPlayers) {
        error = "players takes a whole number from " + std::to_string(kFewestPlayers) + " to " +
                std::to_string(kMostPlayers) + ", not '" + value + "'";
        return std::nullopt;
      }
      command.Players = *number;
    } else if (key == "mode") {
      const auto mode = GeneratedMode(value);
      if (!mode) {
        error = "mode takes Classic, Variant or ViriCards, not '" + value + "'";
        return std::nullopt;
      }
      command.Mode = *mode;
    } else if (key == "linear") {
      if (value != "0" && value != "1") {
        error = "linear takes 0 or 1, not '" + value + "'";
        return std::nullopt;
      }
      command.LinearSeed = value == "1";
    } else if (key == "load") {
      if (value.empty()) {
        error = "load takes the name of a saved game";
        return std::nullopt;
      }
      command.LoadName = value;
    } else {
      error = "unknown key '" + key + "' (the keys: trigger, seed, linear, attempts, load, mode, players)";
      return std::nullopt;
    }
  }
  return command;
}

// All settings go on before the component's first frame, when it starts. With a load name the
// generation settings are still set, and the load flag is what selects the save.
QuickGame* QuickGameCommand::Launch(std::shared_ptr<const DataStore::VeskoDataStore> dataStore) const {
  auto* quick = Engine::SceneObject::Create("QuickGame")->AddComponent<QuickGame>();
  quick->SetDataStore(std::move(dataStore));
  quick->SetGenerateGameActionTriggers(Triggers);
  quick->SetGenerateGameSeed(Seed);
  quick->SetGenerateGameSeedLinear(LinearSeed);
  quick->SetGenerateGameMaxAttempts(MaxAttempts);
  quick->SetGenerateGameMode(Mode);
  quick->SetGenerateGameNumPlayers(Players);
  if (LoadName) {
    quick->SetLoadGame(true);
    quick->SetLoadGameName(*LoadName);
  }
  return quick;
}

// Without a storage handler there is no store to ask, so the caller's fallback is the answer.
std::string AppQuickGameHost::AssistMode(const std::string& fallback) const {
  if (!Qzt::Storage::PersistentStorage::Handler()) return fallback;
  return SettingsController::GetString(SettingsController::KEY_ASSIST_MODE, fallback);
}

void AppQuickGameHost::LoadGame(std::shared_ptr<Data::GameData> gameData, std::shared_ptr<LocalGameData> localGameData,
                                std::shared_ptr<Data::LoadGameOptions> options) {
  AppController* app = AppController::Instance();
  if (!app) {
    QztLogger::M::LogError(kLogChannel, "the quick game has no application to load its game into");
    return;
  }
  // Read here because options is moved away by the load below; null options are logged as action
  // 0.
  QztLogger::M::Log(kLogChannel, "the quick game's match goes to the application's load, resuming at action " +
                                     std::to_string(options ? options->FeedbackResumeActionId : 0));
  // Records the hand-over, not a finished load. It stays false when there is no application, which
  // lets the caller tell that no game arrived.
  m_Loaded = true;
  // As a load from a menu: the menus go before the board shows.
  CloseMenuStack();
  // The seed must be in place before the load, so that the match's first draw already comes from
  // it. Without one the dice are left untouched.
  if (m_DiceSeed) {
    QztLogger::M::Log(kLogChannel, "the dice of the quick game's match draw from seed " + std::to_string(*m_DiceSeed));
    View::DiceUtils::SetMatchSeed(m_DiceSeed);
  }
  app->LoadGame(std::move(gameData), std::move(localGameData), std::move(options));
}

}  // namespace Vesko::App
