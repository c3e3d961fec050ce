/*
 * Shows the game modes as a list and turns a press into the next step of starting a match. The
 * press reaches the menu through the list's OnSelectionChanged, and OpenLobbyMenu then records the
 * mode in the shared game settings and picks the next step from the game type stored there
 * earlier. The list is active only while the menu has focus.
 */
#include "frontend/play/GameModesMenu.h"

#include "app/FrontendController.h"
#include "core/logging/M.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/play/GameModeSelectionView.h"
#include "frontend/play/NumberOfPlayersSelectionMenu.h"
#include "frontend/play/PlayMenu.h"
#include "frontend/play/PlayServices.h"
#include "game/host/room/IMultiplayerController.h"
#include "ui/menus/MenuFactory.h"
#include "ui/popups/ConnectionErrorPopup.h"

namespace Vesko::Play {

namespace {

using QztLogger::M;
constexpr const char* kHeadingTerm = "Buttons/Button/GameTypes";

}  // namespace

GameModesMenu::GameModesMenu() : m_Screen(*this, "GameModesMenu") {}

void GameModesMenu::BuildView(Engine::SceneObject* root) {
  PlayScreen::Heading(root, kHeadingTerm);
  Engine::SceneObject* viewObject = Engine::SceneObject::Create("GameModeSelectionView", root);
  viewObject->AddComponent<Engine::UI::RectTransform>();
  auto* view = viewObject->AddComponent<GameModeSelectionView>();
  // The list is initialised already here because its entries must exist before their buttons can
  // be added for navigation below.
  view->Init(UI::MenuSystem::ESelectionMode::None, {Data::EGameMode::None});
  m_GameModeSelectionView = view;
  // The modes are registered first and the back button last.
  for (const auto& entry : view->Entries())
    if (GameModeEntry* e = entry.get()) m_Screen.AddNavigable(e->Button());
  m_BackButton = PlayScreen::BackButton(root);
  m_Screen.AddNavigable(m_BackButton.get());
}

void GameModesMenu::OnLoad() {
  Menu::OnLoad();
  if (GameModeSelectionView* view = m_GameModeSelectionView.get()) {
    // The entries exist by now, so this call only resets the selection mode and the default. It
    // comes before the subscription, so nothing it might raise reaches the handler.
    view->Init(UI::MenuSystem::ESelectionMode::None, {Data::EGameMode::None});
    std::weak_ptr<Menu> weak = weak_from_this();
    m_SelectionListener = view->OnSelectionChanged.Add([weak](const std::vector<Data::EGameMode>& modes) {
      if (auto self = std::dynamic_pointer_cast<GameModesMenu>(weak.lock())) self->_OnGameModeSelectionChanged(modes);
    });
  }
  m_Screen.Wire(m_BackButton.get(), [this] { OnBackPressed(); });
}

void GameModesMenu::OnUnload() {
  Menu::OnUnload();
  m_Screen.Unwire();
  if (GameModeSelectionView* view = m_GameModeSelectionView.get()) view->OnSelectionChanged.Remove(m_SelectionListener);
  m_SelectionListener = 0;
}

void GameModesMenu::OnPreShow() {
  Menu::OnPreShow();
  // The information buttons are hidden before the menu appears, so they do not show even for a
  // moment.
  if (GameModeSelectionView* view = m_GameModeSelectionView.get()) view->OnPreShow();
}

void GameModesMenu::OnFocusGained() {
  Menu::OnFocusGained();
  m_Screen.SetInteractable(true);
  if (GameModeSelectionView* view = m_GameModeSelectionView.get()) view->BecomeActive();
  M::Log("VQA", kMarker);
  m_Screen.FocusGained();
}

void GameModesMenu::OnFocusLost() {
  Menu::OnFocusLost();
  m_Screen.SetInteractable(false);
  if (GameModeSelectionView* view = m_GameModeSelectionView.get()) view->BecomeInactive();
  m_Screen.FocusLost();
}

void GameModesMenu::OnBackPressed() { PlayScreen::Close(*this); }

void GameModesMenu::Update() {
  Menu::Update();
  m_Screen.Update();
}

void GameModesMenu::_OnGameModeSelectionChanged(const std::vector<Data::EGameMode>& modes) {
  // An empty selection means no mode is chosen and opens nothing; otherwise the first mode counts.
  if (!modes.empty()) OpenLobbyMenu(modes.front());
}

void GameModesMenu::OpenLobbyMenu(Data::EGameMode gameMode) {
  PlayServices& services = PlayServices::Current();
  // Both the accessor and the controller it returns may be missing; the property is then skipped
  // and the press still goes on.
  if (Qzt::Network::IMultiplayerController* controller = services.controller ? services.controller() : nullptr)
    controller->SetLocalPlayerProperty(kPlayerTypeProperty, std::string(kSpectator));
  FrontendController::Settings& settings = FrontendController::GameSettings();
  const Data::EGameType gameType = settings.GameType;
  // The mode is stored before the branches, so the next screen can read it, and it stays stored
  // even when the press ends at the connection popup.
  settings.GameMode = gameMode;
  if (gameType == Data::EGameType::Online) {
    // The seat count is left untouched on this path, since the next screen is the one that asks
    // for it.
    PlayScreen::Show(PlayScreen::Create(NumberOfPlayersSelectionMenu::kMenuName, kChannel));
    return;
  }
  // An unset isConnectedAndReady counts as not connected, so a friends game then ends at the
  // popup. Other game types ignore this value.
  const bool connected = services.isConnectedAndReady && services.isConnectedAndReady();
  if (gameType == Data::EGameType::PlayWithFriends && !connected) {
    PlayScreen::Show(UI::MenuSystem::MenuFactory::CreateShowConnectionErrorPopup(), weak_from_this().lock());
    return;
  }
  // The seat count is written to the settings as well as passed on, so both agree. The theme comes
  // from the settings as they stand; without a startGame service only the settings change.
  settings.NumPlayers = kSeats;
  if (services.startGame)
    services.startGame(gameType, settings.GameMode, settings.ThemeId, settings.NumPlayers, PlayMenu::StartDifficulty());
}

}  // namespace Vesko::Play
