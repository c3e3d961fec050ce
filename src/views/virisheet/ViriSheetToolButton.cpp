/*
 * Shows one tool's symbol, reports presses and, for the sub-menu tool, slides between two symbols.
 * Init picks the symbol and decides whether the mask and second symbol are enabled; Layout then
 * reads that choice, so Init has to come first. The slide is a single value from 0 to 1 that
 * _Animate updates and _PlaceSymbols turns into positions. Pointer clicks and gamepad submits both
 * end in Press, which checks that the button is interactable.
 */
#include "views/virisheet/ViriSheetToolButton.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "game/utils/UNotes.h"
#include "ui/utils/UScene.h"
#include "ui/widgets/VeskoHover.h"

namespace Vesko::View {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Tween::EGlidexEase;
using Engine::Tween::Glidex;
using Engine::UI::RectTransform;

namespace {

// Accepts null, so callers can pass an unset reference straight in and test only the result.
RectTransform* RectOf(const Engine::Component* component) {
  return component ? component->GetComponent<RectTransform>() : nullptr;
}

// These strings are the names ToolSymbol looks up in the atlas, so changing one changes which
// symbol is requested.
const char* ActionName(EViriSheetActionType type) {
  switch (type) {
    case EViriSheetActionType::Eraser: return "Eraser";
    case EViriSheetActionType::Undo: return "Undo";
    case EViriSheetActionType::Redo: return "Redo";
    default: return "";
  }
}

}  // namespace

RectTransform* ViriSheetToolButton::Rect() const { return GetComponent<RectTransform>(); }

std::shared_ptr<Engine::Sprite> ViriSheetToolButton::_LoadSprite(const ViriSheetChangeManualAction* tool) const {
  return tool ? ToolSymbol(m_HypothesisAtlas.get(), *tool) : nullptr;
}

std::shared_ptr<Engine::Sprite> ViriSheetToolButton::ToolSymbol(const Engine::SpriteSheet* atlas,
                                                                const ViriSheetChangeManualAction& tool) {
  if (!atlas) return nullptr;
  switch (tool.ActionType) {
    case EViriSheetActionType::Eraser:
    case EViriSheetActionType::Undo:
    case EViriSheetActionType::Redo: return U::LoadViriSheetToolSymbolFromAtlas(*atlas, ActionName(tool.ActionType));
    case EViriSheetActionType::Submenu:
      return U::LoadViriSheetToolSymbolFromAtlas(*atlas, U::ViriSheetNoteText(Data::EViriSheetNote::Numbers));
    case EViriSheetActionType::NoteChange:
      // Numbers are tested first because they have their own lookup by value; the remaining notes
      // are found by their text.
      if (tool.IsNumberNote()) return U::LoadViriSheetNumberSymbolFromAtlas(*atlas, tool.GetNumber(), true);
      return U::LoadViriSheetToolSymbolFromAtlas(*atlas, U::ViriSheetNoteText(tool.NoteToApply));
    default: return nullptr;
  }
}

// Both extras are switched off before the sub-menu case turns them on again, so a button that is
// given a different tool does not keep them. The interactable and selected states, the second tool
// and the slide position are left as they were.
void ViriSheetToolButton::Init(const ViriSheetChangeManualAction& tool) {
  if (auto* mask = m_Mask.get()) mask->SetEnabled(false);
  if (auto* secondary = m_SecondaryToolSymbol.get()) secondary->SetEnabled(false);
  m_ToolAction = tool;
  if (auto* symbol = m_ToolSymbol.get()) symbol->SetSprite(_LoadSprite(&tool));
  if (tool.ActionType == EViriSheetActionType::Submenu) {
    if (auto* mask = m_Mask.get()) mask->SetEnabled(true);
    if (auto* secondary = m_SecondaryToolSymbol.get()) secondary->SetEnabled(true);
  }
  if (auto* hovered = m_HoveredBackground.get()) U::SetAlpha(*hovered, 0.0f);
}

void ViriSheetToolButton::Layout(const Vector2& position, const Vector2& size) {
  if (RectTransform* rect = Rect()) {
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
  }
  if (auto* secondary = m_SecondaryToolSymbol.get(); secondary && secondary->enabled()) {
    // The slide distance is one button width, and it is set only while the second symbol is
    // enabled; other buttons keep the 0 they start with. Placing the symbols again keeps the
    // slide's proportion after a resize.
    m_DesiredOffset = size.x;
    _PlaceSymbols();
  }
  if (auto* mask = m_Mask.get(); mask && mask->enabled())
    if (RectTransform* maskRect = RectOf(mask)) maskRect->SetSizeDelta(size);
}

// The symbols stay exactly one slide distance apart. With a distance of 100 and a position of
// 0.25, the tool's own symbol sits at -25 and the second at 75. Their heights are kept.
void ViriSheetToolButton::_PlaceSymbols() {
  const float t = m_CurrentOffsetT;
  if (RectTransform* primary = RectOf(m_ToolSymbol.get()))
    primary->SetAnchoredPosition({-t * m_DesiredOffset, primary->anchoredPosition().y});
  if (RectTransform* secondary = RectOf(m_SecondaryToolSymbol.get()))
    secondary->SetAnchoredPosition({(1.0f - t) * m_DesiredOffset, secondary->anchoredPosition().y});
}

void ViriSheetToolButton::SetInteractable(bool interactable) {
  m_Interactable = interactable;
  if (auto* symbol = m_ToolSymbol.get()) U::SetAlpha(*symbol, interactable ? 1.0f : kNotInteractableAlpha);
}

void ViriSheetToolButton::SetSelected(bool selected) {
  m_Selected = selected;
  Engine::UI::Image* background = m_SelectedBackground.get();
  if (!background) return;
  Glidex::Scale(background->sceneObject(), selected ? Vector3(1.0f, 1.0f, 1.0f) : Vector3(0.0f, 0.0f, 0.0f),
                SelectionAnimationSpeed)
      .SetEase(selected ? EGlidexEase::EaseInCubic : EGlidexEase::EaseOutCubic);
}

// Clearing the tool leaves the second sprite in place, so it is still visible while it slides out.
// Setting a tool only swaps the sprite; the slide to it needs a separate ShowSecondary call.
void ViriSheetToolButton::SetSecondary(const ViriSheetChangeManualAction* tool) {
  if (!tool) {
    m_SecondaryToolAction.reset();
    ShowPrimary(true, 0.0f);
    return;
  }
  m_SecondaryToolAction = *tool;
  if (auto* secondary = m_SecondaryToolSymbol.get()) secondary->SetSprite(_LoadSprite(tool));
}

// The progress already made is read back from the symbol's position, so a slide that interrupts
// another does not jump. At x = -25 with a distance of 100, a slide to the primary has 0.75 done
// and holds position 0.25 until the tween value drops below it. With a distance of 0 the division
// is skipped and the value is followed directly.
void ViriSheetToolButton::_Animate(float v, bool showPrimary) {
  const float offset = m_DesiredOffset;
  const float from = showPrimary ? -offset : 0.0f;
  const float to = showPrimary ? 0.0f : -offset;
  float done = 0.0f;
  if (RectTransform* primary = RectOf(m_ToolSymbol.get()); primary && from != to)
    done = std::clamp((primary->anchoredPosition().x - from) / (to - from), 0.0f, 1.0f);
  m_CurrentOffsetT = showPrimary ? std::min(1.0f - done, v) : std::max(done, v);
  _PlaceSymbols();
}

// The tween value is the slide position itself, so it runs from 1 down to 0 here and from 0 up to
// 1 in ShowSecondary. Without animation the end value is applied at once and the delay is ignored.
void ViriSheetToolButton::ShowPrimary(bool animate, float delay) {
  if (!animate) {
    _Animate(0.0f, true);
    return;
  }
  Glidex::Value(sceneObject(), [this](float v) { _Animate(v, true); }, 1.0f, 0.0f, kSlideDuration)
      .SetEase(EGlidexEase::EaseOutCubic)
      .SetDelay(delay);
}

void ViriSheetToolButton::ShowSecondary(bool animate, float delay) {
  if (!animate) {
    _Animate(1.0f, false);
    return;
  }
  Glidex::Value(sceneObject(), [this](float v) { _Animate(v, false); }, 0.0f, 1.0f, kSlideDuration)
      .SetEase(EGlidexEase::EaseInCubic)
      .SetDelay(delay);
}

void ViriSheetToolButton::Press() {
  if (m_Interactable) OnButtonPressed.Invoke(this);
}

bool ViriSheetToolButton::IsNavigable() const { return m_Interactable && BaseNavigable::IsNavigable(); }

// The gamepad's selection is tracked apart from SetSelected, which marks the chosen tool through a
// different background.
void ViriSheetToolButton::OnSelect(Engine::UI::BaseEventData& /*eventData*/) {
  m_NavigationSelected = true;
  if (auto* hovered = m_HoveredBackground.get()) U::SetAlpha(*hovered, 1.0f);
}

void ViriSheetToolButton::OnDeselect(Engine::UI::BaseEventData& /*eventData*/) {
  m_NavigationSelected = false;
  if (auto* hovered = m_HoveredBackground.get()) U::SetAlpha(*hovered, 0.0f);
}

void ViriSheetToolButton::OnSubmit(Engine::UI::BaseEventData& /*eventData*/) { Press(); }

// Unlike a press, cancel is raised even when the button is not interactable.
void ViriSheetToolButton::OnCancel(Engine::UI::BaseEventData& /*eventData*/) { OnCancelPressed.Invoke(this); }

void ViriSheetToolButton::OnPointerClick(Engine::UI::PointerEventData& /*eventData*/) { Press(); }

void ViriSheetToolButton::_ScaleSymbols(float scale) {
  const Vector3 s(scale, scale, scale);
  if (auto* symbol = m_ToolSymbol.get()) symbol->transform()->SetLocalScale(s);
  // The second symbol is scaled only while enabled, which Init does for the sub-menu tool alone.
  if (auto* secondary = m_SecondaryToolSymbol.get(); secondary && secondary->enabled())
    secondary->transform()->SetLocalScale(s);
}

void ViriSheetToolButton::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) {
  if (m_Interactable) _ScaleSymbols(kPressedScale);
}

void ViriSheetToolButton::OnPointerUp(Engine::UI::PointerEventData& /*eventData*/) {
  if (m_Interactable) _ScaleSymbols(1.0f);
}

void ViriSheetToolButton::OnPointerEnter(Engine::UI::PointerEventData& eventData) {
  if (!m_Interactable) return;
  if (UI::VeskoHover* hover = m_Hover.get()) hover->OnPointerEnter(eventData);
}

// Leaving is passed on without the interactable check that entering has, so a hover can still end
// after the button was disabled under the pointer.
void ViriSheetToolButton::OnPointerExit(Engine::UI::PointerEventData& eventData) {
  if (UI::VeskoHover* hover = m_Hover.get()) hover->OnPointerExit(eventData);
}

}  // namespace Vesko::View
