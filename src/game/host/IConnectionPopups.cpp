/*
 * Both overrides answer with a null popup, so callers must test the pointer before asking whether
 * it is open or closing it; the local-play popup keeps the base class's null.
 */
#include "game/host/IConnectionPopups.h"

namespace Vesko::Host {

namespace {

class NoConnectionPopups final : public IConnectionPopups {
public:
  std::shared_ptr<IConnectionPopup> ShowReconnectingPopup(Logic::GameContext& /*context*/) override { return nullptr; }
  std::shared_ptr<IConnectionPopup> ShowConnectionErrorPopup(Logic::GameContext& /*context*/,
                                                             const std::string& /*textTerm*/) override {
    return nullptr;
  }
};

}  // namespace

IConnectionPopups& HeadlessConnectionPopups() {
  static NoConnectionPopups popups;
  return popups;
}

}  // namespace Vesko::Host
