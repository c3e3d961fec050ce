/*
 * Turns a board record into rooms, indexed squares, step links and distances, and answers movement
 * questions from them. Init has to run before the queries, since it fills the tables they read:
 * rooms first, then squares that point at their room, then links between squares, and last the
 * allowances. Callers name a square by coordinate, while the tables use its index in
 * m_BoardSpaces, with _IndexOf translating between the two. The reach search walks m_Links;
 * questions about whole rooms follow NeighbouringRooms and read m_RoomDistances. Rooms and squares
 * hold raw pointers into the record, so m_Board has to live as long as they do.
 */
#include "game/board/GameBoard.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "core/logging/M.h"
#include "engine/codec/Sha256.h"
#include "engine/core/Random.h"
#include "game/content/Card.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"

namespace Vesko {

using QztLogger::M;
using Utils::Coord;

namespace {

// An empty string counts as blank, because all_of is true for an empty range. The lambda takes
// unsigned char because std::isspace is undefined for negative char values, which bytes of
// non-ASCII names can be.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

template <class T>
bool Contains(const std::vector<T>& items, const T& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

// [SECTION] Location

GameBoard::Location::Location(std::string name, const Board::Area& area, std::string cardId, int index)
    : Name(std::move(name)), Spaces(area.Spaces.begin(), area.Spaces.end()), Area(&area), CardId(std::move(cardId)),
      m_Index(index) {}

// Both ends of each door in record order, PointA before PointB, so the result has two entries per
// door. Callers rely on having both sides: the distance code takes the cheaper end, and the token
// spots avoid either one.
std::vector<Coord> GameBoard::Location::GetDoorsCoordinates() const {
  std::vector<Coord> ends;
  ends.reserve(Area->Doors.size() * 2);
  for (const Board::Passage& door : Area->Doors) {
    ends.push_back(door.PointA);
    ends.push_back(door.PointB);
  }
  return ends;
}

// Straight-line distance decides, not walking distance. The comparison is strict, so of two
// equally near ends the one listed first is kept. With chooseInsideTile set, ends outside the room
// are passed over. If no candidate qualifies, the first end in the list is returned.
Coord GameBoard::Location::GetClosestDoor(Coord start, bool chooseInsideTile) const {
  const std::vector<Coord> candidates = GetDoorsCoordinates();
  if (candidates.empty()) {
    M::LogError(kLogChannel, "Room " + Name + " has no door to be closest to " + start.ToString());
    return Coord::UNINITIALISED;
  }
  Coord closest = candidates.front();
  float best = 99999.0f;
  for (const Coord& candidate : candidates) {
    const float dx = static_cast<float>(candidate.x) - static_cast<float>(start.x);
    const float dy = static_cast<float>(candidate.y) - static_cast<float>(start.y);
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance < best && (!chooseInsideTile || IsTileInsideLocation(candidate))) {
      best = distance;
      closest = candidate;
    }
  }
  return closest;
}

// [SECTION] Precomputed paths

std::vector<Coord> GameBoard::RoomPathCacheEntry::GetPath(const std::string& origin,
                                                          const std::string& destination) const {
  const auto isOneOfMine = [this](const std::string& name) {
    return name == m_ReferenceOrigin || name == m_ReferenceDestination;
  };
  if (!isOneOfMine(origin) || !isOneOfMine(destination)) {
    M::LogError(kComputedPathLogChannel, "Tried to fetch path using unexpected values: entry " + m_ReferenceOrigin +
                                             ", " + m_ReferenceDestination + " supplied " + origin + " " + destination);
  }
  // A path is stored once, in the direction of the room whose area listed it. Stored as (1,1),
  // (1,2), (1,3), it comes back in that order for the stored origin and as (1,3), (1,2), (1,1)
  // when the two names are swapped.
  if (origin == m_ReferenceOrigin && destination == m_ReferenceDestination) return m_Path;
  return std::vector<Coord>(m_Path.rbegin(), m_Path.rend());
}

// The smaller name goes first before hashing, so both directions of a pair share one key: "Hall"
// to "Attic" and "Attic" to "Hall" both hash "AtticHall". GetPath then restores the direction that
// was asked for.
GameBoard::RoomPathCacheKey GameBoard::ComputeCacheKey(const std::string& origin, const std::string& destination) {
  const bool inOrder = !(destination < origin);
  const std::string joined = inOrder ? origin + destination : destination + origin;
  return RoomPathCacheKey{Engine::Sha256::Hex(std::string_view(joined))};
}

// An estimate from coordinates alone: one and a half times the Manhattan distance, rounded, plus
// 3. Ties go to the even number, so distance 3 gives 4.5, then 4, then 7, while distance 5 gives
// 7.5, then 8, then 11. It is symmetric in a and b, and two equal squares still cost 3.
int GameBoard::DoorCost(Coord a, Coord b) {
  const int manhattan = std::abs(a.x - b.x) + std::abs(a.y - b.y);
  const float scaled = 1.5f * static_cast<float>(manhattan);
  // The default rounding mode rounds ties to the even integer.
  return static_cast<int>(std::nearbyint(scaled)) + 3;
}

// [SECTION] Construction

GameBoard::GameBoard(std::string boardId) : m_BoardId(std::move(boardId)) {}

// With a board supplied here, Init skips the board lookup by id. The id is still needed, because
// the theme, and through it the room cards, is found by it.
GameBoard::GameBoard(std::string boardId, std::shared_ptr<const Board> board)
    : m_BoardId(std::move(boardId)), m_Board(std::move(board)) {}

GameBoard::~GameBoard() = default;

// Leaves m_Board alone, so a supplied or already loaded record is used again by the next Init.
// Everything else is dropped, which ends the life of Location and GameBoardSpace pointers handed
// out earlier. The allowances fall back to their defaults and keep them if Init stops early for
// lack of a board.
void GameBoard::_Clear() {
  m_Locations.clear();
  m_LocationList.clear();
  m_BoardSpaces.clear();
  m_BoardSpaceIndex.clear();
  m_PlayerStartPositions.clear();
  m_RoomLocators.clear();
  m_PreDefinedPaths.clear();
  m_VariantStart2DoorAllowedSpaces = kDefaultVariantStart2DoorAllowedSpaces;
  m_VariantDoor2DoorAllowedSpaces = kDefaultVariantDoor2DoorAllowedSpaces;
  m_RoomDistances.clear();
  m_CorridorAreaIndex = -1;
  m_Links.clear();
}

void GameBoard::Init(const DataStore::VeskoDataStore& dataStore) {
  _Clear();
  if (!m_Board) m_Board = dataStore.GetBoardById(m_BoardId);
  if (!m_Board) {
    M::LogError(kLogChannel, "There is no board record with id '" + m_BoardId + "'");
    return;
  }
  // Rooms first: every later step asks which room a square belongs to.
  _BuildLocations(dataStore);
  // Links need the finished square index, and the allowances need the start squares collected
  // while the squares are built, so those two steps have to stay after this one.
  _BuildSquares();
  _ResolveNeighbours();
  _BuildTokenSpots();
  _BuildLinks();
  _ComputeAllowances();
}

void GameBoard::_BuildLocations(const DataStore::VeskoDataStore& dataStore) {
  const auto& areas = m_Board->Areas;
  // The first area that is blank or named exactly "Corridor" becomes the corridor area, whose
  // doors GetCorridorDoor searches. This runs before the theme lookup, so the corridor doors are
  // known even when no room can be built.
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const std::string& name = areas[i].AreaName;
    if (IsBlank(name) || name == "Corridor") {
      m_CorridorAreaIndex = static_cast<int>(i);
      break;
    }
  }

