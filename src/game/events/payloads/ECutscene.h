#pragma once
// The board scene's cutscenes.

namespace Vesko::View {

enum class ECutscene { Intro = 0, Arrest = 1 };

}  // namespace Vesko::View
