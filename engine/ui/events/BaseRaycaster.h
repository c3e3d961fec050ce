#pragma once
// A source of UI raycast hits (a canvas's graphics, later perhaps 3D
// colliders). Enabled raycasters register themselves; the event system asks
// every one of them and sorts the hits.

#include <climits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class PointerEventData;

class BaseRaycaster : public Component {
public:
  // Appends the hits under the pointer, nearest (top-most) first.
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
  // The camera the hits were found with; null for screen-space overlay.
  virtual Camera* eventCamera() const = 0;
  // Between raycasters: higher values are hit first (INT_MIN: no say).
  virtual int sortOrderPriority() const { return INT_MIN; }
  virtual int renderOrderPriority() const { return INT_MIN; }
  // The top-most raycaster among this object and its parents.
  BaseRaycaster* rootRaycaster() const;

  // Raycasters that are active and enabled, in the order they were enabled.
  static std::vector<BaseRaycaster*> GetRaycasters();

protected:
  BaseRaycaster() = default;
  BaseRaycaster(const BaseRaycaster& other) : Component(other) {}

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Engine::UI
