/*
 * Keeps the interaction state of a control, shows it, and finds the neighbour that directional
 * moves go to. Pointer, selection and group events set flags; currentSelectionState ranks them
 * into one state, and DoStateTransition turns that into a tint, a sprite or a trigger. Enabled
 * objects list themselves in a shared registry, which FindSelectable scans for the best candidate
 * unless explicit links name one. OnEnable must register and read the flags before the first
 * transition, and OnDisable undoes both.
 */
#include "engine/ui/controls/Selectable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/ext/quaternion_common.hpp>
#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/AxisEventData.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine::UI {

namespace {
// Holds plain pointers, so an object has to leave before it dies. The order has no meaning, since
// Unregister fills gaps from the end.
std::vector<Selectable*>& Registry() {
  static std::vector<Selectable*> all;
  return all;
}

// Bit 1 stands for left and right, bit 2 for up and down.
bool HasAxis(Navigation::Mode mode, int bit) { return (static_cast<int>(mode) & bit) != 0; }
}  // namespace

// Registration and the pointer and selection flags are not copied: a copy marked as registered
// would be skipped by Register and never enter the list.
Selectable::Selectable(const Selectable& other)
    : Cloneable(other),
      m_Navigation(other.m_Navigation),
      m_Transition(other.m_Transition),
      m_Colors(other.m_Colors),
      m_SpriteState(other.m_SpriteState),
      m_AnimationTriggers(other.m_AnimationTriggers),
      m_Interactable(other.m_Interactable),
      m_TargetGraphic(other.m_TargetGraphic) {}

Selectable::~Selectable() { Unregister(); }

const std::vector<Selectable*>& Selectable::allSelectablesArray() { return Registry(); }

void Selectable::Register() {
  if (m_Registered) return;
  Registry().push_back(this);
  m_Registered = true;
}

// Called from OnDisable, OnDestroy and the destructor; the flag makes the later calls do nothing.
// The last entry moves into the gap, which avoids shifting the rest.
void Selectable::Unregister() {
  if (!m_Registered) return;
  auto& all = Registry();
  auto it = std::find(all.begin(), all.end(), this);
  if (it != all.end()) {
    *it = all.back();
    all.pop_back();
  }
  m_Registered = false;
}

// ---- properties -----------------------------------------------------------

void Selectable::SetNavigation(const Navigation& navigation) {
  m_Navigation = navigation;
  OnSetProperty();
}

void Selectable::SetTransition(Transition transition) {
  if (m_Transition == transition) return;
  m_Transition = transition;
  OnSetProperty();
}

void Selectable::SetColors(const ColorBlock& colors) {
  if (m_Colors == colors) return;
  m_Colors = colors;
  OnSetProperty();
}

void Selectable::SetSpriteState(const SpriteState& state) {
  if (m_SpriteState == state) return;
  m_SpriteState = state;
  OnSetProperty();
}

void Selectable::SetAnimationTriggers(const AnimationTriggers& triggers) {
  if (m_AnimationTriggers == triggers) return;
  m_AnimationTriggers = triggers;
  OnSetProperty();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  if (m_TargetGraphic.get() == graphic) return;
  m_TargetGraphic = graphic;
  OnSetProperty();
}

Graphic* Selectable::targetGraphic() const { return m_TargetGraphic.get(); }

Image* Selectable::image() const { return dynamic_cast<Image*>(m_TargetGraphic.get()); }

void Selectable::SetImage(Image* image) { SetTargetGraphic(image); }

void Selectable::SetInteractable(bool value) {
  if (m_Interactable == value) return;
  m_Interactable = value;
  if (!m_Interactable) {
    EventSystem* es = EventSystem::current();
    // Without the sceneObject check, a null object would match an empty selection. Nothing is
    // cleared while the event system is already changing the selection, since that would nest one
    // change in another.
    if (es != nullptr && sceneObject() != nullptr && es->currentSelectedGameObject() == sceneObject() &&
        !es->alreadySelecting()) {
      es->SetSelectedGameObject(nullptr);
    }
  }
  OnSetProperty();
}

bool Selectable::IsInteractable() const {
  // Read live: a group may change between notifications.
  return m_Interactable && ParentGroupAllowsInteraction();
}

bool Selectable::ParentGroupAllowsInteraction() const {
  SceneObject* o = sceneObject();
  return o == nullptr || CanvasGroup::AllowsInteraction(o);
}

