/*
 * Offers three ways into an online game and puts each behind a connection. Every choice button
 * passes its kind and a follow-up step to _Connect, which runs that step only after the connect
 * service reports success. The kind and game type are left in the shared game settings for later
 * screens. Button handlers are wired on load and unwired on unload.
 */
#include "frontend/play/OnlineMultiplayerMenu.h"

#include <string>
#include <utility>

#include "core/analytics/AnalyticsEvent.h"
#include "core/logging/M.h"
#include "frontend/ThemeSelectionView.h"
#include "frontend/mainmenu/MainMenuLayout.h"
#include "frontend/play/PlayServices.h"

namespace Vesko::Play {

namespace {

using QztLogger::M;
using Kind = FrontendController::EMultiplayerGameType;

constexpr const char* kHeadingTerm = "Buttons/Button/OnlineMultiplayer";

// These texts are sent as the analytics parameter, so changing one changes the reported data.
const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::QuickGame: return "QuickGame";
    case Kind::FindGame: return "FindGame";
    case Kind::CreateGame: return "CreateGame";
    default: return "None";
  }
}

}  // namespace

OnlineMultiplayerMenu::OnlineMultiplayerMenu() : m_Screen(*this, "OnlineMultiplayerMenu") {}

void OnlineMultiplayerMenu::BuildView(Engine::SceneObject* root) {
  PlayScreen::Heading(root, kHeadingTerm);
  // Rows are 180 apart and 150 high, which leaves gaps of 30.
  const Engine::Vector2 size{620.0f, 150.0f};
  m_QuickGameButton = MainMenuLayout::Button(root, "QuickGameButton", {{0.0f, 180.0f}, size}, "Buttons/Button/QuickGame", 56.0f);
  m_FindGameButton = MainMenuLayout::Button(root, "FindGameButton", {{0.0f, 0.0f}, size}, "Buttons/Button/FindGame", 56.0f);
  m_CreateGameButton =
      MainMenuLayout::Button(root, "OnlineCreateGameButton", {{0.0f, -180.0f}, size}, "Buttons/Button/CreateGame", 56.0f);
  m_BackButton = PlayScreen::BackButton(root);
  for (UI::VeskoButton* b : {m_QuickGameButton.get(), m_FindGameButton.get(), m_CreateGameButton.get(), m_BackButton.get()})
    m_Screen.AddNavigable(b);
  m_Screen.SetDefault(m_QuickGameButton.get());
}

void OnlineMultiplayerMenu::OnLoad() {
  Menu::OnLoad();
  // The handlers capture this directly, not weakly, so OnUnload must unwire them.
  m_Screen.Wire(m_BackButton.get(), [this] { OnBackPressed(); });
  m_Screen.Wire(m_QuickGameButton.get(), [this] { _OnQuickGameButtonPressed(); });
  m_Screen.Wire(m_FindGameButton.get(), [this] { _OnFindGameButtonPressed(); });
  m_Screen.Wire(m_CreateGameButton.get(), [this] { _OnCreateGameButtonPressed(); });
}

void OnlineMultiplayerMenu::OnUnload() {
  Menu::OnUnload();
  m_Screen.Unwire();
}

void OnlineMultiplayerMenu::OnFocusGained() {
  Menu::OnFocusGained();
  M::Log("VQA", kMarker);
  m_Screen.SetInteractable(true);
  m_Screen.FocusGained();
}

void OnlineMultiplayerMenu::OnFocusLost() {
  Menu::OnFocusLost();
  m_Screen.SetInteractable(false);
  m_Screen.FocusLost();
}

void OnlineMultiplayerMenu::OnBackPressed() { PlayScreen::Close(*this); }

void OnlineMultiplayerMenu::Update() {
  Menu::Update();
  m_Screen.Update();
}

void OnlineMultiplayerMenu::_Connect(Kind kind, std::function<void()> onConnected) {
  PlayServices& services = PlayServices::Current();
  // Without a connect service the press has no effect, and neither the report nor the follow-up
  // step happens.
  if (!services.connect) return;
  std::weak_ptr<Menu> weak = weak_from_this();
  services.connect(weak.lock(),
                   [weak, kind, onConnected = std::move(onConnected)](bool connected) {
                     // A failed connection, or a menu that is gone by the time the answer comes,
                     // ends the choice here with nothing reported or stored.
                     if (!connected || !weak.lock()) return;
                     Analytics::AnalyticsEvent event(kEventName);
                     event.AddParameter(kEventParameter, std::string(KindName(kind)));
                     if (auto& log = PlayServices::Current().logEvent) log(event);
                     // Set before the follow-up step, so that whatever it opens already finds the
                     // kind; a failed attempt leaves the earlier kind in place.
                     FrontendController::GameSettings().MultiplayerGameType = kind;
                     onConnected();
                   },
                   false, "");
}

void OnlineMultiplayerMenu::_OnQuickGameButtonPressed() {
  // The follow-up steps capture nothing from the menu and reach services and settings through
  // their global access points.
  _Connect(Kind::QuickGame, [] {
    if (auto& join = PlayServices::Current().joinRandomGame) join();
  });
}

void OnlineMultiplayerMenu::_OnFindGameButtonPressed() {
  _Connect(Kind::FindGame, [] { PlayScreen::Show(PlayScreen::Create(kRoomListMenu, kChannel)); });
}

void OnlineMultiplayerMenu::_OnCreateGameButtonPressed() {
  _Connect(Kind::CreateGame, [] {
    // Set before the theme screen is created, the first of the steps that lead to the seat count
    // menu, which passes this type on when it starts the game.
    FrontendController::GameSettings().GameType = Data::EGameType::Online;
    PlayScreen::Show(PlayScreen::Create(ThemeSelectionView::kMenuName, kChannel));
  });
}

}  // namespace Vesko::Play
