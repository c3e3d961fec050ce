#pragma once
// Connecting to the room service before a room is joined or created, from a
// menu (the source menu, over which any popup of the process shows). Kept
// with the tasks that use it until the multiplayer client brings its own.
//
// This build has no room-service client: while the facade is not connected
// the process cannot connect. Not waiting for the service, it reports true
// at once (the caller goes on and watches the connection itself); waiting
// for it, it reports false (logged), as a time-out would.

#include <functional>
#include <memory>
#include <string>

namespace Vesko::UI::MenuSystem {
class Menu;
}

namespace Vesko {

class MultiplayerConnectionHelper {
public:
  static void StartConnectProcess(std::shared_ptr<UI::MenuSystem::Menu> source, std::function<void(bool)> onResult,
                                  bool waitForRellix, bool isSilent, bool showLoadingPopup,
                                  const std::string& multiplayerVersionSuffix);
  // Whether the application's multiplayer facade reports its controller
  // connected and ready (false without a facade).
  static bool IsConnectedAndReady();
};

}  // namespace Vesko
