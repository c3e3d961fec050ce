/*
 * Shows one category as a button with a name, an icon and a pulsing highlight, and reports
 * presses. Init hooks up the press; Setup fills in the category and turns the highlight on. The
 * pulse comes from the turn-order strip's event or from a tween of the option's own, tracked by
 * m_PulseListener (0 when absent) and m_TweenId (-1 when absent). Both sources call back into this
 * object, so Cleanup and OnDestroy end them before it goes.
 */
#include "views/match/categoryoption/SuggestionCategoryOptionView.h"

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Glidex.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/text/TextLabel.h"
#include "game/state/GameCardDeck.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/utils/UScene.h"
#include "views/match/playerorder/PlayerOrderView.h"

namespace Vesko::View {

// A copy takes over the parts, while the listener ids, tween id, category and selection start at
// their defaults. Copied ids would let the copy cancel a tween or remove a listener that belongs
// to the source.
SuggestionCategoryOptionView::SuggestionCategoryOptionView(const SuggestionCategoryOptionView& other)
    : Cloneable(other),
      ISuggestionCategoryOptionView(other),
      m_CategoryNameLabel(other.m_CategoryNameLabel),
      m_CategoryIcon(other.m_CategoryIcon),
      m_CategoryButtonHighlightSceneObject(other.m_CategoryButtonHighlightSceneObject),
      m_CategoryButtonHighlight(other.m_CategoryButtonHighlight),
      m_Button(other.m_Button) {}

void SuggestionCategoryOptionView::SetParts(const Parts& parts) {
  m_CategoryNameLabel = parts.categoryNameLabel;
  m_CategoryIcon = parts.categoryIcon;
  m_CategoryButtonHighlightSceneObject = parts.highlightObject;
  m_CategoryButtonHighlight = parts.highlight;
  m_Button = parts.button;
}

void SuggestionCategoryOptionView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  // The check on the id keeps a second Init from adding another listener, which would raise the
  // event twice for one press.
  if (auto* button = m_Button.get(); button && m_ClickListener == 0)
    m_ClickListener = button->onClick().Add([this] { OnPointerClick(); });
}

void SuggestionCategoryOptionView::Cleanup() {
  BaseView::Cleanup();
  _LeavePlayerOrderPulse();
  _StopOwnPulse();
  if (auto* button = m_Button.get(); button && m_ClickListener != 0) button->onClick().Remove(m_ClickListener);
  m_ClickListener = 0;
}

void SuggestionCategoryOptionView::OnDestroy() {
  _LeavePlayerOrderPulse();
  _StopOwnPulse();
}

void SuggestionCategoryOptionView::Setup(DataStore::ECardCategory category,
                                         std::shared_ptr<Engine::Sprite> categorySprite) {
  m_Category = category;
  // A temporary record with just its id set; it serves to derive the localisation key of the
  // category.
  Data::GameCardDeck::Category record;
  record.Id = category;
  if (auto* label = m_CategoryNameLabel.get()) label->SetText(U::GetLocalization(record.LocKey()));
  if (auto* icon = m_CategoryIcon.get()) icon->SetSprite(std::move(categorySprite));
  SetHighlightState(true, true);
}

void SuggestionCategoryOptionView::SetHighlightState(bool state, bool connectWithPlayerOrderView) {
  if (auto* object = m_CategoryButtonHighlightSceneObject.get()) object->SetActive(state);
  if (!state) {
    if (connectWithPlayerOrderView) {
      _LeavePlayerOrderPulse();
    } else {
      _StopOwnPulse();
    }
    return;
  }
  // One pulse at a time: the one asked for replaces the other.
  if (connectWithPlayerOrderView) {
    _StopOwnPulse();
    // Asking again while already joined keeps the existing listener, so the alpha is not set twice
    // per update.
    if (m_PulseListener == 0)
      m_PulseListener = PlayerOrderView::OnPulsatingTweenUpdate().Add([this](float value) { ChangeHighlightAlpha(value); });
    return;
  }
  _LeavePlayerOrderPulse();
  _StopOwnPulse();
  // Puts the highlight at 0.6 at once, before the tween takes over and moves the alpha between 0.4
  // and 1.0.
  ChangeHighlightAlpha(kOwnPulseStartAlpha);
  if (Engine::SceneObject* object = sceneObject()) {
    m_TweenId = Engine::Tween::Glidex::Value(
                    object, [this](float value) { ChangeHighlightAlpha(value); }, kOwnPulseFrom, kOwnPulseTo,
                    kOwnPulseDuration)
                    .SetLoopPingPong()
                    .Id();
  }
}

void SuggestionCategoryOptionView::_StopOwnPulse() {
  // A negative id means no tween. Resetting to -1 after the cancel makes a repeated call do
  // nothing, which Cleanup followed by OnDestroy relies on.
  if (m_TweenId < 0) return;
  Engine::Tween::Glidex::Cancel(m_TweenId);
  m_TweenId = -1;
}

void SuggestionCategoryOptionView::_LeavePlayerOrderPulse() {
  if (m_PulseListener == 0) return;
  PlayerOrderView::OnPulsatingTweenUpdate().Remove(m_PulseListener);
  m_PulseListener = 0;
}

bool SuggestionCategoryOptionView::OwnPulseRunning() const {
  // The stored id alone is not enough, since the tween engine may have dropped the tween without
  // this object clearing the id.
  return m_TweenId >= 0 && Engine::Tween::Glidex::IsTweening(m_TweenId);
}

bool SuggestionCategoryOptionView::HighlightOn() const {
  const auto* object = m_CategoryButtonHighlightSceneObject.get();
  return object != nullptr && object->activeSelf();
}

void SuggestionCategoryOptionView::OnPointerClick() {
  if (!Interactable() || m_Selected) return;
  SuggestionCategoryOptionPressedEvent.Invoke(this);
}

void SuggestionCategoryOptionView::SetSelected(bool selected) {
  m_Selected = selected;
  UI::VeskoButton* button = m_Button.get();
  if (button == nullptr) return;
  button->SetRemainSelectedOnFocusLost(selected);
  if (selected) {
    button->Select();
  } else {
    // Deselecting has no real pointer event behind it, so a blank one is made for the exit call.
    Engine::UI::PointerEventData none(nullptr);
    button->OnPointerExit(none);
  }
}

void SuggestionCategoryOptionView::ChangeHighlightAlpha(float value) {
  if (auto* highlight = m_CategoryButtonHighlight.get()) U::SetAlpha(*highlight, value);
}

std::string SuggestionCategoryOptionView::NameText() const {
  const auto* label = m_CategoryNameLabel.get();
  return label ? label->text() : std::string();
}
Engine::UI::Image* SuggestionCategoryOptionView::Icon() const { return m_CategoryIcon.get(); }
Engine::UI::Image* SuggestionCategoryOptionView::Highlight() const { return m_CategoryButtonHighlight.get(); }

}  // namespace Vesko::View