  const auto theme = dataStore.GetThemeByBoardId(m_BoardId);
  if (!theme) {
    M::LogError(kLogChannel, "Board '" + m_BoardId + "' belongs to no theme, so none of its areas is a room");
    return;
  }
  for (const Board::Area& area : areas) {
    // A blank name is a corridor too (it serves as the corridor area), not a
    // room whose card is missing.
    if (area.AreaName.find("Corridor") != std::string::npos || IsBlank(area.AreaName)) continue;
    // The card id joins theme id and area name: theme "T1" and area "Hall" give "T1_Hall". The
    // room then takes the card's name, not the area's, so path destinations and neighbour names
    // have to use card names to match.
    std::string cardId = theme->UniqueId + "_" + area.AreaName;
    // The lookup logs a missing card itself; such an area is simply no room.
    const auto card = dataStore.GetCardById(cardId);
    if (!card) continue;
    auto location =
        std::make_unique<Location>(card->Name, area, std::move(cardId), static_cast<int>(m_Locations.size()));
    for (const Board::ComputedPath& path : area.ComputedPaths) {
      RoomPathCacheEntry entry{location->Name, path.Destination, path.Path};
      // The key ignores direction, so a path between two rooms may be listed under one of them but
      // not under both. If Hall lists a path to Attic and Attic lists one to Hall, the second
      // emplace fails and construction stops with an exception.
      if (!m_PreDefinedPaths.emplace(ComputeCacheKey(location->Name, path.Destination), std::move(entry)).second) {
        throw std::runtime_error("Board '" + m_BoardId + "' has more than one path between the rooms " +
                                 location->Name + " and " + path.Destination);
      }
    }
    // The raw pointer stays valid when m_Locations grows, because the vector moves the unique_ptr
    // and not the room. Both lists grow together, so a room's Index() is its position in either;
    // GetRoomDistance depends on that.
    m_LocationList.push_back(location.get());
    m_Locations.push_back(std::move(location));
  }
}

void GameBoard::_BuildSquares() {
  m_BoardSpaces.reserve(m_Board->Spaces.size());
  for (const Board::BoardSpace& space : m_Board->Spaces) {
    // The index stored is the size before the push below, which is the position the square is
    // about to take. A repeated coordinate would leave one square unreachable through the index,
    // so it throws instead.
    if (!m_BoardSpaceIndex.emplace(space.Id, static_cast<int>(m_BoardSpaces.size())).second) {
      throw std::runtime_error("Board '" + m_BoardId + "' lists the square " + space.Id.ToString() + " twice");
    }
    // The square index is still being filled, so ask the rooms directly.
    const Location* room = nullptr;
    // The first room in list order that claims the square gets it. A square no room claims keeps a
    // null Location, which the rest of the class reads as "not in a room".
    for (const Location* location : m_LocationList) {
      if (location->IsTileInsideLocation(space.Id)) {
        room = location;
        break;
      }
    }
    m_BoardSpaces.push_back(GameBoardSpace{space.Id, room, &space});
    if (space.HasType(EBoardSpaceType::PLAYER_START)) m_PlayerStartPositions.push_back(space.Id);
  }
}

// Runs after all rooms exist, since a room may name one that comes later in the record. An empty
// or unknown name leaves a null entry in the list, so code that walks NeighbouringRooms has to
// skip nulls.
void GameBoard::_ResolveNeighbours() {
  for (const auto& location : m_Locations) {
    location->NeighbouringRooms.clear();
    for (const std::string& name : location->Area->NeighbouringRooms) {
      location->NeighbouringRooms.push_back(name.empty() ? nullptr : GetBoardLocationByName(name));
    }
  }
}

// The spots are the first kTokenSpotsPerRoom squares of the area, in record order, that are not a
// door end, so a standing token does not cover a doorway. A room with too few squares is logged
// but still registered with the spots it has.
void GameBoard::_BuildTokenSpots() {
  for (const Location* room : m_LocationList) {
    const std::vector<Coord> doorEnds = room->GetDoorsCoordinates();
    std::vector<Coord> spots;
    for (const Coord& square : room->Area->Spaces) {
      if (spots.size() == static_cast<std::size_t>(kTokenSpotsPerRoom)) break;
      if (!Contains(doorEnds, square)) spots.push_back(square);
    }
    if (spots.size() < static_cast<std::size_t>(kTokenSpotsPerRoom)) {
      M::LogError(kLogChannel, "Room " + room->Name + " of board '" + m_BoardId + "' has " +
                                   std::to_string(spots.size()) + " squares for tokens; every room needs " +
                                   std::to_string(kTokenSpotsPerRoom));
    }
    if (room->GetDoors().empty()) {
      M::LogError(kLogChannel, "Room " + room->Name + " of board '" + m_BoardId + "' has no door");
    }
    m_RoomLocators.TryAdd(room, std::move(spots));
  }
}

void GameBoard::_BuildLinks() {
  m_Links.assign(m_BoardSpaces.size(), {});
  for (std::size_t i = 0; i < m_BoardSpaces.size(); ++i) {
    const GameBoardSpace& square = m_BoardSpaces[i];
    // Room squares and foyer squares get no outgoing links. A search can step onto them but goes
    // no further from there, so entering a room ends that branch.
    if (!square.Data->HasType(EBoardSpaceType::CORRIDOR) || square.Data->HasType(EBoardSpaceType::FOYER)) continue;
    std::vector<int>& links = m_Links[i];
    for (const Coord& direction : Coord::DIRECTIONS) {
      const int neighbour = _IndexOf(square.Id + direction);
      // A neighbour that belongs to a room is left out even when it lies right beside the
      // corridor. Without this test tokens could step through walls; the way in is the door link
      // added below.
      if (neighbour >= 0 && m_BoardSpaces[neighbour].Location == nullptr) links.push_back(neighbour);
    }
    if (!square.Data->HasType(EBoardSpaceType::DOOR)) continue;
    const Board::Passage* door = GetCorridorDoor(square.Id);
    if (!door) {
      M::LogError(kLogChannel, "Door square " + square.Id.ToString() + " of board '" + m_BoardId +
                                   "' has no door passage in the corridor area");
      continue;
    }
    const int behind = _IndexOf(door->PointB);
    if (behind < 0) {
      M::LogError(kLogChannel, "The door at " + square.Id.ToString() + " of board '" + m_BoardId +
                                   "' leads to " + door->PointB.ToString() + ", which is not a square of the board");
      continue;
    }
    // Joins the corridor side of a door to the square behind it, in this direction only. Leaving a
    // room is not a link: the reach search starts from the outer ends of the room's doors instead.
    links.push_back(behind);
  }
}

void GameBoard::_ComputeAllowances() {
  std::vector<std::vector<Coord>> doorEnds;
  doorEnds.reserve(m_LocationList.size());
  for (const Location* room : m_LocationList) doorEnds.push_back(room->GetDoorsCoordinates());

  // A room without doors has no distance; leaving it out keeps the
  // allowances finite (the content build refuses such rooms anyway).
  m_VariantStart2DoorAllowedSpaces = 0;
  // For each start and room the cheapest door end counts, and the largest of these becomes the
  // allowance. If one start costs 7 to one room and 11 to another, the allowance is at least 11,
  // enough by this estimate for either room.
  for (const Coord& start : m_PlayerStartPositions) {
    for (const auto& ends : doorEnds) {
      if (ends.empty()) continue;
      int best = INT_MAX;
      for (const Coord& end : ends) best = std::min(best, DoorCost(start, end));
      m_VariantStart2DoorAllowedSpaces = std::max(m_VariantStart2DoorAllowedSpaces, best);
    }
  }

  const std::size_t count = m_LocationList.size();
  // The value -1 means no distance. It stays on the diagonal and in the row and column of a room
  // without doors.
  m_RoomDistances.assign(count, std::vector<int>(count, -1));
  m_VariantDoor2DoorAllowedSpaces = 0;
  for (std::size_t r = 0; r < count; ++r) {
    for (std::size_t q = 0; q < count; ++q) {
      if (r == q || doorEnds[r].empty() || doorEnds[q].empty()) continue;
      int best = INT_MAX;
      for (const Coord& a : doorEnds[r]) {
        for (const Coord& b : doorEnds[q]) best = std::min(best, DoorCost(a, b));
      }
      m_RoomDistances[r][q] = best;
      m_VariantDoor2DoorAllowedSpaces = std::max(m_VariantDoor2DoorAllowedSpaces, best);
    }
  }
}

// [SECTION] Queries

int GameBoard::_IndexOf(Coord position) const {
  const auto it = m_BoardSpaceIndex.find(position);
  return it == m_BoardSpaceIndex.end() ? -1 : it->second;
}

// Comparing addresses as well as indexes turns away a Location that belongs to another GameBoard,
// whose index could be in range here. A negative index becomes a huge unsigned value and fails the
// range test. Both cases return -1.
int GameBoard::GetRoomDistance(const Location& from, const Location& to) const {
  const auto r = static_cast<std::size_t>(from.Index());
  const auto q = static_cast<std::size_t>(to.Index());
  if (r >= m_LocationList.size() || q >= m_LocationList.size() || m_LocationList[r] != &from ||
      m_LocationList[q] != &to) {
    return -1;
  }
  return m_RoomDistances[r][q];
}

// Null for a coordinate that is not on the board. The pointer refers into m_BoardSpaces and is
// good until the next Init.
const GameBoard::GameBoardSpace* GameBoard::GetBoardSpace(Coord position) const {
  const int index = _IndexOf(position);
  return index < 0 ? nullptr : &m_BoardSpaces[static_cast<std::size_t>(index)];
}

const GameBoard::Location* GameBoard::GetBoardLocation(Coord position) const {
  if (const GameBoardSpace* square = GetBoardSpace(position)) return square->Location;
  // An area may list a square the record lacks: the rooms still claim it.
  for (const Location* room : m_LocationList) {
    if (room->IsTileInsideLocation(position)) return room;
  }
  return nullptr;
}

const GameBoard::Location* GameBoard::GetBoardLocationByName(const std::string& name) const {
  for (const Location* room : m_LocationList) {
    if (room->Name == name) return room;
  }
  return nullptr;
}

// Squares outside the rooms are dropped without a log entry. Within one room the squares keep
// their input order, and a square given twice appears twice.
GameBoard::LocationSpaces GameBoard::GetLocationsForSpaces(const std::vector<Coord>& spaces) const {
  LocationSpaces rooms;
  for (const Coord& square : spaces) {
    if (const Location* room = GetBoardLocation(square)) rooms[room].push_back(square);
  }
  return rooms;
}

std::vector<Coord> GameBoard::GetLocationsDoorCoordinates() const {
  std::vector<Coord> doors;
  for (const Location* room : m_LocationList) {
    for (const Board::Passage& door : room->GetDoors()) doors.push_back(door.PointA);
  }
  return doors;
}

// Returns a reference, so a room without an entry needs an object that outlives the call; the
// static empty list serves for that.
const std::vector<Coord>& GameBoard::GetTokenRoomLocators(const Location& room) const {
  static const std::vector<Coord> kNone;
  const auto* spots = m_RoomLocators.Find(&room);
  return spots ? *spots : kNone;
}

Coord GameBoard::GetUnoccupiedLocatorInRoom(const std::string& playerId, const Location& room,
                                            const Data::GameData& gameData) const {
  const std::vector<Coord>& spots = GetTokenRoomLocators(room);
  if (const Data::PlayerData* player = _FindPlayer(playerId, gameData)) {
    // A player whose spot is already in this room keeps it, so asking again does not move the
    // token. An unknown player is logged by the lookup and still gets a free spot from the search
    // below.
    if (Contains(spots, player->RoomLocator())) return player->RoomLocator();
  }
  const CoordSet taken = GetPlayerRoomLocators(gameData.Players());
  for (const Coord& spot : spots) {
    if (taken.count(spot) != 0) continue;
    M::LogF(kLogChannel, "get unoccupied locator. location: {0} locator chosen: {1}", room.Name, spot.ToString());
    return spot;
  }
  M::LogError(kLogChannel, "Room " + room.Name + " has no free token spot for " + playerId);
  return Coord::UNINITIALISED;
}

// In Variant mode players start inside rooms, one start per room at its first token spot, and
// rooms without spots are skipped. Other modes use the PLAYER_START squares in record order.
std::vector<Coord> GameBoard::GetPlayerStartPositions(Data::EGameMode gameMode) const {
  if (gameMode != Data::EGameMode::Variant) return m_PlayerStartPositions;
  std::vector<Coord> starts;
  for (const auto& [room, spots] : m_RoomLocators) {
    if (!spots.empty()) starts.push_back(spots.front());
  }
  return starts;
}

// A corridor square is returned unchanged, while a room square is swapped for a random square of
// its room. Each call draws again, so two calls for the same position can differ. The upper bound
// given to Range has to be exclusive, as spaces.size() is one past the last index.
Coord GameBoard::GetCoordToMoveTo(Coord position) const {
  const GameBoardSpace* square = GetBoardSpace(position);
  if (square && square->Data->HasType(EBoardSpaceType::CORRIDOR)) return position;
  const Location* room = GetBoardLocation(position);
  if (!room || room->Area->Spaces.empty()) {
    M::LogError(kLogChannel, "No square to move to for " + position.ToString() + " on board '" + m_BoardId + "'");
    return position;
  }
  const auto& spaces = room->Area->Spaces;
  return spaces[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(spaces.size())))];
}

