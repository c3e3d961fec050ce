#pragma once
// The model views of the render studios, as the UI sees them. A render
// studio draws one 3D model off screen with a camera of its own, stacked as
// an overlay onto the UI camera, so that the model appears over the
// interface at a chosen viewport point; a token studio can also photograph
// its model into a texture.
//
// The board scene implements these views (its studios, their cameras and
// models); the UI holds them as templates that its model views instantiate,
// through these interfaces alone, since the UI layer sits below the scene
// views. Headless runs and tests use the headless studios of this folder,
// which draw nothing and record what they are asked.

#include "engine/scene/Component.h"

namespace Vesko::UI {

class RenderStudioObjectView : public Engine::Component {
public:
  // Shows or hides the studio object (and so its model and camera).
  virtual void ChangeRenderingState(bool rendering) = 0;
  // Takes the studio camera out of the UI camera stack, or back into it.
  virtual void SetExcludedFromStack(bool excluded) = 0;
  // Moves the studio camera so that the model is drawn at that viewport
  // point (x, y in 0..1 across the screen; z the distance from the camera).
  virtual void UpdatePosition(float x, float y, float z) = 0;

protected:
  RenderStudioObjectView() = default;
  RenderStudioObjectView(const RenderStudioObjectView&) = default;
};

}  // namespace Vesko::UI
