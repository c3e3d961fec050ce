/*
 * Switches the scene objects of one room and its label between lit, dark, hovered and neutral.
 * SetLabel derives the label's parts and animation from the label object, and the toggles then act
 * on whichever parts exist. Highlight and hover share state: hovering disables the highlight's
 * mesh renderer and not its object, so IsHighlighted keeps its answer while the cursor rests on
 * the room.
 */
#include "views/board/tokens/RoomHighlight.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/text/TextLabel.h"

namespace Vesko::View {

namespace {

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
  if (Engine::SceneObject* o = object.get()) o->SetActive(active);
}

// Only the upper bound is checked, so the index must not be negative. A null object gives null,
// which lets SetLabel chain lookups on a missing label.
Engine::SceneObject* ChildOf(Engine::SceneObject* object, int index) {
  return object != nullptr && index < object->childCount() ? object->GetChild(index) : nullptr;
}

}  // namespace

RoomHighlight::RoomHighlight(Engine::SceneObject* highlight, Engine::SceneObject* darken, Engine::SceneObject* hover,
                             Engine::SceneObject* label)
    : _Hover(hover), _Highlight(highlight), _Darken(darken) {
  SetLabel(label);
}

void RoomHighlight::SetLabel(Engine::SceneObject* label) {
  LocationLabel = label;
  Engine::SceneObject* parts = ChildOf(label, 0);
  LocationLabelHighlight = ChildOf(parts, 0);
  LocationLabelHover = ChildOf(parts, 1);
  LocationLabelAnimation = label ? label->GetComponent<Engine::ClipPlayer>() : nullptr;
}

// The downcast holds because SetLabel is the only writer of this reference and stores a ClipPlayer
// or null in it.
Engine::ClipPlayer* RoomHighlight::LabelAnimation() const {
  return static_cast<Engine::ClipPlayer*>(LocationLabelAnimation.get());
}

bool RoomHighlight::IsHighlighted() const {
  const Engine::SceneObject* highlight = _Highlight.get();
  return highlight != nullptr && highlight->activeInHierarchy();
}

void RoomHighlight::ToggleHighlight(bool enable) {
  SetActive(_Highlight, enable);
  SetActive(_Darken, !enable);
  if (!LocationLabel.get()) return;
  // The label is shown before its animation plays, since Reset may have left it hidden.
  SetActive(LocationLabel, true);
  SetActive(LocationLabelHighlight, enable);
  Engine::ClipPlayer* animation = LabelAnimation();
  if (enable) {
    if (animation != nullptr) {
      if (Engine::ClipState* state = animation->defaultState()) state->wrapMode = Engine::WrapMode::Loop;
      animation->Play();
    }
    SetLabelColour(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  } else {
    SetLabelColour(Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    if (animation != nullptr) animation->Stop();
  }
}

void RoomHighlight::ToggleHover(bool enable) {
  if (_Hover.get()) {
    SetActive(_Hover, enable);
    if (Engine::SceneObject* highlight = _Highlight.get()) {
      // Only the renderer is switched, so the highlight object stays active under the hover object
      // and shows again when hovering ends.
      if (auto* mesh = highlight->GetComponent<Engine::MeshRenderer>()) mesh->SetEnabled(!enable);
    }
  }
  if (LocationLabelHover.get()) {
    SetActive(LocationLabelHover, enable);
    // The label's highlight part goes off in both directions; ToggleHighlight(true) is what turns
    // it on.
    SetActive(LocationLabelHighlight, false);
  }
}

void RoomHighlight::Reset() {
  SetActive(_Highlight, false);
  SetActive(_Darken, false);
  // Also re-enables the highlight mesh, which would otherwise stay invisible at the next
  // ToggleHighlight(true).
  ToggleHover(false);
  SetActive(LocationLabelHover, false);
  SetActive(LocationLabelHighlight, false);
  if (Engine::ClipPlayer* animation = LabelAnimation()) animation->Stop();
  SetActive(LocationLabel, false);
}

void RoomHighlight::SetLabelColour(const Engine::Color& colour) const {
  Engine::SceneObject* label = LocationLabel.get();
  if (label == nullptr) return;
  if (auto* text = label->GetComponentInChildren<Engine::UI::TextLabel>(true)) text->SetColor(colour);
  if (auto* sprite = label->GetComponentInChildren<Engine::SpriteRenderer>(true)) sprite->SetColor(colour);
}

}  // namespace Vesko::View
