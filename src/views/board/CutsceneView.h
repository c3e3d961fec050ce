#pragma once
// The board scene's cutscenes; the board scene's work fills in the view itself.

namespace Vesko::View {

class CutsceneView {
public:
  enum class ECutscene { Intro = 0, Arrest = 1 };
};

}  // namespace Vesko::View
