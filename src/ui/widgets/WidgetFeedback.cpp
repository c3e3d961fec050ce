/*
 * Turns a selection state into a scale, an alpha and a hover flag and applies them to a widget's
 * parts. LookFor decides what a state shows; Apply carries it out through ApplyScale, the canvas
 * group and SwitchHoverCursor. TakeSettings and Start have to come first: without settings the
 * scale factors stay 1, and without Start no scale is applied.
 */
#include "ui/widgets/WidgetFeedback.h"

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/ColorBlock.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "ui/utils/UIControlSettings.h"
#include "ui/widgets/UISounds.h"

namespace Vesko::UI {

WidgetFeedback::Look WidgetFeedback::LookFor(SelectionState state, const Engine::UI::ColorBlock& colors,
                                             const UIControlSettings* settings) {
  Look look;
  switch (state) {
    case SelectionState::Highlighted:
      look.scale = settings != nullptr && HoverUtils::IsCursorAvailableForCurrentPlatform() ? settings->HighlightScale
                                                                                           : 1.0f;
      look.hover = true;
      look.colour = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      look.scale = settings != nullptr ? settings->PressedScale : 1.0f;
      look.colour = colors.pressedColor;
      break;
    case SelectionState::Selected:
      look.colour = colors.selectedColor;
      break;
    case SelectionState::Disabled:
      look.colour = colors.disabledColor;
      break;
    case SelectionState::Normal:
    default:
      look.colour = colors.normalColor;
      break;
  }
  return look;
}

// The sound names, the default scale and the tween id are not copied, so a copy needs its own
// Start before it scales or clicks.
WidgetFeedback::WidgetFeedback(const WidgetFeedback& other)
    : m_Cursor(other.m_Cursor),
      m_CanvasGroup(other.m_CanvasGroup),
      m_ClickSound(other.m_ClickSound),
      m_HoverSound(other.m_HoverSound),
      m_Settings(other.m_Settings) {}

void WidgetFeedback::TakeSettings() { m_Settings = UIControlSettings::Published(); }

void WidgetFeedback::Start(const Engine::Transform* scaled) {
  // ApplyScale does nothing before this, so the first Start records the untouched scale. A second
  // one during a scaled state would record the scaled size as the default.
  if (scaled != nullptr) m_DefaultScale = scaled->localScale();
  ResolveSoundNames();
}

void WidgetFeedback::ResolveSoundNames() {
  // Resolved once: a later change of m_ClickSound or m_HoverSound has no effect until this runs
  // again.
  m_ClickAudioName = ButtonSoundName(m_ClickSound);
  m_HoverAudioName = ButtonSoundName(m_HoverSound);
}

bool WidgetFeedback::Apply(const Engine::UI::Selectable& widget, SelectionState state, Engine::Transform* scaled) {
  const Engine::SceneObject* object = widget.sceneObject();
  if (object == nullptr || !object->activeInHierarchy()) return false;
  const Look look = LookFor(state, widget.colors(), m_Settings.get());
  ApplyScale(scaled, look.scale);
  if (widget.transition() == Engine::UI::Selectable::Transition::ColorTint) {
    if (Engine::UI::CanvasGroup* group = m_CanvasGroup.get()) group->SetAlpha(look.colour.a);
  }
  return SwitchHoverCursor(look.hover);
}

void WidgetFeedback::ApplyScale(Engine::Transform* scaled, float factor) const {
  // The factor multiplies the recorded scale and not the current one, so states do not add up: a
  // default of 2 with a factor of 1.1 gives 2.2 however often it is applied.
  if (scaled != nullptr && glm::length(m_DefaultScale) > 1e-5f) scaled->SetLocalScale(m_DefaultScale * factor);
}

bool WidgetFeedback::SwitchHoverCursor(bool hover) {
  Engine::UI::Image* cursor = m_Cursor.get();
  if (cursor == nullptr || !HoverUtils::IsCursorAvailableForCurrentPlatform()) return false;
  // The cursor object's own active flag remembers the last switch, so a repeated state neither
  // restarts the tween nor replays the sound.
  if (cursor->sceneObject()->activeSelf() == hover) return false;
  HoverUtils::ToggleHoverCursor(cursor, m_Settings.get(), hover, m_HoverAudioName, m_HoverTweenId);
  return true;
}

void WidgetFeedback::PlayClickSound() const {
  if (!m_ClickAudioName.empty() && CanPlayUISounds()) PlayUISound(m_ClickAudioName);
}

void WidgetFeedback::HideHoverCursor() {
  HoverUtils::ToggleHoverCursor(m_Cursor.get(), m_Settings.get(), false, m_HoverAudioName, m_HoverTweenId);
}

}  // namespace Vesko::UI
