#pragma once
// The game logic of a saved-game replay. The replay itself (history by
// history with presentation in skip mode, then handing over to a fresh game
// logic) arrives with the saved-game work; what the running match already
// needs is the reload test for a game state received from the master.

#include <string>

#include "game/logic/GameLogic.h"

namespace Vesko::Data {
class GameData;
}

namespace Vesko::Logic {

class LoadGameLogic : public GameLogic {
public:
  using GameLogic::GameLogic;

  std::string GetTypeName() const override { return "Vesko.LoadGameLogic"; }

  // Whether b, received from the master, differs from the current a enough
  // to reload: a still in the lobby, other phases, other numbers of board
  // or post-game roots, or a root id of a's board or post-game history
  // missing from b's.
  static bool LoadingRequired(const Data::GameData& a, const Data::GameData& b);
};

}  // namespace Vesko::Logic
