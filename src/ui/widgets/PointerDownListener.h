#pragma once
// Raises an event when a press starts on its element (the pointer's button
// goes down), for views that react to the start of a press rather than to
// a click.

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Vesko::UI {

class PointerDownListener : public Engine::Cloneable<PointerDownListener>, public Engine::UI::IPointerDownHandler {
public:
  PointerDownListener() = default;
  // Listeners stay with the original.
  PointerDownListener(const PointerDownListener& other) : Cloneable(other) {}

  // A button click event, as the game's button raises.
  Engine::Event<> onButtonBeganClick;

  void OnPointerDown(Engine::UI::PointerEventData&) override { onButtonBeganClick.Invoke(); }
};

}  // namespace Vesko::UI
