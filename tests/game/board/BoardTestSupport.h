#pragma once
// Shared set-up of the board tests: the built content loaded once per
// process, and small hand-drawn boards over the built Harrowmere cards.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/board/GameBoard.h"
#include "game/content/Board.h"
#include "game/content/VeskoDataStore.h"

namespace BoardTesting {

using Vesko::GameBoard;
using Vesko::DataStore::Board;
using Vesko::DataStore::EBoardSpaceType;
using Vesko::Utils::Coord;

// <streaming assets>/pc/datastore of the build.
std::string BuiltDatastoreFolder();
// The built content, loaded once (fails the test when it does not load).
const Vesko::DataStore::VeskoDataStore& BuiltContent();

// A board drawn as rows of one character per square: '#' or ' ' no square,
// '.' corridor, 'f' foyer, a letter a square of that letter's room. Doors,
// passages and starts are listed beside the drawing.
struct MiniBoard {
  std::vector<std::string> rows;
  // Letter -> area name, in area order (after the corridor).
  std::vector<std::pair<char, std::string>> rooms;
  std::string corridorName = "Corridor";
  // (room square, corridor square in front of it).
  std::vector<std::pair<Coord, Coord>> doors;
  // The two ends of a secret passage, in two rooms.
  std::vector<std::pair<Coord, Coord>> passages;
  std::vector<Coord> starts;
  std::map<std::string, std::vector<std::string>> neighbours;
  // (origin area, destination, path).
  struct Path {
    std::string origin;
    std::string destination;
    std::vector<Coord> squares;
  };
  std::vector<Path> paths;

  std::shared_ptr<Board> Build(const std::string& boardId) const;
};

// The drawing the movement examples use: Boathouse (B), Chapel (C) and
// Aviary (A) of Harrowmere around a corridor with a dead-end tunnel at
// (4,0)-(4,1), doors (2,2)>(3,2), (6,2)<(5,2), (6,6)<(5,6), a foyer at
// (6,4) in front of the (7,4)-(8,4) nook, and a secret passage from
// Boathouse (0,0) to Aviary (8,7).
MiniBoard MovementBoard();

// The drawing the path search examples use: Boathouse (B) with doors
// (2,1)>(3,1) and (1,2)v(1,3), Chapel (C) with doors (4,4)^(4,3) and
// (4,5)<(3,5), a corridor between them and a start at (3,0).
MiniBoard PathBoard();

// A model of the drawing over the built Harrowmere cards.
std::unique_ptr<GameBoard> BuildModel(const MiniBoard& mini, const std::string& boardId = "Harrowmere_Mini");

}  // namespace BoardTesting
