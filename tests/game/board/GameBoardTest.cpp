/*
 * Checks the board model against two kinds of input: the authored content in the built datastore
 * folder and small hand-drawn boards. For authored boards the expected rooms, spots, starts,
 * allowances and paths are worked out again from the board record and compared with what GameBoard
 * reports. For drawn boards a test takes MovementBoard(), changes its rooms, doors, rows or paths,
 * and has it turned into a GameBoard whose results are written out by hand. Cases that alter
 * shared records create their own FolderContentSource and alter them before a store loads. Where
 * messages matter, a LogCapture is created before the step that logs them.
 */
#include "game/board/GameBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "core/datastore/MetadataCollection.h"
#include "engine/codec/Sha256.h"
#include "game/content/Card.h"
#include "game/content/FolderContentSource.h"
#include "game/content/Room.h"
#include "game/content/Theme.h"
#include "support/TestSupport.h"

namespace {

using namespace BoardTesting;
using Engine::LogLevel;
using Vesko::DataStore::FolderContentSource;
using Vesko::DataStore::VeskoDataStore;
using Location = GameBoard::Location;

// Null entries become "<null>" instead of being dropped, so a list of neighbours keeps its slots:
// a room with one neighbour in four slots gives its name followed by three "<null>".
std::vector<std::string> NamesOf(const std::vector<const Location*>& rooms) {
  std::vector<std::string> names;
  for (const Location* room : rooms) names.push_back(room ? room->Name : "<null>");
  return names;
}

// The allowances recomputed from the record alone.
struct Allowances {
  // Zero works as the starting value for both maxima because DoorCost is 3 even between a square
  // and itself, so the first room compared replaces it.
  int start2Door = 0;
  int door2Door = 0;
};
// Each allowance is a largest of smallest costs: for every start and room, or every two rooms,
// take the cheapest door end, then keep the worst of those. This is the budget with which even the
// most distant pairing can still be made. It expects every room to have a door; without one, best
// would stay INT_MAX and take over the maximum.
Allowances RecomputeAllowances(const GameBoard& board) {
  Allowances result;
  for (const auto& square : board.GetBoard()->Spaces) {
    if (!square.HasType(EBoardSpaceType::PLAYER_START)) continue;
    for (const Location* room : board.Locations()) {
      int best = INT_MAX;
      // Both ends of each door count, the one in the room and the one outside it, so the cheapest
      // cost is usually measured to the outside end.
      for (const Coord& end : room->GetDoorsCoordinates()) best = std::min(best, GameBoard::DoorCost(square.Id, end));
      result.start2Door = std::max(result.start2Door, best);
    }
  }
  // Ordered pairs are visited, so each two rooms are compared twice, once from either side. That
  // also proves GetRoomDistance gives the same answer in both directions.
  for (const Location* r : board.Locations()) {
    for (const Location* q : board.Locations()) {
      if (r == q) continue;
      int best = INT_MAX;
      for (const Coord& a : r->GetDoorsCoordinates()) {
        for (const Coord& b : q->GetDoorsCoordinates()) best = std::min(best, GameBoard::DoorCost(a, b));
      }
      EXPECT_EQ(board.GetRoomDistance(*r, *q), best) << r->Name << " -> " << q->Name;
      result.door2Door = std::max(result.door2Door, best);
    }
  }
  return result;
}

// [SECTION] The authored boards

TEST(GameBoardAuthored, ContentLoadsWithoutComplaint) {
  // The capture has to exist before the store is created and loaded, or messages logged on the way
  // would be missed.
  Testing::LogCapture log;
  VeskoDataStore store(std::make_shared<FolderContentSource>(BuiltDatastoreFolder()));
  ASSERT_TRUE(store.TryLoad());
  for (const auto& line : log.Lines()) {
    if (line.level == LogLevel::Error || line.level == LogLevel::Warning) ADD_FAILURE() << "logged: " << line.text;
  }
  EXPECT_EQ(store.GetBoardIds(), (std::vector<std::string>{"Harrowmere", "Saltmarsh"}));
}

// Expected values come from the record, the theme and the cards, so most of this holds for new
// boards too. The fixed counts (nine rooms, six spots per room, six starts, 36 pairs) are rules
// for authored boards, and a board with another shape fails here.
TEST(GameBoardAuthored, EveryBoardBuildsRoomsSpotsStartsAllowancesAndPaths) {
  const VeskoDataStore& store = BuiltContent();
  ASSERT_FALSE(store.GetBoardIds().empty());
  for (const std::string& boardId : store.GetBoardIds()) {
    SCOPED_TRACE(boardId);
    const auto board = store.GetGameBoardById(boardId);
    ASSERT_NE(board, nullptr);
    const auto record = store.GetBoardById(boardId);
    // This compares pointers: the model refers to the store's own record and not to a copy. The
    // later check of room.Area against the address of an area in the record depends on that.
    ASSERT_EQ(board->GetBoard(), record);
    const auto theme = store.GetThemeByBoardId(boardId);
    ASSERT_NE(theme, nullptr);

    // Rooms: one per non-corridor area, in area order, named by their cards.
    std::vector<const Board::Area*> roomAreas;
    // An area is a corridor when its name contains "Corridor" anywhere, so a room must not have
    // that word in its area name.
    for (const auto& area : record->Areas) {
      if (area.AreaName.find("Corridor") == std::string::npos) roomAreas.push_back(&area);
    }
    // This is fatal because the loop below indexes Locations() with positions from roomAreas and
    // would run past the end if the model had fewer rooms.
    ASSERT_EQ(board->Locations().size(), roomAreas.size());
    EXPECT_EQ(roomAreas.size(), 9u);
    for (std::size_t i = 0; i < roomAreas.size(); ++i) {
      const Location& room = *board->Locations()[i];
      // A card id is the theme id, an underscore and the area name. The display name comes from
      // the card itself and may differ from the area name.
      const std::string cardId = theme->UniqueId + "_" + roomAreas[i]->AreaName;
      EXPECT_EQ(room.Area, roomAreas[i]);
      EXPECT_EQ(room.CardId, cardId);
      const auto card = store.GetCardById(cardId);
      ASSERT_NE(card, nullptr);
      EXPECT_EQ(room.Name, card->Name);
      EXPECT_EQ(room.ToString(), card->Name);
      EXPECT_EQ(board->GetBoardLocationByName(room.Name), &room);

      // Six spots: the squares the map marks for tokens, none a door end.
      const auto& spots = board->GetTokenRoomLocators(room);
      std::vector<Coord> marked;
      for (const Coord& square : roomAreas[i]->Spaces) {
        if (board->GetBoardSpace(square)->Data->HasType(EBoardSpaceType::TOKEN_LOCATOR)) marked.push_back(square);
      }
      // The comparison covers order as well as content: spots follow the order of the squares in
      // the area, which decides the square that front() gives for the Variant starts.
      EXPECT_EQ(spots, marked) << room.Name;
      EXPECT_EQ(spots.size(), 6u) << room.Name;
      const auto doorEnds = room.GetDoorsCoordinates();
      for (const Coord& spot : spots) {
        EXPECT_TRUE(room.IsTileInsideLocation(spot));
        EXPECT_EQ(std::count(doorEnds.begin(), doorEnds.end(), spot), 0);
      }
      // The locator map is keyed by the address of the Location, so the lookup needs the board's
      // own object. A copy of the room would not be found.
      EXPECT_EQ(board->RoomLocators().Find(&room)->size(), 6u);

      // Every named neighbour resolves, empty names stay empty.
      ASSERT_EQ(room.NeighbouringRooms.size(), roomAreas[i]->NeighbouringRooms.size());
      for (std::size_t n = 0; n < room.NeighbouringRooms.size(); ++n) {
        const std::string& name = roomAreas[i]->NeighbouringRooms[n];
        // An empty name is an unused slot. It stays as a null entry at the same index, so code
        // that walks NeighbouringRooms has to expect nulls.
        if (name.empty()) {
          EXPECT_EQ(room.NeighbouringRooms[n], nullptr);
        } else {
          ASSERT_NE(room.NeighbouringRooms[n], nullptr) << name;
          EXPECT_EQ(room.NeighbouringRooms[n]->Name, name);
        }
      }
      for (const Coord& square : roomAreas[i]->Spaces) EXPECT_EQ(board->GetBoardLocation(square), &room);
    }

    // Start squares: the marked squares in record order; Variant starts in the rooms.
    std::vector<Coord> starts;
    for (const auto& square : record->Spaces) {
      if (square.HasType(EBoardSpaceType::PLAYER_START)) starts.push_back(square.Id);
    }
    EXPECT_EQ(starts.size(), 6u);
    EXPECT_EQ(board->GetPlayerStartPositions(Vesko::Data::EGameMode::Classic), starts);
    EXPECT_EQ(board->GetPlayerStartPositions(Vesko::Data::EGameMode::ViriCards), starts);
    // In Variant mode there is one start per room, in room order, at the first token spot of that
    // room. The marked start squares are not used.
    std::vector<Coord> variantStarts;
    for (const Location* room : board->Locations()) variantStarts.push_back(board->GetTokenRoomLocators(*room).front());
    EXPECT_EQ(board->GetPlayerStartPositions(Vesko::Data::EGameMode::Variant), variantStarts);
    for (const Coord& start : starts) EXPECT_EQ(board->GetBoardLocation(start), nullptr);

    const Allowances expected = RecomputeAllowances(*board);
    EXPECT_EQ(board->VariantStart2DoorAllowedSpaces(), expected.start2Door);
    EXPECT_EQ(board->VariantDoor2DoorAllowedSpaces(), expected.door2Door);
    // These lower bounds guard against an empty comparison: with no starts or no rooms the
    // recomputed allowances would be 0.
    EXPECT_GT(expected.start2Door, 5);
    EXPECT_GT(expected.door2Door, 5);

    // One path per pair of rooms, under the key of the sorted names, both ways.
    std::set<std::set<std::string>> pairs;
    for (const Location* room : board->Locations()) {
      for (const auto& path : room->Area->ComputedPaths) {
        SCOPED_TRACE(room->Name + " -> " + path.Destination);
        pairs.insert({room->Name, path.Destination});
        // The smaller name goes first, so both directions share one key: Chapel and Aviary give
        // "AviaryChapel" whichever is the origin.
        const std::string sorted =
            room->Name < path.Destination ? room->Name + path.Destination : path.Destination + room->Name;
        EXPECT_EQ(GameBoard::ComputeCacheKey(room->Name, path.Destination).m_HashKey, Engine::Sha256::Hex(sorted));
        const auto forward = board->GetPreCalculatedPath(room->Name, path.Destination);
        ASSERT_TRUE(forward.has_value());
        EXPECT_EQ(*forward, path.Path);
        const auto back = board->GetPreCalculatedPath(path.Destination, room->Name);
        ASSERT_TRUE(back.has_value());
        // Only one direction is stored. Asking from the destination gives the same squares in
        // reverse order, with both end squares kept.
        EXPECT_EQ(*back, std::vector<Coord>(path.Path.rbegin(), path.Path.rend()));
      }
    }
    // Nine rooms make 9 * 8 / 2 = 36 unordered pairs, so this shows that no pair lacks a path.
    EXPECT_EQ(pairs.size(), 36u);
  }
}

TEST(GameBoardAuthored, SquaresOutsideTheBoardAndInCorridorsBelongToNoRoom) {
  const auto board = BuiltContent().GetGameBoardById("Harrowmere");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->GetBoardSpace(Coord(-1, 0)), nullptr);
  EXPECT_EQ(board->GetBoardSpace(Coord::UNINITIALISED), nullptr);
  EXPECT_EQ(board->GetBoardLocation(Coord(40, 40)), nullptr);
  EXPECT_EQ(board->GetBoardLocation(Coord::UNINITIALISED), nullptr);
  EXPECT_EQ(board->GetBoardLocationByName("boathouse"), nullptr);  // exact case
  // The first area of this record is expected to be a corridor. Its squares exist on the board and
  // yet belong to no room, unlike the coordinates above, which are not on the board at all.
  for (const Coord& square : board->GetBoard()->Areas.front().Spaces) {
    ASSERT_NE(board->GetBoardSpace(square), nullptr);
    EXPECT_EQ(board->GetBoardLocation(square), nullptr) << square.ToString();
  }
  // Every door's inside end, room by room.
  std::vector<Coord> insideEnds;
  for (const Location* room : board->Locations()) {
    // PointA is the end inside the room that lists the door, and PointB is the end outside it.
    for (const auto& door : room->GetDoors()) insideEnds.push_back(door.PointA);
  }
  EXPECT_EQ(board->GetLocationsDoorCoordinates(), insideEnds);
  EXPECT_EQ(insideEnds.size(), 23u);
}

