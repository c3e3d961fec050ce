/*
 * Polls the button once a frame and turns its state into input: Update passes Answering() to
 * _Refresh, which makes the binding when first needed, switches it on or off and feeds the prompt.
 * A bound action comes back through _Press, which tests the button again before pressing it. The
 * map and actions are read when the binding is made, so they must be set before the shortcut first
 * answers; later changes do not reach an existing binding.
 */
#include "views/base/ButtonShortcut.h"

#include <utility>

#include "core/logging/M.h"
#include "engine/json/EnumInfo.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/controls/VeskoButton.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/widgets/VeskoInputIndicatorIcon.h"
#include "views/base/PromptMarker.h"
#include "views/base/ViewInputBinding.h"

namespace Vesko::View {

ButtonShortcut::ButtonShortcut() = default;

// The binding, the prompt and the last press frame start afresh in the copy. The binding's
// callbacks capture the shortcut that made them, so a copy needs its own to press its own button.
ButtonShortcut::ButtonShortcut(const ButtonShortcut& other)
    : Cloneable(other),
      m_Button(other.m_Button),
      m_Actions(other.m_Actions),
      m_Map(other.m_Map),
      m_PromptName(other.m_PromptName) {}

ButtonShortcut::~ButtonShortcut() = default;

void ButtonShortcut::AddGlyph(UI::VeskoButton* button, UI::Input::EInputAction action) {
  if (!button) return;
  const auto* buttonRect = button->sceneObject()->GetComponent<Engine::UI::RectTransform>();
  // A button 100 high gets a glyph of 66; one without a rectangle transform counts as 150 high and
  // gets 99.
  const float side = (buttonRect ? buttonRect->sizeDelta().y : 150.0f) * 0.66f;
  Engine::SceneObject* object = Engine::SceneObject::Create("Glyph", button->sceneObject());
  auto* rect = object->AddComponent<Engine::UI::RectTransform>();
  rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  // With the pivot on the glyph's right edge and the anchor on the button's left edge, the
  // negative offset below is the gap between them: about 10 units for a glyph of 66.
  rect->SetPivot({1.0f, 0.5f});
  rect->SetSizeDelta({side, side});
  rect->SetAnchoredPosition({-side * 0.15f, 0.0f});
  auto* image = object->AddComponent<Engine::UI::Image>();
  // The glyph must not catch pointer events beside the button.
  image->SetRaycastTarget(false);
  auto* glyph = object->AddComponent<UI::VeskoInputIndicatorIcon>();
  glyph->SetIndicatorIcon(image);
  glyph->SetPreserveTextureAspectRatio(true);
  glyph->SetInputAction(action);
}

ButtonShortcut* ButtonShortcut::Add(UI::VeskoButton* button, std::vector<UI::Input::EInputAction> actions,
                                    UI::Input::EInputActionMap map, std::string promptName) {
  if (!button) return nullptr;
  // Reads the first action before the list is moved away below; an empty list gets no glyph.
  if (!actions.empty()) AddGlyph(button, actions.front());
  auto* shortcut = button->sceneObject()->AddComponent<ButtonShortcut>();
  shortcut->SetButton(button);
  shortcut->SetActions(std::move(actions));
  shortcut->SetActionMap(map);
  shortcut->SetPromptName(std::move(promptName));
  return shortcut;
}

void ButtonShortcut::SetButton(UI::VeskoButton* button) { m_Button = button; }

UI::VeskoButton* ButtonShortcut::Button() const { return m_Button.get(); }

bool ButtonShortcut::Answering() const {
  const UI::VeskoButton* button = m_Button.get();
  // The shortcut itself must be active and enabled too, not just the button.
  return isActiveAndEnabled() && button && button->isActiveAndEnabled() && button->IsInteractable();
}

bool ButtonShortcut::Bound() const { return m_Binding && m_Binding->Active(); }

void ButtonShortcut::Update() { _Refresh(Answering()); }

// Update no longer runs once the shortcut is disabled, so the binding is switched off here or its
// actions would stay bound.
void ButtonShortcut::OnDisable() { _Refresh(false); }

void ButtonShortcut::_Press(UI::Input::EInputAction action) {
  UI::VeskoButton* button = m_Button.get();
  // The binding's state dates from the last refresh, and the button may have been disabled since.
  if (!button || !Answering()) {
    QztLogger::M::Log(kLogChannel, "not answering now: " + _Name() + " ignores " + Engine::Json::EnumToString(action));
    return;
  }
  // The UI's own submit already presses the selected button.
  if (action == UI::Input::EInputAction::Submit && UI::Input::VeskoInputManager::IsSelected(button->sceneObject())) {
    QztLogger::M::Log(kLogChannel, _Name() + " is the UI's selection: its submit presses it");
    return;
  }
  // One press a frame: a gamepad button bound to two of the actions (south
  // is both the UI's submit and the ready) presses once.
  const std::int64_t frame = Engine::Time::frameCount();
  if (frame == m_LastPressFrame) return;
  // Noted before the press, so an action raised from within Press in the same frame is dropped as
  // well. The initial -1 matches no real frame, so the first press goes through.
  m_LastPressFrame = frame;
  QztLogger::M::Log(kLogChannel, _Name() + " pressed by " + Engine::Json::EnumToString(action));
  button->Press();
}

std::string ButtonShortcut::_Name() const {
  if (!m_PromptName.empty()) return m_PromptName;
  const UI::VeskoButton* button = m_Button.get();
  return button ? button->sceneObject()->name() : std::string("a button");
}

// The binding is made on the first answering refresh and then kept: later refreshes only switch
// it. Until then there is nothing to switch off, and Bound() is false.
void ButtonShortcut::_Refresh(bool answering) {
  if (answering && !m_Binding) {
    m_Binding = std::make_unique<ViewInputBinding>(m_Map);
    for (const UI::Input::EInputAction action : m_Actions)
      m_Binding->Bind(action, [this, action] { _Press(action); });
  }
  if (m_Binding) m_Binding->SetActive(answering);
  if (m_PromptName.empty()) return;
  if (!m_Prompt) m_Prompt = std::make_unique<PromptMarker>(m_PromptName);
  const auto words = [this] {
    const UI::VeskoButton* button = m_Button.get();
    return button ? button->GetText() : std::string();
  };
  // Called on refreshes that do not answer too, so the marker sees both changes of state. The
  // second callback holds the local words by reference, so it may only run during this call and
  // must not be stored.
  m_Prompt->Update(answering, words, [this, &words] {
    // The button, named by its words.
    const std::string text = words();
    PromptTargets::List targets;
    // A button without words, or one that is gone, is named by the prompt name instead.
    PromptTargets::Add(targets, PromptTargets::AtComponent(text.empty() ? m_PromptName : text, m_Button.get()));
    return targets;
  });
}

}  // namespace Vesko::View
