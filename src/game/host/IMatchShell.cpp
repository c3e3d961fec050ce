/*
 * Reports the main application and refuses both tasks. The false results tell the caller that the
 * current match was not ended, and the received game is dropped unread.
 */
#include "game/host/IMatchShell.h"

namespace Vesko::Host {

namespace {

class HeadlessShell final : public IMatchShell {
public:
  EAppType AppType() const override { return EAppType::MainBinary; }
  void SetSceneLoading(bool /*loading*/) override {}
  bool ReloadReceivedGame(Logic::GameContext& /*context*/, std::shared_ptr<Data::GameData> /*received*/) override {
    return false;
  }
  bool LeaveMatchToCaseFileProgress(Logic::GameContext& /*context*/) override { return false; }
};

}  // namespace

IMatchShell& HeadlessMatchShell() {
  static HeadlessShell shell;
  return shell;
}

}  // namespace Vesko::Host
