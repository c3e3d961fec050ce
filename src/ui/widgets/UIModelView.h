#pragma once
// The base of the UI elements that show a render studio's 3D model inside a
// 2D layout (UISuspectModelView, UITokenModelView). Each owns one studio
// instance and, every late frame, passes it the viewport point of its
// rectangle's pivot so that the model is drawn there.

#include <optional>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vesko::UI {

class RenderStudioObjectView;

class UIModelView : public Engine::Component {
public:
  // The element's rectangle; its own when none is set.
  void SetRectTransform(Engine::UI::RectTransform* rect) { m_RectTransform = rect; }

  // The viewport point of the rectangle's pivot, through the world camera
  // of the root of the nearest canvas above it. An overlay canvas draws
  // with no camera (one set on it is not used): its world units are screen
  // pixels, so the point is the pivot over the screen's size, at depth 0.
  // Nothing without a canvas.
  static std::optional<Engine::Vector3> ViewportPointOf(const Engine::UI::RectTransform& rect);

protected:
  UIModelView() = default;
  UIModelView(const UIModelView&) = default;

  void LateUpdate() override { UpdatePosition(); }

  // The studio instance; none before Init and after CleanUp.
  virtual RenderStudioObjectView* studio() const = 0;
  // The element's rectangle: the one set, else the element's own.
  Engine::UI::RectTransform* Rectangle() const;
  // Passes the studio the viewport point of the rectangle; nothing without
  // a studio.
  void UpdatePosition();

private:
  Engine::Ref<Engine::UI::RectTransform> m_RectTransform;
};

}  // namespace Vesko::UI
