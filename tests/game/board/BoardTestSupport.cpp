/*
 * Loads the built content and turns small character drawings into boards for the tests. The rows
 * give each square its base flags, the doors, passages and starts listed beside them add more, and
 * only then are the spaces written out, because each one takes its finished flags. Areas follow,
 * the corridor first and then one per listed room, with their outgoing doors and passages.
 * BuildModel joins both halves: it builds the board, wraps it in a GameBoard and initialises that
 * with the shared content store.
 */
#include "BoardTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/logging/M.h"
#include "engine/core/Application.h"
#include "game/content/FolderContentSource.h"

namespace BoardTesting {

std::string BuiltDatastoreFolder() { return Engine::Application::StreamingAssetsPath() + "/pc/datastore"; }

const Vesko::DataStore::VeskoDataStore& BuiltContent() {
  static std::unique_ptr<Vesko::DataStore::VeskoDataStore> store;
  // A store that does not load is still kept and returned, so the failure is reported once, in the
  // test that calls first. ADD_FAILURE lets that test run on; the ASSERT macros need a void
  // function.
  if (!store) {
    QztLogger::M::Init();
    const std::string folder = BuiltDatastoreFolder();
    if (!std::filesystem::is_directory(folder)) {
      ADD_FAILURE() << "the built content is missing: " << folder;
    }
    store = std::make_unique<Vesko::DataStore::VeskoDataStore>(
        std::make_shared<Vesko::DataStore::FolderContentSource>(folder));
    if (!store->TryLoad()) ADD_FAILURE() << "the built content does not load from " << folder;
  }
  return *store;
}

std::shared_ptr<Board> MiniBoard::Build(const std::string& boardId) const {
  auto board = std::make_shared<Board>();
  board->UniqueId = boardId;

  std::map<Coord, EBoardSpaceType> flags;
  std::map<char, std::vector<Coord>> roomSquares;
  std::vector<Coord> order;
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      const char c = rows[y][x];
      const Coord at(x, y);
      if (c == '#' || c == ' ') continue;
      order.push_back(at);
      if (c == '.') {
        flags[at] = EBoardSpaceType::CORRIDOR;
      } else if (c == 'f') {
        flags[at] = EBoardSpaceType::CORRIDOR | EBoardSpaceType::FOYER;
      } else {
        flags[at] = EBoardSpaceType::ROOM;
        roomSquares[c].push_back(at);
      }
    }
  }
  for (const auto& [room, corridor] : doors) {
    // A listed square that is drawn as '#' gets flags here but no space, since only the squares in
    // order are written out below.
    flags[room] = flags[room] | EBoardSpaceType::DOOR;
    flags[corridor] = flags[corridor] | EBoardSpaceType::DOOR;
  }
  for (const auto& [a, b] : passages) {
    flags[a] = flags[a] | EBoardSpaceType::SECRET_PASSAGE;
    flags[b] = flags[b] | EBoardSpaceType::SECRET_PASSAGE;
  }
  for (const Coord& start : starts) flags[start] = flags[start] | EBoardSpaceType::PLAYER_START;
  for (const Coord& at : order) board->Spaces.push_back(Board::BoardSpace{at, flags[at]});

  const auto letterOf = [&](Coord square) {
    return rows.at(static_cast<std::size_t>(square.y)).at(static_cast<std::size_t>(square.x));
  };

  Board::Area corridor;
  corridor.AreaName = corridorName;
  for (const Coord& at : order) {
    const char c = letterOf(at);
    if (c == '.' || c == 'f') corridor.Spaces.push_back(at);
  }
  // The corridor holds each door turned round, with the front square as its near end: (2,2)>(3,2)
  // is stored here as (3,2) to (2,2), and in the room's own area as listed.
  for (const auto& [room, front] : doors) corridor.Doors.push_back(Board::Passage{front, room});
  board->Areas.push_back(corridor);

  for (const auto& [letter, name] : rooms) {
    Board::Area area;
    area.AreaName = name;
    area.Spaces = roomSquares[letter];
    for (const auto& [room, front] : doors) {
      if (letterOf(room) == letter) area.Doors.push_back(Board::Passage{room, front});
    }
    for (const auto& [a, b] : passages) {
      // One listed passage serves both rooms, each seeing its own end first: (0,0)-(8,7) gives the
      // Boathouse (0,0) to (8,7) and the Aviary (8,7) to (0,0).
      if (letterOf(a) == letter) area.Passages.push_back(Board::Passage{a, b});
      if (letterOf(b) == letter) area.Passages.push_back(Board::Passage{b, a});
    }
    if (auto it = neighbours.find(name); it != neighbours.end()) {
      area.NeighbouringRooms = it->second;
      // Shorter lists are padded with empty names up to four entries; longer ones keep their
      // length.
      area.NeighbouringRooms.resize(std::max<std::size_t>(area.NeighbouringRooms.size(), 4));
    }
    for (const Path& path : paths) {
      if (path.origin == name) area.ComputedPaths.emplace_back(path.destination, path.squares);
    }
    board->Areas.push_back(area);
  }
  board->BoundsLower = Coord(0, 0);
  // The upper bound is inclusive and takes its width from the first row: nine columns by eight
  // rows give (8,7).
  board->BoundsUpper = Coord(static_cast<int>(rows.empty() ? 0 : rows[0].size()) - 1, static_cast<int>(rows.size()) - 1);
  return board;
}