const Data::PlayerData* GameBoard::_FindPlayer(const std::string& playerId, const Data::GameData& gameData) const {
  for (const auto& player : gameData.Players()) {
    if (player && player->PlayerId() == playerId) return player.get();
  }
  M::LogError(kLogChannel, "There is no player with id '" + playerId + "' in the match");
  return nullptr;
}

// Decided from the rooms of the previous and current positions, not from a record of how the token
// travelled. Both ends of a passage are tested, so it does not matter which end the record lists
// first. A position outside the rooms gives false.
bool GameBoard::UsedSecretPassage(const std::string& playerId, const Data::GameData& gameData) const {
  const Data::PlayerData* player = _FindPlayer(playerId, gameData);
  if (!player) return false;
  const Location* previous = GetBoardLocation(player->PreviousBoardPosition());
  const Location* current = GetBoardLocation(player->BoardPosition());
  if (!previous || !current) return false;
  for (const Board::Passage& passage : previous->GetSecretPassages()) {
    if (GetBoardLocation(passage.PointA) == current || GetBoardLocation(passage.PointB) == current) return true;
  }
  return false;
}

GameBoard::CoordSet GameBoard::GetPlayerBoardPositions(const PlayerList& players) const {
  CoordSet positions;
  for (const auto& player : players) {
    if (player) positions.insert(player->BoardPosition());
  }
  return positions;
}

