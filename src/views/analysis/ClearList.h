#pragma once
// Made list items (headers, cells, log and score lines, indicators) are
// removed through this one routine, so that none is left in the scene
// while the list forgets it.

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Vesko::View::Analysis {

// Destroys the scene object of every item and empties the list. The object
// is hidden at once: destruction waits for the end of the frame, and a
// refresh later in the same frame must not find or draw the old items.
template <class T>
void ClearList(std::vector<Engine::Ref<T>>& items) {
  for (Engine::Ref<T>& item : items) {
    T* component = item.get();
    if (component == nullptr || component->sceneObject() == nullptr) continue;
    Engine::SceneObject* object = component->sceneObject();
    object->SetActive(false);
    Engine::Object::Destroy(object);
  }
  items.clear();
}

}  // namespace Vesko::View::Analysis
