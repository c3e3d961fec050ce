#pragma once
// How the token mover travels one leg of a path.

namespace Vesko::View {

enum class OffMeshLinkMoveMethod {
  Teleport = 0,
  Grid = 1,
};

}  // namespace Vesko::View