GameBoard::CoordSet GameBoard::GetPlayerRoomLocators(const PlayerList& players) const {
  CoordSet spots;
  for (const auto& player : players) {
    if (player) spots.insert(player->RoomLocator());
  }
  return spots;
}

GameBoard::CoordSet GameBoard::GetCorridorPlayersBoardPositions(const PlayerList& players) const {
  CoordSet positions;
  for (const auto& player : players) {
    // GetBoardLocation is null for every square no room claims, so this also takes foyer squares
    // that lie outside the rooms.
    if (player && GetBoardLocation(player->BoardPosition()) == nullptr) positions.insert(player->BoardPosition());
  }
  return positions;
}

std::optional<std::vector<Coord>> GameBoard::GetPreCalculatedPath(const std::string& origin,
                                                                   const std::string& destination) const {
  const auto it = m_PreDefinedPaths.find(ComputeCacheKey(origin, destination));
  if (it == m_PreDefinedPaths.end()) {
    M::LogError(kLogChannel, "Failed to fetch path!! origin: " + origin + ", destination " + destination);
    return std::nullopt;
  }
  return it->second.GetPath(origin, destination);
}

// [SECTION] Movement rules

const DataStore::Board::Passage* GameBoard::GetCorridorDoor(Coord position) const {
  // The corridor area's doors have PointA on the corridor side and PointB behind the door. A
  // room's own doors are read the other way round, with PointB outside.
  if (!m_Board || m_CorridorAreaIndex < 0) return nullptr;
  for (const Board::Passage& door : m_Board->Areas[static_cast<std::size_t>(m_CorridorAreaIndex)].Doors) {
    if (door.PointA == position) return &door;
  }
  return nullptr;
}

