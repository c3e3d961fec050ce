/*
 * Keeps the rows on screen in step with the room service's answers. _RefreshRoomList sends a
 * request; the answer comes back as an event to _OnRoomListUpdated, which merges it into
 * m_RoomList, then filters, sorts and updates the messages. UpdateFilters enters at the filter
 * step and works on the records already held. Init has to run before BecomeActive, since the first
 * activation asks through the controller that Init finds. The timer, m_AutoRefreshEnabled and
 * m_IsRefreshing are shared by these paths and govern when requests go out.
 */
#include "frontend/rooms/RoomListView.h"

#include <algorithm>
#include <cmath>

#include "core/logging/M.h"
#include "engine/json/EnumInfo.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "frontend/play/PlayServices.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/utils/ULocalization.h"
#include "net/NetworkHelper.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/PopupView.h"
#include "ui/popups/RoomEntry.h"

namespace Vesko::Rooms {

namespace {

using QztLogger::M;
using EParameter = RoomParameters::EParameter;
using namespace UI::PopupView;

// An empty filter rejects nothing. With the filter {2, 4} the value 3 is lacking and 4 is not;
// with {} neither is.
template <class T>
bool Lacks(const std::vector<T>& filter, const T& value) {
  return !filter.empty() && std::find(filter.begin(), filter.end(), value) == filter.end();
}

}  // namespace

int RoomListView::RoomEntryData::SortByPlayerOccupationPercentage::Compare(const RoomEntryData& x,
                                                                            const RoomEntryData& y) {
  // Whole-number division: 0 for every room that is not full, 1 for a full one.
  const auto rank = [](const RoomEntryData& d) {
    // The check avoids a division by zero; a room with no seats ranks with those that are not
    // full.
    return static_cast<float>(d.MaxPlayers > 0 ? d.NumPlayers / d.MaxPlayers : 0);
  };
  const float rx = rank(x), ry = rank(y);
  if (std::fabs(rx - ry) < 1e-15f) return 0;
  // 4 of 4 players against 3 of 4 gives ranks 1 and 0, hence -1: the full room goes to the front
  // of m_RoomList, and _FilterAndSortRoomList reverses that on screen.
  return rx > ry ? -1 : 1;
}

void RoomListView::Build() {
  // RoomListMenu calls Build and Init calls it again; the second call must not add the children
  // twice.
  if (m_Built) return;
  m_Built = true;
  Engine::SceneObject* root = sceneObject();
  m_RoomEntryContainer = Element("RoomEntryContainer", root, {0.0f, -60.0f}, {UI::RoomEntry::kWidth, 600.0f});
  auto* column = m_RoomEntryContainer->sceneObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  column->SetChildForceExpandWidth(false);
  column->SetChildForceExpandHeight(false);
  column->SetSpacing(12.0f);
  column->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
  m_RefreshButton = Button("RefreshButton", root, U::GetLocalization(kRefreshTerm), {760.0f, -330.0f}, {300.0f, 90.0f});
  m_NoRoomsMessageContainer = Element("NoRoomsMessage", root, {0.0f, 0.0f}, {1400.0f, 160.0f})->sceneObject();
  Label(m_NoRoomsMessageContainer.get(), U::GetLocalization(kNoRoomsTerm), kTextSize, kText);
  m_RefreshingMessageContainer = Element("RefreshingMessage", root, {0.0f, -330.0f}, {900.0f, 90.0f})->sceneObject();
  Label(m_RefreshingMessageContainer.get(), U::GetLocalization(kRefreshingTerm), kTextSize, kTitle);
}

// Null without a data store, in which case the merge skips every room, as no theme can be found.
std::shared_ptr<const DataStore::VeskoDataStore> RoomListView::_Content() const {
  Play::PlayServices& services = Play::PlayServices::Current();
  return services.dataStore ? services.dataStore() : nullptr;
}

void RoomListView::Init() {
  Build();
  Play::PlayServices& services = Play::PlayServices::Current();
  m_Controller = services.controller ? services.controller() : nullptr;
  if (m_Controller)
    m_RoomListListener = m_Controller->OnRoomListUpdateEvent.Add(
        this, [this](const std::vector<Qzt::Network::NetworkRoom>& rooms) { _OnRoomListUpdated(rooms); });
  else
    M::LogError(kChannel, "No room service: the room list stays empty");
  _UpdateMessages();
}

void RoomListView::Cleanup() {
  // The listener captures this, so it must be removed before the list goes away.
  if (m_Controller) m_Controller->OnRoomListUpdateEvent.Remove(m_RoomListListener);
  m_RoomListListener = 0;
  m_Controller = nullptr;
}

void RoomListView::BecomeActive() {
  // Only the first activation asks at once; later ones show the records already held and leave
  // asking to the timer or the button.
  if (m_RefreshOnBecomeActive) {
    m_AutoRefreshTimer = 0.0f;
    _RefreshRoomList();
    m_RefreshOnBecomeActive = false;
  }
  m_AutoRefreshEnabled = true;
  if (UI::VeskoButton* refresh = m_RefreshButton.get()) {
    // Removing the old listener first keeps one press from being handled twice when the list is
    // activated again without BecomeInactive in between.
    refresh->onClick().Remove(m_RefreshListener);
    m_RefreshListener = refresh->onClick().Add([this] { _OnRefreshRoomListButtonPressed(); });
    refresh->SetInteractable(true);
  }
}

// Releases the button only. The automatic refresh flag, the timer and the service listener stay as
// they are.
void RoomListView::BecomeInactive() {
  if (UI::VeskoButton* refresh = m_RefreshButton.get()) {
    refresh->onClick().Remove(m_RefreshListener);
    refresh->SetInteractable(false);
  }
  m_RefreshListener = 0;
}

void RoomListView::_RefreshRoomList() {
  m_AutoRefreshTimer = 0.0f;
  if (m_Controller) m_Controller->GetRoomList(Network::NetworkHelper::NetworkLobby, kLobbyFilter);
  m_IsRefreshing = true;
  _UpdateMessages();
}

void RoomListView::FixedUpdate() {
  // Holding the timer at zero while the refresh is off means a full wait follows once it is on
  // again.
  if (!m_AutoRefreshEnabled) {
    m_AutoRefreshTimer = 0.0f;
    return;
  }
  m_AutoRefreshTimer += Engine::Time::fixedDeltaTime();
  // m_IsRefreshing is not checked, so a request left without an answer is followed by another.
  // With a fixed step of 0.02 s the wait is about 500 calls.
  if (m_AutoRefreshTimer >= AUTO_REFRESH_WAIT) {
    m_AutoRefreshTimer = 0.0f;
    _RefreshRoomList();
  }
}

void RoomListView::_OnRefreshRoomListButtonPressed() {
  // Even a press that sends nothing, because a request is outstanding, puts the automatic refresh
  // off by the full wait.
  m_AutoRefreshTimer = 0.0f;
  if (!m_IsRefreshing) _RefreshRoomList();
}

void RoomListView::_OnRoomListUpdated(const std::vector<Qzt::Network::NetworkRoom>& rooms) {
  // Cleared before the filter step, which ends in _UpdateMessages and reads this flag there.
  m_IsRefreshing = false;
  _UpdateRoomDataList(rooms);
  _FilterAndSortRoomList();
  m_AutoRefreshEnabled = true;
}

// Merges an answer in three steps: match each listed room to a record by id, drop the records that
// were not seen, then add the new ones with rows. New records wait in m_Created because m_ById
// holds views of the ids inside m_RoomList and indexes into it; growing or erasing that vector
// during the matching would break both.
void RoomListView::_UpdateRoomDataList(const std::vector<Qzt::Network::NetworkRoom>& rooms) {
  const std::shared_ptr<const DataStore::VeskoDataStore> content = _Content();
  if (!m_Parameters) m_Parameters = RoomParameters::CreateDefault(content.get());
  const RoomParameters& parameters = *m_Parameters;
  m_ById.clear();
  for (std::size_t i = 0; i < m_RoomList.size(); ++i) {
    m_RoomList[i].Seen = false;
    m_ById.emplace_back(m_RoomList[i].RoomId, i);
  }
  std::sort(m_ById.begin(), m_ById.end());
  m_Created.clear();
  std::set<std::string> skipped;
  for (const Qzt::Network::NetworkRoom& room : rooms) {
    const std::optional<std::string> board = parameters.GetParameterValue(room, EParameter::Board);
    const std::optional<std::string> mode = parameters.GetParameterValue(room, EParameter::GameMode);
    const std::optional<std::string> seats = parameters.GetParameterValue(room, EParameter::NumPlayers);
    const std::optional<Data::EGameMode> parsedMode =
        mode ? Engine::Json::EnumParse<Data::EGameMode>(*mode) : std::nullopt;
    const std::optional<std::int64_t> parsedSeats = seats ? Engine::Json::ParseDecimal(*seats) : std::nullopt;
    // Index 0 makes the search key sort no later than an entry with the same id, so lower_bound
    // lands on that entry if there is one. The name is compared afterwards because the result may
    // be the next larger id.
    const auto found = std::lower_bound(m_ById.begin(), m_ById.end(), std::pair<std::string_view, std::size_t>(room.Name, 0));
    RoomEntryData* record =
        found != m_ById.end() && found->first == room.Name ? &m_RoomList[found->second] : nullptr;
    // A known room counts as listed before once Seen is set in this pass, a new one once it is in
    // m_Created. The first valid listing wins.
    const bool listedTwice =
        (record && record->Seen) || std::any_of(m_Created.begin(), m_Created.end(),
                                                [&](const RoomEntryData& d) { return d.RoomId == room.Name; });
    std::string fault;
    // The order matters: *board is read only after the first test has passed, and just the first
    // fault found is logged.
    if (!board)
      fault = "no readable " + RoomParameters::Name(EParameter::Board);
    else if (!parsedMode)
      fault = "no readable " + RoomParameters::Name(EParameter::GameMode);
    else if (!parsedSeats)
      fault = "no readable " + RoomParameters::Name(EParameter::NumPlayers);
    else if (!content || !content->GetThemeById(*board))
      fault = "the theme \"" + *board + "\", which the content does not hold";
    else if (listedTwice)
      fault = "a name listed twice";
    if (!fault.empty()) {
      skipped.insert(room.Name);
      // m_SkippedRooms still holds the names from the previous answer here, so a room that stays
      // faulty is not warned about again. A known room that turns faulty is left unseen and loses
      // its record below.
      if (!m_SkippedRooms.count(room.Name))
        M::LogWarning(kChannel, "The room '" + room.Name + "' is skipped: it has " + fault);
      continue;
    }
    if (!record) {
      m_Created.emplace_back(room.Name);
      record = &m_Created.back();
    }
    record->Seen = true;
    record->ThemeId = *board;
    // A missing version does not skip the room; the filter step compares it like any other.
    record->VeskoMultiplayerVersion =
        parameters.GetParameterValue(room, EParameter::VeskoMultiplayerVersion).value_or("");
    record->NumPlayers = room.PlayerCount;
    record->MaxPlayers = static_cast<int>(*parsedSeats);
    record->GameMode = *parsedMode;
  }
  // Replaced, not added to: a faulty room that leaves the list and comes back is warned about
  // again.
  m_SkippedRooms = std::move(skipped);
  // Rooms that went away give their rows back.
  std::erase_if(m_RoomList, [this](RoomEntryData& record) {
    // The row has to be returned here, while the record that refers to it still exists.
    if (record.Seen) return false;
    if (UI::RoomEntry* row = record.RoomEntry.get()) _ReturnRoomEntry(*row);
    return true;
  });
  for (RoomEntryData& record : m_Created) {
    UI::RoomEntry* row = _GetEmptyRoomEntry();
    // Without a container there is no row; the record is kept all the same, so every later use of
    // a row checks for null.
    if (row) row->Init(record.RoomId, record.ThemeId, record.GameMode, record.NumPlayers, record.MaxPlayers);
    record.RoomEntry = row;
    m_RoomList.push_back(std::move(record));
  }
  m_Created.clear();
  for (RoomEntryData& record : m_RoomList)
    if (UI::RoomEntry* row = record.RoomEntry.get()) {
      row->UpdateData(record.ThemeId, record.GameMode, record.NumPlayers, record.MaxPlayers);
      // Each answer clears the selection, for new and old rows alike.
      row->SetSelected(false);
    }
}

UI::RoomEntry* RoomListView::_GetEmptyRoomEntry() {
  // A pooled reference may have gone empty, so such entries are dropped until a live row turns up
  // or the pool runs out.
  while (!m_RoomEntryPool.empty()) {
    UI::RoomEntry* row = m_RoomEntryPool.back().get();
    m_RoomEntryPool.pop_back();
    if (row) return row;
  }
  Engine::UI::RectTransform* container = m_RoomEntryContainer.get();
  if (!container) return nullptr;
  UI::RoomEntry* row = UI::RoomEntry::Create(container->sceneObject(), _Content());
  ++m_RowsMade;
  // Listeners are added only when a row is made. A row from the pool skips this, or each reuse
  // would add another call per press.
  row->OnRoomEntryPressed.Add(this, [this](UI::RoomEntry& entry) { _OnRoomPressed(entry); });
  row->OnJoinRoomButtonPressed.Add(this, [this](UI::RoomEntry& entry) { _OnJoinRoomPressed(entry); });
  // Hidden until the filtering shows it.
  row->sceneObject()->SetActive(false);
  return row;
}

void RoomListView::_ReturnRoomEntry(UI::RoomEntry& entry) {
  entry.sceneObject()->SetActive(false);
  // Cleared on return, so a pooled row does not wait with the old room's data.
  entry.Clear();
  m_RoomEntryPool.emplace_back(&entry);
}

void RoomListView::UpdateFilters(std::vector<std::string> themeFilter, std::vector<Data::EGameMode> gameModeFilter,
                                 std::vector<int> numberOfPlayersFilter) {
  m_ThemeFilter = std::move(themeFilter);
  m_GameModeFilter = std::move(gameModeFilter);
  m_NumberOfPlayersFilter = std::move(numberOfPlayersFilter);
  _FilterAndSortRoomList();
}

void RoomListView::_FilterAndSortRoomList() {
  int visible = 0;
  for (const RoomEntryData& record : m_RoomList) {
    // A room must pass all three filters and match the version. The seat filter looks at
    // MaxPlayers, not at how many players are present.
    const bool out = Lacks(m_ThemeFilter, record.ThemeId) || Lacks(m_GameModeFilter, record.GameMode) ||
                     Lacks(m_NumberOfPlayersFilter, record.MaxPlayers) ||
                     record.VeskoMultiplayerVersion != RoomParameters::kMultiplayerVersion;
    if (UI::RoomEntry* row = record.RoomEntry.get()) row->SetFilteredOut(out);
    if (!out) ++visible;
  }
  // Stable, so that rooms of one rank keep their order between answers.
  std::stable_sort(m_RoomList.begin(), m_RoomList.end(), [](const RoomEntryData& x, const RoomEntryData& y) {
    // For example, A with 4 of 4, B with 1 of 4 and C with 2 of 4 sort to A, B, C. Moving each to
    // the top in turn then shows C, B, A.
    return RoomEntryData::SortByPlayerOccupationPercentage::Compare(x, y) < 0;
  });
  // Each row moved to the top in turn: the last ranked shows first, full
  // rooms last.
  for (const RoomEntryData& record : m_RoomList)
    if (UI::RoomEntry* row = record.RoomEntry.get()) row->sceneObject()->transform()->SetAsFirstSibling();
  m_NumVisibleRooms = visible;
  _UpdateMessages();
}

void RoomListView::_UpdateMessages() {
  // During a refresh an empty list shows only the refreshing message, as it is not yet known
  // whether there are rooms.
  if (Engine::SceneObject* none = m_NoRoomsMessageContainer.get())
    none->SetActive(m_NumVisibleRooms < 1 && !m_IsRefreshing);
  if (Engine::SceneObject* refreshing = m_RefreshingMessageContainer.get()) refreshing->SetActive(m_IsRefreshing);
}

void RoomListView::_OnRoomPressed(UI::RoomEntry& entry) {
  for (const RoomEntryData& record : m_RoomList)
    if (UI::RoomEntry* row = record.RoomEntry.get()) row->SetSelected(false);
  entry.SetSelected(true);
  // Keeps the timer from sending a request whose answer would clear the selection just made. An
  // answer already on its way still does so, and turns the refresh back on.
  m_AutoRefreshEnabled = false;
}

void RoomListView::_OnJoinRoomPressed(UI::RoomEntry& entry) {
  const std::string roomId = entry.RoomId();
  M::Log(kChannel, "Requesting to join room '" + roomId + "'");
  if (auto& join = Play::PlayServices::Current().joinGame)
    join(roomId);
  else
    M::LogError(kChannel, "No game controller to join the room with");
  entry.SetSelected(false);
  // Raised once the join call has returned, so listeners learn that joining was requested, not
  // that a seat was taken.
  OnRoomJoined.Invoke();
}

// Reads the container's children and not m_RoomList, because the screen order is the reverse of
// the record order. Inactive children, such as pooled rows, are left out.
std::vector<UI::RoomEntry*> RoomListView::ShownEntries() const {
  std::vector<UI::RoomEntry*> shown;
  const Engine::UI::RectTransform* container = m_RoomEntryContainer.get();
  if (!container) return shown;
  for (int i = 0; i < container->childCount(); ++i) {
    Engine::SceneObject* child = container->GetChild(i)->sceneObject();
    if (!child->activeSelf()) continue;
    if (auto* row = child->GetComponent<UI::RoomEntry>()) shown.push_back(row);
  }
  return shown;
}

}  // namespace Vesko::Rooms
