#pragma once
// A frame around whichever control of its object's tree the UI event
// system has selected, so that a keyboard or gamepad player sees where the
// selection is on screens whose controls have no selected look of their
// own. The frame (four bars that take no pointer) moves onto the selected
// control and draws over it; with nothing of its tree selected it hides.

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Vesko::UI {

class SelectionFrame : public Engine::Component {
public:
  static constexpr float kWidth = 6.0f;

  // Adds the frame to root in that colour.
  static SelectionFrame* Add(Engine::SceneObject* root, const Engine::Color& colour);

  // The control the frame shows around, or null while hidden.
  Engine::SceneObject* Framed() const;
  // Follows the selection now (also done every frame).
  void Follow();

  void LateUpdate() override;
  void OnDisable() override;
  std::string_view className() const override { return "SelectionFrame"; }

private:
  void _MakeFrame();
  void _Hide();

  Engine::Ref<Engine::SceneObject> m_Frame;
  Engine::Ref<Engine::SceneObject> m_Framed;
  Engine::Color m_Colour;
};

}  // namespace Vesko::UI