// [SECTION] Shared content records

// Card names that differ from the area names show whether a model renamed
// the shared areas: a second database over the same records would then
// build card ids from card names and find no rooms.
TEST(GameBoardSharedContent, TwoContentDatabasesOverTheSameRecordsBothFindEveryRoom) {
  // The source is shared and edited before any store exists. The new names reach both stores
  // because the source hands out the same record objects on later loads.
  auto source = std::make_shared<FolderContentSource>(BuiltDatastoreFolder());
  for (const auto& collection : source->LoadMetadataCollections()) {
    if (collection->CollectionType != "Room") continue;
    for (const auto& record : collection->Collection) {
      auto room = std::dynamic_pointer_cast<Vesko::DataStore::Room>(record);
      ASSERT_NE(room, nullptr);
      room->Name = "The " + room->Name;
    }
  }
  std::vector<std::unique_ptr<VeskoDataStore>> stores;
  for (int i = 0; i < 2; ++i) {
    // A new capture for each store ties the message to that store. The second one is the telling
    // case, since it loads after the first has already built its models from the same records.
    Testing::LogCapture log;
    stores.push_back(std::make_unique<VeskoDataStore>(source));
    ASSERT_TRUE(stores.back()->TryLoad());
    EXPECT_FALSE(log.Contains("unable to find card")) << "store " << i;
  }
  ASSERT_EQ(stores[0]->GetBoardById("Harrowmere"), stores[1]->GetBoardById("Harrowmere"));  // one record
  for (const auto& store : stores) {
    for (const std::string& boardId : store->GetBoardIds()) {
      const auto board = store->GetGameBoardById(boardId);
      ASSERT_EQ(board->Locations().size(), 9u) << boardId;
      for (const Location* room : board->Locations()) {
        // For the area Boathouse the name is now "The Boathouse", while the card id still ends in
        // "_Boathouse". The two are checked separately because only the id may be built from the
        // area name.
        EXPECT_EQ(room->Name, "The " + room->Area->AreaName);
        EXPECT_EQ(room->CardId, store->GetThemeByBoardId(boardId)->UniqueId + "_" + room->Area->AreaName);
        EXPECT_EQ(board->GetTokenRoomLocators(*room).size(), 6u);
      }
    }
  }
  // The records keep their authored area names.
  EXPECT_EQ(stores[0]->GetBoardById("Harrowmere")->Areas[1].AreaName, "Boathouse");
}

