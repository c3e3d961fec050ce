#pragma once
// The scene objects that light, darken or hover one room of the 3D board,
// and the room's floating label: built once per match from the room's entry
// under the board scene's "RoomsHighlights" object (darkening child 0,
// highlight child 1, hover child 2; an entry that is no room of the board,
// such as "Exterior", has only its darkening object). Every part may be
// absent. The board view lights the rooms a player may reach, darkens the
// others and hovers the one under the cursor.

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class ClipPlayer;
}

namespace Vesko::View {

class RoomHighlight {
public:
  // The label's highlight part is the first child of the label's first
  // child, its hover part the second; its animation the label's own.
  RoomHighlight(Engine::SceneObject* highlight, Engine::SceneObject* darken, Engine::SceneObject* hover,
                Engine::SceneObject* label);

  // The room's label from now on (null: none), its highlight and hover
  // parts and its animation taken as the constructor takes them.
  void SetLabel(Engine::SceneObject* label);

  // The highlight object exists and is active in the scene hierarchy.
  bool IsHighlighted() const;
  // Lit (highlight on, darkening off) or dark (the opposite); the label
  // shows, its highlight part, animation and colour follow.
  void ToggleHighlight(bool enable);
  // The hover object shows in place of the highlight mesh; the label's
  // hover part replaces its highlight part.
  void ToggleHover(bool enable);
  // Neutral: nothing lit, dark or hovered, the label hidden and still.
  void Reset();

  Engine::SceneObject* Hover() const { return _Hover.get(); }
  Engine::SceneObject* HighlightObject() const { return _Highlight.get(); }
  Engine::SceneObject* Darken() const { return _Darken.get(); }
  Engine::SceneObject* Label() const { return LocationLabel.get(); }
  Engine::SceneObject* LabelHighlight() const { return LocationLabelHighlight.get(); }
  Engine::SceneObject* LabelHover() const { return LocationLabelHover.get(); }
  Engine::ClipPlayer* LabelAnimation() const;

private:
  void SetLabelColour(const Engine::Color& colour) const;

  Engine::Ref<Engine::SceneObject> _Hover;
  Engine::Ref<Engine::SceneObject> _Highlight;
  Engine::Ref<Engine::SceneObject> _Darken;
  Engine::Ref<Engine::SceneObject> LocationLabel;
  Engine::Ref<Engine::SceneObject> LocationLabelHighlight;
  Engine::Ref<Engine::SceneObject> LocationLabelHover;
  Engine::Ref<Engine::Component> LocationLabelAnimation;
};

}  // namespace Vesko::View
