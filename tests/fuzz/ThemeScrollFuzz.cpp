// The lobby's reader of the primary phone's theme scroll (message code 3):
// any bytes are taken as a position or refused with a log line, and a
// position handed on is a finite number.

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/codec/Bytes.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/payloads/ThemeScrollEvent.h"
#include "game/host/EMatchMessage.h"
#include "game/logic/GameContext.h"
#include "game/logic/LobbyPhaseLogic.h"
#include "game/state/GameData.h"
#include "support/FuzzSupport.h"

namespace {

// The phase's receive path, reached as the match's message pump reaches it.
class LobbyReceiver : public Vesko::Logic::LobbyPhaseLogic {
public:
  using LobbyPhaseLogic::_HandleIncomingMessage;
};

struct Listener {
  void OnScroll(const Vesko::ThemeScrollEvent& e) {
    if (!std::isfinite(e.NormalizedHorizontal)) Fuzz::Fail("a theme scroll that is not a number was handed on");
    ++scrolls;
  }
  int scrolls = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Init();
  Vesko::Events::EventDispatcherRegistry registry;
  Vesko::Logic::GameContext context(std::make_shared<Vesko::Data::GameData>(), nullptr);
  context.SetEventDispatcher(&registry);
  Listener listener;
  registry.InputDispachers.CompanionAppScrolledThemeSelectionScrollView.Subscribe<&Listener::OnScroll>(&listener);
  LobbyReceiver lobby;
  Qzt::Network::NetworkMessage message(static_cast<std::uint8_t>(Vesko::Host::EMatchMessage::ThemeSelectionRemoveEvent),
                                       Engine::Bytes(data, data + size));
  message.SenderActorNumber = 2;
  lobby._HandleIncomingMessage(context, message);
  if (listener.scrolls > 1) Fuzz::Fail("one message handed on more than one scroll");
  registry.InputDispachers.CompanionAppScrolledThemeSelectionScrollView.Unsubscribe<&Listener::OnScroll>(&listener);
  return 0;
}