TEST(GameBoardSharedContent, ABoardWithARepeatedSquareStopsTheContentLoadWithAClearError) {
  auto source = std::make_shared<FolderContentSource>(BuiltDatastoreFolder());
  for (const auto& collection : source->LoadMetadataCollections()) {
    if (collection->CollectionType != "Board") continue;
    auto board = std::dynamic_pointer_cast<Board>(collection->Collection.at(1));
    ASSERT_NE(board, nullptr);
    // Pushing back an element of the same vector is allowed by the standard even when the vector
    // has to grow. The copy has the same Id as square 40, which makes it a repeat.
    board->Spaces.push_back(board->Spaces.at(40));
  }
  Testing::LogCapture log;
  VeskoDataStore store(source);
  // During a content load the fault shows up as a false result and a logged error. Calling Init
  // directly on such a board throws instead, as ContentFaultsThatStopLoadingThrow expects.
  EXPECT_FALSE(store.TryLoad());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Board 'Saltmarsh' lists the square"));
}

// Init has to replace what an earlier call built. If it added to the old state, each room would be
// listed twice or the paths would clash with their own earlier entries.
TEST(GameBoardSharedContent, InitTwiceGivesTheSameModel) {
  const VeskoDataStore& store = BuiltContent();
  GameBoard board("Saltmarsh");
  board.Init(store);
  // The names are copied out as strings, so the comparison does not depend on Location pointers
  // taken before the second Init.
  const auto first = NamesOf(board.Locations());
  const int allowance = board.VariantStart2DoorAllowedSpaces();
  board.Init(store);
  EXPECT_EQ(NamesOf(board.Locations()), first);
  EXPECT_EQ(board.VariantStart2DoorAllowedSpaces(), allowance);
  EXPECT_EQ(NamesOf(board.Locations()), NamesOf(store.GetGameBoardById("Saltmarsh")->Locations()));
}

