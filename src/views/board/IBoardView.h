#pragma once
// A presenter's board as the board-position steps see it: the token view of
// each player. The main screen's 3D board (IBoardSceneView, BoardView) and
// a companion phone's board implement it. Header only.

#include <string>

namespace Vesko::View {

class IPlayerView;

class IBoardView {
public:
  virtual ~IBoardView() = default;
  // Null for a player without a token on this board.
  virtual IPlayerView* GetPlayerView(const std::string& playerId) = 0;
};

}  // namespace Vesko::View
