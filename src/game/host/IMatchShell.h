#pragma once
// What a match asks of the application shell: which application this is,
// the scene-loading flag, and the tasks that take the device out of a match
// or into a reloaded one. The shell's tasks run after the frame that asked.

#include <memory>

#include "game/host/EAppType.h"

namespace Vesko::Data {
class GameData;
}
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::Host {

class IMatchShell {
public:
  virtual ~IMatchShell() = default;

  virtual EAppType AppType() const = 0;
  // Set while the board scene loads, once the lobby closes on the main application.
  virtual void SetSceneLoading(bool loading) = 0;
  // Ends the current match and loads the received state in its place (a
  // peer's history that this device could not follow). False when there is
  // no task runner; the caller logs it.
  virtual bool ReloadReceivedGame(Logic::GameContext& context, std::shared_ptr<Data::GameData> received) = 0;
  // Ends the current match and opens the case files' progress. False when
  // there is no task runner; the caller logs it.
  virtual bool LeaveMatchToCaseFileProgress(Logic::GameContext& context) = 0;
};

// No shell: the main application, no scene to load, no task runner.
IMatchShell& HeadlessMatchShell();

}  // namespace Vesko::Host