// [SECTION] Building from hand-drawn boards

TEST(GameBoardInit, DefaultsHoldUntilInitAndAMissingRecordOrThemeLeavesNoRooms) {
  // Until Init runs, the allowances are the fixed values 35 and 25 and there are no rooms. A
  // caller that forgets Init therefore gets plausible numbers and no error.
  GameBoard unbuilt("Harrowmere");
  EXPECT_EQ(unbuilt.VariantStart2DoorAllowedSpaces(), 35);
  EXPECT_EQ(unbuilt.VariantDoor2DoorAllowedSpaces(), 25);
  EXPECT_TRUE(unbuilt.Locations().empty());

  Testing::LogCapture log;
  GameBoard missing("Board_Nowhere");
  missing.Init(BuiltContent());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no board record with id 'Board_Nowhere'"));
  EXPECT_EQ(missing.GetBoardSpace(Coord(0, 0)), nullptr);

  log.Clear();
  // The board id decides the theme. The same drawing finds one as "Harrowmere_Mini" but none as
  // "Elsewhere_Mini". The squares are then still built, but no rooms, because card ids need the
  // theme id.
  auto themeless = BuildModel(MovementBoard(), "Elsewhere_Mini");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "belongs to no theme"));
  EXPECT_TRUE(themeless->Locations().empty());
  ASSERT_NE(themeless->GetBoardSpace(Coord(0, 0)), nullptr);
  EXPECT_EQ(themeless->GetBoardLocation(Coord(0, 0)), nullptr);
}

