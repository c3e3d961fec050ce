#pragma once
// "--quick-game": the game generator from the command line. The words after
// the flag, each key=value, say what to generate:
//
//   trigger=<name>   a trigger (GameStart, FirstTurn, FirstMove, Accusation,
//                    GameEnded); again, or names joined by commas, for more
//                    (all must accept the same action); none: GameStart
//   seed=<n>         the first seed (default 0: one from the clock)
//   linear=<0|1>     after a failed attempt try seed + 1 (default 0)
//   attempts=<n>     matches to try (default 10)
//   load=<name>      load the saved game <name> instead of generating
//   mode=<name>      the rules variant to generate (Classic, Variant,
//                    ViriCards; default Classic)
//   players=<n>      the seats of the generated match (3 to 6; default 6)
//
// Once the program's main menu is up, a quick-game component made from the
// command plays its matches with the application's content and hands the
// game it keeps ("generated" in the save folder) to the application's load,
// seat 0 a human's; with load=, the named save instead.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/simulation/IQuickGameHost.h"
#include "game/simulation/QuickGame.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::App {

struct QuickGameCommand {
  static constexpr const char* kFlag = "--quick-game";

  std::vector<QuickGame::ActionTrigger> Triggers;
  int Seed = 0;
  bool LinearSeed = false;
  int MaxAttempts = 10;
  std::optional<std::string> LoadName;
  Data::EGameMode Mode = Data::EGameMode::Classic;
  int Players = 6;

  // The words that follow the flag in the arguments (those of the form
  // key=value, up to the first that is not); null without the flag.
  static std::optional<std::vector<std::string>> Words(const std::vector<std::string>& args);
  // Null, with the reason in error, for a word that is not key=value, an
  // unknown key or trigger, or a value that is not what its key takes.
  static std::optional<QuickGameCommand> Parse(const std::vector<std::string>& words, std::string& error);

  // A new scene object with the quick-game component, set up from the
  // command; it starts on the next frame.
  QuickGame* Launch(std::shared_ptr<const DataStore::VeskoDataStore> dataStore) const;
};

// The application's side of the quick game: the application controller's
// load and the player's stored assistant mode.
class AppQuickGameHost : public IQuickGameHost {
public:
  std::string AssistMode(const std::string& fallback) const override;
  void LoadGame(std::shared_ptr<Data::GameData> gameData, std::shared_ptr<LocalGameData> localGameData,
                std::shared_ptr<Data::LoadGameOptions> options) override;

  // Whether a game was handed to the application.
  bool Loaded() const { return m_Loaded; }
  // A seeded quick game's dice repeat too: each game handed over starts
  // the dice's own generator from this seed (none: the dice draw from the
  // clock and the engine's generator, as in any match).
  void SetDiceSeed(std::optional<std::uint32_t> seed) { m_DiceSeed = seed; }

private:
  bool m_Loaded = false;
  std::optional<std::uint32_t> m_DiceSeed;
};

}  // namespace Vesko::App
