#pragma once
// The application shell as a match asks it (Host::IMatchShell): the
// application's type, the game controller's scene-loading flag, and the
// flows that leave a match or reload a received one, appended to the
// application's task runner. Without a task runner (before the shell built
// it) those flows are refused, and the match logs it.

#include <memory>

#include "game/host/IMatchShell.h"

namespace Vesko {

class AppController;

class AppMatchShell final : public Host::IMatchShell {
public:
  // The controller outlives the shell and the matches it serves.
  explicit AppMatchShell(AppController& app) : m_App(app) {}

  Host::EAppType AppType() const override;
  void SetSceneLoading(bool loading) override;
  // Tears the match down as a reconnect, then loads the received game with
  // this device's local data and default options.
  bool ReloadReceivedGame(Logic::GameContext& context, std::shared_ptr<Data::GameData> received) override;
  bool LeaveMatchToCaseFileProgress(Logic::GameContext& context) override;

private:
  AppController& m_App;
};

}  // namespace Vesko
