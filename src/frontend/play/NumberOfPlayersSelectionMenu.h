#pragma once
// The last step of creating an online game: the number of seats. The first
// press starts listening to the room lists, stores the count and asks the
// game lobby for the rooms that fit the settings; no room starts the game,
// rooms offer the one with the most players (the first of equals in the
// listing's order), and denying that starts the game. Without a ready
// connection the connection popup shows and nothing is asked. Listening
// ends when the screen loses focus.

#include <vector>

#include "engine/scene/Ref.h"
#include "frontend/play/NumberOfPlayersSelectionView.h"
#include "frontend/play/PlayScreen.h"
#include "ui/menus/Menu.h"

namespace Qzt::Network {
class NetworkRoom;
}

namespace Vesko::Play {

class NumberOfPlayersSelectionMenu : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "NumberOfPlayersSelectionMenu";
  static constexpr const char* kChannel = "NumberOfPlayersSelectionMenu";
  static constexpr const char* kMarker = "[VQA: NUM PLAYERS MENU REACHED]";

  NumberOfPlayersSelectionMenu();
  ~NumberOfPlayersSelectionMenu() override;

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnPreShow() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;
  void Update() override;

  void _OnNumberOfPlayersSelectionChanged(const std::vector<int>& numbers);
  void _OnRoomListUpdateEvent(const std::vector<Qzt::Network::NetworkRoom>& rooms);
  void _OpenLobbyMenu();
  void _JoinExisting(const Qzt::Network::NetworkRoom& room);
  void _ShowConnectionErrorPopup();

  NumberOfPlayersSelectionView* View() const { return m_NumberOfPlayersSelectionGroup.get(); }
  bool RegisteredToRoomListUpdate() const { return m_RegisteredToRoomListUpdate; }

  // The room offered among rooms: the most players, the first of equals.
  static const Qzt::Network::NetworkRoom* Candidate(const std::vector<Qzt::Network::NetworkRoom>& rooms);

private:
  void _StopListening();

  PlayScreen m_Screen;
  Engine::Ref<NumberOfPlayersSelectionView> m_NumberOfPlayersSelectionGroup;
  bool m_RegisteredToRoomListUpdate = false;
  Engine::ListenerId m_SelectionListener = 0;
  Engine::ListenerId m_RoomListListener = 0;
};

}  // namespace Vesko::Play
