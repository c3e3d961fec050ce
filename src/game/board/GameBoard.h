#pragma once
// The board model of one content board, built once per board when the
// content database loads and shared read-only by every match on it.
//
// This is the seam to the board model: it holds the board id and the board
// record it is built from, which it never changes (the record is shared by
// every content database of the process). The squares, rooms, token spots
// and paths are built on top of it by the board subsystem.

#include <memory>
#include <string>

namespace Vesko::DataStore {
class Board;
}

namespace Vesko {

class GameBoard {
public:
  GameBoard(std::string boardId, std::shared_ptr<const DataStore::Board> board)
      : m_BoardId(std::move(boardId)), m_Board(std::move(board)) {}

  const std::string& GetBoardId() const { return m_BoardId; }
  const std::shared_ptr<const DataStore::Board>& GetBoard() const { return m_Board; }

private:
  std::string m_BoardId;
  std::shared_ptr<const DataStore::Board> m_Board;
};

}  // namespace Vesko
