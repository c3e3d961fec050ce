#pragma once
// The board scene's cutscenes; the board scene's work fills in the view itself.

#include "game/events/payloads/ECutscene.h"

namespace Vesko::View {

class CutsceneView {
public:
  using ECutscene = View::ECutscene;
};

}  // namespace Vesko::View
