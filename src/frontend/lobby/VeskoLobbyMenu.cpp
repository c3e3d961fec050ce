/*
 * Wraps the lobby view in a menu: it handles the back button, the quit popup, the focus and the
 * gamepad selection. The view reports through events that the constructor subscribes to, and these
 * switch the searching overlay, lock the back button while ready, or leave the match. BuildView
 * has to come before OnLoad, which wires the back button found there. Update runs the view, then
 * settles a pending selection and logs the visible texts when they change. Every way out of the
 * lobby ends in _OnConfirmLeaveGame.
 */
#include "frontend/lobby/VeskoLobbyMenu.h"

#include "app/AppController.h"
#include "app/FirstMenu.h"
#include "app/tasks/AppTaskController.h"
#include "app/tasks/CloseMenuTask.h"
#include "core/logging/M.h"
#include "engine/localization/Localize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "game/host/EAppType.h"
#include "game/utils/ULocalization.h"
#include "ui/controls/VeskoButton.h"
#include "ui/input/NavigationPress.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/menus/MenuOptions.h"
#include "ui/popups/QuitOptionPopup.h"

namespace Vesko::Lobby {

namespace {

using QztLogger::M;
using UI::MenuSystem::GenericPopup;
using UI::MenuSystem::Menu;
using UI::MenuSystem::MenuFactory;
using UI::MenuSystem::MenuManager;
using UI::MenuSystem::MenuOptions;

constexpr const char* kQuitTerm = "Buttons/Button/Quit";
constexpr const char* kBackTerm = "Buttons/Button/Back";

// Without an application instance the answer is false, so the menu behaves as on the main screen.
bool IsCompanionApp() {
  const AppController* app = AppController::Instance();
  return app && app->AppType() == Host::EAppType::CompanionApp;
}

// Tests activeInHierarchy because a button can be active itself and still be hidden by an inactive
// parent.
bool Usable(const UI::VeskoButton* button) {
  return button && button->sceneObject()->activeInHierarchy() && button->IsInteractable();
}

}  // namespace

void VeskoLobbyMenu::Register(MenuFactory& factory) {
  factory.Register(kMenuName, [] { return std::make_shared<VeskoLobbyMenu>(); });
}

VeskoLobbyMenu::VeskoLobbyMenu() {
  // Kept as a callable and run as the last step of _OnConfirmLeaveGame.
  m_EndGame = [] {
    if (AppController* app = AppController::Instance()) app->EndGame(false);
  };
  m_LobbyView.SetMenuActiveQuery([this] {
    // The view counts as active only while this very menu is the manager's active one, so a popup
    // that becomes active on top turns the answer to false.
    MenuManager* manager = MenuManager::Instance();
    return manager && manager->GetActiveMenu().get() == this;
  });
  m_Listeners[0] = m_LobbyView.OnNetworkHelperStarted.Add([this] { _OnNetworkHelperStarted(); });
  m_Listeners[1] = m_LobbyView.OnNetworkHelperFinished.Add([this](bool result) { _OnNetworkHelperFinished(result); });
  m_Listeners[2] = m_LobbyView.OnSetupStepChanged.Add([this](Data::EGameSetupStep step) { _OnStepChanged(step); });
  m_Listeners[3] = m_LobbyView.OnExitLocalPlayLobbyStarted.Add([this] { _OnConfirmLeaveGame(); });
  m_Listeners[4] = m_LobbyView.OnLobbyChangedReadyState.Add([this](bool ready) { _OnReadyStateChanged(ready); });
}

VeskoLobbyMenu::~VeskoLobbyMenu() {
  m_LobbyView.OnNetworkHelperStarted.Remove(m_Listeners[0]);
  m_LobbyView.OnNetworkHelperFinished.Remove(m_Listeners[1]);
  m_LobbyView.Cleanup();
}

void VeskoLobbyMenu::BuildView(Engine::SceneObject* root) {
  // With no root nothing is built and m_BackButton stays empty; the other methods test for that.
  if (!root) return;
  m_LobbyView.Build(root);
  m_BackButton = m_LobbyView.Parts().back;
}

void VeskoLobbyMenu::OnLoad() {
  Menu::OnLoad();
  if (UI::VeskoButton* back = m_BackButton.get()) {
    // The handler holds a weak pointer, so a click arriving after the menu is gone does nothing
    // and the button does not keep the menu alive. The pointer is to the base Menu, hence the
    // cast.
    std::weak_ptr<Menu> weak = weak_from_this();
    m_BackListener = back->onClick().Add([weak] {
      if (auto self = std::dynamic_pointer_cast<VeskoLobbyMenu>(weak.lock())) self->OnBackPressed();
    });
    if (Engine::UI::TextLabel* label = back->Label())
      if (auto* localize = label->sceneObject()->GetComponent<Engine::Localization::Localize>())
        localize->SetTerm(IsCompanionApp() ? kQuitTerm : kBackTerm);
  }
}

void VeskoLobbyMenu::OnUnload() {
  Menu::OnUnload();
  if (UI::VeskoButton* back = m_BackButton.get(); back && m_BackListener) back->onClick().Remove(m_BackListener);
  // Zero marks no listener, so a second unload removes nothing and a later OnLoad can add a new
  // one.
  m_BackListener = 0;
}

void VeskoLobbyMenu::OnFocusGained() {
  Menu::OnFocusGained();
  // Follows the flag instead of being plainly enabled: a player who is ready and returns from a
  // popup still finds the button locked.
  if (UI::VeskoButton* back = m_BackButton.get()) back->SetInteractable(m_CanBackOutFromMenu);
  for (LobbySlotView& slot : m_LobbyView.Slots()) {
    for (UI::VeskoButton* button : {slot.AddCPUButton(), slot.EditPlayerButton(), slot.EditAIPlayerButton(),
                                    slot.RemovePlayerButton()})
      if (button) button->SetInteractable(true);
  }
  const Layout::LobbyParts& parts = m_LobbyView.Parts();
  for (UI::VeskoButton* button : {parts.decreaseDifficulty, parts.increaseDifficulty, parts.shareRoomCode, parts.profile})
    if (button) button->SetInteractable(true);
  m_LobbyView.SetSupressAudio(false);
  m_LobbyView.RefreshLobby();
  // Makes the next Update that accepts input log the prompt again, even if its words are the same
  // as before.
  m_PromptLogged = false;
  const UI::Input::VeskoInputManager* input = UI::Input::VeskoInputManager::Instance();
  // Only asks for a selection; Update makes it once the menu accepts input.
  if (input && input->IsUsingGamePad()) m_SelectNextFrame = true;
}

void VeskoLobbyMenu::OnFocusLost() {
  Menu::OnFocusLost();
  // Switches only the button and leaves m_CanBackOutFromMenu alone, so OnFocusGained can restore
  // the right state.
  if (UI::VeskoButton* back = m_BackButton.get()) back->SetInteractable(false);
  m_LobbyView.SetSupressAudio(true);
}

void VeskoLobbyMenu::OnBackPressed() {
  // Tested here as well as on the button, so a call that does not come from a click is also
  // refused while the player is ready.
  if (!m_CanBackOutFromMenu) return;
  // The popup's callback may run after this menu is gone, so it too holds only a weak pointer.
  std::weak_ptr<Menu> weak = weak_from_this();
  auto popup = MenuFactory::CreateQuitPopup(
      U::GetLocalization("Popups/Text/LeaveAPP"), U::GetLocalization("Buttons/Button/Yes"),
      [weak](GenericPopup&) {
        if (auto self = std::dynamic_pointer_cast<VeskoLobbyMenu>(weak.lock())) self->_OnConfirmLeaveGame();
      },
      U::GetLocalization("Popups/Popup/HeaderQuit"), GenericPopup::EOptions::None, kContextTag);
  MenuManager* manager = MenuManager::Instance();
  // Without a popup or a manager the player simply stays in the lobby, and the log says why.
  if (!popup || !manager) {
    M::LogError(VeskoLobbyView::kLogChannel, "No quit popup to show");
    return;
  }
  // Answering no closes the popup alone. The close is queued as a task when there is a task
  // controller and done directly otherwise.
  popup->AddButton(U::GetLocalization("Buttons/Button/No"), [](GenericPopup& self) {
    AppController* app = AppController::Instance();
    if (app && app->m_AppTaskController)
      app->m_AppTaskController->Append(std::make_shared<CloseMenuTask>(self.SharedAs<Menu>(), false));
    else if (MenuManager* m = MenuManager::Instance())
      m->CloseMenu(self.SharedAs<Menu>(), false);
  });
  // Shown as an overlay on this menu, so the lobby stays open underneath until the player answers.
  manager->Show(popup, MenuOptions::Overlay(SharedAs<Menu>()));
}

// Shared by the quit popup, the local play exit and a failed network helper. The suspect data is
// saved first, while the view has not yet been cleaned up, and the match is ended last, after the
// menus have been changed.
void VeskoLobbyMenu::_OnConfirmLeaveGame() {
  m_LobbyView.SavedLobbySuspectData();
  m_LobbyView.Cleanup();
  MenuManager* manager = MenuManager::Instance();
  // The IsOpen test keeps a menu that is already closed from being closed again.
  if (manager && IsOpen()) manager->CloseMenu(SharedAs<Menu>(), false);
  // The first menu is shown only when closing the lobby left no current menu; one that is already
  // there stays.
  if (manager && !manager->GetCurrentMenu())
    if (std::shared_ptr<Menu> first = U::GetFirstMenuForApplication()) manager->Show(first);
  if (m_EndGame) m_EndGame();
}

void VeskoLobbyMenu::_OnNetworkHelperStarted() {
  if (Engine::SceneObject* overlay = m_LobbyView.Parts().searchingOverlay) overlay->SetActive(true);
}

void VeskoLobbyMenu::_OnNetworkHelperFinished(bool result) {
  if (Engine::SceneObject* overlay = m_LobbyView.Parts().searchingOverlay) overlay->SetActive(false);
  // A failed search leaves the lobby at once, without the quit popup. On success only the overlay
  // goes.
  if (!result) _OnConfirmLeaveGame();
}

bool VeskoLobbyMenu::SearchingOverlayShown() const {
  const Engine::SceneObject* overlay = m_LobbyView.Parts().searchingOverlay;
  return overlay && overlay->activeSelf();
}

void VeskoLobbyMenu::_OnStepChanged(Data::EGameSetupStep newStep) {
  // The main screen keeps its back button at every step.
  if (!IsCompanionApp()) return;
  UI::VeskoButton* back = m_BackButton.get();
  if (!back) return;
  // The phone steps back through its set-up screens until the lobby; the
  // quit button shows at the steps it cannot step back from.
  const bool canStepBack = newStep == Data::EGameSetupStep::CrimeSceneSelection ||
                           newStep == Data::EGameSetupStep::GameModeSelection;
  // At GameModeSelection, for example, canStepBack is true and the button is hidden; at Lobby it
  // is false and the button shows.
  back->sceneObject()->SetActive(!canStepBack);
}

void VeskoLobbyMenu::_OnReadyStateChanged(bool newState) {
  if (UI::VeskoButton* back = m_BackButton.get()) back->SetInteractable(!newState);
  // The flag outlives the button state set above: it blocks OnBackPressed and is read again in
  // OnFocusGained. Ready true gives false here, and taking ready back gives true.
  m_CanBackOutFromMenu = !newState;
}

void VeskoLobbyMenu::_SelectPreferred() {
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
  UI::VeskoButton* target = m_LobbyView.GetPreferredSelectable();
  // The start or ready button stands in when the lobby's preference is missing, hidden or
  // disabled. If that cannot be used either, the selection stays as it was.
  if (!Usable(target)) target = m_LobbyView.Parts().startOrReady;
  if (events && Usable(target)) events->SetSelectedGameObject(target->sceneObject());
}

void VeskoLobbyMenu::Update() {
  Menu::Update();
  m_LobbyView.Update();
  // The view above is updated in any case, but selection and prompt wait. A pending
  // m_SelectNextFrame is kept until the menu accepts input.
  if (!CanAcceptInput()) return;
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
  Engine::SceneObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  // A selected control that went away (a slot filled or emptied) hands the
  // selection on as the lobby prefers.
  if (selected && !selected->activeInHierarchy()) m_SelectNextFrame = true;
  if (m_SelectNextFrame) {
    // Cleared before the attempt, so a failed selection is not retried every frame.
    m_SelectNextFrame = false;
    _SelectPreferred();
  } else if (!selected && UI::Input::NavigationPressedThisFrame()) {
    // With nothing selected, the first navigation press only asks for a selection, which is made
    // in the next Update.
    m_SelectNextFrame = true;
  }
  // Once it takes input, and again whenever what it shows changes.
  const std::string words = _PromptWords();
  // Compares the whole text, so an unchanged screen logs once and not every frame.
  if (!m_PromptLogged || words != m_LastPrompt) {
    m_PromptLogged = true;
    m_LastPrompt = words;
    M::Log("VQA", std::string("[VQA: PROMPT ") + kPromptName + "] " + words);
  }
}

// Joins the texts with " | ", for instance "type | theme | mode | 2 seats: P1, P2 | button text".
// Without players the seat part reads "0 seats: ".
std::string VeskoLobbyMenu::_PromptWords() {
  const Layout::LobbyParts& parts = m_LobbyView.Parts();
  std::string words;
  const auto add = [&words](const std::string& w) {
    // Empty texts are dropped together with their separator, so no double bars appear.
    if (!w.empty()) words += (words.empty() ? "" : " | ") + w;
  };
  for (Engine::UI::TextLabel* label : {parts.gameType, parts.theme, parts.gameMode})
    if (label) add(label->text());
  // The seats in the order they stand on screen.
  int seats = 0;
  std::string names;
  for (int seat : m_LobbyView.SlotVisualPlayerOrder()) {
    LobbySlotView* slot = m_LobbyView.GetLobbySlotViewForPlayerIndex(seat);
    // Empty seats are neither counted nor named, so the number always matches the names listed
    // after it.
    if (!slot || slot->PlayerId().empty()) continue;
    ++seats;
    names += (names.empty() ? "" : ", ") + slot->DisplayedName();
  }
  add(std::to_string(seats) + " seats: " + names);
  // The button and the issue message are added only while visible, so their coming and going
  // changes the words and leads to a new log line.
  if (parts.startOrReady && parts.startOrReady->sceneObject()->activeInHierarchy()) add(parts.startOrReady->GetText());
  if (parts.issueMessage && parts.issueMessage->activeInHierarchy() && parts.issueText) add(parts.issueText->text());
  return words;
}

}  // namespace Vesko::Lobby
