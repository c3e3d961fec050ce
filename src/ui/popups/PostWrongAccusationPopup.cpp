/*
 * Lets a player who accused wrongly stay as a spectator or leave the match. Setup has to supply
 * the game context before Leave can work; the popup only borrows it and drops it on unload. Load
 * wires the two buttons to Spectate and Leave, and unload removes those listeners. Both choices
 * close the popup first, and leaving then hands the clean-up and the next screen to the task
 * runner.
 */
#include "ui/popups/PostWrongAccusationPopup.h"

#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/host/IMatchShell.h"
#include "game/logic/GameContext.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/IPopupTasks.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko::UI::MenuSystem {

using namespace PopupView;

void PostWrongAccusationPopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  Shade(root);
  // The text spans -70 to 190 and the buttons -200 to -100, inside a panel that reaches 230 either
  // way; RowX puts the button centres at -170 and 170.
  Engine::SceneObject* panel = Panel(root, {1000.0f, 460.0f});
  Label(Element("Text", panel, {0.0f, 60.0f}, {920.0f, 260.0f})->sceneObject(), U::GetLocalization(kTextTerm),
        kTextSize, kText);
  m_SpectateButton = Button("SpectateButton", panel, U::GetLocalization(kSpectateButtonTerm), {RowX(0, 2), -150.0f});
  m_LeaveButton = Button("LeaveButton", panel, U::GetLocalization(kLeaveButtonTerm), {RowX(1, 2), -150.0f});
}

VeskoButton* PostWrongAccusationPopup::LeaveButton() const { return m_LeaveButton.get(); }
VeskoButton* PostWrongAccusationPopup::SpectateButton() const { return m_SpectateButton.get(); }

void PostWrongAccusationPopup::OnLoad() {
  Menu::OnLoad();
  // The cast in the action is valid because the popup handed to WireButton is this one.
  m_LeaveListener =
      WireButton(m_LeaveButton, *this, [](Menu& self) { static_cast<PostWrongAccusationPopup&>(self).Leave(); });
  m_SpectateListener =
      WireButton(m_SpectateButton, *this, [](Menu& self) { static_cast<PostWrongAccusationPopup&>(self).Spectate(); });
}

void PostWrongAccusationPopup::OnUnload() {
  Menu::OnUnload();
  UnwireButton(m_LeaveButton, m_LeaveListener);
  UnwireButton(m_SpectateButton, m_SpectateListener);
  // The context is not owned, so no pointer to it may outlast the load.
  m_GameContext = nullptr;
}

void PostWrongAccusationPopup::OnFocusGained() {
  Menu::OnFocusGained();
  SetButtonsInteractable({&m_LeaveButton, &m_SpectateButton}, true);
}

void PostWrongAccusationPopup::OnFocusLost() {
  Menu::OnFocusLost();
  SetButtonsInteractable({&m_LeaveButton, &m_SpectateButton}, false);
}

void PostWrongAccusationPopup::Spectate() { CloseSelf(*this); }

void PostWrongAccusationPopup::Leave() {
  // Closing can drop the last other reference to the popup while this method is still running on
  // it.
  const std::shared_ptr<Menu> keepAlive = weak_from_this().lock();
  // Closing unloads the popup, which forgets the context.
  Logic::GameContext* context = m_GameContext;
  CloseSelf(*this);
  IPopupTasks* tasks = IPopupTasks::Get();
  // Checked after closing, so the popup goes away even when the match cannot be left; the log then
  // tells which of the two was missing, the context being named first.
  if (!context || !tasks) {
    QztLogger::M::LogError(kPopupChannel, context ? "No task runner to leave the match on"
                                                  : "The wrong-accusation popup was never given its match");
    return;
  }
  if (context->Services().Shell->AppType() == Host::EAppType::CompanionApp)
    tasks->AppendCleanCurrentGameAndGoToMainMenu(*context);
  else
    tasks->AppendCleanCurrentGameAndGoToCaseFileProgress(*context);
}

}  // namespace Vesko::UI::MenuSystem
