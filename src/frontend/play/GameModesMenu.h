#pragma once
// The game-mode screen of a new match. A mode press makes the local room
// member a spectator until the lobby seats it, stores the mode and goes on
// by the game type: online opens the number-of-seats step; friends without
// a ready connection shows the connection popup over this screen; anything
// else starts the match with 6 seats and the last played difficulty (or the
// default one).

#include <vector>

#include "engine/scene/Ref.h"
#include "frontend/play/GameModeSelectionView.h"
#include "frontend/play/PlayScreen.h"
#include "game/state/EGameMode.h"
#include "ui/menus/Menu.h"

namespace Vesko::Play {

class GameModesMenu : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "GameModesMenu";
  static constexpr const char* kChannel = "GameModesMenu";
  static constexpr const char* kMarker = "[VQA: GAME MODES MENU REACHED]";
  static constexpr const char* kPlayerTypeProperty = "PlayerType";
  static constexpr const char* kSpectator = "spectator";
  static constexpr int kSeats = 6;

  GameModesMenu();

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnPreShow() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;
  void Update() override;

  void OpenLobbyMenu(Data::EGameMode gameMode);
  GameModeSelectionView* View() const { return m_GameModeSelectionView.get(); }

private:
  void _OnGameModeSelectionChanged(const std::vector<Data::EGameMode>& modes);

  PlayScreen m_Screen;
  Engine::Ref<GameModeSelectionView> m_GameModeSelectionView;
  Engine::ListenerId m_SelectionListener = 0;
};

}  // namespace Vesko::Play
