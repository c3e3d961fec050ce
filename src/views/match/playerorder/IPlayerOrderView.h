#pragma once
// The turn-order strip of the HUD (one avatar frame per seat) as the
// presentation steps drive it. The strip's view implements it; steps hold it
// through a weak handle (Engine::Ref<IPlayerOrderView>), so the implementer
// is a scene component.

#include <string>

namespace Vesko::View {

class IPlayerOrderView {
public:
  virtual ~IPlayerOrderView() = default;

  // On: the active player's frame takes the inactive look and every other
  // frame pulses its selection highlight (the strip's looping glow fade and
  // arrow bounce); off: the active frame is active again and the loops stop.
  virtual void FEEDBACK_SetAvatarFrameHighlightState(const std::string& activePlayerId, bool newState) = 0;
};

}  // namespace Vesko::View
