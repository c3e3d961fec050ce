/*
 * Opens the in-game settings menu from three inputs: a click on the button, the Escape key and a
 * gamepad's start button. The key and the pad are polled in Update and pass through
 * _CanOpenSettings, while the click arrives through a listener registered in Init. The show and
 * hide events switch m_SettingsViewDisabled, and a weak reference to the last menu keeps the
 * polled inputs from opening a second one.
 */
#include "views/match/SettingsView.h"

#include "core/logging/M.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/EventSystem.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/settings/SettingsMenu.h"

namespace Vesko::View {

namespace {
using Handler = Events::Feedback::FeedbackEventDispatcher<>::Handler;
}  // namespace

// A copy has no click listener and no menu, and is blocked until its own show event.
SettingsView::SettingsView(const SettingsView& other) : Cloneable(other), m_SettingButton(other.m_SettingButton) {}

void SettingsView::Init(Logic::GameContext& gameContext) {
  BaseView::Init(gameContext);
  SetInteractable(true);
  if (UI::VeskoButton* button = m_SettingButton.get()) {
    // The listener of an earlier Init is removed first; with two of them one click would open two
    // menus.
    button->onClick().Remove(m_ClickListener);
    m_ClickListener = button->onClick().Add(this, [this] { _OnSettingsButtonPressed(); });
  }
  if (auto* registry = gameContext.GetEventDispatcher()) {
    auto& view = registry->ViewFeedbackDispatchers;
    view.ShowSettingsView.Subscribe(Handler::Bind<&SettingsView::_OnShowSettingsView>(this));
    view.HideSettingsView.Subscribe(Handler::Bind<&SettingsView::_OnHideSettingsView>(this));
  }
}

void SettingsView::Cleanup() {
  if (UI::VeskoButton* button = m_SettingButton.get()) button->onClick().Remove(m_ClickListener);
  m_ClickListener = 0;
  if (m_GameContext) {
    if (auto* registry = m_GameContext->GetEventDispatcher()) {
      auto& view = registry->ViewFeedbackDispatchers;
      view.ShowSettingsView.Unsubscribe(Handler::Bind<&SettingsView::_OnShowSettingsView>(this));
      view.HideSettingsView.Unsubscribe(Handler::Bind<&SettingsView::_OnHideSettingsView>(this));
    }
  }
  BaseView::Cleanup();
}

void SettingsView::SetInteractable(bool interactable) {
  BaseView::SetInteractable(interactable);
  if (UI::VeskoButton* button = m_SettingButton.get()) button->SetInteractable(interactable);
}

Feedback::FeedbackPtr SettingsView::_OnShowSettingsView() {
  // The flag changes as soon as the event is handled, while visibility waits for the returned
  // step. Opening can thus be allowed slightly before the button appears, and is blocked before it
  // disappears.
  m_SettingsViewDisabled = false;
  return std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true);
}

Feedback::FeedbackPtr SettingsView::_OnHideSettingsView() {
  m_SettingsViewDisabled = true;
  return std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false);
}

bool SettingsView::_CanOpenSettings() const {
  const auto menu = m_SettingsMenu.lock();
  // Others may still hold a menu that is finished, so a successful lock is not enough: it must
  // also have a scene object or be open.
  const bool menuAlive = menu && (menu->sceneObject() != nullptr || menu->IsOpen());
  const UI::VeskoButton* button = m_SettingButton.get();
  return !menuAlive && button != nullptr && button->interactable() && !m_SettingsViewDisabled;
}

void SettingsView::Update() {
  if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape) && _CanOpenSettings()) _OnSettingsButtonPressed();
  // The pad's start button is the settings' own input action.
  for (const Engine::Gamepad* pad : Engine::Gamepad::all())
    if (pad->startButton().WasPressedThisFrame()) {
      _OnOpenSettingsInputAction();
      // One pad is enough; two start buttons pressed in the same frame cause one request.
      break;
    }
}

void SettingsView::_OnOpenSettingsInputAction() {
  if (!_CanOpenSettings()) return;
  if (UI::VeskoButton* button = m_SettingButton.get()) {
    Engine::UI::BaseEventData eventData(Engine::UI::EventSystem::current());
    button->OnSubmit(eventData);
  }
}

// Makes no _CanOpenSettings test of its own; Update and the input action do that before they get
// here.
void SettingsView::_OnSettingsButtonPressed() {
  auto* manager = UI::MenuSystem::MenuManager::Instance();
  auto menu = UI::MenuSystem::MenuFactory::TryCreateInstance<UI::MenuSystem::SettingsMenu>(kMenuContextTag);
  if (!menu || !manager) {
    QztLogger::M::LogError(kLogChannel, "No settings menu to open");
    return;
  }
  m_SettingsMenu = menu;
  // The menu receives the match context before it is shown.
  menu->SetupInGameMenu(m_GameContext);
  manager->Show(menu);
}

}  // namespace Vesko::View
