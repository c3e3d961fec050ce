#pragma once
// A player's token on the board scene. Dispatchers carry it by pointer (the
// door triggers learn which token is passing); the board scene's work fills
// in the view itself.

namespace Vesko::View {

class PlayerView;

}  // namespace Vesko::View
