#pragma once
// The board model of one content board: which room a square belongs to,
// where a room's doors and token spots are, where the players start, which
// precomputed path joins two rooms, the move allowances of the viri card
// that sends players to a chosen room, and the movement rules (where a
// token may end its move after a roll, which rooms a Variant move may pick).
//
// The content database builds one per board record while it loads and every
// match on that board shares it read-only; it is never stored or sent (the
// match state carries only the board id).
//
// The board record is shared by every content database of the process (a
// simulation, the quick-game generator or an analysis game load their own
// database over the same records), so the model never changes it: a room's
// card name lives on its Location, and readers take room names from there,
// never from the record's area names.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/datastore/OrderedMap.h"
#include "game/content/Board.h"
#include "game/state/EGameMode.h"
#include "game/utils/Coord.h"

namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::Data {
class GameData;
class PlayerData;
}  // namespace Vesko::Data

namespace Vesko {

class GameBoard {
public:
  static constexpr const char* kLogChannel = "GameBoard";
  static constexpr const char* kComputedPathLogChannel = "ComputedPath";
  static constexpr int kTokenSpotsPerRoom = 6;
  static constexpr int kDefaultVariantStart2DoorAllowedSpaces = 35;
  static constexpr int kDefaultVariantDoor2DoorAllowedSpaces = 25;

  using Coord = Utils::Coord;
  using CoordSet = std::unordered_set<Coord>;
  using Board = DataStore::Board;
  using EBoardSpaceType = DataStore::EBoardSpaceType;
  using PlayerList = std::vector<std::shared_ptr<Data::PlayerData>>;

  // One room: an area of the record whose room card exists.
  class Location {
  public:
    Location(std::string name, const Board::Area& area, std::string cardId, int index);
    Location(const Location&) = delete;
    Location& operator=(const Location&) = delete;

    // The room card's Name.
    std::string Name;
    // The area's squares.
    CoordSet Spaces;
    // The content area (owned by the board record, never changed).
    const Board::Area* Area;
    // Theme id + "_" + the area name.
    std::string CardId;
    // One entry per name of the area's NeighbouringRooms, in order; null
    // where the name is empty or names no room.
    std::vector<const Location*> NeighbouringRooms;

    const std::string& ToString() const { return Name; }
    // Position in the board's Locations.
    int Index() const { return m_Index; }
    const std::vector<Board::Passage>& GetDoors() const { return Area->Doors; }
    const std::vector<Board::Passage>& GetSecretPassages() const { return Area->Passages; }
    bool IsTileInsideLocation(Coord tile) const { return Spaces.count(tile) != 0; }
    // Both ends of every door, flat: A0, B0, A1, B1, ...
    std::vector<Coord> GetDoorsCoordinates() const;
    // The door end nearest to start (Euclidean), optionally only ends inside
    // the room; ties keep the earlier end, and with no qualifying end the
    // first end comes back (UNINITIALISED for a room without doors).
    Coord GetClosestDoor(Coord start, bool chooseInsideTile) const;
    void SetCardId(std::string cardId) { CardId = std::move(cardId); }

  private:
    int m_Index;
  };

  // One square of the record.
  struct GameBoardSpace {
    Coord Id;
    // The room that contains it, or null.
    const GameBoard::Location* Location = nullptr;
    // The square's record.
    const Board::BoardSpace* Data = nullptr;
  };

  struct RoomPathCacheKey {
    std::string m_HashKey;
    friend bool operator==(const RoomPathCacheKey& a, const RoomPathCacheKey& b) { return a.m_HashKey == b.m_HashKey; }
    struct Hash {
      std::size_t operator()(const RoomPathCacheKey& key) const { return std::hash<std::string>()(key.m_HashKey); }
    };
  };

  struct RoomPathCacheEntry {
    std::string m_ReferenceOrigin;
    std::string m_ReferenceDestination;
    // From the reference origin to the reference destination.
    std::vector<Coord> m_Path;
    // The path walked from origin to destination: as stored, or reversed
    // when asked the other way round. Names that are not the entry's are
    // logged and answered as if reversed.
    std::vector<Coord> GetPath(const std::string& origin, const std::string& destination) const;
  };

  using LocationSpaces = Qzt::DataStore::OrderedMap<const Location*, std::vector<Coord>>;
  // Square -> 1, in the order the search settled the squares.
  using ReachableSpaces = Qzt::DataStore::OrderedMap<Coord, int>;

  explicit GameBoard(std::string boardId);
  // Over a given record instead of the database's record of the id (tools
  // and tests); Init still takes the theme and the cards from the database.
  GameBoard(std::string boardId, std::shared_ptr<const Board> board);
  ~GameBoard();
  GameBoard(const GameBoard&) = delete;
  GameBoard& operator=(const GameBoard&) = delete;

  // Builds rooms, squares, neighbours, token spots, paths, links and
  // allowances. A repeated square id or a room pair with two paths throws
  // std::runtime_error (loading stops); a missing record, theme or card and
  // a room that breaks the content rules are logged and leave a smaller model.
  void Init(const DataStore::VeskoDataStore& dataStore);

  // [SECTION] Record and rooms
  const std::string& GetBoardId() const { return m_BoardId; }
  const std::shared_ptr<const Board>& GetBoard() const { return m_Board; }
  // The rooms, in the order of the record's areas.
  const std::vector<const Location*>& Locations() const { return m_LocationList; }
  // Six token spots per room.
  const LocationSpaces& RoomLocators() const { return m_RoomLocators; }
  int VariantStart2DoorAllowedSpaces() const { return m_VariantStart2DoorAllowedSpaces; }
  int VariantDoor2DoorAllowedSpaces() const { return m_VariantDoor2DoorAllowedSpaces; }
  // The door-to-door cost between two different rooms; -1 for the same
  // room, a room of another board or a room without doors.
  int GetRoomDistance(const Location& from, const Location& to) const;

