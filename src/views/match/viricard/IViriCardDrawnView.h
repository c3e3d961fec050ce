#pragma once
// The view of a drawn viri card, as the reveal hand-shake sees it: the card
// is turned by one branch of the presentation, which then raises
// OnViriCardRevealed for the branch waiting on it. The drawn-card view
// implements it; steps hold it through a weak handle
// (Engine::Ref<IViriCardDrawnView>), so the implementer is a scene component.

#include "engine/runtime/Event.h"

namespace Vesko::View {

class IViriCardDrawnView {
public:
  virtual ~IViriCardDrawnView() = default;

  // Raised when the drawn card has been turned.
  virtual Engine::Event<>& OnViriCardRevealed() = 0;
};

}  // namespace Vesko::View