MiniBoard MovementBoard() {
  MiniBoard mini;
  //        x: 012345678
  mini.rows = {"BBB#.#CCC",   // y0
               "BBB#.#CCC",   // y1
               "BBB...CCC",   // y2
               "##.....##",   // y3
               "......f..",   // y4
               "###...AAA",   // y5
               "###...AAA",   // y6
               "###...AAA"};  // y7
  mini.rooms = {{'B', "Boathouse"}, {'C', "Chapel"}, {'A', "Aviary"}};
  mini.doors = {{Coord(2, 2), Coord(3, 2)}, {Coord(6, 2), Coord(5, 2)}, {Coord(6, 6), Coord(5, 6)}};
  mini.passages = {{Coord(0, 0), Coord(8, 7)}};
  mini.starts = {Coord(4, 0), Coord(0, 4)};
  // The lists are lopsided on purpose of the hop tests: the Boathouse names the Aviary but not the
  // other way round, and "Nowhere" matches no room.
  mini.neighbours = {{"Boathouse", {"Chapel", "Aviary"}}, {"Chapel", {"Boathouse", "Nowhere"}}, {"Aviary", {"Chapel"}}};
  mini.paths = {{"Boathouse", "Chapel", {Coord(2, 2), Coord(3, 2), Coord(4, 2), Coord(5, 2), Coord(6, 2)}}};
  return mini;
}

MiniBoard PathBoard() {
  MiniBoard mini;
  //        x: 0123456
  mini.rows = {"BBB.###",   // y0
               "BBB....",   // y1
               "BBB....",   // y2
               ".......",   // y3
               "###.CCC",   // y4
               "###.CCC",   // y5
               "###.CCC"};  // y6
  mini.rooms = {{'B', "Boathouse"}, {'C', "Chapel"}};
  mini.doors = {{Coord(2, 1), Coord(3, 1)}, {Coord(1, 2), Coord(1, 3)},
                {Coord(4, 4), Coord(4, 3)}, {Coord(4, 5), Coord(3, 5)}};
  mini.starts = {Coord(3, 0)};
  return mini;
}

std::unique_ptr<GameBoard> BuildModel(const MiniBoard& mini, const std::string& boardId) {
  auto model = std::make_unique<GameBoard>(boardId, mini.Build(boardId));
  model->Init(BuiltContent());
  return model;
}

}  // namespace BoardTesting