  // [SECTION] Queries
  // Null when the board has no such square.
  const GameBoardSpace* GetBoardSpace(Coord position) const;
  // The first room whose squares contain the position; null in corridors
  // and outside the board.
  const Location* GetBoardLocation(Coord position) const;
  // Exact, case-sensitive; null when none.
  const Location* GetBoardLocationByName(const std::string& name) const;
  // The given squares grouped by room, rooms in order of first appearance;
  // squares outside rooms are skipped.
  LocationSpaces GetLocationsForSpaces(const std::vector<Coord>& spaces) const;
  // PointA of every door of every room.
  std::vector<Coord> GetLocationsDoorCoordinates() const;
  const std::vector<Coord>& GetTokenRoomLocators(const Location& room) const;
  // The spot the player takes in the room: its own when it already stands
  // on one of the room's spots, else the first spot no player holds.
  Coord GetUnoccupiedLocatorInRoom(const std::string& playerId, const Location& room,
                                   const Data::GameData& gameData) const;
  // Variant: the first token spot of every room; other modes: the record's start squares.
  std::vector<Coord> GetPlayerStartPositions(Data::EGameMode gameMode) const;
  // A corridor square itself; a room square a random square of its room
  // (the engine's shared generator: a view-side choice, never replicated).
  Coord GetCoordToMoveTo(Coord position) const;
  // Whether the player's last position change went through a secret passage.
  bool UsedSecretPassage(const std::string& playerId, const Data::GameData& gameData) const;
  CoordSet GetPlayerBoardPositions(const PlayerList& players) const;
  CoordSet GetPlayerRoomLocators(const PlayerList& players) const;
  // Every player's square that lies in no room (the mover's own included).
  CoordSet GetCorridorPlayersBoardPositions(const PlayerList& players) const;
  // The precomputed path between two rooms by name; nothing (logged) when
  // the pair has none.
  std::optional<std::vector<Coord>> GetPreCalculatedPath(const std::string& origin,
                                                         const std::string& destination) const;

  // [SECTION] Movement rules
  // The squares a token on position may end on with at most
  // allowedSpacesToMove steps. blockedSpaces may not be entered or passed;
  // playerPositions may be passed but not ended on; canRemainInSameRoom lets
  // a token that starts in a room end in that room again. The game mode does
  // not change the result.
  ReachableSpaces GetReachableSpaces(Data::EGameMode gameMode, const CoordSet& blockedSpaces, Coord position,
                                     int allowedSpacesToMove, const CoordSet& playerPositions,
                                     bool canRemainInSameRoom) const;
  // The same squares as a list, in the order the search settled them.
  std::vector<Coord> GetReachableSpaces_Improved(Coord position, int numMoves, const CoordSet& blockedSpaces,
                                                 const CoordSet& nonLandingSpaces, bool allowToRemainInRoom) const;
  // The rooms within allowedSpacesToMove hops of the neighbour lists, the
  // current room included; every room when there is no current room.
  std::vector<const Location*> GetAllowedLocationsToPick(const Location* currLocation, int allowedSpacesToMove) const;
  // The step allowance of the viri card that sends players to a chosen room.
  int GetVariantAllowedSpaces(bool isInCorridor, const Data::GameData& gameData, const Data::PlayerData& player,
                              int diceRoll) const;
  // The corridor area's door passage whose PointA is the position, or null.
  const Board::Passage* GetCorridorDoor(Coord position) const;
  // The squares a token may step to from the square, in link order.
  std::vector<Coord> GetLinks(Coord position) const;

  // [SECTION] Helpers
  // SHA-256 (lower-case hex) of the two names sorted and joined: the same
  // key in either order.
  static RoomPathCacheKey ComputeCacheKey(const std::string& origin, const std::string& destination);
  // RoundHalfToEven(1.5 x Manhattan distance, in single precision) + 3.
  static int DoorCost(Coord a, Coord b);

private:
  void _Clear();
  void _BuildLocations(const DataStore::VeskoDataStore& dataStore);
  void _BuildSquares();
  void _ResolveNeighbours();
  void _BuildTokenSpots();
  void _BuildLinks();
  void _ComputeAllowances();
  int _IndexOf(Coord position) const;
  const Data::PlayerData* _FindPlayer(const std::string& playerId, const Data::GameData& gameData) const;

  std::string m_BoardId;
  std::shared_ptr<const Board> m_Board;
  std::vector<std::unique_ptr<Location>> m_Locations;
  std::vector<const Location*> m_LocationList;
  // The squares in record order, with their ids' positions in it.
  std::vector<GameBoardSpace> m_BoardSpaces;
  std::unordered_map<Coord, int> m_BoardSpaceIndex;
  std::vector<Coord> m_PlayerStartPositions;
  LocationSpaces m_RoomLocators;
  std::unordered_map<RoomPathCacheKey, RoomPathCacheEntry, RoomPathCacheKey::Hash> m_PreDefinedPaths;
  int m_VariantStart2DoorAllowedSpaces = kDefaultVariantStart2DoorAllowedSpaces;
  int m_VariantDoor2DoorAllowedSpaces = kDefaultVariantDoor2DoorAllowedSpaces;
  // [from room][to room], -1 where there is no distance.
  std::vector<std::vector<int>> m_RoomDistances;
  // The first area named "Corridor" or blank; -1 when none.
  int m_CorridorAreaIndex = -1;
  // Per square (as m_BoardSpaces), the squares a token may step to.
  std::vector<std::vector<int>> m_Links;
};

}  // namespace Vesko
