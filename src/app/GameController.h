#pragma once
// The game controller's state that the match code reads; the application
// shell's work adds creating, loading and ending matches.

#include <string>

namespace Vesko {

class GameController {
public:
  virtual ~GameController() = default;

  // Joins an online room by its code.
  virtual void JoinGame(const std::string& roomId);

  // Set by the lobby-close presentation on the main application while the
  // board scene loads; the shell clears it when the scene is up.
  static bool IsSceneLoading();
  static void SetSceneLoading(bool loading);
};

}  // namespace Vesko
