/*
 * Turns a press on a seat count into either a new game or an offer to join an existing room. The
 * press arrives through the view's selection event, is stored in the shared game settings and
 * leads to a room list request; the answer comes back later through the controller's event. OnLoad
 * attaches the selection listener and OnUnload removes it, whereas the room list listener is added
 * on a press and dropped on focus loss, unload or destruction. Callbacks that can outlive the menu
 * hold a weak pointer and do nothing once it is gone.
 */
#include "frontend/play/NumberOfPlayersSelectionMenu.h"

#include <algorithm>

#include "app/FrontendController.h"
#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/play/NumberOfPlayersSelectionView.h"
#include "frontend/play/PlayServices.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/content/VeskoDataStore.h"
#include "game/host/room/RoomParameters.h"
#include "net/NetworkHelper.h"
#include "ui/menus/MenuFactory.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "ui/popups/PromptJoinExistingGamePopup.h"

namespace Vesko::Play {

namespace {

using QztLogger::M;
using Qzt::Network::NetworkRoom;
constexpr const char* kHeadingTerm = "Buttons/Button/NumberOfPlayers";

// Looked up afresh on each use rather than kept, so callers must test for null: the service may be
// unset or give no controller.
Qzt::Network::IMultiplayerController* Controller() {
  PlayServices& services = PlayServices::Current();
  return services.controller ? services.controller() : nullptr;
}

// An unset service counts as not connected, which leads callers to the connection popup.
bool Connected() {
  PlayServices& services = PlayServices::Current();
  return services.isConnectedAndReady && services.isConnectedAndReady();
}

}  // namespace

NumberOfPlayersSelectionMenu::NumberOfPlayersSelectionMenu() : m_Screen(*this, "NumberOfPlayersSelectionMenu") {}

// Covers a menu destroyed while still listening; after a normal focus loss the call finds no
// listener and returns.
NumberOfPlayersSelectionMenu::~NumberOfPlayersSelectionMenu() { _StopListening(); }

// Only the empty view is made here; its entries come from the view's Init in OnLoad.
void NumberOfPlayersSelectionMenu::BuildView(Engine::SceneObject* root) {
  PlayScreen::Heading(root, kHeadingTerm);
  Engine::SceneObject* viewObject = Engine::SceneObject::Create("NumberOfPlayersSelectionView", root);
  viewObject->AddComponent<Engine::UI::RectTransform>();
  m_NumberOfPlayersSelectionGroup = viewObject->AddComponent<NumberOfPlayersSelectionView>();
  m_BackButton = PlayScreen::BackButton(root);
}

void NumberOfPlayersSelectionMenu::OnLoad() {
  Menu::OnLoad();
  M::Log(kChannel, "on load");
  m_Screen.Wire(m_BackButton.get(), [this] { OnBackPressed(); });
  if (NumberOfPlayersSelectionView* view = m_NumberOfPlayersSelectionGroup.get()) {
    // The listener locks the weak pointer for each event, which keeps the menu alive while its
    // handler runs and skips the call if the menu is gone.
    std::weak_ptr<Menu> weak = weak_from_this();
    m_SelectionListener = view->OnSelectionChanged.Add([weak](const std::vector<int>& numbers) {
      if (auto self = std::dynamic_pointer_cast<NumberOfPlayersSelectionMenu>(weak.lock()))
        self->_OnNumberOfPlayersSelectionChanged(numbers);
    });
    view->Init(UI::MenuSystem::ESelectionMode::None, {});
    // Has to follow the view's Init, which replaces the entries: buttons listed earlier belong to
    // the old ones. The list is cleared first so that loading again does not pile up stale
    // buttons.
    m_Screen.ClearNavigable();
    for (const auto& entry : view->Entries())
      if (NumberOfPlayersEntry* e = entry.get()) m_Screen.AddNavigable(e->Button());
  }
  // Added after the clearing above, which would otherwise drop it, and outside the test so that
  // the back button stays reachable without a view.
  m_Screen.AddNavigable(m_BackButton.get());
}

void NumberOfPlayersSelectionMenu::OnUnload() {
  Menu::OnUnload();
  M::Log(kChannel, "on unload");
  _StopListening();
  m_Screen.Unwire();
  if (NumberOfPlayersSelectionView* view = m_NumberOfPlayersSelectionGroup.get())
    view->OnSelectionChanged.Remove(m_SelectionListener);
  m_SelectionListener = 0;
}

void NumberOfPlayersSelectionMenu::OnPreShow() {
  Menu::OnPreShow();
  if (NumberOfPlayersSelectionView* view = m_NumberOfPlayersSelectionGroup.get()) view->OnPreShow();
}

void NumberOfPlayersSelectionMenu::OnFocusGained() {
  Menu::OnFocusGained();
  m_Screen.SetInteractable(true);
  if (NumberOfPlayersSelectionView* view = m_NumberOfPlayersSelectionGroup.get()) view->BecomeActive();
  M::Log("VQA", kMarker);
  m_Screen.FocusGained();
}

void NumberOfPlayersSelectionMenu::OnFocusLost() {
  Menu::OnFocusLost();
  if (UI::VeskoButton* back = m_BackButton.get()) back->SetInteractable(false);
  if (NumberOfPlayersSelectionView* view = m_NumberOfPlayersSelectionGroup.get()) view->BecomeInactive();
  // A room list still on its way no longer reaches this menu. The next press registers again,
  // because the flag is reset too.
  _StopListening();
  m_Screen.FocusLost();
}

void NumberOfPlayersSelectionMenu::OnBackPressed() { PlayScreen::Close(*this); }

void NumberOfPlayersSelectionMenu::Update() {
  Menu::Update();
  m_Screen.Update();
}

// Can be called repeatedly: an id of 0 means nothing is registered. If the controller is already
// gone, there is nothing to remove the listener from and the id is simply forgotten.
void NumberOfPlayersSelectionMenu::_StopListening() {
  m_RegisteredToRoomListUpdate = false;
  if (!m_RoomListListener) return;
  if (Qzt::Network::IMultiplayerController* controller = Controller())
    controller->OnRoomListUpdateEvent.Remove(m_RoomListListener);
  m_RoomListListener = 0;
}

void NumberOfPlayersSelectionMenu::_OnNumberOfPlayersSelectionChanged(const std::vector<int>& numbers) {
  if (numbers.empty()) return;
  Qzt::Network::IMultiplayerController* controller = Controller();
  // The flag keeps a second press from adding a second listener, which would handle each room list
  // twice. Registering comes before the request below, so that even an immediate answer is heard.
  if (!m_RegisteredToRoomListUpdate && controller) {
    std::weak_ptr<Menu> weak = weak_from_this();
    m_RoomListListener = controller->OnRoomListUpdateEvent.Add([weak](const std::vector<NetworkRoom>& rooms) {
      if (auto self = std::dynamic_pointer_cast<NumberOfPlayersSelectionMenu>(weak.lock()))
        self->_OnRoomListUpdateEvent(rooms);
    });
    m_RegisteredToRoomListUpdate = true;
  }
  FrontendController::Settings& settings = FrontendController::GameSettings();
  // Stored before the request because the query is built from these settings, and before the
  // connection test, so the count is kept even when the popup shows.
  settings.NumPlayers = numbers.front();
  if (!controller || !Connected()) {
    _ShowConnectionErrorPopup();
    return;
  }
  controller->GetRoomList(Network::NetworkHelper::NetworkLobby, settings.ToRoomParametersQuery());
}

// Returns a pointer into the given list, valid only as long as that list, or null when it is
// empty. The strict comparison keeps the earlier of equals: player counts 2, 4, 4 give the second
// room.
const NetworkRoom* NumberOfPlayersSelectionMenu::Candidate(const std::vector<NetworkRoom>& rooms) {
  const NetworkRoom* best = nullptr;
  for (const NetworkRoom& room : rooms)
    if (!best || room.PlayerCount > best->PlayerCount) best = &room;
  return best;
}

void NumberOfPlayersSelectionMenu::_OnRoomListUpdateEvent(const std::vector<NetworkRoom>& rooms) {
  const NetworkRoom* candidate = Candidate(rooms);
  if (!candidate) {
    _OpenLobbyMenu();
    return;
  }
  M::Log(kChannel, "prompt existing game popup");
  M::Log(kChannel, "Offered room: " + candidate->Name + " (" + std::to_string(candidate->PlayerCount) + " players)");
  // If the popup cannot be made, the player is not left waiting: the flow goes on as if the offer
  // had been denied.
  auto popup = UI::MenuSystem::MenuFactory::TryCreateInstance<UI::MenuSystem::PromptJoinExistingGamePopup>(
      PlayScreen::kContextTag);
  if (!popup) {
    M::LogError(kChannel, "the join-existing-game popup cannot be made: a new game is started");
    _OpenLobbyMenu();
    return;
  }
  std::weak_ptr<Menu> weak = weak_from_this();
  // Copied because the candidate points into the event's list, while the popup's callbacks run
  // later, when that list may no longer exist.
  const NetworkRoom room = *candidate;
  // Stays empty without a data store; the popup is then set up with neither parameters nor store.
  std::optional<RoomParameters> parameters;
  PlayServices& services = PlayServices::Current();
  std::shared_ptr<const DataStore::VeskoDataStore> store = services.dataStore ? services.dataStore() : nullptr;
  if (store) parameters = RoomParameters::CreateDefault(store->GetBoardIds());
  // The first callback joins the offered room and the second starts a new game. Both hold the menu
  // weakly, so an answer given after the menu is gone has no effect.
  popup->Setup(
      room,
      [weak, room] {
        if (auto self = std::dynamic_pointer_cast<NumberOfPlayersSelectionMenu>(weak.lock())) self->_JoinExisting(room);
      },
      [weak] {
        if (auto self = std::dynamic_pointer_cast<NumberOfPlayersSelectionMenu>(weak.lock())) self->_OpenLobbyMenu();
      },
      parameters, store);
  PlayScreen::Show(popup, weak.lock());
}

// Tests the connection again because the player may have spent time on the popup since the
// request. The game is described entirely by the shared settings, which must be complete by now,
// including the seat count stored on the press.
void NumberOfPlayersSelectionMenu::_OpenLobbyMenu() {
  if (!Connected()) {
    _ShowConnectionErrorPopup();
    return;
  }
  const FrontendController::Settings& s = FrontendController::GameSettings();
  if (auto& start = PlayServices::Current().startGame)
    start(s.GameType, s.GameMode, s.ThemeId, s.NumPlayers, s.GameDifficulty);
}

// The room's name is all that is passed on; without a join service nothing happens.
void NumberOfPlayersSelectionMenu::_JoinExisting(const NetworkRoom& room) {
  if (auto& join = PlayServices::Current().joinGame) join(room.Name);
}

void NumberOfPlayersSelectionMenu::_ShowConnectionErrorPopup() {
  // Locking the weak pointer gives null instead of throwing when no shared pointer owns the menu,
  // as shared_from_this would.
  PlayScreen::Show(UI::MenuSystem::MenuFactory::CreateShowConnectionErrorPopup(), weak_from_this().lock());
}

}  // namespace Vesko::Play