TEST(GameBoardInit, CorridorNamedAreasAreNoRoomsAndAreasWithoutCardsAreSkipped) {
  MiniBoard mini = MovementBoard();
  // The letters match those drawn in the rows, so changing the names here leaves the squares where
  // they are. Chapel's squares become CorridorNorth, and Aviary's become a Ballroom for which
  // there is no card.
  mini.rooms = {{'B', "Boathouse"}, {'C', "CorridorNorth"}, {'A', "Ballroom"}};
  Testing::LogCapture log;
  auto board = BuildModel(mini);
  EXPECT_EQ(NamesOf(board->Locations()), (std::vector<std::string>{"Boathouse"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unable to find card with id 'Harrowmere_Ballroom'"));
  // A corridor is set aside by its name before any card is looked up, so it causes no message. The
  // missing Ballroom card is an error, but the board is built without that room.
  EXPECT_FALSE(log.Contains("CorridorNorth"));
  // Their squares are walkable ends like any square outside rooms.
  EXPECT_EQ(board->GetBoardLocation(Coord(7, 1)), nullptr);
  // (7,1) lies in the corridor area and (7,6) in the area without a card. Both are treated alike
  // afterwards.
  EXPECT_EQ(board->GetBoardLocation(Coord(7, 6)), nullptr);
}

TEST(GameBoardInit, ContentFaultsThatStopLoadingThrow) {
  {
    auto record = MovementBoard().Build("Harrowmere_Mini");
    record->Spaces.push_back(record->Spaces[3]);
    // The record is handed in directly, so no board lookup is needed. Init still takes the store,
    // which supplies the theme and the cards.
    GameBoard board("Harrowmere_Mini", record);
    // A try block is used because the message matters as well as the type. ADD_FAILURE is reached
    // only if Init returns normally.
    try {
      board.Init(BuiltContent());
      ADD_FAILURE() << "a repeated square was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("lists the square " + record->Spaces[3].Id.ToString() + " twice"),
                std::string::npos)
          << e.what();
    }
  }
  {
    MiniBoard mini = MovementBoard();
    // The drawn board already has a path from Boathouse to Chapel. This one runs the other way,
    // but the sorted names give the same key, so it counts as a second path for the pair.
    mini.paths.push_back({"Chapel", "Boathouse", {Coord(6, 2), Coord(5, 2)}});
    GameBoard board("Harrowmere_Mini", mini.Build("Harrowmere_Mini"));
    try {
      board.Init(BuiltContent());
      ADD_FAILURE() << "a second path for a pair of rooms was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("more than one path between the rooms Chapel and Boathouse"),
                std::string::npos)
          << e.what();
    }
  }
}

// A room without a door or with too few spots is reported but kept, unlike the faults above that
// throw. The rest of the model has to stay usable with such a room in it.
TEST(GameBoardInit, RoomsThatBreakTheRulesAreLoggedAndKeepFiniteAllowances) {
  MiniBoard mini = MovementBoard();
  mini.doors.erase(mini.doors.begin() + 1);  // the Chapel loses its only door
  // Rows are indexed as rows[y][x], so this removes the square (6,0). Chapel covers x 6 to 8 and y
  // 0 to 2; taking out four squares leaves five. All five are spots because, with the door gone,
  // (6,2) is no longer a door end.
  mini.rows[0][6] = '#';                     // and four of its nine squares
  mini.rows[0][7] = '#';
  mini.rows[0][8] = '#';
  mini.rows[1][6] = '#';
  Testing::LogCapture log;
  auto board = BuildModel(mini);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Room Chapel of board 'Harrowmere_Mini' has no door"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Room Chapel of board 'Harrowmere_Mini' has 5 squares for tokens"));
  const Location* chapel = board->GetBoardLocationByName("Chapel");
  ASSERT_NE(chapel, nullptr);
  EXPECT_EQ(board->GetTokenRoomLocators(*chapel).size(), 5u);
  // -1 means that no distance exists. It is also the answer for a room and itself, so it must not
  // be used as a length.
  EXPECT_EQ(board->GetRoomDistance(*board->GetBoardLocationByName("Boathouse"), *chapel), -1);
  // The room without doors has to be left out of the maxima. If its unset smallest cost were
  // counted, the allowance would be huge and this limit would fail.
  EXPECT_LT(board->VariantStart2DoorAllowedSpaces(), 100);
  EXPECT_LT(board->VariantDoor2DoorAllowedSpaces(), 100);
  EXPECT_EQ(chapel->GetClosestDoor(Coord(0, 0), false), Coord::UNINITIALISED);
}

