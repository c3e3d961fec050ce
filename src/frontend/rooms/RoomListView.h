#pragma once
// The open public rooms of the matchmaking lobby as rows. The list asks the
// room service on its first activation, on the refresh button (unless a
// request is outstanding) and every 10 s of fixed-step time while its
// automatic refresh is on and it is shown. Each answer is merged by room id
// into records that keep their rows; a room that went away gives its row
// back to a pool that new rooms take from before a row is made, so rows are
// never destroyed while the list lives. Rows of rooms the filters reject or
// of another multiplayer version are hidden; full rooms show last. A room
// without a readable theme, mode or seat count, or with a theme the content
// lacks, is skipped (warned once), since any client can create rooms.
// Pressing a row selects it, shows its join button and holds the automatic
// refresh until the next answer; join asks the game controller.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/host/room/IMultiplayerController.h"
#include "game/host/room/RoomParameters.h"
#include "game/state/EGameMode.h"

#include "ui/popups/RoomEntry.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Rooms {

class RoomListView : public Engine::Component {
public:
  static constexpr const char* kChannel = "RoomListView";
  static constexpr const char* kLobbyFilter = "C0 >= 0";
  static constexpr float AUTO_REFRESH_WAIT = 10.0f;
  static constexpr const char* kNoRoomsTerm = "Menus/RoomList/NoRooms";
  static constexpr const char* kRefreshingTerm = "Menus/RoomList/Refreshing";
  static constexpr const char* kRefreshTerm = "Buttons/Button/Refresh";

  struct RoomEntryData {
    explicit RoomEntryData(std::string roomId) : RoomId(std::move(roomId)) {}
    std::string RoomId;
    std::string ThemeId;
    Data::EGameMode GameMode = Data::EGameMode::None;
    int NumPlayers = 0;
    int MaxPlayers = 0;
    std::string VeskoMultiplayerVersion;
    Engine::Ref<UI::RoomEntry> RoomEntry;
    // Listed in the answer being merged.
    bool Seen = false;

    struct SortByPlayerOccupationPercentage {
      // -1 when x ranks first (it is full and y is not), +1 the other way, 0 equal.
      static int Compare(const RoomEntryData& x, const RoomEntryData& y);
    };
  };

  // The rows' container, the refresh button and both messages under this
  // object (once).
  void Build();

  void Init();
  void Cleanup();
  void BecomeActive();
  void BecomeInactive();

  void _RefreshRoomList();
  void _ResetAutoRefresh() { m_AutoRefreshTimer = 0.0f; }
  void UpdateFilters(std::vector<std::string> themeFilter, std::vector<Data::EGameMode> gameModeFilter,
                     std::vector<int> numberOfPlayersFilter);

  void FixedUpdate() override;

  // [SECTION] Handlers (public for tests).
  void _OnRefreshRoomListButtonPressed();
  void _OnRoomListUpdated(const std::vector<Qzt::Network::NetworkRoom>& rooms);
  void _OnRoomPressed(UI::RoomEntry& entry);
  void _OnJoinRoomPressed(UI::RoomEntry& entry);

  Engine::Event<> OnRoomJoined;

  // [SECTION] State (for tests and the prompt line).
  const std::vector<RoomEntryData>& RoomList() const { return m_RoomList; }
  std::size_t PoolSize() const { return m_RoomEntryPool.size(); }
  int RowsMade() const { return m_RowsMade; }
  int NumVisibleRooms() const { return m_NumVisibleRooms; }
  bool IsRefreshing() const { return m_IsRefreshing; }
  bool AutoRefreshEnabled() const { return m_AutoRefreshEnabled; }
  float AutoRefreshTimer() const { return m_AutoRefreshTimer; }
  // The shown rows from top to bottom.
  std::vector<UI::RoomEntry*> ShownEntries() const;
  UI::VeskoButton* RefreshButton() const { return m_RefreshButton.get(); }
  Engine::SceneObject* NoRoomsMessage() const { return m_NoRoomsMessageContainer.get(); }
  Engine::SceneObject* RefreshingMessage() const { return m_RefreshingMessageContainer.get(); }

private:
  void _UpdateRoomDataList(const std::vector<Qzt::Network::NetworkRoom>& rooms);
  void _FilterAndSortRoomList();
  void _UpdateMessages();
  UI::RoomEntry* _GetEmptyRoomEntry();
  void _ReturnRoomEntry(UI::RoomEntry& entry);
  std::shared_ptr<const DataStore::VeskoDataStore> _Content() const;

  bool m_Built = false;
  Engine::Ref<Engine::UI::RectTransform> m_RoomEntryContainer;
  Engine::Ref<UI::VeskoButton> m_RefreshButton;
  Engine::Ref<Engine::SceneObject> m_NoRoomsMessageContainer;
  Engine::Ref<Engine::SceneObject> m_RefreshingMessageContainer;

  std::vector<RoomEntryData> m_RoomList;
  std::vector<Engine::Ref<UI::RoomEntry>> m_RoomEntryPool;
  std::vector<std::string> m_ThemeFilter;
  std::vector<Data::EGameMode> m_GameModeFilter;
  std::vector<int> m_NumberOfPlayersFilter;
  int m_NumVisibleRooms = 0;
  bool m_IsRefreshing = false;
  bool m_RefreshOnBecomeActive = true;
  float m_AutoRefreshTimer = 0.0f;
  bool m_AutoRefreshEnabled = true;
  int m_RowsMade = 0;
  // Rooms skipped as unreadable, each warned about once while it is listed.
  std::set<std::string> m_SkippedRooms;
  // The content's room parameters, read once the list starts.
  std::optional<RoomParameters> m_Parameters;
  // Reused by each merge: the records by id, sorted, and the new records.
  std::vector<std::pair<std::string_view, std::size_t>> m_ById;
  std::vector<RoomEntryData> m_Created;
  Qzt::Network::IMultiplayerController* m_Controller = nullptr;
  Engine::ListenerId m_RoomListListener = 0;
  Engine::ListenerId m_RefreshListener = 0;
};

}  // namespace Vesko::Rooms
