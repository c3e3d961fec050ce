/*
 * Runs one pass of UI input: the selected object's update event, then touches or, if none was
 * processed, the mouse, and last navigation, where a move is sent only if the update went unused
 * and a submit only if the move did too.
 */
#include "diagnostics/debug/remote/InputModule.h"

#include "diagnostics/debug/remote/WebSocketInput.h"
#include "engine/ui/events/EventSystem.h"

namespace Qzt::Debugging::Remote {

bool InputModule::ShouldIgnoreEventsOnNoFocus() const {
  // Desktop systems: a window without focus gets no pointer of its own.
  return true;
}

void InputModule::Process() {
  Engine::UI::EventSystem* es = eventSystem();
  if (es != nullptr) {
    bool usedEvent = SendUpdateEventToSelectedObject();
    if (!ProcessTouchEvents() && input()->mousePresent()) ProcessMouseEvent();
    if (es->sendNavigationEvents()) {
      if (!usedEvent) usedEvent |= SendMoveEventToSelectedObject();
      if (!usedEvent) SendSubmitEventToSelectedObject();
    }
  }
  // Comes last so that the pointer events above can still see the release.
  if (auto* remote = dynamic_cast<WebSocketInput*>(input())) remote->LateUpdate();
}

}  // namespace Qzt::Debugging::Remote