// The written values here are the reference for the drawn board that many other cases start from.
// A change to MovementBoard() means working them out again.
TEST(GameBoardInit, MovementBoardModel) {
  auto board = BuildModel(MovementBoard());
  EXPECT_EQ(NamesOf(board->Locations()), (std::vector<std::string>{"Boathouse", "Chapel", "Aviary"}));
  const Location& boathouse = *board->Locations()[0];
  const Location& chapel = *board->Locations()[1];
  const Location& aviary = *board->Locations()[2];
  EXPECT_EQ(NamesOf(boathouse.NeighbouringRooms), (std::vector<std::string>{"Chapel", "Aviary", "<null>", "<null>"}));
  EXPECT_EQ(NamesOf(chapel.NeighbouringRooms), (std::vector<std::string>{"Boathouse", "<null>", "<null>", "<null>"}));
  // The first six squares that are not door ends; a passage end is a spot like any other.
  EXPECT_EQ(board->GetTokenRoomLocators(boathouse),
            (std::vector<Coord>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
  EXPECT_EQ(board->GetTokenRoomLocators(chapel), (std::vector<Coord>{{6, 0}, {7, 0}, {8, 0}, {6, 1}, {7, 1}, {8, 1}}));
  EXPECT_EQ(boathouse.GetDoorsCoordinates(), (std::vector<Coord>{{2, 2}, {3, 2}}));
  EXPECT_EQ(board->GetPlayerStartPositions(Vesko::Data::EGameMode::Classic), (std::vector<Coord>{{4, 0}, {0, 4}}));
  EXPECT_EQ(board->GetPlayerStartPositions(Vesko::Data::EGameMode::Variant),
            (std::vector<Coord>{{0, 0}, {6, 0}, {6, 5}}));

  // Start (4,0) to the doors: Boathouse (3,2) Manhattan 3 -> 7, Chapel (5,2) 3 -> 7,
  // Aviary (5,6) 7 -> 13; start (0,4): Boathouse (2,2) 4 -> 9, Chapel (5,2) 7 -> 13, Aviary (5,6) 7 -> 13.
  EXPECT_EQ(board->VariantStart2DoorAllowedSpaces(), 13);
  // The closest ends of two rooms are often the outside ones. (3,2) and (5,2) are 2 steps apart,
  // so the cost is 1.5 * 2 + 3 = 6.
  EXPECT_EQ(board->GetRoomDistance(boathouse, chapel), 6);   // (3,2)-(5,2)
  EXPECT_EQ(board->GetRoomDistance(chapel, aviary), 9);      // (5,2)-(5,6)
  EXPECT_EQ(board->GetRoomDistance(boathouse, aviary), 12);  // (3,2)-(5,6): 6 -> 9 + 3
  EXPECT_EQ(board->GetRoomDistance(aviary, boathouse), board->GetRoomDistance(boathouse, aviary));
  EXPECT_EQ(board->GetRoomDistance(boathouse, boathouse), -1);
  // This is the largest of the three distances above: 6, 9 and 12.
  EXPECT_EQ(board->VariantDoor2DoorAllowedSpaces(), 12);

  EXPECT_EQ(board->GetBoardSpace(Coord(4, 0))->Location, nullptr);
  EXPECT_EQ(board->GetBoardSpace(Coord(8, 7))->Location, &aviary);
  EXPECT_TRUE(board->GetBoardSpace(Coord(6, 4))->Data->HasType(EBoardSpaceType::FOYER));
}

// [SECTION] Helpers and lookups

TEST(GameBoardHelpers, DoorCostRoundsHalfToEven) {
  struct Case {
    Coord a, b;
    int cost;
  };
  const Case cases[] = {
      {{0, 0}, {0, 0}, 3},   // 0
      {{0, 0}, {1, 0}, 5},   // 1.5 -> 2
      {{2, 2}, {2, 4}, 6},   // 3
      {{0, 0}, {2, 1}, 7},   // 4.5 -> 4
      {{5, 5}, {2, 3}, 11},  // 7.5 -> 8
      {{0, 0}, {4, 3}, 13},  // 10.5 -> 10
      {{0, 0}, {0, 9}, 17},  // 13.5 -> 14
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameBoard::DoorCost(c.a, c.b), c.cost) << c.a.ToString() << " " << c.b.ToString();
    EXPECT_EQ(GameBoard::DoorCost(c.b, c.a), c.cost);
  }
}

// The names are sorted and joined before hashing. In the second call, joining them in the order
// given would hash "bca" and give a different key.
TEST(GameBoardHelpers, CacheKeyIsTheDigestOfTheSortedNames) {
  // "a" sorts before "bc": the digest of "abc".
  const std::string abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
  EXPECT_EQ(GameBoard::ComputeCacheKey("a", "bc").m_HashKey, abc);
  EXPECT_EQ(GameBoard::ComputeCacheKey("bc", "a").m_HashKey, abc);
  EXPECT_EQ(GameBoard::ComputeCacheKey("Chapel", "Aviary"), GameBoard::ComputeCacheKey("Aviary", "Chapel"));
  EXPECT_NE(GameBoard::ComputeCacheKey("Chapel", "Aviary"), GameBoard::ComputeCacheKey("Chapel", "Boathouse"));
}

TEST(GameBoardHelpers, PrecalculatedPathsBothWaysAndTheirErrors) {
  auto board = BuildModel(MovementBoard());
  const std::vector<Coord> stored{{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}};
  Testing::LogCapture log;
  // The result is an optional compared directly with a vector. An empty optional is never equal to
  // a value, so this also proves that a path was found.
  EXPECT_EQ(board->GetPreCalculatedPath("Boathouse", "Chapel"), stored);
  EXPECT_EQ(board->GetPreCalculatedPath("Chapel", "Boathouse"),
            (std::vector<Coord>{{6, 2}, {5, 2}, {4, 2}, {3, 2}, {2, 2}}));
  EXPECT_TRUE(log.Lines().empty());

  // A pair without a path gives an empty optional and a logged error, not an exception, so callers
  // have to check the result.
  EXPECT_EQ(board->GetPreCalculatedPath("Boathouse", "Aviary"), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to fetch path!! origin: Boathouse, destination Aviary"));
  EXPECT_TRUE(log.Contains("[GameBoard]"));

  // An entry asked with names that are not its own says so and answers reversed.
  log.Clear();
  const GameBoard::RoomPathCacheEntry entry{"Boathouse", "Chapel", stored};
  // The entry gives its stored order only when both names match its own origin and destination.
  // Here only the first matches, so it logs the mismatch and still returns the squares, reversed.
  EXPECT_EQ(entry.GetPath("Boathouse", "Gallery"), std::vector<Coord>(stored.rbegin(), stored.rend()));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Tried to fetch path using unexpected values: entry Boathouse, Chapel supplied Boathouse "
                           "Gallery"));
  EXPECT_TRUE(log.Contains("[ComputedPath]"));
}