// Has no interactable check, unlike EvaluateAndTransitionToSelectionState, so this is how the
// Disabled look gets shown after a property or group change.
void Selectable::OnSetProperty() { DoStateTransition(currentSelectionState(), false); }

// ---- lifecycle ------------------------------------------------------------

void Selectable::Awake() {
  UIBehaviour::Awake();
  if (m_TargetGraphic.get() == nullptr) m_TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  UIBehaviour::OnEnable();
  Register();
  isPointerDown = false;
  // The baseline that OnCanvasGroupChanged compares with, so that only a real change starts a
  // transition.
  m_GroupsAllowInteraction = ParentGroupAllowsInteraction();
  // An object that comes back while still selected shows it.
  EventSystem* es = EventSystem::current();
  hasSelection = es != nullptr && es->currentSelectedGameObject() == sceneObject();
  DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
  Unregister();
  // Resets the look directly and not through DoStateTransition, which returns early once the
  // object is inactive in the hierarchy.
  InstantClearState();
  UIBehaviour::OnDisable();
}

void Selectable::OnDestroy() {
  Unregister();
  UIBehaviour::OnDestroy();
}

void Selectable::OnTransformParentChanged() {
  UIBehaviour::OnTransformParentChanged();
  // A new parent can put the object under other groups without any group itself changing.
  OnCanvasGroupChanged();
}

void Selectable::OnCanvasGroupChanged() {
  const bool allows = ParentGroupAllowsInteraction();
  if (allows == m_GroupsAllowInteraction) return;
  m_GroupsAllowInteraction = allows;
  OnSetProperty();
}

void Selectable::OnApplicationFocus(bool focused) {
  // A release that happens while unfocused is never heard.
  if (!focused && IsPressed()) InstantClearState();
}

// ---- states ---------------------------------------------------------------