std::vector<Coord> GameBoard::GetLinks(Coord position) const {
  std::vector<Coord> links;
  const int index = _IndexOf(position);
  if (index < 0) return links;
  for (const int link : m_Links[static_cast<std::size_t>(index)]) {
    links.push_back(m_BoardSpaces[static_cast<std::size_t>(link)].Id);
  }
  return links;
}

// The value 1 is a filler: callers get the set of squares, not their distances. The game mode has
// no effect on the result.
GameBoard::ReachableSpaces GameBoard::GetReachableSpaces(Data::EGameMode /*gameMode*/, const CoordSet& blockedSpaces,
                                                         Coord position, int allowedSpacesToMove,
                                                         const CoordSet& playerPositions,
                                                         bool canRemainInSameRoom) const {
  ReachableSpaces reachable;
  for (const Coord& square : GetReachableSpaces_Improved(position, allowedSpacesToMove, blockedSpaces,
                                                         playerPositions, canRemainInSameRoom)) {
    reachable.TryAdd(square, 1);
  }
  return reachable;
}

// Breadth-first search over m_Links, returning squares by rising distance. A blocked square is
// neither entered nor crossed, while a non-landing square can be crossed but is left out of the
// result. A corridor start belongs to the result too, unless it is a non-landing square.
std::vector<Coord> GameBoard::GetReachableSpaces_Improved(Coord position, int numMoves, const CoordSet& blockedSpaces,
                                                          const CoordSet& nonLandingSpaces,
                                                          bool allowToRemainInRoom) const {
  const int startIndex = _IndexOf(position);
  if (startIndex < 0) {
    M::LogError(kLogChannel, "Cannot search moves from " + position.ToString() + ": it is not a square of board '" +
                                 m_BoardId + "'");
    return {};
  }

  const std::size_t count = m_BoardSpaces.size();
  std::vector<std::uint8_t> blocked(count, 0);
  for (const Coord& square : blockedSpaces) {
    const int index = _IndexOf(square);
    if (index >= 0) blocked[static_cast<std::size_t>(index)] = 1;
  }
  const auto block = [&](Coord square) {
    const int index = _IndexOf(square);
    if (index >= 0) blocked[static_cast<std::size_t>(index)] = 1;
  };

  // Every step costs one and all starts share one distance, so the open list
  // stays ordered by distance: its first minimal entry is always its front,
  // and a queue settles the squares in the same order as a scan for the
  // minimum would.
  std::vector<int> open;
  open.reserve(count + 8);
  std::vector<int> dist(count, -1);
  std::vector<std::uint8_t> inOpen(count, 0);
  std::vector<std::uint8_t> settled(count, 0);

  const GameBoardSpace& start = m_BoardSpaces[static_cast<std::size_t>(startIndex)];
  // A start square of type ROOM that no room claims is handled like a corridor square: the search
  // begins on the square itself.
  const Location* room = start.Data->HasType(EBoardSpaceType::ROOM) ? start.Location : nullptr;
  if (room) {
    // Leaving the room by a door or a secret passage is the first step.
    const auto addStart = [&](Coord square) {
      const int index = _IndexOf(square);
      if (index < 0 || blocked[static_cast<std::size_t>(index)]) return;
      open.push_back(index);
      dist[static_cast<std::size_t>(index)] = 1;
      inOpen[static_cast<std::size_t>(index)] = 1;
    };
    for (const Board::Passage& door : room->GetDoors()) addStart(door.PointB);
    for (const Board::Passage& passage : room->GetSecretPassages()) addStart(passage.PointB);
    // The exits are queued before this blocking, and the order matters: addStart refuses blocked
    // squares, so blocking the passage ends first would remove them as starts. Blocking the inner
    // door ends keeps the search from walking out of one door and back in through another.
    if (!allowToRemainInRoom) {
      for (const Board::Passage& door : room->GetDoors()) block(door.PointA);
      for (const Board::Passage& passage : room->GetSecretPassages()) block(passage.PointB);
    }
  } else {
    // The start is not checked against blockedSpaces, so a token can leave its square even when
    // that square is in the set.
    open.push_back(startIndex);
    dist[static_cast<std::size_t>(startIndex)] = 0;
    inOpen[static_cast<std::size_t>(startIndex)] = 1;
  }

  std::vector<Coord> result;
  for (std::size_t head = 0; head < open.size(); ++head) {
    const auto current = static_cast<std::size_t>(open[head]);
    inOpen[current] = 0;
    // A start listed twice settles once; its second turn adds nothing new.
    if (settled[current]) continue;
    settled[current] = 1;
    if (nonLandingSpaces.count(m_BoardSpaces[current].Id) == 0) result.push_back(m_BoardSpaces[current].Id);
    const int d = dist[current];
    // A square at the full distance can be landed on but is not expanded. With numMoves 3, a
    // room's door square counts as 1, its neighbours as 2 and theirs as 3, and the search ends
    // there.
    if (d >= numMoves) continue;
    for (const int link : m_Links[current]) {
      const auto next = static_cast<std::size_t>(link);
      if (blocked[next] || settled[next]) continue;
      if (dist[next] < 0 || d + 1 < dist[next]) dist[next] = d + 1;
      if (!inOpen[next]) {
        inOpen[next] = 1;
        open.push_back(link);
      }
    }
  }
  return result;
}

