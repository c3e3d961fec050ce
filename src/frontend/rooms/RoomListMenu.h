#pragma once
// The online player's room list: the filter tabs (theme, game mode, number
// of seats) over the list of open public rooms. An open filter page takes
// the list's place and its back button's; closing it brings both back. Each
// filter change narrows the list; back closes the screen (the menu below
// shows again).

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "frontend/play/GameParamSetupView.h"
#include "frontend/play/PlayScreen.h"
#include "frontend/rooms/RoomListView.h"
#include "ui/menus/Menu.h"

namespace Vesko::Rooms {

class RoomListMenu : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "RoomListMenu";
  static constexpr const char* kChannel = "RoomListMenu";
  static constexpr const char* kHeadingTerm = "Buttons/Button/FindGame";

  RoomListMenu();

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;
  void Update() override;

  void _OnFilterPageChanged(Play::GameParamSetupView& view);
  void _OnFilterParamChanged(Play::GameParamSetupView& view);
  void _OnRoomJoined() {}

  Play::GameParamSetupView* FilterView() const { return m_FilterView.get(); }
  RoomListView* ListView() const { return m_RoomListView.get(); }
  UI::VeskoButton* BackButton() const { return m_BackButton.get(); }

private:
  Play::PlayScreen m_Screen;
  Engine::Ref<Play::GameParamSetupView> m_FilterView;
  Engine::Ref<RoomListView> m_RoomListView;
  Engine::ListenerId m_PageListener = 0;
  Engine::ListenerId m_ParamListener = 0;
  Engine::ListenerId m_JoinedListener = 0;
};

}  // namespace Vesko::Rooms