Selectable::SelectionState Selectable::currentSelectionState() const {
  // The order is the ranking: a held control shows Pressed even while selected, and a selected one
  // shows Selected even under the pointer. IsHighlighted repeats these exclusions.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown) return SelectionState::Pressed;
  if (hasSelection) return SelectionState::Selected;
  if (isPointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

bool Selectable::IsHighlighted() const {
  return IsActive() && IsInteractable() && isPointerInside && !isPointerDown && !hasSelection;
}

bool Selectable::IsPressed() const { return IsActive() && IsInteractable() && isPointerDown; }

void Selectable::EvaluateAndTransitionToSelectionState() {
  // The flags are kept up to date even when this returns, so the right state shows once
  // interaction is allowed again.
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(currentSelectionState(), false);
}

void Selectable::InstantClearState() {
  isPointerInside = false;
  isPointerDown = false;
  hasSelection = false;
  switch (m_Transition) {
    case Transition::ColorTint:
      // White, not normalColor: the graphic is left without any state's tint.
      StartColorTween(Color::white(), true);
      break;
    case Transition::SpriteSwap:
      DoSpriteSwap(nullptr);
      break;
    case Transition::Animation:
      TriggerAnimation(m_AnimationTriggers.normalTrigger);
      break;
    case Transition::None:
      break;
  }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  SceneObject* o = sceneObject();
  if (o == nullptr || !o->activeInHierarchy()) return;
  Color tint = Color::black();
  std::shared_ptr<Sprite> sprite;
  std::string trigger;
  switch (state) {
    // No sprite is set for this state, so a swap passes null and takes the override off.
    case SelectionState::Normal:
      tint = m_Colors.normalColor;
      trigger = m_AnimationTriggers.normalTrigger;
      break;
    case SelectionState::Highlighted:
      tint = m_Colors.highlightedColor;
      sprite = m_SpriteState.highlightedSprite;
      trigger = m_AnimationTriggers.highlightedTrigger;
      break;
    case SelectionState::Pressed:
      tint = m_Colors.pressedColor;
      sprite = m_SpriteState.pressedSprite;
      trigger = m_AnimationTriggers.pressedTrigger;
      break;
    case SelectionState::Selected:
      tint = m_Colors.selectedColor;
      sprite = m_SpriteState.selectedSprite;
      trigger = m_AnimationTriggers.selectedTrigger;
      break;
    case SelectionState::Disabled:
      tint = m_Colors.disabledColor;
      sprite = m_SpriteState.disabledSprite;
      trigger = m_AnimationTriggers.disabledTrigger;
      break;
  }
  switch (m_Transition) {
    case Transition::ColorTint:
      // The multiplier scales the tint: a channel of 0.4 with multiplier 2 asks for 0.8.
      StartColorTween(tint * m_Colors.colorMultiplier, instant);
      break;
    case Transition::SpriteSwap:
      DoSpriteSwap(sprite);
      break;
    case Transition::Animation:
      TriggerAnimation(trigger);
      break;
    case Transition::None:
      break;
  }
}

void Selectable::StartColorTween(const Color& targetColor, bool instant) {
  Graphic* graphic = m_TargetGraphic.get();
  if (graphic == nullptr) return;
  graphic->CrossFadeColor(targetColor, instant ? 0.0f : m_Colors.fadeDuration, true, true);
}

void Selectable::DoSpriteSwap(const std::shared_ptr<Sprite>& sprite) {
  // A target graphic that isn't an Image gives null here and is left alone.
  if (Image* img = image()) img->SetOverrideSprite(sprite);
}

void Selectable::TriggerAnimation(const std::string& trigger) {
  if (trigger.empty()) return;
  m_AnimationTriggered.Invoke(trigger);
}

// ---- navigation -----------------------------------------------------------

Vector3 Selectable::GetPointOnRectEdge(const RectTransform* rect, Vector2 direction) {
  if (rect == nullptr) return Vector3(0.0f);
  // Dividing by the larger component stretches the direction to the edge of a square: (0.6, 0.8)
  // becomes (0.75, 1), which on a 200 by 100 rect is 75 right of and 50 above the centre. A zero
  // direction is left alone and gives the centre.
  if (direction != Vector2(0.0f)) direction /= std::max(std::fabs(direction.x), std::fabs(direction.y));
  const Rect r = rect->rect();
  const Vector2 p = r.center() + r.size() * direction * 0.5f;
  return Vector3(p, 0.0f);
}

Selectable* Selectable::FindSelectable(Vector3 direction) {
  Transform* t = transform();
  if (t == nullptr) return nullptr;
  const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
  if (len == 0.0f) return nullptr;
  direction /= len;
  // The direction arrives in world space, but the rect edge is found in local space; the point
  // then goes back to world space, where distances are compared.
  const Vector3 localDir = glm::inverse(t->rotation()) * direction;
  const Vector3 pos = t->TransformPoint(GetPointOnRectEdge(dynamic_cast<RectTransform*>(t), Vector2(localDir)));
  float maxScore = -std::numeric_limits<float>::infinity();
  float maxFurthestScore = -std::numeric_limits<float>::infinity();
  const bool wantsWrapAround = m_Navigation.wrapAround && (m_Navigation.mode == Navigation::Mode::Vertical ||
                                                           m_Navigation.mode == Navigation::Mode::Horizontal);
  Selectable* bestPick = nullptr;
  Selectable* bestFurthestPick = nullptr;
  // A copy: nothing here should change the list, but handlers may.
  const std::vector<Selectable*> all = Registry();
  for (Selectable* sel : all) {
    if (sel == this || sel->IsMarkedForDestroy()) continue;
    if (!sel->IsInteractable() || sel->navigation().mode == Navigation::Mode::None) continue;
    auto* selRect = dynamic_cast<RectTransform*>(sel->transform());
    // Distance runs from this object's edge to the other's centre; without a RectTransform the
    // transform's origin stands in.
    const Vector3 selCenter = selRect ? Vector3(selRect->rect().center(), 0.0f) : Vector3(0.0f);
    const Vector3 toSel = sel->transform()->TransformPoint(selCenter) - pos;
    // How far out along the direction it lies.
    const float dot = glm::dot(direction, toSel);
    const float sqrMagnitude = glm::dot(toSel, toSel);
    if (wantsWrapAround && dot < 0.0f) {
      // A wrap comes in at the one furthest behind, on the same line: the
      // distance off the line counts against it (a grid's far corner is no
      // wrap target for the row).
      const Vector3 offLine = toSel - direction * dot;
      // One 300 behind and on the line scores 300; one 400 behind but 200 off it scores 400 - 200
      // = 200 and loses.
      const float score = -dot - std::sqrt(glm::dot(offLine, offLine));
      if (score > maxFurthestScore) {
        maxFurthestScore = score;
        bestFurthestPick = sel;
      }
      continue;
    }
    // Also drops a centre lying exactly at pos, whose zero sqrMagnitude would be divided by below.
    if (dot <= 0.0f) continue;
    // Near and straight ahead scores highest.
    const float score = dot / sqrMagnitude;
    // Straight ahead at 100 scores 100 / 10000 = 0.01; 100 ahead and 100 aside scores 100 / 20000
    // = 0.005. On a tie the earlier entry stays.
    if (score > maxScore) {
      maxScore = score;
      bestPick = sel;
    }
  }
  if (wantsWrapAround && bestPick == nullptr) return bestFurthestPick;
  return bestPick;
}

Selectable* Selectable::ExplicitTarget(Ref<Selectable> Navigation::*link) const {
  // Along the explicit links in that direction to the first selectable that
  // can take the selection; a chain that ends (or leaves explicit
  // navigation, or comes round again) before one gives none.
  Selectable* target = (m_Navigation.*link).get();
  std::vector<const Selectable*> seen{this};
  while (target != nullptr && !(target->IsActive() && target->IsInteractable())) {
    // A target that can't take the selection is only passed through if its own explicit links are
    // in use: with B disabled, A to B to C gives C.
    if (target->m_Navigation.mode != Navigation::Mode::Explicit) return nullptr;
    if (std::find(seen.begin(), seen.end(), target) != seen.end()) return nullptr;
    seen.push_back(target);
    target = (target->m_Navigation.*link).get();
  }
  return target;
}

// The direction turns with the transform: on a control rotated 90 degrees counterclockwise, left
// searches downwards in the world. Explicit links come first and rule out the search, even when
// they lead nowhere.
Selectable* Selectable::FindSelectableOnLeft() {
  if (m_Navigation.mode == Navigation::Mode::Explicit) return ExplicitTarget(&Navigation::selectOnLeft);
  if (HasAxis(m_Navigation.mode, 1)) return FindSelectable(transform()->rotation() * Vector3(-1, 0, 0));
  return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() {
  if (m_Navigation.mode == Navigation::Mode::Explicit) return ExplicitTarget(&Navigation::selectOnRight);
  if (HasAxis(m_Navigation.mode, 1)) return FindSelectable(transform()->rotation() * Vector3(1, 0, 0));
  return nullptr;
}

Selectable* Selectable::FindSelectableOnUp() {
  if (m_Navigation.mode == Navigation::Mode::Explicit) return ExplicitTarget(&Navigation::selectOnUp);
  if (HasAxis(m_Navigation.mode, 2)) return FindSelectable(transform()->rotation() * Vector3(0, 1, 0));
  return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() {
  if (m_Navigation.mode == Navigation::Mode::Explicit) return ExplicitTarget(&Navigation::selectOnDown);
  if (HasAxis(m_Navigation.mode, 2)) return FindSelectable(transform()->rotation() * Vector3(0, -1, 0));
  return nullptr;
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* selectable) {
  // With no active target the event is left untouched and the selection stays where it is.
  if (selectable != nullptr && selectable->IsActive()) eventData.SetSelectedObject(selectable->sceneObject());
}

void Selectable::OnMove(AxisEventData& eventData) {
  switch (eventData.moveDir) {
    case MoveDirection::Right:
      Navigate(eventData, FindSelectableOnRight());
      break;
    case MoveDirection::Up:
      Navigate(eventData, FindSelectableOnUp());
      break;
    case MoveDirection::Left:
      Navigate(eventData, FindSelectableOnLeft());
      break;
    case MoveDirection::Down:
      Navigate(eventData, FindSelectableOnDown());
      break;
    case MoveDirection::None:
      break;
  }
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // Called from within a selection change, this gives up rather than start a second one inside it.
  if (es == nullptr || es->alreadySelecting()) return;
  es->SetSelectedGameObject(sceneObject());
}

// ---- pointer and selection events ------------------------------------------

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  EventSystem* es = eventData.eventSystem() ? eventData.eventSystem() : EventSystem::current();
  // A control with navigation mode None can be pressed but does not take the selection.
  if (IsInteractable() && m_Navigation.mode != Navigation::Mode::None && es != nullptr) {
    es->SetSelectedGameObject(sceneObject(), &eventData);
  }
  // Set even when not interactable, so a control that is enabled while held shows Pressed.
  isPointerDown = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  isPointerDown = false;
  // The state falls back by rank: Selected if the press took the selection, else Highlighted if
  // the pointer is still inside, else Normal.
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  isPointerInside = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  isPointerInside = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
  // With the pointer still inside, the look drops to Highlighted, not Normal.
  hasSelection = false;
  EvaluateAndTransitionToSelectionState();
}

}  // namespace Engine::UI