// Spreads over NeighbouringRooms, one ring per hop, and lists rooms by the hop that first reached
// them. The current room is always in the result, added last if no neighbour led back to it. In a
// chain A, B, C starting at A, one hop gives B and A, and two hops add C. A null room means no
// restriction.
std::vector<const GameBoard::Location*> GameBoard::GetAllowedLocationsToPick(const Location* currLocation,
                                                                            int allowedSpacesToMove) const {
  if (!currLocation) return m_LocationList;
  std::vector<const Location*> result;
  std::vector<const Location*> frontier{currLocation};
  for (int hop = 0; hop < allowedSpacesToMove; ++hop) {
    std::vector<const Location*> next;
    for (const Location* room : frontier) {
      for (const Location* neighbour : room->NeighbouringRooms) {
        if (!neighbour || Contains(result, neighbour)) continue;
        result.push_back(neighbour);
        next.push_back(neighbour);
      }
    }
    frontier = std::move(next);
  }
  if (!Contains(result, currLocation)) result.push_back(currLocation);
  return result;
}

// In ViriCards mode the precomputed maximum for the whole board applies. Otherwise diceRoll counts
// rooms, not squares: the result is the largest direct distance from the player's room to a room
// within that many hops. If a roll of 2 reaches rooms at distances 8 and 14, the allowance is 14.
// isInCorridor matters in ViriCards mode alone.
int GameBoard::GetVariantAllowedSpaces(bool isInCorridor, const Data::GameData& gameData,
                                       const Data::PlayerData& player, int diceRoll) const {
  if (gameData.GameMode() == Data::EGameMode::ViriCards) {
    return isInCorridor ? m_VariantStart2DoorAllowedSpaces : m_VariantDoor2DoorAllowedSpaces;
  }
  const Location* room = GetBoardLocation(player.BoardPosition());
  if (!room) {
    M::LogError(kLogChannel, "A room-to-room allowance was asked for " + player.BoardPosition().ToString() +
                                 ", which is in no room");
    return 0;
  }
  if (diceRoll < 1) return 0;
  int allowance = 0;
  std::vector<const Location*> reached;
  std::vector<const Location*> frontier{room};
  for (int level = 0; level < diceRoll; ++level) {
    std::vector<const Location*> next;
    for (const Location* from : frontier) {
      for (const Location* neighbour : from->NeighbouringRooms) {
        if (!neighbour || Contains(reached, neighbour)) continue;
        reached.push_back(neighbour);
        next.push_back(neighbour);
        // Distances are measured from the starting room, not added up hop by hop. A room without
        // doors reports -1, which max ignores because the allowance starts at 0.
        if (neighbour != room) allowance = std::max(allowance, GetRoomDistance(*room, *neighbour));
      }
    }
    frontier = std::move(next);
  }
  return allowance;
}

}  // namespace Vesko
