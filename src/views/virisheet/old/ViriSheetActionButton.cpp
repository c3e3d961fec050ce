/*
 * Runs one tool button as a small state machine of none, hovered and selected, tied to the other
 * buttons through a shared static event. Init must come first: it stores the tool, hooks the click
 * and joins the event. A click then goes through ButtonClicked to _Announce, and ResetState in
 * each listening button, the sender included, decides whether its selection survives.
 * UpdateVisualState turns the resulting state into the look of the background.
 */
#include "views/virisheet/old/ViriSheetActionButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "views/virisheet/ViriSheetToolButton.h"

namespace Vesko::View {

namespace {
bool IsUndoOrRedo(EViriSheetActionType type) {
  return type == EViriSheetActionType::Undo || type == EViriSheetActionType::Redo;
}
}  // namespace

Engine::Event<ViriSheetActionButton*, const ViriSheetActionButton::Announcement&>&
ViriSheetActionButton::OnViriSheetActionButtonPressed() {
  static Engine::Event<ViriSheetActionButton*, const Announcement&> event;
  return event;
}

// Only the authored references are copied. Tool, state and listener id start from their defaults,
// so a copy hears no clicks or announcements until its own Init.
ViriSheetActionButton::ViriSheetActionButton(const ViriSheetActionButton& other)
    : Cloneable(other),
      m_Button(other.m_Button),
      m_ActionSymbol(other.m_ActionSymbol),
      m_HypothesisAtlas(other.m_HypothesisAtlas),
      m_ButtonSelectedBG(other.m_ButtonSelectedBG) {}

ViriSheetActionButton::~ViriSheetActionButton() {
  // The static event outlives the button, so a receiver left in it would refer to a destroyed
  // object.
  if (m_Initialised) OnViriSheetActionButtonPressed().RemoveReceiver(this);
}

Engine::UI::RectTransform* ViriSheetActionButton::Rect() const { return GetComponent<Engine::UI::RectTransform>(); }

void ViriSheetActionButton::Layout(const Engine::Vector2& position, const Engine::Vector2& size) {
  if (Engine::UI::RectTransform* rect = Rect()) {
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
  }
}

void ViriSheetActionButton::Init(const ViriSheetChangeManualAction& tool) {
  m_ChangeWhichApplies = tool;
  if (Engine::UI::Button* button = m_Button.get()) {
    // Init can run again with another tool. Without this removal one click would then announce
    // twice.
    if (m_ClickListener != 0) button->onClick().Remove(m_ClickListener);
    m_ClickListener = button->onClick().Add([this] { ButtonClicked(); });
  }
  // A tool without a symbol of its own keeps the authored one.
  if (Engine::UI::Image* symbol = m_ActionSymbol.get())
    if (auto sprite = ViriSheetToolButton::ToolSymbol(m_HypothesisAtlas.get(), tool)) symbol->SetSprite(std::move(sprite));
  if (Engine::UI::Image* bg = m_ButtonSelectedBG.get()) bg->SetEnabled(false);
  m_State = EState::None;
  sceneObject()->SetActive(true);
  if (!m_Initialised)
    OnViriSheetActionButtonPressed().Add(this, [this](ViriSheetActionButton* sender, const Announcement& announced) {
      ResetState(sender, announced);
    });
  m_Initialised = true;
}

void ViriSheetActionButton::Deactivate() { sceneObject()->SetActive(false); }

void ViriSheetActionButton::ButtonClicked() {
  if (IsUndoOrRedo(ActionType())) {
    _Announce(m_ChangeWhichApplies);
    return;
  }
  // The state is set before the announcement because ResetState reads it when the button hears
  // itself. A second press announces an empty tool and leaves it to ResetState to clear the state.
  if (m_State != EState::Selected) {
    if (Engine::UI::Image* bg = m_ButtonSelectedBG.get()) bg->SetEnabled(true);
    m_State = EState::Selected;
    _Announce(m_ChangeWhichApplies);
  } else {
    _Announce(std::nullopt);
  }
}

void ViriSheetActionButton::_Announce(const Announcement& tool) { OnViriSheetActionButtonPressed().Invoke(this, tool); }

void ViriSheetActionButton::ResetState(ViriSheetActionButton* sender, const Announcement& tool) {
  // Pressing Undo while an eraser button is selected deselects the eraser, since the sender
  // differs. A number button resets even on its own press, through bothNumbers.
  const bool otherTool = tool && sender != this && m_State == EState::Selected;
  const bool bothNumbers = tool && tool->IsNumberNote() && m_ChangeWhichApplies.IsNumberNote();
  if (!tool || otherTool || bothNumbers) m_State = m_MouseOver ? EState::Hovered : EState::None;
  UpdateVisualState();
}

void ViriSheetActionButton::UpdateVisualState() {
  Engine::UI::Image* bg = m_ButtonSelectedBG.get();
  if (bg == nullptr) return;
  switch (m_State) {
    case EState::Selected: {
      Engine::Color c = bg->color();
      c.a = 1.0f;
      bg->SetColor(c);
      bg->SetEnabled(true);
      break;
    }
    case EState::Hovered: {
      Engine::Color c = bg->color();
      c.a = 0.5f;
      bg->SetColor(c);
      bg->SetEnabled(true);
      break;
    }
    case EState::None: bg->SetEnabled(false); break;
  }
}

void ViriSheetActionButton::OnPointerEnter(Engine::UI::PointerEventData& /*eventData*/) {
  // Remembered even while selected, so that a later deselect falls back to Hovered if the pointer
  // is still over the button.
  m_MouseOver = true;
  if (m_State != EState::Selected) m_State = EState::Hovered;
  UpdateVisualState();
}

void ViriSheetActionButton::OnPointerExit(Engine::UI::PointerEventData& /*eventData*/) {
  m_MouseOver = false;
  if (m_State != EState::Selected) m_State = EState::None;
  UpdateVisualState();
}

}  // namespace Vesko::View