TEST(GameBoardHelpers, ClosestDoorByStraightDistance) {
  MiniBoard mini = MovementBoard();
  // The new door goes at the end, so the existing door keeps its place. Order matters because the
  // tie below is settled in favour of the earlier end.
  mini.doors.push_back({Coord(1, 2), Coord(1, 3)});
  // The outside end (1,3) has to be a square of the board, so it is drawn as open floor here.
  mini.rows[3][1] = '.';
  auto board = BuildModel(mini);
  const Location& boathouse = *board->GetBoardLocationByName("Boathouse");
  ASSERT_EQ(boathouse.GetDoorsCoordinates(), (std::vector<Coord>{{2, 2}, {3, 2}, {1, 2}, {1, 3}}));
  struct Case {
    Coord start;
    bool inside;
    Coord expected;
  };
  const Case cases[] = {
      {{4, 2}, false, {3, 2}},  // the corridor end is nearer
      {{4, 2}, true, {2, 2}},   // but only inside ends count
      {{1, 5}, false, {1, 3}},
      {{1, 5}, true, {1, 2}},
      {{2, 3}, false, {2, 2}},  // (2,2) and (1,3) are both 1 away: the earlier wins
      {{2, 3}, true, {2, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(boathouse.GetClosestDoor(c.start, c.inside), c.expected) << c.start.ToString() << " " << c.inside;
  }
}

TEST(GameBoardHelpers, LocationsForSpacesKeepFirstAppearanceOrder) {
  auto board = BuildModel(MovementBoard());
  // The corridor square (4,4) and the off-board (-3,-3) are dropped. (7,7) comes first in the
  // input, so Aviary leads the result although Boathouse comes first on the board.
  const auto grouped =
      board->GetLocationsForSpaces({{7, 7}, {4, 4}, {1, 1}, {6, 5}, {0, 0}, {-3, -3}, {2, 2}});
  ASSERT_EQ(grouped.size(), 2u);
  EXPECT_EQ(grouped.At(0).first->Name, "Aviary");
  EXPECT_EQ(grouped.At(0).second, (std::vector<Coord>{{7, 7}, {6, 5}}));
  EXPECT_EQ(grouped.At(1).first->Name, "Boathouse");
  EXPECT_EQ(grouped.At(1).second, (std::vector<Coord>{{1, 1}, {0, 0}, {2, 2}}));
}

TEST(GameBoardHelpers, CoordToMoveToStaysOnCorridorsAndPicksASquareOfTheRoom) {
  auto board = BuildModel(MovementBoard());
  EXPECT_EQ(board->GetCoordToMoveTo(Coord(4, 4)), Coord(4, 4));
  EXPECT_EQ(board->GetCoordToMoveTo(Coord(6, 4)), Coord(6, 4));  // a foyer is a corridor square
  const Location& aviary = *board->GetBoardLocationByName("Aviary");
  std::set<Coord> seen;
  // The chosen square varies between calls, so the loop checks what must hold for all of them:
  // each target lies in Aviary.
  for (int i = 0; i < 200; ++i) {
    const Coord target = board->GetCoordToMoveTo(Coord(6, 6));
    EXPECT_TRUE(aviary.IsTileInsideLocation(target));
    seen.insert(target);
  }
  // Six or more different squares in 200 calls rule out a method that returns its argument or one
  // fixed spot.
  EXPECT_GT(seen.size(), 5u);
}

}  // namespace
