#pragma once
// The render-scale component as the front end drives it: which camera it
// renders at a reduced size and which camera draws the interface over it.
// The component lives in the display layer above the shell and implements
// this interface.

namespace Engine {
class Camera;
}

namespace Vesko {

class IAdaptiveResolution {
public:
  virtual ~IAdaptiveResolution() = default;

  virtual void SetCurrentCamera(Engine::Camera* camera) = 0;
  virtual void SetUICamera(Engine::Camera* camera) = 0;
  // Whether scaled rendering is on: while it is, the interface camera is a
  // base camera of its own and no overlay of the front-end camera.
  virtual bool IsAdaptiveResolutionActive() const = 0;
};

}  // namespace Vesko
