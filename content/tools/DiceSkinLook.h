#pragma once
// How a dice skin's dice look: the body and pip colours (names in its
// theme's palette), the shape the engine's Dice generator gives them (edge
// rounding, pip size, depth and shape) and, for a die whose faces are
// drawn, the frame of body colour each drawn face sits in, so the die's
// edges and borders take the skin's colour round the drawn art.
//   the game's own (BaseDice)  ivory with round ink pits, the generator's
//                              rounding, the drawn faces as drawn
//   Harrowmere_*               wine red, soft pebble edges, brass pits,
//                              drawn faces in a wine frame
//   Saltmarsh_*                weathered copper, crisp edges, square salt-
//                              white pits, drawn faces in a copper frame
// A skin is "<theme>_<name>" (else the game's own); a theme without a look
// of its own takes the game's, in its own palette's colours.

#include <string>

#include "engine/render/geometry/Dice.h"

namespace Vesko::ContentBuild {

struct DiceSkinLook {
  // The theme whose look it is, which names its meshes ("Die" and
  // "DieDrawn" + "_" + name); empty for the game's own, the plain meshes.
  std::string name;
  std::string body = "ivory";  // palette colour names
  std::string pips = "ink";
  Engine::DiceOptions shape;
  float frame = 0.0f;  // share of a drawn face's edge framed in the body colour; 0: none

  static DiceSkinLook For(const std::string& skinId);
  // The palette theme of a skin ("Common" for the game's own).
  static std::string Theme(const std::string& skinId);
  // "Die" or "DieDrawn", with the look's name.
  std::string Mesh(bool drawn) const;
};

}  // namespace Vesko::ContentBuild
