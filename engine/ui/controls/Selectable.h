#pragma once
// Selectable: the base of interactive widgets (buttons, toggles, sliders,
// scrollbars, text fields, dropdowns, and the game's own widgets).
//
// It tracks whether the pointer is over it, pressing it, and whether it is
// the event system's selection, and shows the resulting state
//
//   Disabled     not interactable (itself, or a canvas group above it)
//   Pressed      the pointer's left button went down on it
//   Selected     it is the event system's selection
//   Highlighted  the pointer is over it
//   Normal       otherwise
//
// through its transition: a colour tint of the target graphic (cross-faded
// over the colour block's fade duration), a sprite swap of the target image,
// or animation triggers (handed to TriggerAnimation, which subclasses or an
// animation layer implement). DoStateTransition is the hook subclasses
// override to show states their own way, calling the base for the standard
// transition.
//
// Directional moves leave it by its navigation: to explicit targets (a
// target that cannot take the selection is passed over along its own
// explicit link that way: an open dropdown's list skips a disabled item),
// or to the nearest interactable selectable in that direction
// (FindSelectable), on one or both axes. The FindSelectableOn... hooks are virtual, so a
// widget can keep moves for itself (a slider along its axis).

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/controls/AnimationTriggers.h"
#include "engine/ui/controls/ColorBlock.h"
#include "engine/ui/controls/Navigation.h"
#include "engine/ui/controls/SpriteState.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Engine::UI {

class Graphic;
class Image;

class Selectable : public Cloneable<Selectable, UIBehaviour>,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  Selectable() = default;
  Selectable(const Selectable& other);
  ~Selectable() override;

  // Every selectable that is active and enabled, in the order they were
  // enabled (removal swaps the last one into the gap).
  static const std::vector<Selectable*>& allSelectablesArray();
  static int allSelectableCount() { return static_cast<int>(allSelectablesArray().size()); }

  const Navigation& navigation() const { return m_Navigation; }
  void SetNavigation(const Navigation& navigation);
  Transition transition() const { return m_Transition; }
  void SetTransition(Transition transition);
  const ColorBlock& colors() const { return m_Colors; }
  void SetColors(const ColorBlock& colors);
  const SpriteState& spriteState() const { return m_SpriteState; }
  void SetSpriteState(const SpriteState& state);
  const AnimationTriggers& animationTriggers() const { return m_AnimationTriggers; }
  void SetAnimationTriggers(const AnimationTriggers& triggers);
  // What the transition acts on (by default the graphic on this object).
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  // The target graphic when it is an image (for sprite swaps).
  Image* image() const;
  void SetImage(Image* image);

  bool interactable() const { return m_Interactable; }
  // Turning it off deselects it when it is selected.
  void SetInteractable(bool value);
  // Interactable itself and not under a non-interactable canvas group.
  virtual bool IsInteractable() const;

  SelectionState currentSelectionState() const;

  // Navigation targets in each direction (null: stay).
  virtual Selectable* FindSelectable(Vector3 direction);
  virtual Selectable* FindSelectableOnLeft();
  virtual Selectable* FindSelectableOnRight();
  virtual Selectable* FindSelectableOnUp();
  virtual Selectable* FindSelectableOnDown();

  // Makes this the event system's selection (ignored while it is selecting).
  virtual void Select();

  void OnMove(AxisEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  void OnCanvasGroupChanged() override;

  // Raised for the animation transition with the state's trigger name.
  Event<const std::string&>& animationTriggered() { return m_AnimationTriggered; }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTransformParentChanged() override;
  void OnDidApplyAnimationProperties() override { OnSetProperty(); }
  void OnApplicationFocus(bool focused) override;

  // Shows a state: the transition set, unless the object is inactive.
  virtual void DoStateTransition(SelectionState state, bool instant);
  // Forgets pointer, press and selection and shows the normal look at once.
  virtual void InstantClearState();
  // The animation transition: raises animationTriggered (no animator here).
  virtual void TriggerAnimation(const std::string& trigger);

  bool IsHighlighted() const;
  bool IsPressed() const;
  // Shows the current state, when active and interactable.
  void EvaluateAndTransitionToSelectionState();
  // Moves the selection to sel when it is there to take it.
  void Navigate(AxisEventData& eventData, Selectable* selectable);
  void StartColorTween(const Color& targetColor, bool instant);
  void DoSpriteSwap(const std::shared_ptr<Sprite>& sprite);
  // After a property change: show the state again.
  virtual void OnSetProperty();

  static Vector3 GetPointOnRectEdge(const RectTransform* rect, Vector2 direction);

  Navigation m_Navigation;
  Transition m_Transition = Transition::ColorTint;
  ColorBlock m_Colors;
  SpriteState m_SpriteState;
  AnimationTriggers m_AnimationTriggers;
  bool m_Interactable = true;
  Ref<Graphic> m_TargetGraphic;

  bool m_GroupsAllowInteraction = true;
  bool isPointerInside = false;
  bool isPointerDown = false;
  bool hasSelection = false;

private:
  bool ParentGroupAllowsInteraction() const;
  Selectable* ExplicitTarget(Ref<Selectable> Navigation::*link) const;
  void Register();
  void Unregister();

  bool m_Registered = false;
  Event<const std::string&> m_AnimationTriggered;
};

}  // namespace Engine::UI
