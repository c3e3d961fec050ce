#pragma once
// Offered while creating an online game when the room list holds a room
// that fits: the room's row as the room list draws it (theme picture and
// name, mode, players of the maximum), a join
// and a deny button. Each button closes the popup and then runs its callback;
// the back key does nothing. The room is read when the popup loads, so Setup
// comes before Show; unloading clears the row and forgets the room and the
// callbacks. The buttons take clicks only while the popup has focus.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/host/room/RoomParameters.h"
#include "game/state/EGameMode.h"
#include "ui/menus/Menu.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}
namespace Vesko::UI {
class RoomEntry;
}

namespace Vesko::UI::MenuSystem {

class PromptJoinExistingGamePopup : public Menu {
public:
  static constexpr const char* kMenuName = "PromptJoinExistingGamePopup";
  static constexpr const char* kTextTerm = "Popups/Popup/JoinExistingGame";
  static constexpr const char* kJoinButtonTerm = "Buttons/Button/Join";
  static constexpr const char* kDenyButtonTerm = "Buttons/Button/CreateGame";

  // What the room's row shows.
  struct ShownRoom {
    std::string themeId;
    Data::EGameMode gameMode = Data::EGameMode::None;
    int currentPlayers = 0;
    int maxPlayers = 0;
  };

  PromptJoinExistingGamePopup();
  ~PromptJoinExistingGamePopup() override;

  // roomParameters: the default room parameters over the content's boards
  // (none: those of no boards, which cannot read the board); content: where
  // the row finds the theme's name and picture (none: the theme's key only).
  void Setup(Qzt::Network::NetworkRoom existingRoom, std::function<void()> joinCallback,
             std::function<void()> denyCallback, std::optional<RoomParameters> roomParameters = std::nullopt,
             std::shared_ptr<const DataStore::VeskoDataStore> content = nullptr);

  // The room as shown; none before load and after unload.
  const std::optional<ShownRoom>& ShownRoomEntry() const { return m_RoomEntry; }
  UI::RoomEntry* RoomRow() const;
  VeskoButton* JoinButton() const;
  VeskoButton* DenyButton() const;

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override {}

  void Join();
  void Deny();

private:
  void _ShowRoomEntry();

  Engine::Ref<UI::RoomEntry> m_RoomRow;
  std::shared_ptr<const DataStore::VeskoDataStore> m_Content;
  Engine::Ref<VeskoButton> m_JoinButton;
  Engine::Ref<VeskoButton> m_DenyButton;
  std::optional<Qzt::Network::NetworkRoom> m_NetworkRoom;
  std::optional<RoomParameters> m_RoomParameters;
  std::function<void()> m_JoinCallback;
  std::function<void()> m_DenyCallback;
  std::optional<ShownRoom> m_RoomEntry;
  std::uint64_t m_JoinListener = 0;
  std::uint64_t m_DenyListener = 0;
};

}  // namespace Vesko::UI::MenuSystem
