/*
 * Holds the non-template helpers behind the event templates: error reporting, the check on whether
 * a component may receive events, and the parent chain.
 */
#include "engine/ui/events/ExecuteEvents.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace Engine::UI::ExecuteEvents {

namespace Detail {

void ReportHandlerError(std::string_view handlerName, const char* what) {
  Log::Error("UI event handler " + std::string(handlerName) + " failed: " + (what ? what : "unknown error"));
}

void ThrowWrongEventData(std::string_view expected) {
  throw std::invalid_argument("event data is not " + std::string(expected));
}

bool ShouldSendTo(Component* component) {
  // Transforms and other always-on components count as enabled.
  return component != nullptr && !component->IsDestroyed() && component->isActiveAndEnabled();
}

}  // namespace Detail

// The chain is collected before any handler runs, so reparenting inside a handler does not alter
// the path. A destroyed object ends it, leaving out its parents too.
std::vector<SceneObject*> GetEventChain(SceneObject* root) {
  std::vector<SceneObject*> chain;
  for (SceneObject* object = root; object != nullptr; object = object->parent()) {
    if (object->IsDestroyed()) break;
    chain.push_back(object);
  }
  return chain;
}

}  // namespace Engine::UI::ExecuteEvents
