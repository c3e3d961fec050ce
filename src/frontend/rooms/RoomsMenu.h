#pragma once
// The plain room browser of the development screens: one dropdown per room
// parameter ("Any" and the parameter's options), a refresh button and a
// scrolling list with one button per listed room, described by its
// parameters and "players/max players". A dropdown change rebuilds the
// lobby filter from every dropdown and asks again; so do the refresh button
// and each new connection to the service. Pressing a room logs it, joins it
// by name and closes the browser at once, before the join's outcome.

#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "frontend/play/PlayScreen.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/host/room/RoomParameters.h"
#include "ui/menus/Menu.h"
#include "ui/widgets/VeskoDropdown.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vesko::Rooms {

class RoomsMenu : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "RoomsMenu";
  static constexpr const char* kChannel = "RoomsMenu";
  static constexpr const char* kInitialFilter = "C0 >= 0";
  static constexpr const char* kAny = "Any";

  struct RoomParameterDropdown {
    RoomParameters::EParameter Parameter;
    Engine::Ref<UI::VeskoDropdown> Dropdown;
  };

  RoomsMenu();

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;
  void Update() override;

  void OnDropdownValueChanged(int value);
  void OnRefreshRoomsButtonPressed();
  void _OnRoomListUpdated(const std::vector<Qzt::Network::NetworkRoom>& rooms);
  void _OnRoomPressed(const std::string& roomName);

  const std::string& ActiveFilter() const { return m_ActiveFilter; }
  const std::vector<RoomParameterDropdown>& Dropdowns() const { return m_RoomParameterDropdowns; }
  // Each entry's button, in list order.
  std::vector<UI::VeskoButton*> EntryButtons() const;
  std::vector<std::string> EntryTexts() const;
  UI::VeskoButton* RefreshButton() const { return m_RefreshRoomsButton.get(); }

private:
  Play::PlayScreen m_Screen;
  Qzt::Network::IMultiplayerController* m_GameController = nullptr;
  std::string m_ActiveFilter = kInitialFilter;
  Engine::Ref<Engine::UI::RectTransform> m_RoomListParent;
  Engine::Ref<UI::VeskoButton> m_RefreshRoomsButton;
  RoomParameters m_JoinRoomParameters;
  std::vector<RoomParameterDropdown> m_RoomParameterDropdowns;
  Engine::ListenerId m_ConnectedListener = 0;
  Engine::ListenerId m_RoomListListener = 0;
  // One per dropdown, in order.
  std::vector<Engine::ListenerId> m_DropdownListeners;
};

}  // namespace Vesko::Rooms
