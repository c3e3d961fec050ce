#pragma once
// The online step of the play menu: a quick game (join a random matching
// room or create one), the room list, or creating a game through the theme,
// mode and number-of-seats screens. Each choice connects first and, once
// connected, reports "JoinedMultiplayerLobby" with its kind.

#include <functional>

#include "app/FrontendController.h"
#include "engine/scene/Ref.h"
#include "frontend/play/PlayScreen.h"
#include "ui/menus/Menu.h"

namespace Vesko::Play {

class OnlineMultiplayerMenu : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "OnlineMultiplayerMenu";
  static constexpr const char* kChannel = "OnlineMultiplayerMenu";
  static constexpr const char* kMarker = "[VQA: OMP MENU REACHED]";
  static constexpr const char* kRoomListMenu = "RoomListMenu";
  static constexpr const char* kEventName = "JoinedMultiplayerLobby";
  static constexpr const char* kEventParameter = "MultiplayerGameJoinedType";

  OnlineMultiplayerMenu();

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;
  void Update() override;

  void _OnQuickGameButtonPressed();
  void _OnFindGameButtonPressed();
  void _OnCreateGameButtonPressed();

  UI::VeskoButton* QuickGameButton() const { return m_QuickGameButton.get(); }
  UI::VeskoButton* FindGameButton() const { return m_FindGameButton.get(); }
  UI::VeskoButton* CreateGameButton() const { return m_CreateGameButton.get(); }

private:
  void _Connect(FrontendController::EMultiplayerGameType kind, std::function<void()> onConnected);

  PlayScreen m_Screen;
  Engine::Ref<UI::VeskoButton> m_QuickGameButton;
  Engine::Ref<UI::VeskoButton> m_FindGameButton;
  Engine::Ref<UI::VeskoButton> m_CreateGameButton;
};

}  // namespace Vesko::Play
