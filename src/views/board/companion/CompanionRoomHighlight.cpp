/*
 * Switches one board room between lit, dark and neutral by driving its images and label together.
 * ToggleHighlight does the work; Darken is its unlit case, and Reset starts from Darken and then
 * takes the darkening away. Parts are held as Refs and tested at each use, so a room lacking some
 * of them still switches the rest.
 */
#include "views/board/companion/CompanionRoomHighlight.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"

namespace Vesko::View {

namespace {

// Accepts null so that callers can pass a Ref's result straight in.
void SetObjectActive(Engine::Component* component, bool active) {
  if (component != nullptr && component->sceneObject() != nullptr) component->sceneObject()->SetActive(active);
}

}  // namespace

CompanionRoomHighlight::CompanionRoomHighlight(Engine::UI::Image* darkOverlay, Engine::UI::Image* outline,
                                               Engine::UI::Image* glow, Engine::SceneObject* label)
    : m_DarkOverlay(darkOverlay), m_OutlineImage(outline), m_GlowImage(glow), LocationLabel(label) {
  if (label != nullptr) {
    // A label without children leaves this Ref empty, and ToggleHighlight then skips the
    // highlight.
    if (label->childCount() > 0) LocationLabelHighlight = label->GetChild(0);
    LocationLabelAnimation = label->GetComponent<Engine::ClipPlayer>();
  }
}

Engine::UI::Image* CompanionRoomHighlight::DarkOverlay() const { return m_DarkOverlay.get(); }
Engine::UI::Image* CompanionRoomHighlight::OutlineImage() const { return m_OutlineImage.get(); }
Engine::UI::Image* CompanionRoomHighlight::GlowImage() const { return m_GlowImage.get(); }
Engine::SceneObject* CompanionRoomHighlight::Label() const { return LocationLabel.get(); }
Engine::SceneObject* CompanionRoomHighlight::LabelHighlight() const { return LocationLabelHighlight.get(); }
Engine::ClipPlayer* CompanionRoomHighlight::LabelAnimation() const { return LocationLabelAnimation.get(); }

void CompanionRoomHighlight::ToggleHighlight(bool enable, const Engine::Color& glowColour,
                                             const Engine::Color& outlineColour) {
  if (Engine::UI::Image* dark = m_DarkOverlay.get()) dark->SetEnabled(!enable);
  if (Engine::UI::Image* outline = m_OutlineImage.get()) {
    SetObjectActive(outline, enable);
    outline->SetColor(outlineColour);
    outline->SetRaycastTarget(enable);
  }
  if (Engine::UI::Image* glow = m_GlowImage.get()) {
    glow->SetColor(glowColour);
    SetObjectActive(glow, enable);
  }
  if (Engine::SceneObject* label = LocationLabel.get()) {
    // Only the highlight child follows enable; the label itself stays on, so a dark room keeps its
    // label.
    label->SetActive(true);
    if (Engine::SceneObject* highlight = LocationLabelHighlight.get()) highlight->SetActive(enable);
    if (Engine::ClipPlayer* animation = LocationLabelAnimation.get()) {
      if (enable) {
        // Looping is set before Play so that it applies to this run; without a default state the
        // clip plays with the wrap mode it has.
        if (Engine::ClipState* state = animation->defaultState()) state->wrapMode = Engine::WrapMode::Loop;
        animation->Play();
      } else {
        animation->Stop();
      }
    }
  }
}

void CompanionRoomHighlight::Darken() {
  // The black replaces the lit colours, but the outline and glow are hidden, and the next lit call
  // sets both colours again.
  const Engine::Color black(0.0f, 0.0f, 0.0f, 1.0f);
  ToggleHighlight(false, black, black);
}

void CompanionRoomHighlight::Reset() {
  Darken();
  // Has to follow Darken, which enables the overlay (enable false gives SetEnabled(true)); in the
  // reverse order a reset room would end up dark.
  if (Engine::UI::Image* dark = m_DarkOverlay.get()) dark->SetEnabled(false);
  SetObjectActive(m_OutlineImage.get(), false);
  if (Engine::ClipPlayer* animation = LocationLabelAnimation.get()) animation->Stop();
}

}  // namespace Vesko::View
