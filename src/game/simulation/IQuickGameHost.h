#pragma once
// What the quick-game tool needs of the application it runs in: the
// player's assistant-mode setting, and the load of a game as the
// application's current match. The application implements it; the tool
// calls nothing of the shell itself.

#include <memory>
#include <string>

namespace Vesko {
class LocalGameData;
}
namespace Vesko::Data {
class GameData;
class LoadGameOptions;
}  // namespace Vesko::Data

namespace Vesko {

class IQuickGameHost {
public:
  virtual ~IQuickGameHost() = default;

  // The player's stored assistant mode id ("settings_assist_mode"), else the fallback.
  virtual std::string AssistMode(const std::string& fallback) const = 0;
  // Loads the game as a saved game is loaded, replacing any running match.
  virtual void LoadGame(std::shared_ptr<Data::GameData> gameData, std::shared_ptr<LocalGameData> localGameData,
                        std::shared_ptr<Data::LoadGameOptions> options) = 0;
};

}  // namespace Vesko
