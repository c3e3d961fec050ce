#pragma once
// A player's token as every device's board view shows it: the main
// screen's 3D token (PlayerView) and a companion phone's token alike.
// Header only: the presentation steps hold it without linking the views.

#include "core/datastore/OrderedMap.h"
#include "game/utils/Coord.h"

namespace Vesko::View {

class IBoardView;

class IPlayerView {
public:
  // Square -> distance, as a seat's reachable squares.
  using ReachableSpaces = Qzt::DataStore::OrderedMap<Utils::Coord, int>;

  virtual ~IPlayerView() = default;

  virtual void SetVisibility(bool visible) = 0;
  // Puts the token on that square of the board at once.
  virtual void SetBoardPosition(Utils::Coord coord, IBoardView& boardView) = 0;
  // Marks the squares the token may move to.
  virtual void ShowPlayerPotentialMoves(const ReachableSpaces& reachableSpaces) = 0;
};

}  // namespace Vesko::View
